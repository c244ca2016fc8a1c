// The group manager: lists the contact groups with their rings and adds,
// renames, re-rings and deletes groups.
//
// Its implementation is in two files: dlgGroupManager.cpp (the screen, the
// group table, the edit area, the ring preview and the key filter) and
// dlgGroupManagerEdit.cpp (adding, editing and deleting groups).
//
// The phone book opens it with no parent and Qt::WA_DeleteOnClose. Every
// change it makes is saved and reaches the phone book's tabs through the
// store's group hooks.
#pragma once

#include "MyWidget.h"
#include "contactmodel.h"

#include <memory>

class Ui_dlgGroupManager;
class qSoftKeyBar;
class soundPreview;
class QTableWidgetItem;

class dlgGroupManager : public MyWidget {
    Q_OBJECT
public:
    explicit dlgGroupManager(QWidget* parent = nullptr);
    ~dlgGroupManager() override;

    // --- The group table -------------------------------------------------------
    // One row per group in store order; the first row becomes current.
    // Always true.
    bool FillGroupListByContactManager();
    // Appends a row: the translated name (carrying the group under
    // Qt::UserRole) and the display name of its ring.
    void addContactGroupToTableWidget(contactGroup* pGroup);
    // The first row holding the group, or -1.
    int findRowByGroupData(contactGroup* pGroup);
    // The group of the current row, or null when there is none.
    contactGroup* getCurrentGroupData();
    // Shows the group in the edit area; its name can be edited only when the
    // group is editable. pGroup is never null.
    void updateGroupDetailByGroupData(contactGroup* pGroup);
    // Rewrites both cells of the group's row; a group without a row is left
    // alone.
    void updataGroupListByData(contactGroup* pGroup);

    // --- Ring preview ----------------------------------------------------------
    // Plays the ring of that entry (-1: the current one), stopping the
    // running preview first.
    void PlayRing(int index);
    void StopRing();
    // True for the keypad's dial keys ('0' to '9', '*', '#'), which the ring
    // list must not use to jump between rings.
    bool OnKeyDown(int key);

    // --- Editing -----------------------------------------------------------------
    // Enters add mode, or refuses with a note when there are 20 groups.
    void doAddNewGroup();
    // Clears the edit area for a new group. The group being added is the
    // dialog's own until OK confirms it: only then is it made in the store,
    // so no save, no list and no other dialog sees an unconfirmed group.
    void EnterAddMode();
    // Drops the group being added, if any.
    void LeaveAddMode();
    // Deletes the current group after a confirmation; true when it was
    // deleted. The store moves its members into another group (making the
    // factory groups again when none is left), and the phone book's tab of
    // that group then lists them too.
    bool doDeleteGroup();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_tabWgtGroup_currentItemChanged(QTableWidgetItem* pCurrent, QTableWidgetItem* pPrevious);
    void on_cmbBoxGroupRing_currentIndexChanged_playRing(int index);
    void on_btnCancle_clicked();
    void on_btnOK_clicked();
    void on_click_Add();
    void on_click_Delete();
    void on_click_Back();
    void on_click_IME();
    void on_check_volume();

private:
    void SetupUi();
    // Drops the group being added, without touching the table.
    void freeNewGroup();
    // Rows, and tabs in the phone book, for the store's groups that have no
    // row yet (groups the store made itself).
    void addRowsForNewStoreGroups();
    // A reload of the store frees the groups of the table: the current one
    // is noted by name and the rows go before, the table is filled again
    // after and the group of that name made current. What the edit area
    // holds stays (OK writes it into the reloaded group), and a group being
    // added stays pending; when the group is gone the first one is shown.
    void noteGroupBeforeReload();
    void refillAfterReload();
    // Both fields of the edit area, and the focus: in the name edit when on,
    // in the table when off.
    void setEditAreaEnabled(bool bOn);
    // After OK or Cancel: the current group, if any, is shown again and the
    // edit area is locked until the next row change.
    void lockEditArea();

    Ui_dlgGroupManager* m_pUi = nullptr;
    // The group being added: m_pPendingGroup until OK, the store's new
    // record from then until the addition is announced.
    contactGroup* m_pNewGroup = nullptr;
    std::unique_ptr<contactGroup> m_pPendingGroup;
    // The current group's name while the store reloads; empty: none.
    chStringA m_strGroupAtReload;
    qSoftKeyBar* m_pSoftKeyBar = nullptr;
    soundPreview* m_pPreview = nullptr;
};
