/*
 * Shows one contact in form fields and writes the input back into the contact store. initData only
 * notes the record and the mode; showEvent then fills the lists and fields from them, and
 * enableControls sets up viewing or editing. Soft key 0 switches from viewing to editing and, once
 * editing, runs SaveContactData. The rows of the group list, and m_pContact for a stored contact,
 * point into the store, so a reload is bracketed by two slots that drop these pointers and find
 * the records again by name. An event filter on the application serves the ring list and the
 * input-method key.
 */
#include "dlgContactEditor.h"

#include "ui_dlgContactEditor.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "contactstore.h"
#include "dialrequest.h"
#include "messageboxes.h"
#include "qIME.h"
#include "qLooks.h"
#include "qTopBar.h"
#include "ringlist.h"
#include "ringpreview.h"
#include "softkeys.h"
#include "soundPreview.h"
#include "textinput.h"
#include "themelook.h"

#include <QApplication>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace {

// The pictures a contact can have. A contact stores the big icon's file name.
struct ContactPicture {
    const char* label;  // No tr: the rows are told apart by number only
    const char* icon;
    const char* bigIcon;
};
// The order matters: FillImageList adds the rows in this order, updateContactDetail uses a row
// number as an index into this table, and entry 0 is the fallback picture.
const ContactPicture CONTACT_PICTURES[] = {
    {"Default 1", "icon_contact.png", "icon_contact_b.png"},
    {"Default 2", "icon_friend.png", "icon_friend_b.png"},
    {"Default 3", "icon_blacklist.png", "icon_blacklist_b.png"},
    {"Default 4", "icon_family.png", "icon_family_b.png"},
};
constexpr int CONTACT_PICTURE_COUNT = int(sizeof(CONTACT_PICTURES) / sizeof(CONTACT_PICTURES[0]));

const int MAX_NUMBER_LENGTH = 32;

// Names of soft keys 0 to 2 per mode; a key without a name also has no
// title. The slots stay the same in both modes (see showEvent), so that
// switching from view to edit mode only has to change the titles.
const char* const VIEW_MODE_KEYS[3] = {QT_TRANSLATE_NOOP("PhoneBook", "Edit"), "", ""};
const char* const EDIT_MODE_KEYS[3] = {QT_TRANSLATE_NOOP("PhoneBook", "Save"), QT_TRANSLATE_NOOP("PhoneBook", "IME"),
                                       QT_TRANSLATE_NOOP("PhoneBook", "Delete")};

QString translated(const char* text)
{
    return CLanguageHelper::Translate(text);
}

QString trimmedText(QLineEdit* edit)
{
    return qReturnLineEdit(edit).trimmed();
}

// Shows the refusal and leaves the focus where the user has to correct it.
bool refuseSave(QWidget* editor, const char* text, QWidget* focus)
{
    showNotice(editor, QT_TRANSLATE_NOOP("PhoneBook", "Note"), text, -1);
    focus->setFocus();
    return false;
}

void dialNumberOf(QWidget* editor, QLineEdit* edit, int account, int type)
{
    // The temporary byte array lives until the end of this statement, so the pointer holds for the
    // whole call.
    dialNumber(editor, edit->text().toUtf8().constData(), account, type);
}

// The labels' texts, in the language set now.
void setLabelTexts(Ui_dlgContactEditor* ui)
{
    const struct {
        QLabel* label;
        const char* text;
    } labels[] = {
        {ui->labName, QT_TRANSLATE_NOOP("PhoneBook", "Name")},
        {ui->labOfficeNumber, QT_TRANSLATE_NOOP("PhoneBook", "Office Number")},
        {ui->labFamilyNumber, QT_TRANSLATE_NOOP("PhoneBook", "Family Number")},
        {ui->labMobileNumber, QT_TRANSLATE_NOOP("PhoneBook", "Mobile Number")},
        {ui->labRing, QT_TRANSLATE_NOOP("PhoneBook", "Ring")},
        {ui->labGroup, QT_TRANSLATE_NOOP("PhoneBook", "Group")},
    };
    for (const auto& label : labels)
        label.label->setText(translated(label.text));
}

// Compares addresses, not contents: a record made elsewhere counts as not stored even when its
// fields equal those of a stored one. Null gives false.
bool isStoreRecord(const contactItem* pContact)
{
    const chList<contactItem>& contacts = getContactManager()->m_listContact;
    return pContact && std::any_of(contacts.begin(), contacts.end(),
                                   [pContact](const contactItem& c) { return &c == pContact; });
}

void setKeyTitle(qSoftKeyBar* bar, int index, const QString& title)
{
    if (qSoftButton* key = bar ? bar->GetButtonByIndex(index) : nullptr)
        key->SetTitle(title);
}

}  // namespace

dlgContactEditor::dlgContactEditor(QWidget* parent)
    : MyWidget(parent)
    , m_pUi(new Ui_dlgContactEditor)
{
    m_pPreview = makeRingPreview(this);
    m_pUi->setupUi(this);
    connect(m_pUi->btnDialOffice, &QPushButton::clicked, this, &dlgContactEditor::on_btnDialOffice_clicked);
    connect(m_pUi->btnDialMobile, &QPushButton::clicked, this, &dlgContactEditor::on_btnDialMobile_clicked);
    connect(m_pUi->btnDialFamily, &QPushButton::clicked, this, &dlgContactEditor::on_btnDialFamily_clicked);
    setFixedSize(800, 480);
    // This is the dialog's own setupUi, not the one of m_pUi: it needs the widgets created above,
    // and it sets m_pSoftKeyBar, which eventFilter uses, before the filter is installed.
    setupUi();
    // The ring list's focus, keys and popup are only seen from outside it.
    qApp->installEventFilter(this);
    connect(getContactStoreNotifier(), &contactStoreNotifier::aboutToReload, this,
            &dlgContactEditor::noteRecordsBeforeReload);
    connect(getContactStoreNotifier(), &contactStoreNotifier::reloaded, this,
            &dlgContactEditor::takeUpRecordsAfterReload);
}

// The filter has to go before m_pUi does, because eventFilter reads the ring list through m_pUi
// for events of the whole application.
dlgContactEditor::~dlgContactEditor()
{
    StopRing();
    qApp->removeEventFilter(this);
    delete m_pUi;
}

void dlgContactEditor::changeEvent(QEvent* event)
{
    MyWidget::changeEvent(event);
    // The title and keys 0 to 2 follow at every showing.
    if (event->type() == QEvent::LanguageChange && m_pSoftKeyBar) {
        setLabelTexts(m_pUi);
        m_pSoftKeyBar->GetButtonByIndex(3)->SetTitle(translated(QT_TRANSLATE_NOOP("PhoneBook", "Back")));
    }
}

void dlgContactEditor::setupUi()
{
    Ui_dlgContactEditor* ui = m_pUi;
    setFontStyle(18, 75, this, true);
    setThemeBackground(this, false);

    for (QWidget* field : {static_cast<QWidget*>(ui->cmbRing), static_cast<QWidget*>(ui->cmbImg),
                           static_cast<QWidget*>(ui->cmbGroup), static_cast<QWidget*>(ui->editFamilyNumber),
                           static_cast<QWidget*>(ui->editMobileNumber), static_cast<QWidget*>(ui->editOfficeNumber)})
        field->setFocusPolicy(Qt::StrongFocus);
    for (QLabel* label :
         {ui->labName, ui->labOfficeNumber, ui->labFamilyNumber, ui->labMobileNumber, ui->labRing, ui->labGroup})
        SetLabel(label);
    setLabelTexts(ui);

    for (QComboBox* list : {ui->cmbGroup, ui->cmbRing, ui->cmbImg})
        setupComboBox(list);
    for (QLineEdit* edit : {ui->editName, ui->editOfficeNumber, ui->editMobileNumber, ui->editFamilyNumber})
        setupLineEdit(edit);
    ui->editName->setMaxLength(MAX_TEXT_LENGTH);
    for (QLineEdit* edit : {ui->editOfficeNumber, ui->editMobileNumber, ui->editFamilyNumber})
        edit->setMaxLength(MAX_NUMBER_LENGTH);

    // Filled before on_cmbImg_IndexChanged is connected below, so that building the list sets no
    // picture; updateContactDetail does that at showing.
    FillImageList();

    m_pTopBar = replaceByThemeTopBar(ui->labTopBar);

    m_pSoftKeyBar = qReplaceSoftKeyBar(ui->labSoftKeyBar);
    setSoftKey(m_pSoftKeyBar, 3, QStringLiteral("Back"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Back")), this,
               &dlgContactEditor::on_click_Back);

    qInstallIME(ui->editName, TEXT_INPUT_METHODS);
    for (QLineEdit* edit : {ui->editOfficeNumber, ui->editMobileNumber, ui->editFamilyNumber})
        qInstallIME(edit, NUMBER_INPUT_METHODS);

    for (QPushButton* button : {ui->btnDialOffice, ui->btnDialMobile, ui->btnDialFamily})
        setThemeButtonImages(button, "btn_dial_bg_s");

    // Highlighting in the open list plays at any time; a change of the
    // current entry only while shown (see showEvent), so that refilling the
    // list plays nothing.
    connect(ui->cmbRing, QOverload<int>::of(&QComboBox::highlighted), this,
            &dlgContactEditor::on_cmbRing_currentIndexChanged_playRing);
    connect(ui->cmbImg, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &dlgContactEditor::on_cmbImg_IndexChanged);
}

// Only notes the arguments; showEvent puts them on screen. The record is not copied, so one that
// is not in the store has to outlive the editor's use of it.
void dlgContactEditor::initData(contactItem* pContact, bool bEditMode, int nDialAccount, int nDialType)
{
    m_pContact = pContact;
    m_bEditMode = bEditMode;
    m_nDialAccount = nDialAccount;
    m_nDialType = nDialType;
}

void dlgContactEditor::selectGroupByData(contactGroup* pGroup)
{
    const int index = getIndexFromComboxByGroupData(m_pUi->cmbGroup, pGroup);
    // A list of fewer than two groups is left without a current entry; the
    // save then refuses (see SaveContactData).
    m_pUi->cmbGroup->setCurrentIndex(index >= 0 ? index : 1);
}

void dlgContactEditor::FillImageList()
{
    QComboBox* list = m_pUi->cmbImg;
    list->clear();
    // Each row shows the small icon and carries the big icon's file name as its data, which is
    // what a save stores: row 1 shows icon_friend.png and carries icon_friend_b.png.
    for (const ContactPicture& picture : CONTACT_PICTURES)
        list->addItem(QIcon(GetImageManager()->GetImage(picture.icon)), QString::fromLatin1(picture.label),
                      QString::fromLatin1(picture.bigIcon));
    list->setIconSize(QSize(35, 35));
    list->setCurrentIndex(0);
}

void dlgContactEditor::FillGroupListByContactManager()
{
    QComboBox* list = m_pUi->cmbGroup;
    list->clear();
    // The loop variable has to be a reference: the rows keep the groups' addresses, and
    // SaveContactData adds contacts to those very groups.
    for (contactGroup& group : getContactManager()->m_listGroup)
        list->addItem(translated(group.m_strName.c_str()), QVariant::fromValue(&group));
}

// Needs filled lists, because it finds the rows by their data. For null it leaves the text fields
// alone; showEvent has cleared them before.
void dlgContactEditor::updateContactDetail(contactItem* pContact)
{
    Ui_dlgContactEditor* ui = m_pUi;
    int picture = 0;
    if (!pContact) {
        ui->cmbImg->setCurrentIndex(0);
        ui->cmbGroup->setCurrentIndex(0);
        ui->cmbRing->setCurrentIndex(0);
    } else {
        ui->editName->setText(toQString(pContact->m_strName));
        ui->editOfficeNumber->setText(toQString(pContact->m_strOfficeNumber));
        ui->editMobileNumber->setText(toQString(pContact->m_strMobileNumber));
        ui->editFamilyNumber->setText(toQString(pContact->m_strFamilyNumber));
        ui->cmbRing->setCurrentIndex(getIndexFromComboxBychStringData(ui->cmbRing, pContact->m_strRing));
        ui->cmbGroup->setCurrentIndex(getIndexFromComboxByGroupData(ui->cmbGroup, pContact->m_pGroup));
        // For icon_family_b.png the lookup gives 3, and the fourth table entry is shown; for a
        // name that is not in the list the index fails the range check below and entry 0 is shown.
        picture = getIndexFromComboxByQStringData(ui->cmbImg, toQString(pContact->m_strImage));
        ui->cmbImg->setCurrentIndex(picture);
    }
    // A stored name that is none of the pictures leaves the list without a
    // selection and shows the first picture, which is also what a save
    // without a new choice comes back with. Only names from the table ever
    // reach the image manager.
    const ContactPicture& shown = CONTACT_PICTURES[picture >= 0 && picture < CONTACT_PICTURE_COUNT ? picture : 0];
    // Set here as well as in on_cmbImg_IndexChanged, because setCurrentIndex sends no signal when
    // the row stays the same, for example 0 after 0.
    ui->laImageShow->setPixmap(GetImageManager()->GetImage(shown.bigIcon));
}

// True switches to editing, false to viewing, where the dial buttons appear and the fields are
// disabled. In view mode the number fields must already hold the contact's numbers, as the focus
// is chosen by their text.
void dlgContactEditor::enableControls(bool bOn)
{
    Ui_dlgContactEditor* ui = m_pUi;
    const QList<QLineEdit*> edits = {ui->editName, ui->editOfficeNumber, ui->editMobileNumber, ui->editFamilyNumber};
    for (QComboBox* list : {ui->cmbRing, ui->cmbGroup, ui->cmbImg})
        list->setEnabled(bOn);
    for (QLineEdit* edit : edits)
        edit->setEnabled(bOn);
    for (QPushButton* button : {ui->btnDialOffice, ui->btnDialMobile, ui->btnDialFamily})
        button->setVisible(!bOn);
    if (bOn) {
        ui->editName->setFocus();
    } else {
        // OK dials the button with the focus: it starts on the first number
        // the contact has, not on an empty field.
        QPushButton* first = ui->btnDialOffice;  // with no number at all
        // With an empty office number, a mobile number and a family number, the loop stops at the
        // second pair, and the mobile button gets the focus.
        for (const auto& [number, button] : {std::pair{ui->editOfficeNumber, ui->btnDialOffice},
                                             std::pair{ui->editMobileNumber, ui->btnDialMobile},
                                             std::pair{ui->editFamilyNumber, ui->btnDialFamily}}) {
            if (!number->text().isEmpty()) {
                first = button;
                break;
            }
        }
        first->setFocus();
    }
    for (QLineEdit* edit : edits)
        setWgtFontColor(edit, bOn);
}

void dlgContactEditor::PlayRing(int index)
{
    playRingOfList(m_pPreview, m_pUi->cmbRing, index);
}

void dlgContactEditor::StopRing()
{
    if (m_pPreview)
        m_pPreview->stopPreview();
}

bool dlgContactEditor::OnkeyDown(int key)
{
    return isKeypadDialKey(key);
}

// The checks come before the first change to the store, so a refusal leaves both the store and the
// input as they were. A new contact and an edited one then share the same assignments.
bool dlgContactEditor::SaveContactData()
{
    Ui_dlgContactEditor* ui = m_pUi;
    const chStringA name = fromQString(trimmedText(ui->editName));
    const chStringA office = fromQString(trimmedText(ui->editOfficeNumber));
    const chStringA mobile = fromQString(trimmedText(ui->editMobileNumber));
    const chStringA family = fromQString(trimmedText(ui->editFamilyNumber));

    if (name.IsEmpty())
        return refuseSave(this, QT_TRANSLATE_NOOP("PhoneBook", "The contact name is invalid!"), ui->editName);
    if (office.IsEmpty() && mobile.IsEmpty() && family.IsEmpty())
        return refuseSave(this, QT_TRANSLATE_NOOP("PhoneBook", "The contact number is invalid!"), ui->editOfficeNumber);

    contactManager* store = getContactManager();
    chList<contactItem>& contacts = store->m_listContact;
    for (const contactItem& other : contacts) {
        // The record being edited may keep its own name: a stored "Taxi" saved again as "Taxi"
        // passes, a new contact named "Taxi" is refused. The compared name is already trimmed.
        if (other.m_strName == name && &other != m_pContact)
            return refuseSave(this, QT_TRANSLATE_NOOP("PhoneBook", "The contact has already existed!"), ui->editName);
    }

    // Every contact must be in a group, or no list of the phone book shows it.
    contactGroup* group = ui->cmbGroup->currentData().value<contactGroup*>();
    if (!group)
        return refuseSave(this, QT_TRANSLATE_NOOP("PhoneBook", "The contact group is invalid!"), ui->cmbGroup);

    // Taken before m_pContact may be replaced below, since it also picks the change hook at the
    // end.
    const bool stored = isStoreRecord(m_pContact);
    if (!stored) {
        // A new contact, or a record made elsewhere (a remote entry): it
        // becomes a new record of the store.
        if (contacts.GetCount() >= MAX_CONTACT_COUNT) {
            // At a limit of 300, a store of 299 records still takes one more and a store of 300
            // takes none. Nothing has been added yet at this point.
            showContactLimitNotice(this);
            return false;
        }
        contacts.emplace_back();
        // From here on m_pContact is the store's own record, so a second save from the same editor
        // finds it stored and edits it instead of adding another.
        m_pContact = &contacts.back();
        group->AddContact(m_pContact);
    } else if (m_pContact->m_pGroup != group) {
        if (m_pContact->m_pGroup)
            m_pContact->m_pGroup->DeleteContact(m_pContact);
        group->AddContact(m_pContact);
    }

    m_pContact->m_strName = name;
    m_pContact->m_strOfficeNumber = office;
    m_pContact->m_strMobileNumber = mobile;
    m_pContact->m_strFamilyNumber = family;
    // Without a selected row the data is an invalid QVariant and the stored name becomes empty;
    // updateContactDetail shows such a contact with the first picture.
    m_pContact->m_strImage = fromQString(ui->cmbImg->currentData().toString());
    // Row 0 is saved as DEFAULT_RING_NAME; for another row the ring list supplies the path to
    // save.
    m_pContact->m_strRing = ui->cmbRing->currentIndex() == 0 ? chStringA(DEFAULT_RING_NAME)
                                                             : getCurrentRingPathFromCombbox(ui->cmbRing, -1);
    saveContactManager();
    // The phone book hears of every save here, once, whichever dialog
    // opened the editor and whatever opened or closed since.
    if (stored)
        afterContactEdited(m_pContact);
    else
        afterContactAdded(m_pContact);
    return true;
}

void dlgContactEditor::noteRecordsBeforeReload()
{
    m_reloadNote = ReloadNote();
    if (isStoreRecord(m_pContact)) {
        m_reloadNote.bStoreContact = true;
        m_reloadNote.strContact = m_pContact->m_strName;
        m_pContact = nullptr;
    }
    QComboBox* groups = m_pUi->cmbGroup;
    if (contactGroup* group = groups->currentData().value<contactGroup*>()) {
        m_reloadNote.bGroup = true;
        m_reloadNote.strGroup = group->m_strName;
    }
    // The rows hold addresses of groups that the reload frees, so they go now, after the choice
    // has been noted.
    groups->clear();
}

void dlgContactEditor::takeUpRecordsAfterReload()
{
    contactManager* store = getContactManager();
    if (m_reloadNote.bStoreContact) {
        // Saved, the input goes into the reloaded record of that name, or
        // becomes a new contact when the reload has none.
        for (contactItem& contact : store->m_listContact) {
            if (contact.m_strName == m_reloadNote.strContact) {
                m_pContact = &contact;
                break;
            }
        }
    }
    // A hidden editor fills the list when it is next shown.
    if (!isVisible())
        return;
    FillGroupListByContactManager();
    // The group noted by name wins over the contact's own group: with Work chosen for a contact
    // stored in Family, Work is selected again, or Family if the reload dropped Work, or the first
    // row if neither is listed.
    contactGroup* chosen = m_pContact ? m_pContact->m_pGroup : nullptr;
    if (m_reloadNote.bGroup) {
        for (contactGroup& group : store->m_listGroup) {
            if (group.m_strName == m_reloadNote.strGroup) {
                chosen = &group;
                break;
            }
        }
    }
    const int index = getIndexFromComboxByGroupData(m_pUi->cmbGroup, chosen);
    m_pUi->cmbGroup->setCurrentIndex(index >= 0 ? index : 0);
}

bool dlgContactEditor::eventFilter(QObject* obj, QEvent* event)
{
    // Installed on the application, the filter sees events of other objects too. True from the
    // ring list's helper ends the event here, before the soft key and the base class see it.
    if (filterRingListEvent(this, obj, event, m_pUi->cmbRing, m_pPreview, &dlgContactEditor::on_comboRing_popback))
        return true;
    showInputMethodOnSoftKey(m_pSoftKeyBar, this, obj, event);
    return MyWidget::eventFilter(obj, event);
}

// The order counts: the fields are emptied, the lists filled, the record put in, and
// enableControls comes last because it reads the number fields.
void dlgContactEditor::showEvent(QShowEvent* event)
{
    MyWidget::showEvent(event);
    // A window shown again after being minimised keeps what the user typed.
    if (event->spontaneous())
        return;
    Ui_dlgContactEditor* ui = m_pUi;
    // Needed for a new contact: updateContactDetail sets no text for null, and the input of the
    // last showing would remain.
    for (QLineEdit* edit : {ui->editName, ui->editOfficeNumber, ui->editMobileNumber, ui->editFamilyNumber})
        edit->clear();

    m_pTopBar->setTitle(m_pContact ? translated(m_pContact->m_strName.c_str())
                                   : translated(QT_TRANSLATE_NOOP("PhoneBook", "New Contact")));

    const char* const* names = m_bEditMode ? EDIT_MODE_KEYS : VIEW_MODE_KEYS;
    void (dlgContactEditor::*const keySlots[3])() = {&dlgContactEditor::on_click_Save, &dlgContactEditor::on_click_IME,
                                                     &dlgContactEditor::on_click_Delete};
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        setSoftKey(m_pSoftKeyBar, i, name, name.isEmpty() ? QString() : translated(names[i]), this, keySlots[i]);
    }

    FillRingListFromXMLFile(ui->cmbRing);
    FillGroupListByContactManager();
    ui->cmbImg->setCurrentIndex(0);
    updateContactDetail(m_pContact);
    // Connected after the lists and the record are set, so that neither plays a ring. The unique
    // connection keeps a repeated showing from playing each change twice.
    connect(ui->cmbRing, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &dlgContactEditor::on_cmbRing_currentIndexChanged_playRing, Qt::UniqueConnection);

    qSetCurrentIME(ui->editName, QString::fromLatin1(TEXT_INPUT_METHOD));
    for (QLineEdit* edit : {ui->editOfficeNumber, ui->editMobileNumber, ui->editFamilyNumber})
        qSetCurrentIME(edit, QString::fromLatin1(NUMBER_INPUT_METHOD));
    enableControls(m_bEditMode);
}

void dlgContactEditor::hideEvent(QHideEvent* event)
{
    StopRing();
    // Minimising hides the window with a spontaneous event; the connection stays then, because
    // showEvent returns early for the matching showing and would not restore it.
    if (!event->spontaneous())
        disconnect(m_pUi->cmbRing, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &dlgContactEditor::on_cmbRing_currentIndexChanged_playRing);
    MyWidget::hideEvent(event);
}

void dlgContactEditor::on_cmbImg_IndexChanged(int)
{
    const QString bigIcon = m_pUi->cmbImg->currentData().toString();
    m_pUi->laImageShow->setPixmap(GetImageManager()->GetImage(bigIcon.toUtf8().constData()));
}

void dlgContactEditor::on_cmbRing_currentIndexChanged_playRing(int index)
{
    PlayRing(index);
}

void dlgContactEditor::on_btnDialOffice_clicked()
{
    dialNumberOf(this, m_pUi->editOfficeNumber, m_nDialAccount, m_nDialType);
}

void dlgContactEditor::on_btnDialMobile_clicked()
{
    dialNumberOf(this, m_pUi->editMobileNumber, m_nDialAccount, m_nDialType);
}

void dlgContactEditor::on_btnDialFamily_clicked()
{
    dialNumberOf(this, m_pUi->editFamilyNumber, m_nDialAccount, m_nDialType);
}

void dlgContactEditor::on_click_Save()
{
    if (m_bEditMode) {
        if (SaveContactData())
            accept();
        return;
    }
    // View mode: the key only opens the record for editing.
    m_bEditMode = true;
    setKeyTitle(m_pSoftKeyBar, 0, translated(QT_TRANSLATE_NOOP("PhoneBook", "Save")));
    setKeyTitle(m_pSoftKeyBar, 1, translated(QT_TRANSLATE_NOOP("PhoneBook", "IME")));
    // Key 1 had an empty name in view mode and needs its name besides its title; keys 0 and 2 get
    // a new title only.
    if (qSoftButton* key = m_pSoftKeyBar->GetButtonByIndex(1))
        key->m_strName = QStringLiteral("IME");
    setKeyTitle(m_pSoftKeyBar, 2, translated(QT_TRANSLATE_NOOP("PhoneBook", "Delete")));
    enableControls(true);
}

void dlgContactEditor::on_click_IME()
{
    qOnIMEButtonClicked(this, m_pSoftKeyBar);
}

// The key titled Delete goes to the backspace handling of the input; no contact is removed.
void dlgContactEditor::on_click_Delete()
{
    qOnBackspaceClicked(this);
}

void dlgContactEditor::on_click_Back()
{
    reject();
}

void dlgContactEditor::on_comboRing_popback()
{
    // The callback is handed to the application-wide filter, which also runs while the editor is
    // hidden; nothing may play then.
    if (isVisible())
        PlayRing(-1);
}
