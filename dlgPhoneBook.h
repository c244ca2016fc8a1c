// The local phone book: a tab per contact group plus "All", the contact list
// of the current tab, a search line under it, option pages on the right and
// four soft keys. One instance exists at a time (getPhoneBookDialog()); it
// listens to the store (contactstorelistener.h), whose change hooks and
// reloads reach it that way.
//
// Its implementation is spread over dlgPhoneBook.cpp (structure, life cycle,
// tabs and store notifications), dlgPhoneBookKeys.cpp (bars, indicator,
// navigation and the key filter), dlgPhoneBookSearch.cpp (search),
// dlgPhoneBookOptions.cpp (adding, deleting, clearing, the group manager) and
// dlgPhoneBookDial.cpp (the account page and dialling).
#pragma once

#include "contactmodel.h"
#include "contactstorelistener.h"
#include "kor_thread.h"
#include "phonebookexport.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <deque>
#include <vector>

class Ui_dlgPhoneBook;
class dlgContactEditor;
class dlgGroupManager;
class qButtonBar;
class qGroupView;
class qSoftButton;
class qSoftKeyBar;
class QPushButton;
class QTabBar;
class QTableWidgetItem;
class QTimer;

class PHONEBOOK_EXPORT dlgPhoneBook : public QDialog, public KOR_MsgQueueHelper::chMsgProcesser, public contactStoreListener {
    Q_OBJECT
public:
    explicit dlgPhoneBook(QWidget* parent = nullptr);
    ~dlgPhoneBook() override;

    // --- Tabs and views ------------------------------------------------------
    // The view of the current tab, or null when there is no tab.
    qGroupView* getCurrentGroupView();
    // The view of the first tab that lists the group (null: "All"), or null.
    qGroupView* findGroupViewByGroupData(contactGroup* pGroup);
    // Appends a tab with that title (shortened when long) and a new, empty
    // view of the group.
    qGroupView* AddTabbarAndGroupView(const QString& strTitle, contactGroup* pGroup);
    // Removes every tab and destroys their views.
    void ClearTabbarAndGroupView();
    // Rebuilds every tab and view from the store (at most 300 contacts in all)
    // and drops the search results, whose records may be gone.
    bool ResetContactViewsByContactManager(contactManager* pStore) override;

    // --- Store notifications -------------------------------------------------
    void updateAfterGroupItemAdded(contactGroup* pGroup) override;
    void updateAfterGroupItemChanged(contactGroup* pGroup) override;
    void updateBeforeGroupItemRemoved(contactGroup* pGroup) override;
    void updateAfterContactItemAdded(contactItem* pContact) override;
    void updateAfterContactItemChanged(contactItem* pContact) override;
    // Called while the record is still valid: every row and pending search
    // result of it goes.
    void updateBeforeContactItemRemoved(contactItem* pContact) override;
    // A removed group's members, which "All" keeps listing, are listed by the
    // tab of the group the store moved them into, as far as "All" lists them
    // (at most 300), so that the tabs show what the next rebuild will.
    void updateAfterStoreChanged() override;
    // Tells the host's call history; bRemoved: the contact is about to go.
    static void update2CallHistoryView(contactItem* pContact, bool bRemoved);

    // --- Navigation ------------------------------------------------------------
    void setSoftBar();
    void setMainPageButtonBar();
    void setOptionPageButtonBar();
    void setAccountPageButtonBar();
    // bEmpty: the list shown is empty, the call soft keys are blanked.
    void updateSoftKeyBarCheckEmpty(bool bEmpty);
    void setSoftKeyBtnStatus(qSoftButton* pButton, bool bEnable, const QString& strName);
    void on_tabBarView_currentChanged(int index);
    void GroupViewMoveUp();
    void GroupViewMoveDown();
    // The contact of the current row of the list shown, or null.
    contactItem* getCurrentContactItem();

    // --- Accounts and dialling ---------------------------------------------------
    void UpdateAccountInfo();
    bool OnAccountRefesh(KOR_MsgQueueHelper::msgObject& msg);
    void DoCallOut(contactItem* pContact, int nAccount, int nCallType);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A change of language retitles what the set-up titled once.
    void changeEvent(QEvent* event) override;
    bool TryThreadMessage(KOR_MsgQueueHelper::msgObject& msg) override;

public slots:
    void updateSelectedIndicate();
    void SetBtnAccountProperty(QPushButton* pBtn, QString strStyle, QString strIcon, QString strDisplayName);

private slots:
    void on_tabBarTabWidget_currentChanged(int index);
    void on_click_btnBackspace();
    void on_btnOptions_clicked();
    void on_btnOptsBack_clicked();
    void on_btnActsBack_clicked();
    void on_btnAccount_clicked();
    void on_btnIme_clicked();
    void on_leftArrow_clicked();
    void on_rightArrow_clicked();
    void on_GroupViewItem_clicked(QTableWidgetItem* pItem);
    void on_currentCellChanged(int nRow, int nColumn, int nPreviousRow, int nPreviousColumn);

    void on_editSearchLine_search();
    void on_delayLoadResult();

    void on_btnClear_clicked();
    void on_btnDel_clicked();
    void on_btnGroupMng_clicked();
    void on_btnAdd_clicked();

    void on_btnAccount1_clicked();
    void on_btnAccount2_clicked();
    void on_btnAccount3_clicked();
    void on_btnAccount4_clicked();

    void on_btnDialout_clicked();
    void on_click_btnVideoCall();
    void on_click_btnVoiceCall();
    void on_click_btnPstn();

    void on_btnBack_clicked();
    void on_contactItemAdded();
    void on_contactItemChanged();

private:
    void setupUi();
    // The list the user sees: the search results while they are shown, else
    // the current tab's view.
    qGroupView* getShownGroupView();
    using EditorAcceptedSlot = void (dlgPhoneBook::*)();
    // Hands the contact over to the editor (the previous hand-over ends) and
    // shows it; the editor's accepted() then runs acceptedSlot, which is
    // on_contactItemAdded for a new contact and on_contactItemChanged for an
    // existing one. Null when the host gives no editor.
    dlgContactEditor* openContactEditor(contactItem* pContact, bool bEditMode, int nDialAccount, int nDialType,
                                        EditorAcceptedSlot acceptedSlot);
    // Ends the hand-over to the editor: its accepted() reaches no slot here.
    void dropContactEditorHandOver();
    // Ends the hand-over begun with that slot, when one is going on: the
    // record the editor saved, else null.
    contactItem* endContactEditorHandOver(EditorAcceptedSlot acceptedSlot);
    // Forgets the search results: rows, pending matches and the batch timer.
    void clearSearchResults();
    // Takes one contact out of the search results, shown or pending.
    void removeFromSearchResults(contactItem* pContact);
    // The view of tab index, or null (no such tab, or a page that is no qTabItem).
    qGroupView* getTabGroupView(int index);
    // The first tab whose view lists the group (null: "All"), or -1.
    int findTabByGroupData(contactGroup* pGroup);
    // Removes a tab and destroys its view.
    void removeTab(int index);
    // Tab index gets the title and lists the group, with no rows yet: the tab
    // there is reused (pages that are no qTabItem are removed first), or a
    // tab is appended.
    qGroupView* reuseOrAddTab(int index, const QString& strTitle, contactGroup* pGroup);

    Ui_dlgPhoneBook* m_pUi = nullptr;
    qGroupView* m_pSearchView = nullptr;
    qSoftKeyBar* m_pSoftKeyBar = nullptr;
    qButtonBar* m_pAccountButtonBar = nullptr;
    // Guarded: the host may delete its pop-up dialogs.
    QPointer<dlgContactEditor> m_pContactEditor;
    QPointer<dlgGroupManager> m_pGroupManager;
    QTimer* m_pDelayTimer = nullptr;
    // Matches not shown yet, in the order they are to come.
    std::deque<contactItem*> m_listPending;
    // The members of groups removed since the last change was complete; a
    // record freed since is no longer listed in "All", which is checked
    // before one is read.
    std::vector<contactItem*> m_listMovedContacts;
    QTabBar* m_pTabBar = nullptr;
    QWidget* m_pTabScrollLeft = nullptr;
    QWidget* m_pTabScrollRight = nullptr;
    // The empty state last applied to the call soft keys: -1 none yet, else
    // 0 or 1. Kept per dialog, so a new dialog always applies its first state.
    int m_nSoftKeysEmpty = -1;
};

// The phone-book dialog, or null when there is none.
PHONEBOOK_EXPORT dlgPhoneBook* getPhoneBookDialog();
