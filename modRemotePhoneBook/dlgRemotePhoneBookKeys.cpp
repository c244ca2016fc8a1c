// Keys and taps, the page's soft keys as hot keys, and going back a page.
#include "dlgRemotePhoneBook.h"

#include "ui_dlgRemotePhoneBook.h"

#include "dataRemoteContact.h"
#include "kor_trace.h"
#include "qButtonBar.h"
#include "qDirectoryView.h"
#include "qLooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

// The list mode is a BOOL; the assertion reads as the invariant is written.
#ifndef TRUE
#define TRUE 1
#endif

namespace {

bool isHotKey(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Asterisk || key == Qt::Key_NumberSign;
}

}  // namespace

bool dlgRemotePhoneBook::eventFilter(QObject* obj, QEvent* event)
{
    if (!isVisible() || QApplication::activeWindow() != this)
        return false;
    // Input reaches the window and then the widget under it; only the
    // widget's copy counts, so that nothing acts twice.
    if (!obj->isWidgetType() || !isChildOf(obj, this))
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        qDirectoryView* view = shownView();
        if (!view || !isChildOf(obj, m_pUi->stkWgtGroup) || obj->inherits("QScrollBar"))
            return false;
        // The list makes a tapped row current as the press arrives; only a
        // row that was current before the tap opens.
        if (event->type() == QEvent::MouseButtonPress) {
            m_nRowAtPress = view->currentRow();
            return false;
        }
        const int rowAtPress = m_nRowAtPress;
        m_nRowAtPress = -1;
        if (mouse->button() != Qt::LeftButton)
            return false;
        QTableWidgetItem* cell = view->itemAt(view->viewport()->mapFromGlobal(mouse->globalPos()));
        if (!cell || cell->row() != view->currentRow() || cell->row() != rowAtPress)
            return false;
        on_click_DiretoryViewItem();
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isHotKey(key)) {
            // The key still types into the search field when it has the focus.
            DoSoftKey(key);
            return false;
        }
        switch (key) {
        case Qt::Key_Up:
            moveupDiretoryView();
            return true;
        case Qt::Key_Down:
            movedownDiretoryView();
            return true;
        case Qt::Key_Return:
            on_click_DiretoryViewItem();
            return true;
        case Qt::Key_F6:
            on_click_btnExit();
            return false;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

// --- Soft keys of the page ------------------------------------------------------

void dlgRemotePhoneBook::DoSoftKey(int nKey)
{
    // While a search prompt is current the keys belong to its text.
    if (m_bServerSearch)
        return;
    RemotePage* page = DataManager::GetCurPage();
    if (!page)
        return;
    const char* lpszURL = page->SeekURLBySoftkey(nKey);
    if (!lpszURL || !*lpszURL)
        return;
    remotebookurlInfo url(lpszURL);
    if (!url.IsServerSearch()) {
        EnterURLPage(lpszURL, page->GetRemoteName(), currentItem(), 0);
        return;
    }
    // A search key opens its prompt: the hot-key list with its row current.
    if (!m_bHotKeyPage)
        DoHotKey();
    for (int row = 0; row < m_pHotKeyView->rowCount(); ++row) {
        auto* softKey = reinterpret_cast<SoftKeyPair*>(m_pHotKeyView->item(row, 0)->data(Qt::UserRole).value<quintptr>());
        if (softKey && softKey->first == nKey) {
            m_pHotKeyView->setCurrentCell(row, 0);
            break;
        }
    }
    m_pUi->stkWgtGroup->setCurrentWidget(m_pHotKeyView);
}

void dlgRemotePhoneBook::DoSoftKey()
{
    KOR_ASSERT(m_bHotKeyPage == TRUE);
    const chStringA url = chStringA(GetCurItemURL()).Trimmed();
    if (url.IsEmpty())
        return;
    if (!m_bServerSearch) {
        RemotePage* page = DataManager::GetCurPage();
        EnterURLPage(url.c_str(), page ? page->GetRemoteName() : "", nullptr, 0);
    } else {
        DoSearch(url.c_str());
    }
}

void dlgRemotePhoneBook::DoHotKey()
{
    UpdateItem(1, nullptr);
    m_bHotKeyPage = 1;
}

void dlgRemotePhoneBook::on_click_btnHotKeyItem()
{
    m_pUi->stkWgtPage->setCurrentIndex(2);
    UpdateItem(1, nullptr);
    m_bHotKeyPage = 1;
}

void dlgRemotePhoneBook::on_click_HotkeyBack()
{
    m_pUi->stkWgtPage->setCurrentIndex(0);
    if (m_pUi->stkWgtGroup->currentWidget() == m_pHotKeyView) {
        UpdateItem(0, nullptr);
        m_bHotKeyPage = 0;
    }
}

void dlgRemotePhoneBook::checkHotKeyItem()
{
    RemotePage* page = DataManager::GetCurPage();
    m_pMainButtonBar->GetButtonByIndex(2)->EnableButton(page && page->GetHotKeyCount() > 0);
}

// --- Going back ------------------------------------------------------------------

void dlgRemotePhoneBook::on_click_btnSoftkeyBack()
{
    DoRollBack();
}

void dlgRemotePhoneBook::DoRollBack()
{
    RemoteBookManager* manager = nullptr;
    RemotePage* page = DataManager::GetManger(manager) ? manager->RollbackPage(0) : nullptr;
    if (!page) {
        // The page shown is gone; nothing may read it while the dialog closes.
        DataManager::EmptyManger();
        on_click_btnExit();
        return;
    }
    DataManager::SetCurPage(page);
    qResetTableWidgetContent(shownView());
    m_bHotKeyPage = page->m_pFocusItem ? 0 : 1;
    UpdateItem(m_bHotKeyPage, page->m_pFocusItem);
    m_pUi->labTopTitle->setText(toQString(page->GetRemoteName()));
}
