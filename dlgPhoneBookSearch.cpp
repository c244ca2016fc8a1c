// Searching the current tab by name prefix, and with the smart search on
// also without case and accents and from the dial pad (searchkeys.h).
// Matches reach the result view in batches on a timer, so a long result
// list never holds up the keypad.
#include "dlgPhoneBook.h"

#include "ui_dlgPhoneBook.h"

#include "kor_trace.h"
#include "listlook.h"
#include "qGroupView.h"
#include "searchkeys.h"

#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

constexpr size_t SEARCH_BATCH_ROWS = 10;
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
            showListPage(m_pUi->stkWgtGroupViews, source);
        updateSelectedIndicate();
        return;
    }

    refillGroupView(m_pSearchView);
    showListPage(m_pUi->stkWgtGroupViews, m_pSearchView);
    // A case-sensitive prefix of the decoded name is a prefix of its UTF-8
    // bytes: comparing bytes spares decoding every name at every keystroke.
    const QByteArray prefix = text.toUtf8();
    std::optional<smartSearchText> smart;
    if (smartSearchEnabled())
        smart.emplace(text);
    const int rows = source ? source->rowCount() : 0;
    if (smart) {
        for (int row = 0; row < rows; ++row) {
            // Each contact once, however many rules it meets.
            const auto [contact, keys] = getSearchRowFromGroupView(source, row);
            if (contact && (contact->m_strName.toByteArray().startsWith(prefix) || smart->matches(*keys)))
                m_listPending.push_back(contact);
        }
    } else if (source) {
        for (contactItem* contact : source->rowContacts()) {
            if (contact && contact->m_strName.toByteArray().startsWith(prefix))
                m_listPending.push_back(contact);
        }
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
        const auto batchEnd = m_listPending.begin()
                              + static_cast<std::ptrdiff_t>(std::min<size_t>(SEARCH_BATCH_ROWS, m_listPending.size()));
        const std::vector<contactItem*> batch(m_listPending.begin(), batchEnd);
        m_listPending.erase(m_listPending.begin(), batchEnd);
        appendContactsToGroupView(m_pSearchView, batch.data(), batch.data() + batch.size());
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
    m_listPending.erase(std::remove(m_listPending.begin(), m_listPending.end(), pContact), m_listPending.end());
    const int row = findContactFromGroupView(m_pSearchView, pContact);
    if (row != -1)
        m_pSearchView->removeRow(row);
}
