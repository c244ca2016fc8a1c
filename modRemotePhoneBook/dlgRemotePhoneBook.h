// The remote phone book: browses the pages of a directory server one at a
// time. Menu items lead to further pages, directory entries can be dialled,
// looked at or copied into the local book, a page's soft keys work as hot
// keys (pressed on the keypad or picked from a list of their own), searches
// send the typed text to the server, and Back returns to the page before.
//
// The host creates the dialog once, shows it and opens a book with ShowUp;
// leaving (the exit button, F6, Back on the first page) discards every page
// and hides the dialog, which stays for the next ShowUp.
//
// The implementation is spread over dlgRemotePhoneBook.cpp (structure, set-up
// and life cycle), dlgRemotePhoneBookPages.cpp (entering pages, the lists,
// title, indicator and selection), dlgRemotePhoneBookKeys.cpp (keys and taps,
// soft keys, hot keys and going back), dlgRemotePhoneBookSearch.cpp (server
// searches and the contact editor) and dlgRemotePhoneBookDial.cpp (the
// account page and dialling).
//
// Rows carry a handle into the current page (a RemoteBaseItem* in the item
// list, a SoftKeyPair* in the hot-key list) as a pointer-wide integer under
// Qt::UserRole; a handle is valid until its page is left. The hot-key list
// shows the keypad soft keys, then the soft keys placed by position (key
// code 0, their label alone).
#pragma once

#include "contactmodel.h"
#include "kor_string.h"
#include "kor_thread.h"
#include "phonebookexport.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

class Ui_dlgRemotePhoneBook;
class QFrame;
class QPushButton;
class QTableWidgetItem;
class RemoteBaseItem;
class RemoteDirectoryItem;
class dlgContactEditor;
class qButtonBar;
class qButtonBtn;
class qDirectoryView;
class qSoftButton;
class qSoftKeyBar;

class PHONEBOOK_EXPORT dlgRemotePhoneBook : public QDialog, public KOR_MsgQueueHelper::chMsgProcesser {
    Q_OBJECT
public:
    explicit dlgRemotePhoneBook(QWidget* parent = nullptr);
    ~dlgRemotePhoneBook() override;

    // Opens the book at the first page: the title shows lpszName at once, the
    // page is entered as soon as the event loop runs. When it cannot be
    // entered the dialog closes after the message.
    bool ShowUp(const char* lpszURL, const char* lpszName);

    // The last failure of the page manager; empty without a manager.
    const char* GetErrorTitle();
    const char* GetErrorInfo();

    // Discards every page and empties both lists; drops the editor's
    // connection (the editor itself stays open).
    void DoCleanUp();

    // --- Entering and showing pages ---------------------------------------
    // Shows the loading overlay and enters the page once the event loop has
    // painted it; a second request before then replaces the first. pItem is
    // the item of the current page the page is entered through (or null);
    // bExitOnFail closes the dialog when the entry fails.
    bool EnterURLPage(const char* lpszURL, const char* lpszName, RemoteBaseItem* pItem, int bExitOnFail);
    // Enters the page now (blocking); false, the shown page untouched, when
    // that failed.
    bool LoadData(const char* lpszURL, const char* lpszName, RemoteBaseItem* pItem);
    bool NewItem(int bHotKey, RemoteBaseItem* pFocusItem);
    // Shows the item list (bHotKey 0, pFocusItem's row current) or the
    // hot-key list (row 0 current), rebuilt from the current page.
    void UpdateItem(int bHotKey, RemoteBaseItem* pFocusItem);
    bool NewRemoteBaseItem(RemoteBaseItem* pFocusItem);
    bool NewHotKeyItem();
    void addContactItemToGroupView(qDirectoryView* pView, quintptr data);
    void setContactToGroupView(qDirectoryView* pView, quintptr data, int row);
    // Cell texts; they belong to the page and stay valid while it does.
    const char* GetName(quintptr data);
    const char* GetPhoneNumber(quintptr data);
    const char* GetHotKeyTip(quintptr data);
    // The URL behind the current row of the list shown (a menu item or a
    // soft key), or null.
    const char* GetCurItemURL();
    void SetTopBarTitle(const char* lpszName);
    void updateIndicate();
    void checkBtnDialout();
    void setBtnDialoutStatus(bool bOn);
    void setSoftKeyDialoutStatus(bool bOn);
    void setSoftKeyBtnStatus(qSoftButton* pButton, bool bOn, const QString& strName);
    void moveupDiretoryView();
    void movedownDiretoryView();
    // Activates the current row: a hot key, a menu item or a search prompt
    // is followed, a directory entry opens read-only in the contact editor.
    void on_click_DiretoryViewItem();
    void DoBaseInfo();

    // --- Soft keys, hot keys and going back --------------------------------
    // The page's soft key of that key code ('0' = 48, '*' = 42, '#' = 35).
    void DoSoftKey(int nKey);
    // The soft key of the current hot-key row.
    void DoSoftKey();
    void DoHotKey();
    void DoRollBack();
    void checkHotKeyItem();

    // --- Search and the local book -----------------------------------------
    void checkSearchOrAdd();
    // Sends the text typed in the search field to the search URL, encoded.
    void DoSearch(const char* lpszURL);
    bool IsContactExisted(const char* lpszName);
    // Copies the text fields; the group is not copied.
    void CopyContact(contactItem& to, contactItem& from);

    // --- Accounts and dialling ----------------------------------------------
    void setupAccountPage();
    void UpdateAccountInfo();
    void SetBtnAccountProperty(QPushButton* pBtn, QString strStyle, QString strIcon, QString strDisplayName);
    bool OnAccountRefesh(KOR_MsgQueueHelper::msgObject& msg);
    // Dials the directory entry of the current row of the item list; an
    // entry with several numbers opens in the editor to pick one.
    void DoCallout(int nAccount, int nCallType);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A change of language retitles what the set-up titled once.
    void changeEvent(QEvent* event) override;
    bool TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg) override;

private slots:
    void on_click_btnVideoCall();
    void on_click_btnVoiceCall();
    void on_click_btnPstn();
    void on_click_btnIme();
    void on_click_btnSoftkeyBack();
    void on_click_btnAdd();
    void on_click_btnExit();
    void on_click_btnSearchDel();
    void on_click_Dialout();
    void on_click_HotkeyBack();
    void on_click_AccountPageBack();
    void on_click_btnSearch();
    void on_click_btnAccount();
    void on_click_btnHotKeyItem();
    void on_click_btnAccount1();
    void on_click_btnAccount2();
    void on_click_btnAccount3();
    void on_click_btnAccount4();
    void on_enter_url_page();

public slots:
    void on_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void on_currentCellChanged(int row, int column, int previousRow, int previousColumn);
    void on_contactItem_Added();

private:
    void SetupUi();
    void setupSoftKeyBar();
    void setupMainPage();
    void setupMessageBoxFrame();
    qDirectoryView* setupDirectoryView();
    // Soft key 2 dials PSTN while the host has a PSTN line, else it switches
    // the search field's input method.
    void setupPstnSoftKey();

    // The list shown (the current widget of stkWgtGroup), or null.
    qDirectoryView* shownView();
    // The item of the current row of the item list, or null (also while the
    // hot-key list is meant).
    RemoteBaseItem* currentItem();
    // The directory entry of the current row of the item list, or null.
    RemoteDirectoryItem* currentDirectoryEntry();
    // A record holding the entry's text fields and no group.
    std::unique_ptr<contactItem> makeContactFromEntry(RemoteDirectoryItem* pEntry);
    // Opens the editor on a record the dialog keeps while the editor may read
    // it; a save reaches on_contactItem_Added. Null when the host gives no
    // editor.
    dlgContactEditor* openContactEditor(std::unique_ptr<contactItem> record, bool bEditMode, int nDialAccount,
                                        int nDialType);
    // The editor's accepted() reaches nothing here any more.
    void dropContactEditor();
    // A page entry asked for and not run yet is not run: the book was left
    // (or closed), and a later ShowUp must not find it stacked under its
    // first page.
    void cancelPageEntry();
    // A notice over the dialog, title and text translated.
    void showNotice(const char* lpszTitle, const char* lpszText, int nLast);

    Ui_dlgRemotePhoneBook* m_pUi = nullptr;
    qSoftKeyBar* m_pSoftKeyBar = nullptr;
    qButtonBar* m_pMainButtonBar = nullptr;
    qButtonBar* m_pAccountButtonBar = nullptr;
    qButtonBar* m_pAccountOptionBar = nullptr;
    qButtonBtn* m_pBtnSearchAdd = nullptr;
    qButtonBtn* m_pBtnAccountSearchAdd = nullptr;
    // Guarded: the host may delete its pop-up dialogs at any time.
    QPointer<dlgContactEditor> m_pContactEditor;
    qDirectoryView* m_pItemView = nullptr;
    qDirectoryView* m_pHotKeyView = nullptr;
    bool m_bServerSearch = false;
    QFrame* m_pLoadingFrame = nullptr;
    QTimer m_timerEnterPage;
    // Kept as bytes: the entry must fetch exactly the bytes requested.
    chStringA m_strPageURL;
    chStringA m_strPageName;
    RemoteBaseItem* m_pFromItem = nullptr;
    int m_bExitOnFail = 0;
    int m_bHotKeyPage = 0;

    // The record the contact editor was last opened on.
    std::unique_ptr<contactItem> m_pEditorContact;
    // The current row when a tap began, so that only a tap on the row that
    // was current already opens it.
    int m_nRowAtPress = -1;
    // Soft key 2 is the PSTN key (else the input-method key).
    bool m_bPstnSoftKey = false;
};
