// The option page's actions: adding, deleting and clearing contacts, and the
// group manager.
//
// Whatever frees records here takes their rows out of every view first, the
// search results and the matches still waiting to be shown included: a row
// left behind would be read by the next search, rename or dial.
#include "dlgPhoneBook.h"

#include "ui_dlgPhoneBook.h"

#include "LanguageHelper.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgGroupManager.h"
#include "kor_trace.h"
#include "qGroupView.h"
#include "messageboxes.h"

#include <QTableWidgetItem>

#include <vector>

void dlgPhoneBook::on_btnAdd_clicked()
{
    // Counted on "All", which lists at most that many; the editor counts the
    // store itself again when it saves.
    qGroupView* allView = findGroupViewByGroupData(nullptr);
    if (allView && allView->rowCount() >= MAX_CONTACT_COUNT) {
        showContactLimitNotice(this);
        return;
    }
    dlgContactEditor* editor = openContactEditor(nullptr, true, -1, -1, &dlgPhoneBook::on_contactItemAdded);
    if (!editor)
        return;
    // After showing: the showing refills the editor's group list. On "All"
    // the group is null and the editor picks its default entry.
    qGroupView* tabView = getCurrentGroupView();
    editor->selectGroupByData(tabView ? tabView->m_pGroupData : nullptr);
}

void dlgPhoneBook::on_btnDel_clicked()
{
    qGroupView* pGroupView = getShownGroupView();
    KOR_ASSERT(pGroupView != NULL);
    if (!pGroupView)
        return;
    const int row = pGroupView->currentRow();
    QTableWidgetItem* shownName = row >= 0 ? pGroupView->item(row, 0) : nullptr;
    contactItem* contact = getContactFromGroupView(pGroupView, row);
    if (!shownName || !contact)
        return;
    if (askConfirmation(this, CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Delete ")) + shownName->text() + QStringLiteral("?"))
        != XMB_ANSWER_CONFIRMED)
        return;

    updateBeforeContactItemRemoved(contact);
    updateSelectedIndicate();
    update2CallHistoryView(contact, true);
    getContactManager()->FreeContact(contact);
    saveContactManager();
}

void dlgPhoneBook::on_btnClear_clicked()
{
    qGroupView* pGroupView = getShownGroupView();
    KOR_ASSERT(pGroupView != NULL);
    if (!pGroupView)
        return;
    const bool searchShown = pGroupView == m_pSearchView;
    const size_t listed = static_cast<size_t>(pGroupView->rowCount()) + (searchShown ? m_listPending.size() : 0);
    if (listed == 0)
        return;
    // Anything but a plain "no" goes on, a box that timed out included.
    if (askConfirmation(this, CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Clear all contacts?"))) == XMB_ANSWER_REFUSED)
        return;

    contactManager* store = getContactManager();
    if (searchShown) {
        // Only the contacts found go, the ones still waiting to be shown
        // too: the indicator counts them as part of the list.
        std::vector<contactItem*> found;
        for (int row = m_pSearchView->rowCount() - 1; row >= 0; --row)
            found.push_back(getContactFromGroupView(m_pSearchView, row));
        found.insert(found.end(), m_listPending.begin(), m_listPending.end());
        for (contactItem* contact : found) {
            if (!contact)
                continue;
            updateBeforeContactItemRemoved(contact);
            update2CallHistoryView(contact, true);
            store->FreeContact(contact);
        }
        clearSearchResults();
        updateSelectedIndicate();
    } else {
        // The search results are not shown, but may still hold (or be about
        // to receive) rows of the contacts that go.
        clearSearchResults();
        if (!pGroupView->m_pGroupData) {
            for (int i = 0; i < m_pUi->tabBarTabWidget->count(); ++i) {
                auto* pTabItem = dynamic_cast<qTabItem*>(m_pUi->tabBarTabWidget->widget(i));
                KOR_ASSERT(pTabItem != NULL);
                if (pTabItem)
                    resetGroupView(pTabItem->m_pGroupView);
            }
            updateSelectedIndicate();
            removeAllContacts();
        } else {
            contactGroup* group = pGroupView->m_pGroupData;
            resetGroupView(pGroupView);
            removeContactByGroupData(findGroupViewByGroupData(nullptr), group);
            updateSelectedIndicate();
            removeContactsFromGroup(group);
        }
    }
    saveContactManager();
}

void dlgPhoneBook::on_btnGroupMng_clicked()
{
    // A window of its own that goes when it closes; group changes made there
    // reach the tabs through the store's hooks.
    m_pGroupManager = new dlgGroupManager(nullptr);
    m_pGroupManager->setAttribute(Qt::WA_DeleteOnClose);
    m_pGroupManager->show();
}
