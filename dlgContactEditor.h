// The contact editor: shows one contact, lets the user enter a new one, edit
// an existing one, choose its ring (with preview), picture and group, and
// dial any of its three numbers.
//
// Openers call initData, then show the dialog; every showing reloads the
// lists and the record. A successful save is announced through the store's
// change hooks (afterContactAdded for a new record, afterContactEdited for
// one already stored), so that the phone book lists each save exactly once,
// whoever opened the editor; the dialog then ends with accept(), which tells
// the opener that its hand-over is over. Back ends it with reject() and saves
// nothing.
#pragma once

#include "MyWidget.h"
#include "contactmodel.h"
#include "phonebookexport.h"

class Ui_dlgContactEditor;
class qSoftKeyBar;
class qTopBar;
class soundPreview;

class PHONEBOOK_EXPORT dlgContactEditor : public MyWidget {
    Q_OBJECT
public:
    explicit dlgContactEditor(QWidget* parent = nullptr);
    ~dlgContactEditor() override;

    // Called before every showing. pContact null: a new contact. nDialAccount
    // and nDialType are what the dial buttons pass to the call engine (-1:
    // none chosen).
    void initData(contactItem* pContact, bool bEditMode, int nDialAccount, int nDialType);
    // Makes the group current in the group list; a group that is not listed
    // (null included) selects the entry at index 1. Call it after showing:
    // the showing refills the list. With fewer than two groups an unlisted
    // group leaves no group current, and a save is then refused.
    void selectGroupByData(contactGroup* pGroup);

    // The record shown; after a successful save of a new contact, the new
    // store record.
    contactItem* contact() const { return m_pContact; }

    void FillImageList();
    void FillGroupListByContactManager();
    void updateContactDetail(contactItem* pContact);
    void enableControls(bool bOn);
    void PlayRing(int index);
    void StopRing();
    bool OnkeyDown(int key);
    // Checks the input and writes it into the store, saves the store and
    // calls the matching change hook; false (after a message) when the input
    // is refused. A record that is not in the store (new, or made from a
    // remote entry) becomes a new record at the end of the store's list,
    // within the 300-contact limit.
    bool SaveContactData();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A change of language retitles what the set-up titled once.
    void changeEvent(QEvent* event) override;

private slots:
    void on_cmbImg_IndexChanged(int index);
    void on_cmbRing_currentIndexChanged_playRing(int index);
    void on_btnDialOffice_clicked();
    void on_btnDialMobile_clicked();
    void on_btnDialFamily_clicked();
    void on_click_Save();
    void on_click_IME();
    void on_click_Delete();
    void on_click_Back();
    void on_comboRing_popback();

private:
    void setupUi();
    // A reload of the store frees the records the editor refers to (the
    // contact shown, the groups of its list): they are noted by name before,
    // and the records of those names taken up after. What the user typed
    // stays in the fields.
    void noteRecordsBeforeReload();
    void takeUpRecordsAfterReload();

    contactItem* m_pContact = nullptr;
    Ui_dlgContactEditor* m_pUi = nullptr;
    qSoftKeyBar* m_pSoftKeyBar = nullptr;
    soundPreview* m_pPreview = nullptr;
    qTopBar* m_pTopBar = nullptr;
    bool m_bEditMode = false;
    int m_nDialAccount = -1;
    int m_nDialType = -1;

    struct ReloadNote {
        bool bStoreContact = false;  // m_pContact was a store record
        chStringA strContact;
        bool bGroup = false;  // a group was chosen in the list
        chStringA strGroup;
    } m_reloadNote;
};
