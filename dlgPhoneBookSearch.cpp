// Searching the current tab by name prefix. Matches reach the result view in
// batches on a timer, so a long result list never holds up the keypad.
#include "dlgPhoneBook.h"

#include "ui_dlgPhoneBook.h"

#include "kor_trace.h"
#include "qGroupView.h"

#include <QTimer>

namespace {

constexpr int SEARCH_BATCH_ROWS = 10;
constexpr int SEARCH_BATCH_INTERVAL_MS = 800;

}  // namespace

void dlgPhoneBook::on_editSearchLine_search()
{
    const QString text = m_pUi->editSearchLine->text();
    m_pDelayTimer->stop();
    m_listPending.clear();

    qGroupView* source = getCurrentGroupView();
    if (text.isEmpty()) {
        if (source)
            m_pUi->stkWgtGroupViews->setCurrentWidget(source);
        updateSelectedIndicate();
        return;
    }

    resetGroupView(m_pSearchView);
    m_pUi->stkWgtGroupViews->setCurrentWidget(m_pSearchView);
    const int rows = source ? source->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        contactItem* contact = getContactFromGroupView(source, row);
        if (contact && toQString(contact->m_strName).startsWith(text, Qt::CaseSensitive))
            m_listPending.push_back(contact);
    }
    on_delayLoadResult();
    if (m_pSearchView->rowCount() > 0)
        m_pSearchView->setCurrentCell(0, 0);
    else
        updateSelectedIndicate();  // no batch ran: " 0/0" and blank call keys
}

void dlgPhoneBook::on_delayLoadResult()
{
    KOR_TraceHelper::chTraceStack scope("dlgPhoneBook::on_delayLoadResult()");
    if (!m_listPending.empty()) {
        for (int i = 0; i < SEARCH_BATCH_ROWS && !m_listPending.empty(); ++i) {
            addContactItemToGroupView(m_pSearchView, m_listPending.front());
            m_listPending.pop_front();
        }
        updateSelectedIndicate();
    }
    if (!m_listPending.empty())
        m_pDelayTimer->start(SEARCH_BATCH_INTERVAL_MS);
    else
        m_pDelayTimer->stop();
}

void dlgPhoneBook::clearSearchResults()
{
    m_pDelayTimer->stop();
    m_listPending.clear();
    resetGroupView(m_pSearchView);
}

void dlgPhoneBook::removeFromSearchResults(contactItem* pContact)
{
    // A pending match would otherwise come back as a row for a freed record.
    m_listPending.remove(pContact);
    const int row = findContactFromGroupView(m_pSearchView, pContact);
    if (row != -1)
        m_pSearchView->removeRow(row);
}
