/*
 * Shows the store's contact groups in a table, with an edit area for the name and ring of the
 * current one. Each row keeps a pointer to its group, and moving between rows goes through
 * on_tabWgtGroup_currentItemChanged, which refreshes the edit area. The ring list is filled before
 * the table, because the ring cells take their text from it. Around a store reload the rows are
 * emptied and rebuilt with the table's signals blocked, so that input in the edit area can
 * survive. Ring changes are previewed just while the user is at the ring list.
 */
#include "dlgGroupManager.h"

#include "themelook.h"

#include "ui_dlgGroupManager.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "contactstore.h"
#include "qIME.h"
#include "qLooks.h"
#include "qTopBar.h"
#include "ringlist.h"
#include "ringpreview.h"
#include "softkeys.h"
#include "soundPreview.h"
#include "textinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalBlocker>

namespace {

QString translated(const char* text)
{
    return CLanguageHelper::Translate(text);
}

}  // namespace

dlgGroupManager::dlgGroupManager(QWidget* parent)
    : MyWidget(parent)
    , m_pUi(new Ui_dlgGroupManager)
{
    m_pPreview = makeRingPreview(this);
    m_pUi->setupUi(this);
    connect(m_pUi->tabWgtGroup, &QTableWidget::currentItemChanged, this,
            &dlgGroupManager::on_tabWgtGroup_currentItemChanged);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &dlgGroupManager::on_btnOK_clicked);
    connect(m_pUi->btnCancle, &QPushButton::clicked, this, &dlgGroupManager::on_btnCancle_clicked);
    setFixedSize(800, 480);
    // Comes before the event filter is installed, since SetupUi makes the soft key bar that
    // eventFilter passes on.
    SetupUi();
    // The ring list's focus, keys and popup are only seen from outside it.
    qApp->installEventFilter(this);
    connect(getContactStoreNotifier(), &contactStoreNotifier::aboutToReload, this,
            &dlgGroupManager::noteGroupBeforeReload);
    connect(getContactStoreNotifier(), &contactStoreNotifier::reloaded, this, &dlgGroupManager::refillAfterReload);
}

// eventFilter reads m_pUi, so the filter is removed before m_pUi is deleted, and the input method
// is taken off the name field while m_pUi still leads to it. freeNewGroup is for an add still open
// when the dialog goes away without Back.
dlgGroupManager::~dlgGroupManager()
{
    qUninstallIME(m_pUi->editGroupName);
    StopRing();
    qApp->removeEventFilter(this);
    freeNewGroup();
    delete m_pUi;
    m_pUi = nullptr;
}

void dlgGroupManager::SetupUi()
{
    Ui_dlgGroupManager* ui = m_pUi;
    setFontStyle(18, 75, this, true);
    setThemeBackground(this, false);

    ui->cmbBoxGroupRing->setFocusPolicy(Qt::StrongFocus);
    ui->editGroupName->setFocusPolicy(Qt::StrongFocus);
    setupLineEdit(ui->editGroupName);
    setupComboBox(ui->cmbBoxGroupRing);
    for (QLabel* label : {ui->labGroupRing, ui->labGroupName, ui->labListGroupRing, ui->labListGroupName})
        SetLabel(label);
    ui->labListGroupName->setText(translated(QT_TRANSLATE_NOOP("PhoneBook", "Group Name")));
    ui->labGroupName->setText(translated(QT_TRANSLATE_NOOP("PhoneBook", "Group Name")));
    ui->labListGroupRing->setText(translated(QT_TRANSLATE_NOOP("PhoneBook", "Group Ring")));
    ui->labGroupRing->setText(translated(QT_TRANSLATE_NOOP("PhoneBook", "Group Ring")));

    setFontStyle(18, 75, ui->tabWgtGroup, true);
    ui->editGroupName->setMaxLength(MAX_TEXT_LENGTH);

    replaceByThemeTopBar(ui->labTopBar)->setTitle(translated(QT_TRANSLATE_NOOP("PhoneBook", "Group Manager")));

    setThemeButtonImages(ui->btnOK, "btn_ok_bg");
    setThemeButtonImages(ui->btnCancle, "btn_cancel_bg");

    m_pSoftKeyBar = qReplaceSoftKeyBar(ui->labSoftKeyBar);
    setSoftKey(m_pSoftKeyBar, 0, QStringLiteral("Add"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Add")), this,
               &dlgGroupManager::on_click_Add);
    setSoftKey(m_pSoftKeyBar, 1, QStringLiteral("IME"), translated(QT_TRANSLATE_NOOP("PhoneBook", "IME")), this,
               &dlgGroupManager::on_click_IME);
    setSoftKey(m_pSoftKeyBar, 2, QStringLiteral("Delete"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Delete")), this,
               &dlgGroupManager::on_click_Delete);
    setSoftKey(m_pSoftKeyBar, 3, QStringLiteral("Back"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Back")), this,
               &dlgGroupManager::on_click_Back);

    qInstallIME(ui->editGroupName, TEXT_INPUT_METHODS);

    ui->tabWgtGroup->setColumnWidth(0, 200);
    ui->tabWgtGroup->setColumnWidth(1, 150);
    setupSpeedDialList(ui->tabWgtGroup);
    ui->tabWgtGroup->setFocus();

    // Both signals for the dialog's life: the slot itself decides whether the
    // user is choosing a ring, so that filling the list or showing a group
    // plays nothing.
    connect(ui->cmbBoxGroupRing, QOverload<int>::of(&QComboBox::highlighted), this,
            &dlgGroupManager::on_cmbBoxGroupRing_currentIndexChanged_playRing);
    connect(ui->cmbBoxGroupRing, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &dlgGroupManager::on_cmbBoxGroupRing_currentIndexChanged_playRing);
}

void dlgGroupManager::showEvent(QShowEvent* event)
{
    MyWidget::showEvent(event);
    // The ring cells show names from the ring list, so it is filled first.
    FillRingListFromXMLFile(m_pUi->cmbBoxGroupRing);
    FillGroupListByContactManager();
    qSetCurrentIME(m_pUi->editGroupName, QString::fromLatin1(TEXT_INPUT_METHOD));
}

void dlgGroupManager::hideEvent(QHideEvent* event)
{
    StopRing();
    MyWidget::hideEvent(event);
}

// --- The group table -------------------------------------------------------------

bool dlgGroupManager::FillGroupListByContactManager()
{
    qResetTableWidgetContent(m_pUi->tabWgtGroup);
    for (contactGroup& group : getContactManager()->m_listGroup)
        addContactGroupToTableWidget(&group);
    // The rows were just emptied, so this moves the current cell from none to the first row; the
    // table signals that, and the row-change slot fills the edit area. With no groups it selects
    // nothing.
    m_pUi->tabWgtGroup->setCurrentCell(0, 0);
    return true;
}

// Appends one row: with three rows present the new one gets number 3. Only the name cell carries
// the group's address, so lookups go by column 0; the table owns both items.
void dlgGroupManager::addContactGroupToTableWidget(contactGroup* pGroup)
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* name = new QTableWidgetItem(translated(pGroup->m_strName.c_str()));
    name->setData(Qt::UserRole, QVariant::fromValue(pGroup));
    table->setItem(row, 0, name);
    table->setItem(row, 1,
                   new QTableWidgetItem(getRingnameFromCombbox(m_pUi->cmbBoxGroupRing, toQString(pGroup->m_strRing))));
}

// Matches the group by address, so two groups of the same name stay apart; -1 when no row holds
// it.
int dlgGroupManager::findRowByGroupData(contactGroup* pGroup)
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* name = table->item(row, 0);
        if (name && name->data(Qt::UserRole).value<contactGroup*>() == pGroup)
            return row;
    }
    return -1;
}

// Null when no row is current, as with an empty table, so callers have to check the result.
contactGroup* dlgGroupManager::getCurrentGroupData()
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    const int row = table->currentRow();
    const QTableWidgetItem* name = row >= 0 ? table->item(row, 0) : nullptr;
    return name ? name->data(Qt::UserRole).value<contactGroup*>() : nullptr;
}

// pGroup must not be null. Setting the ring index can signal a change, but the ring slot stays
// silent unless the user is at the list. A group with m_bEditable 0 has a locked name; its ring
// can still be chosen.
void dlgGroupManager::updateGroupDetailByGroupData(contactGroup* pGroup)
{
    Ui_dlgGroupManager* ui = m_pUi;
    ui->editGroupName->setText(translated(pGroup->m_strName.c_str()));
    ui->cmbBoxGroupRing->setCurrentIndex(getIndexFromComboxBychStringData(ui->cmbBoxGroupRing, pGroup->m_strRing));
    const bool editable = pGroup->m_bEditable != 0;
    ui->editGroupName->setEnabled(editable);
    setWgtFontColor(ui->editGroupName, editable);
    ui->cmbBoxGroupRing->setEnabled(true);
}

// Rewrites the cells of the group's row in place, without changing the current row; a group
// without a row is passed over.
void dlgGroupManager::updataGroupListByData(contactGroup* pGroup)
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    const int row = findRowByGroupData(pGroup);
    if (row < 0)
        return;
    if (QTableWidgetItem* name = table->item(row, 0))
        name->setText(translated(pGroup->m_strName.c_str()));
    if (QTableWidgetItem* ring = table->item(row, 1))
        ring->setText(getRingnameFromCombbox(m_pUi->cmbBoxGroupRing, toQString(pGroup->m_strRing)));
}

void dlgGroupManager::noteGroupBeforeReload()
{
    contactGroup* current = getCurrentGroupData();
    // Kept as a copy of the name, because the group itself is freed; empty stands for no current
    // group.
    m_strGroupAtReload = current ? current->m_strName : chStringA();
    // No row may point at a group the reload frees; leaving the rows
    // changes nothing else (no row change is handled on the way).
    const QSignalBlocker quiet(m_pUi->tabWgtGroup);
    qResetTableWidgetContent(m_pUi->tabWgtGroup);
}

void dlgGroupManager::refillAfterReload()
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    int row = -1;
    {
        const QSignalBlocker quiet(table);
        for (contactGroup& group : getContactManager()->m_listGroup) {
            // rowCount is read before the row is added, so it is the number this group is about to
            // get: a match on the second group gives 1. The check for -1 keeps the first match
            // when names repeat.
            if (row == -1 && !m_strGroupAtReload.IsEmpty() && group.m_strName == m_strGroupAtReload)
                row = table->rowCount();
            addContactGroupToTableWidget(&group);
        }
        if (table->rowCount() > 0)
            table->setCurrentCell(row >= 0 ? row : 0, 0);
    }
    // The group shown before is gone: the edit area shows the new current
    // one, unless it holds a group being added.
    if (row == -1 && !m_pNewGroup) {
        // A row found again leaves the edit area as it is, so a name half typed there survives the
        // reload.
        if (contactGroup* current = getCurrentGroupData())
            updateGroupDetailByGroupData(current);
    }
}

void dlgGroupManager::on_tabWgtGroup_currentItemChanged(QTableWidgetItem*, QTableWidgetItem*)
{
    // The comparison below also holds when no group is being added, so LeaveAddMode runs on
    // ordinary row changes too.
    contactGroup* group = getCurrentGroupData();
    // Moving to another row abandons a group being added.
    if (m_pNewGroup != group)
        LeaveAddMode();
    StopRing();
    if (group)
        updateGroupDetailByGroupData(group);
}

// --- Ring preview ------------------------------------------------------------------

void dlgGroupManager::PlayRing(int index)
{
    playRingOfList(m_pPreview, m_pUi->cmbBoxGroupRing, index);
}

void dlgGroupManager::StopRing()
{
    if (m_pPreview)
        m_pPreview->stopPreview();
}

bool dlgGroupManager::OnKeyDown(int key)
{
    return isKeypadDialKey(key);
}

void dlgGroupManager::on_cmbBoxGroupRing_currentIndexChanged_playRing(int index)
{
    // With the popup closed and the focus elsewhere, the change came from the code, as in
    // updateGroupDetailByGroupData, and stays silent.
    QComboBox* ringList = m_pUi->cmbBoxGroupRing;
    if (ringList->view()->isVisible() || ringList->hasFocus())
        PlayRing(index);
}

void dlgGroupManager::on_check_volume()
{
    if (m_pUi->cmbBoxGroupRing->hasFocus())
        PlayRing(-1);
}

bool dlgGroupManager::eventFilter(QObject* obj, QEvent* event)
{
    // True means the ring list's helper has used up the event, so the soft key and the base class
    // do not see it.
    if (filterRingListEvent(this, obj, event, m_pUi->cmbBoxGroupRing, m_pPreview, &dlgGroupManager::on_check_volume))
        return true;
    showInputMethodOnSoftKey(m_pSoftKeyBar, this, obj, event);
    return MyWidget::eventFilter(obj, event);
}

// --- Soft keys handled here --------------------------------------------------------

void dlgGroupManager::on_click_IME()
{
    qOnIMEButtonClicked(this, m_pSoftKeyBar);
}

void dlgGroupManager::on_click_Back()
{
    // An add that is still open is dropped before the dialog ends.
    freeNewGroup();
    done(0);
}
