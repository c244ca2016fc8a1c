#include "qGroupView.h"

#include "contactstore.h"
#include "kor_trace.h"
#include "listlook.h"
#include "qLooks.h"
#include "searchkeys.h"

#include <algorithm>
#include <memory>

namespace {

enum GroupViewColumn { COLUMN_NAME = 0, COLUMN_NUMBER = 1, COLUMN_MARK = LIST_MARK_COLUMN };

// The name cell. It keeps the row's contact beside the text and answers for
// it under Qt::UserRole, so looking a row's contact up (every search walks
// all rows) costs no QVariant.
class NameItem : public QTableWidgetItem {
public:
    enum { Type = QTableWidgetItem::UserType + 1 };

    NameItem(const QString& name, contactItem* pContact)
        : QTableWidgetItem(name, Type)
        , m_pContact(pContact)
    {
    }

    QVariant data(int role) const override
    {
        return role == Qt::UserRole ? QVariant::fromValue(m_pContact) : QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::UserRole)
            m_pContact = value.value<contactItem*>();
        else
            QTableWidgetItem::setData(role, value);
    }

    QTableWidgetItem* clone() const override { return new NameItem(text(), m_pContact); }

    const std::shared_ptr<const contactSearchKeys>& searchKeys()
    {
        if (!m_pSearchKeys)
            m_pSearchKeys = std::make_shared<const contactSearchKeys>(makeSearchKeys(text(), *m_pContact));
        return m_pSearchKeys;
    }

    contactItem* m_pContact;
    // Worked out when first needed, or handed over by fillGroupView: a
    // rewritten row gets a new item, so the keys never outlive the contact's
    // name and numbers they came from.
    std::shared_ptr<const contactSearchKeys> m_pSearchKeys;
};

NameItem* nameItemOf(qGroupView* pGroupView, int nRow)
{
    QTableWidgetItem* name = pGroupView ? pGroupView->item(nRow, COLUMN_NAME) : nullptr;
    return name && name->type() == NameItem::Type ? static_cast<NameItem*>(name) : nullptr;
}

void writeRow(qGroupView* pGroupView, contactItem* pContact, int nRow, const QString& name, bool bNewRow)
{
    pGroupView->setItem(nRow, COLUMN_NAME, new NameItem(name, pContact));
    pGroupView->setItem(nRow, COLUMN_NUMBER, new QTableWidgetItem(getContactNumber(pContact)));
    if (bNewRow)
        pGroupView->setItem(nRow, COLUMN_MARK, new QTableWidgetItem);
}

}  // namespace

qGroupView::qGroupView(QWidget* parent, contactGroup* pGroupData)
    : QTableWidget(parent)
    , m_pGroupData(pGroupData)
{
    setupListLook(this);
}

qGroupView::~qGroupView() = default;

qTabItem::qTabItem() = default;
qTabItem::~qTabItem() = default;

void setContactToGroupView(qGroupView* pGroupView, contactItem* pContact, int nRow, bool bNewRow)
{
    if (pGroupView && pContact)
        writeRow(pGroupView, pContact, nRow, toQString(pContact->m_strName), bNewRow);
}

void addContactItemToGroupView(qGroupView* pGroupView, contactItem* pContact)
{
    appendContactsToGroupView(pGroupView, &pContact, &pContact + 1);
}

void appendContactsToGroupView(qGroupView* pGroupView, contactItem* const* pFirst, contactItem* const* pLast)
{
    KOR_ASSERT(pGroupView != NULL);
    if (!pGroupView || pFirst == pLast)
        return;
    // One insertion for all the rows: each insertion relays the header out.
    const int first = pGroupView->rowCount();
    pGroupView->setRowCount(first + static_cast<int>(pLast - pFirst));
    for (int row = first; pFirst != pLast; ++pFirst, ++row) {
        // New rows have this height already (see the constructor); setting it
        // again would still cost a header update.
        if (pGroupView->rowHeight(row) != LIST_ROW_HEIGHT)
            pGroupView->setRowHeight(row, LIST_ROW_HEIGHT);
        setContactToGroupView(pGroupView, *pFirst, row, true);
    }
}

contactItem* getContactFromGroupView(qGroupView* pGroupView, int nRow)
{
    if (!pGroupView)
        return nullptr;
    QTableWidgetItem* name = pGroupView->item(nRow, COLUMN_NAME);
    if (!name)
        return nullptr;
    if (name->type() == NameItem::Type)
        return static_cast<NameItem*>(name)->m_pContact;
    return name->data(Qt::UserRole).value<contactItem*>();
}

std::pair<contactItem*, const contactSearchKeys*> getSearchRowFromGroupView(qGroupView* pGroupView, int nRow)
{
    NameItem* name = nameItemOf(pGroupView, nRow);
    if (!name || !name->m_pContact)
        return {nullptr, nullptr};
    return {name->m_pContact, name->searchKeys().get()};
}

int findContactFromGroupView(qGroupView* pGroupView, contactItem* pContact)
{
    if (!pGroupView)
        return -1;
    const int rows = pGroupView->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (getContactFromGroupView(pGroupView, row) == pContact)
            return row;
    }
    return -1;
}

void removeContactByGroupData(qGroupView* pGroupView, contactGroup* pGroup)
{
    if (!pGroupView)
        return;
    // From the bottom up, so the rows still to look at keep their numbers.
    for (int row = pGroupView->rowCount() - 1; row >= 0; --row) {
        contactItem* contact = getContactFromGroupView(pGroupView, row);
        if (contact && contact->m_pGroup == pGroup)
            pGroupView->removeRow(row);
    }
}

void resortGroupView(qGroupView* pGroupView)
{
    if (pGroupView && pGroupView->rowCount() > 0)
        pGroupView->sortItems(COLUMN_NAME, Qt::AscendingOrder);
}

void resetGroupView(qGroupView* pGroupView)
{
    qResetTableWidgetContent(pGroupView);
}

void fillGroupView(qGroupView* pGroupView, const std::vector<contactItem*>& contacts, searchKeyStore* pSearchKeys)
{
    if (!pGroupView)
        return;
    // Names decoded once; a stable sort on the plain, case-sensitive text
    // comparison is what sortItems does with the table's items.
    std::vector<std::pair<QString, contactItem*>> rows;
    rows.reserve(contacts.size());
    for (contactItem* contact : contacts)
        rows.emplace_back(toQString(contact->m_strName), contact);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseSensitive) < 0; });

    resetGroupView(pGroupView);
    pGroupView->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        writeRow(pGroupView, rows[row].second, row, rows[row].first, true);
        if (pSearchKeys) {
            NameItem* name = nameItemOf(pGroupView, row);
            std::shared_ptr<const contactSearchKeys>& keys = (*pSearchKeys)[rows[row].second];
            if (keys)
                name->m_pSearchKeys = keys;
            else
                keys = name->searchKeys();
        }
    }
}
