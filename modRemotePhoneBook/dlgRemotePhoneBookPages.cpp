// Entering remote pages and showing them: the two lists and their rows, the
// title, the position indicator, the dial-out offer and the selection.
#include "dlgRemotePhoneBook.h"

#include "ui_dlgRemotePhoneBook.h"

#include "cellBlocks.h"
#include "dataRemoteContact.h"
#include "device.h"
#include "kor_registry.h"
#include "kor_trace.h"
#include "listlook.h"
#include "listposition.h"
#include "phone_call.h"
#include "qButtonBar.h"
#include "qDirectoryView.h"
#include "qLooks.h"
#include "softkeys.h"

#include <QSignalBlocker>

namespace {

RemoteBaseItem* itemOf(quintptr data)
{
    return reinterpret_cast<RemoteBaseItem*>(data);
}

SoftKeyPair* softKeyOf(quintptr data)
{
    return reinterpret_cast<SoftKeyPair*>(data);
}

quintptr handleOf(const void* pointer)
{
    return reinterpret_cast<quintptr>(pointer);
}

// The handle a row carries; 0 when the row has no cell or no handle.
quintptr rowData(QTableWidget* view, int row)
{
    QTableWidgetItem* cell = view ? view->item(row, 0) : nullptr;
    return cell ? cell->data(Qt::UserRole).value<quintptr>() : 0;
}

bool hasCurrentRow(QTableWidget* view)
{
    return view && view->rowCount() > 0 && view->currentRow() >= 0;
}

const char* nameOfItem(RemoteBaseItem* item)
{
    if (item->m_eItemType != RIT_DIRECTORY)
        return static_cast<RemoteMenuItem*>(item)->m_strName.c_str();
    for (RemoteDirectoryField& field : static_cast<RemoteDirectoryItem*>(item)->m_listField) {
        if (field.m_eFieldType == RFT_NAME)
            return field.m_strValue.c_str();
    }
    return "";
}

const char* numberOfItem(RemoteBaseItem* item)
{
    if (item->m_eItemType != RIT_DIRECTORY)
        return nullptr;
    // The first telephone or office field decides; a mobile or private
    // number only shows when met before it and that field is empty.
    const char* mobile = nullptr;
    const char* family = nullptr;
    const char* number = "";
    for (RemoteDirectoryField& field : static_cast<RemoteDirectoryItem*>(item)->m_listField) {
        if (field.m_eFieldType == RFT_NUMBER || field.m_eFieldType == RFT_OFFICE) {
            number = field.m_strValue.c_str();
            break;
        }
        if (field.m_eFieldType == RFT_MOBILE && !mobile && !field.m_strValue.IsEmpty())
            mobile = field.m_strValue.c_str();
        else if (field.m_eFieldType == RFT_PRIVATE && !family && !field.m_strValue.IsEmpty())
            family = field.m_strValue.c_str();
    }
    if (*number)
        return number;
    if (mobile)
        return mobile;
    return family ? family : "";
}

// A cell of the item list. Its text is read from the page item it shows
// when it is first asked for, not when the row is made (a page of 2,000
// entries shows a dozen rows at a time), and the cell of column 0 answers
// the row's handle under Qt::UserRole as stored data would. Whatever is set
// on a cell later is kept as by any cell. The cells of the item list live
// in the cell blocks (cellBlocks.h).
class pageCell : public QTableWidgetItem {
public:
    enum { Type = QTableWidgetItem::UserType + 2 };

    pageCell(quintptr data, int column) : QTableWidgetItem(Type), m_data(data), m_nColumn(column) {}

    QVariant data(int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !m_bTextSet) {
            if (!m_bTextRead) {
                RemoteBaseItem* item = itemOf(m_data);
                m_text = toQString(m_nColumn == 0 ? nameOfItem(item) : numberOfItem(item));
                m_bTextRead = true;
            }
            return m_text;
        }
        if (role == Qt::UserRole && m_nColumn == 0 && !m_bHandleSet)
            return QVariant::fromValue<quintptr>(m_data);
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            m_bTextSet = true;
        else if (role == Qt::UserRole)
            m_bHandleSet = true;
        QTableWidgetItem::setData(role, value);
    }

    QTableWidgetItem* clone() const override
    {
        auto* copy = new QTableWidgetItem(*this);
        copy->setText(text());
        if (m_nColumn == 0)
            copy->setData(Qt::UserRole, data(Qt::UserRole));
        return copy;
    }

    static void* operator new(std::size_t nBytes) { return cellBlocks::allocate(nBytes); }
    static void operator delete(void* pCell, std::size_t nBytes) { cellBlocks::release(pCell, nBytes); }

private:
    quintptr m_data;
    int m_nColumn;
    bool m_bTextSet = false;
    bool m_bHandleSet = false;
    mutable bool m_bTextRead = false;
    mutable QString m_text;
};

static_assert(alignof(pageCell) <= cellBlocks::ALIGNMENT, "cells fit the blocks' alignment");

}  // namespace

qDirectoryView* dlgRemotePhoneBook::shownView()
{
    return qobject_cast<qDirectoryView*>(m_pUi->stkWgtGroup->currentWidget());
}

RemoteBaseItem* dlgRemotePhoneBook::currentItem()
{
    if (m_bHotKeyPage || !hasCurrentRow(m_pItemView))
        return nullptr;
    RemoteBaseItem* item = itemOf(rowData(m_pItemView, m_pItemView->currentRow()));
    KOR_ASSERT(item != NULL);
    return item;
}

RemoteDirectoryItem* dlgRemotePhoneBook::currentDirectoryEntry()
{
    RemoteBaseItem* item = currentItem();
    return item && item->m_eItemType == RIT_DIRECTORY ? static_cast<RemoteDirectoryItem*>(item) : nullptr;
}

// --- Entering a page -------------------------------------------------------------

bool dlgRemotePhoneBook::EnterURLPage(const char* lpszURL, const char* lpszName, RemoteBaseItem* pItem,
                                      int bExitOnFail)
{
    dev_set_backlight_level(korGetRegistryInt("/rundata/config/hardware.ini", "Brightness", "nHighLight", 100));
    m_pLoadingFrame->show();
    m_pLoadingFrame->raise();
    // Painted now, before the entry blocks the event loop.
    if (isVisible())
        m_pLoadingFrame->repaint();
    m_timerEnterPage.start(0);
    m_strPageURL = lpszURL;
    m_strPageName = lpszName;
    m_pFromItem = pItem;
    m_bExitOnFail = bExitOnFail;
    return true;
}

void dlgRemotePhoneBook::on_enter_url_page()
{
    m_timerEnterPage.stop();
    remotebookurlInfo url(m_strPageURL.c_str());
    if (!url.IsValidURL()) {
        m_pLoadingFrame->hide();
        showNotice(QT_TRANSLATE_NOOP("PhoneBook", "Error"), QT_TRANSLATE_NOOP("PhoneBook", "Invalid URL!"), -1);
        if (m_bExitOnFail)
            on_click_btnExit();
        return;
    }
    const bool bLoaded = LoadData(m_strPageURL.c_str(), m_strPageName.c_str(), m_pFromItem);
    m_pLoadingFrame->hide();
    if (!bLoaded) {
        showNotice(GetErrorTitle(), GetErrorInfo(), -1);
        if (m_bExitOnFail)
            on_click_btnExit();
        return;
    }
    SetTopBarTitle(m_strPageName.c_str());
    updateIndicate();
}

bool dlgRemotePhoneBook::LoadData(const char* lpszURL, const char* lpszName, RemoteBaseItem* pItem)
{
    const int bWasHotKeyPage = m_bHotKeyPage;
    m_bHotKeyPage = 0;
    if (!DataManager::LoadManger(lpszURL, lpszName, pItem)) {
        m_bHotKeyPage = bWasHotKeyPage;
        return false;
    }
    qResetTableWidgetContent(m_pItemView);
    qResetTableWidgetContent(m_pHotKeyView);
    return NewItem(0, nullptr);
}

// --- Filling the lists --------------------------------------------------------------

bool dlgRemotePhoneBook::NewItem(int bHotKey, RemoteBaseItem* pFocusItem)
{
    m_bHotKeyPage = bHotKey;
    return bHotKey ? NewHotKeyItem() : NewRemoteBaseItem(pFocusItem);
}

void dlgRemotePhoneBook::UpdateItem(int bHotKey, RemoteBaseItem* pFocusItem)
{
    m_bHotKeyPage = bHotKey;
    qResetTableWidgetContent(shownView());
    RemotePage* page = DataManager::GetCurPage();
    if (!bHotKey)
        NewItem(0, pFocusItem);
    else if (page && page->GetHotKeyCount() > 0)
        NewItem(bHotKey, pFocusItem);
}

bool dlgRemotePhoneBook::NewRemoteBaseItem(RemoteBaseItem* pFocusItem)
{
    KOR_TraceHelper::chTraceStack scope("NewRemoteBaseItem");
    RemotePage* page = DataManager::GetCurPage();
    if (!page)
        return true;
    int focusRow = 0;
    int row = m_pItemView->rowCount();
    m_pItemView->setUpdatesEnabled(false);
    m_pItemView->setRowCount(row + page->m_listRemoteItem.GetCount());
    {
        // Each cell put in would tell the view and both headers that its
        // data changed (a third of the time a large page takes); the rows
        // are new, and the view is drawn once with all of them below.
        const QSignalBlocker quiet(m_pItemView->model());
        for (RemoteBaseItem* item : page->m_listRemoteItem) {
            if (pFocusItem && item == pFocusItem)
                focusRow = row;
            setContactToGroupView(m_pItemView, handleOf(item), row);
            ++row;
        }
    }
    m_pItemView->setUpdatesEnabled(true);
    m_pUi->stkWgtGroup->setCurrentWidget(m_pItemView);
    if (m_pItemView->rowCount() > 0)
        m_pItemView->setCurrentCell(focusRow, 0);
    return true;
}

bool dlgRemotePhoneBook::NewHotKeyItem()
{
    KOR_TraceHelper::chTraceStack scope("NewHotKeyItem");
    RemotePage* page = DataManager::GetCurPage();
    if (!page)
        return true;
    for (SoftKeyPair& softKey : page->m_listSoftKey)
        addContactItemToGroupView(m_pHotKeyView, handleOf(&softKey));
    for (PositionSoftKey& placed : page->m_listPositionSoftKey)
        addContactItemToGroupView(m_pHotKeyView, handleOf(&placed.m_softKey));
    m_pUi->stkWgtGroup->setCurrentWidget(m_pHotKeyView);
    if (m_pHotKeyView->rowCount() > 0)
        m_pHotKeyView->setCurrentCell(0, 0);
    return true;
}

void dlgRemotePhoneBook::addContactItemToGroupView(qDirectoryView* pView, quintptr data)
{
    KOR_ASSERT(pView != NULL);
    if (!pView)
        return;
    const int row = pView->rowCount();
    pView->insertRow(row);
    setContactToGroupView(pView, data, row);
}

void dlgRemotePhoneBook::setContactToGroupView(qDirectoryView* pView, quintptr data, int row)
{
    if (pView != m_pHotKeyView) {
        pView->setItem(row, 0, new pageCell(data, 0));
        pView->setItem(row, 1, new pageCell(data, 1));
        return;
    }
    // No tr: the key legend reads the same in every language. A soft key
    // placed by position has no key (code 0): its label stands alone.
    const int key = softKeyOf(data)->first;
    auto* cell = new QTableWidgetItem(key != 0 ? QString::asprintf("%s %c", "Press", key) : QString());
    cell->setData(Qt::UserRole, QVariant::fromValue<quintptr>(data));
    pView->setItem(row, 0, cell);
    pView->setItem(row, 1, new QTableWidgetItem(toQString(GetHotKeyTip(data))));
    pView->setItem(row, LIST_MARK_COLUMN, new QTableWidgetItem);
}

// --- Cell texts and the current URL ------------------------------------------------------

const char* dlgRemotePhoneBook::GetName(quintptr data)
{
    return nameOfItem(itemOf(data));
}

const char* dlgRemotePhoneBook::GetPhoneNumber(quintptr data)
{
    return numberOfItem(itemOf(data));
}

const char* dlgRemotePhoneBook::GetHotKeyTip(quintptr data)
{
    return m_bHotKeyPage ? softKeyOf(data)->second.m_strTip.c_str() : nullptr;
}

const char* dlgRemotePhoneBook::GetCurItemURL()
{
    if (!m_bHotKeyPage) {
        RemoteBaseItem* item = currentItem();
        return item && item->m_eItemType == RIT_MENUITEM ? static_cast<RemoteMenuItem*>(item)->m_strURL.c_str()
                                                         : nullptr;
    }
    if (!hasCurrentRow(m_pHotKeyView))
        return nullptr;
    SoftKeyPair* softKey = softKeyOf(rowData(m_pHotKeyView, m_pHotKeyView->currentRow()));
    KOR_ASSERT(softKey != NULL);
    return softKey ? softKey->second.m_strURL.c_str() : nullptr;
}

// --- Title, indicator and dial-out -------------------------------------------------

void dlgRemotePhoneBook::SetTopBarTitle(const char* lpszName)
{
    RemotePage* page = DataManager::GetCurPage();
    const char* title = page ? page->GetRemoteName() : "";
    if (!*title)
        title = lpszName ? lpszName : "";
    m_pUi->labTopTitle->setText(toQString(title));
}

// The current cell of either list moved: the mark moves from the cell of the
// row left to that of the row taken, whichever column was tapped (a row of
// the item list may have no cell there yet).
void dlgRemotePhoneBook::on_currentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    auto* view = qobject_cast<QTableWidget*>(sender());
    if (!view || ((row < 0 || column < 0) && (previousRow < 0 || previousColumn < 0)))
        return;
    QTableWidgetItem* previous = previousRow >= 0 ? view->item(previousRow, LIST_MARK_COLUMN) : nullptr;
    on_currentItemChanged(markCellOfRow(view, row), previous);
}

void dlgRemotePhoneBook::on_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous)
{
    KOR_TraceHelper::chTraceStack scope("on_currentItemChanged");
    moveCurrentRowMark(current, previous);
    updateIndicate();
}

void dlgRemotePhoneBook::updateIndicate()
{
    QTableWidget* view = qobject_cast<QTableWidget*>(m_pUi->stkWgtGroup->currentWidget());
    if (!view)
        return;
    // With rows and no current row the text stays.
    if (view->rowCount() == 0 || view->currentRow() >= 0)
        m_pUi->labIndicate->setText(rowIndicatorText(view->currentRow(), view->rowCount()));
    checkSearchOrAdd();
    checkBtnDialout();
    checkHotKeyItem();
}

void dlgRemotePhoneBook::checkBtnDialout()
{
    bool bOn = false;
    if (!m_bHotKeyPage) {
        RemoteBaseItem* item = currentItem();
        if (!item)
            return;
        bOn = item->m_eItemType == RIT_DIRECTORY;
    }
    setBtnDialoutStatus(bOn);
    setSoftKeyDialoutStatus(bOn);
}

void dlgRemotePhoneBook::setBtnDialoutStatus(bool bOn)
{
    m_pUi->btnDialout->setEnabled(bOn);
    m_pUi->btnHotkeyDialout->setEnabled(bOn);
}

void dlgRemotePhoneBook::setSoftKeyDialoutStatus(bool bOn)
{
    // Without PSTN key 2 switches input methods and has nothing to do with dialling.
    setCallSoftKeysStatus(m_pSoftKeyBar, bOn, hasPstnLine() && m_bPstnSoftKey);
}

void dlgRemotePhoneBook::setSoftKeyBtnStatus(qSoftButton* pButton, bool bOn, const QString& strName)
{
    setSoftKeyStatus(pButton, bOn, strName);
}

// --- Selection and activation --------------------------------------------------------

void dlgRemotePhoneBook::moveupDiretoryView()
{
    moveToPreviousRow(shownView(), false);
}

void dlgRemotePhoneBook::movedownDiretoryView()
{
    moveToNextRow(shownView());
}

void dlgRemotePhoneBook::on_click_DiretoryViewItem()
{
    if (m_bHotKeyPage)
        DoSoftKey();
    else
        DoBaseInfo();
}

void dlgRemotePhoneBook::DoBaseInfo()
{
    RemoteBaseItem* item = currentItem();
    if (!item)
        return;
    if (item->m_eItemType == RIT_DIRECTORY) {
        openContactEditor(makeContactFromEntry(static_cast<RemoteDirectoryItem*>(item)), false, -1, -1);
        return;
    }
    auto* menuItem = static_cast<RemoteMenuItem*>(item);
    // A row without a URL only shows its text, as a soft key without one
    // does nothing.
    if (menuItem->m_strURL.IsEmpty())
        return;
    if (m_bServerSearch)
        DoSearch(menuItem->m_strURL.c_str());
    else
        EnterURLPage(menuItem->m_strURL.c_str(), menuItem->m_strName.c_str(), item, 0);
}
