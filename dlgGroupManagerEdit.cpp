// The group manager's editing: adding a group, writing the edit area into
// the current group, abandoning an edit and deleting a group.
#include "dlgGroupManager.h"

#include "ui_dlgGroupManager.h"

#include "LanguageHelper.h"
#include "contactstore.h"
#include "messageboxes.h"
#include "qIME.h"
#include "qLooks.h"
#include "ringlist.h"

namespace {

void showNote(QWidget* dialog, const char* text)
{
    showNotice(dialog, QT_TRANSLATE_NOOP("PhoneBook", "Note"), text, -1);
}

}  // namespace

void dlgGroupManager::freeNewGroup()
{
    m_pNewGroup = nullptr;
    m_pPendingGroup.reset();
}

void dlgGroupManager::addRowsForNewStoreGroups()
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    for (contactGroup& group : getContactManager()->m_listGroup) {
        if (findRowByGroupData(&group) != -1)
            continue;
        addContactGroupToTableWidget(&group);
        afterGroupAdded(&group);
    }
    // The table may have been emptied on the way.
    if (table->currentRow() < 0 && table->rowCount() > 0)
        table->setCurrentCell(0, 0);
}

void dlgGroupManager::doAddNewGroup()
{
    if (m_pUi->tabWgtGroup->rowCount() < MAX_GROUP_COUNT)
        EnterAddMode();
    else
        showNote(this, QT_TRANSLATE_NOOP("PhoneBook", "The max number should <= 20!"));
}

void dlgGroupManager::EnterAddMode()
{
    Ui_dlgGroupManager* ui = m_pUi;
    ui->editGroupName->clear();
    ui->cmbBoxGroupRing->setCurrentIndex(0);
    if (m_pNewGroup)
        return;
    m_pPendingGroup = std::make_unique<contactGroup>();
    m_pNewGroup = m_pPendingGroup.get();
    setEditAreaEnabled(true);
}

void dlgGroupManager::LeaveAddMode()
{
    if (!m_pNewGroup)
        return;
    const int row = findRowByGroupData(m_pNewGroup);
    freeNewGroup();
    if (row != -1)
        m_pUi->tabWgtGroup->removeRow(row);
}

void dlgGroupManager::setEditAreaEnabled(bool bOn)
{
    Ui_dlgGroupManager* ui = m_pUi;
    ui->editGroupName->setEnabled(bOn);
    ui->cmbBoxGroupRing->setEnabled(bOn);
    setWgtFontColor(ui->editGroupName, bOn);
    if (bOn)
        ui->editGroupName->setFocus();
    else
        ui->tabWgtGroup->setFocus();
}

void dlgGroupManager::lockEditArea()
{
    contactGroup* current = getCurrentGroupData();
    if (!current)
        return;
    updateGroupDetailByGroupData(current);
    setEditAreaEnabled(false);
}

void dlgGroupManager::on_btnOK_clicked()
{
    Ui_dlgGroupManager* ui = m_pUi;
    const QString name = qReturnLineEdit(ui->editGroupName).trimmed();
    if (name.isEmpty()) {
        showNote(this, QT_TRANSLATE_NOOP("PhoneBook", "The group name is invalid!"));
        return;
    }
    contactGroup* found = getContactManager()->FindGroup(name.toUtf8().constData());
    contactGroup* current = getCurrentGroupData();
    // A group may keep its own name while its ring changes.
    if (found && (m_pNewGroup || found != current)) {
        showNote(this, QT_TRANSLATE_NOOP("PhoneBook", "The group has already existed!"));
        ui->editGroupName->setFocus();
        return;
    }

    if (m_pNewGroup) {
        // Confirmed: the group is made in the store now.
        contactGroup model;
        m_pNewGroup = getContactManager()->AllocGroup(&model);
        m_pPendingGroup.reset();
    }
    contactGroup* written = m_pNewGroup ? m_pNewGroup : current;
    if (!written)
        return;
    // The edit shows a group's name translated: a name left as shown keeps
    // the stored one, so that a built-in group keeps the name its
    // translations are found by.
    const bool bNameAsShown
        = !m_pNewGroup && name == CLanguageHelper::Translate(toQString(written->m_strName)).trimmed();
    if (!bNameAsShown)
        written->m_strName = fromQString(name);
    written->m_strRing = ui->cmbBoxGroupRing->currentIndex() == 0
                             ? chStringA(DEFAULT_RING_NAME)
                             : getCurrentRingPathFromCombbox(ui->cmbBoxGroupRing, -1);
    if (m_pNewGroup) {
        // The new row holds the group being added, so making it current does
        // not abandon the addition.
        addContactGroupToTableWidget(m_pNewGroup);
        ui->tabWgtGroup->setCurrentCell(ui->tabWgtGroup->rowCount() - 1, 0);
    }
    updataGroupListByData(written);
    saveContactManager();
    if (m_pNewGroup) {
        afterGroupAdded(m_pNewGroup);
        m_pNewGroup = nullptr;
    } else {
        afterGroupEdited(current);
    }
    lockEditArea();
}

void dlgGroupManager::on_btnCancle_clicked()
{
    LeaveAddMode();
    lockEditArea();
}

void dlgGroupManager::on_click_Add()
{
    doAddNewGroup();
}

void dlgGroupManager::on_click_Delete()
{
    if (focusWidget() == m_pUi->editGroupName)
        qOnBackspaceClicked(this);
    else
        doDeleteGroup();
}

bool dlgGroupManager::doDeleteGroup()
{
    QTableWidget* table = m_pUi->tabWgtGroup;
    contactGroup* group = getCurrentGroupData();
    if (!group)
        return false;
    if (!group->m_bEditable) {
        showNote(this, QT_TRANSLATE_NOOP("PhoneBook", "This group can't be deleted! "));
        table->setFocus();
        return false;
    }
    const int row = table->currentRow();
    const QString question = CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Delete ")) + table->item(row, 0)->text() + QStringLiteral("?");
    if (askConfirmation(this, question) != XMB_ANSWER_CONFIRMED)
        return false;

    // The phone book is told once the row is gone and while the group is
    // still valid; what becomes of the group's contacts is the store's
    // business, and the phone book's.
    table->removeRow(row);
    beforeGroupRemoved(group);
    getContactManager()->FreeGroup(group);
    addRowsForNewStoreGroups();
    saveContactManager();
    return true;
}
