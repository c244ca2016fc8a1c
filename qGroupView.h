// The contact lists of the local phone book: one qGroupView per tab (the
// "All" tab and one per group) and one for search results, with the tab pages
// that lead from a tab to its view, and the free functions that fill, search,
// prune, sort and empty the views.
//
// Every row has three columns: the name (its item carries the contactItem*
// under Qt::UserRole, the row's identity), the display number, and a third
// column whose item carries the current-row mark. A row never owns its
// contact: whoever frees a record removes its rows first.
#pragma once

#include "contactmodel.h"

#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct contactSearchKeys;
// Search keys already worked out during one rebuild, by contact.
using searchKeyStore = std::unordered_map<const contactItem*, std::shared_ptr<const contactSearchKeys>>;

class qGroupView : public QTableWidget {
public:
    // Sets the view up as every phone-book list looks (listlook.h).
    qGroupView(QWidget* parent, contactGroup* pGroupData);
    ~qGroupView() override;

    // The group listed; null for "All" and for the search results.
    contactGroup* m_pGroupData;

    // The contact and the name cell of every row, in row order, as the
    // searches walk them (null for a row without a contact): kept from one
    // walk to the next, and worked out again after any change of the rows.
    const std::vector<contactItem*>& rowContacts();
    const std::vector<QTableWidgetItem*>& rowNameCells();
    // The rows are as given (fillGroupView), or have changed without the
    // model telling (cells written with its signals blocked).
    void setRows(std::vector<contactItem*> contacts, std::vector<QTableWidgetItem*> names);
    void forgetRows() { m_bRowsKnown = false; }

private:
    void learnRows();

    std::vector<contactItem*> m_rowContacts;
    std::vector<QTableWidgetItem*> m_rowNames;
    bool m_bRowsKnown = false;
};

// A tab page: empty, it leads from a tab to the view shown while the tab is
// current. It does not own the view.
class qTabItem : public QWidget {
public:
    qTabItem();
    ~qTabItem() override;

    qGroupView* m_pGroupView = nullptr;
};

// Writes the name and number of row nRow from the contact; the third column
// gets its cell when the row first becomes current (markCellOfRow), and a
// refreshed row keeps the one it has, with its mark.
void setContactToGroupView(qGroupView* pGroupView, contactItem* pContact, int nRow);
// Appends a row for the contact; the view is not sorted.
void addContactItemToGroupView(qGroupView* pGroupView, contactItem* pContact);
// Appends a row for each contact of [pFirst, pLast), in that order.
void appendContactsToGroupView(qGroupView* pGroupView, contactItem* const* pFirst, contactItem* const* pLast);
// The contact of a row and what the smart search compares it with, kept
// with the row (worked out when fillGroupView fills it with keys, else when
// the row is first searched); nulls for a row without a contact.
std::pair<contactItem*, const contactSearchKeys*> getSearchRowFromGroupView(qGroupView* pGroupView, int nRow);
// The row holding the contact (compared by pointer), or -1.
int findContactFromGroupView(qGroupView* pGroupView, contactItem* pContact);
// The contact of a row, or null.
contactItem* getContactFromGroupView(qGroupView* pGroupView, int nRow);
// Removes every row whose contact belongs to the group (null: to no group).
void removeContactByGroupData(qGroupView* pGroupView, contactGroup* pGroup);
// Sorts the rows by name, ascending; an empty view is left alone.
void resortGroupView(qGroupView* pGroupView);
// Removes every row.
void resetGroupView(qGroupView* pGroupView);
// Removes every row before the list is filled again, without telling that
// its current row went: the caller makes a row current afterwards, or
// shows that there is none.
void refillGroupView(qGroupView* pGroupView);
// Replaces the rows by rows for the contacts, sorted by name. The same rows
// in the same order as appending each contact and then resortGroupView, at
// a fraction of the cost: a rebuild fills every view this way. With
// pSearchKeys the rows get their search keys at once, taken from there when
// another view worked them out already, else worked out and put there.
void fillGroupView(qGroupView* pGroupView, const std::vector<contactItem*>& contacts,
                   searchKeyStore* pSearchKeys = nullptr);
