#include "dlgContactEditor.h"

// Placeholder until the editor is built: enough for its openers to work.
dlgContactEditor::dlgContactEditor(QWidget* parent) : MyWidget(parent) {}
dlgContactEditor::~dlgContactEditor() = default;

void dlgContactEditor::initData(contactItem* pContact, bool bEditMode, int nDialAccount, int nDialType)
{
    m_pContact = pContact;
    m_bEditMode = bEditMode;
    m_nDialAccount = nDialAccount;
    m_nDialType = nDialType;
}

void dlgContactEditor::selectGroupByData(contactGroup*) {}
void dlgContactEditor::FillImageList() {}
void dlgContactEditor::FillGroupListByContactManager() {}
void dlgContactEditor::updateContactDetail(contactItem*) {}
void dlgContactEditor::enableControls(bool) {}
void dlgContactEditor::PlayRing(int) {}
void dlgContactEditor::StopRing() {}
bool dlgContactEditor::OnkeyDown(int) { return false; }
bool dlgContactEditor::SaveContactData() { return false; }
bool dlgContactEditor::eventFilter(QObject* obj, QEvent* event) { return MyWidget::eventFilter(obj, event); }
void dlgContactEditor::showEvent(QShowEvent* event) { MyWidget::showEvent(event); }
void dlgContactEditor::hideEvent(QHideEvent* event) { MyWidget::hideEvent(event); }
void dlgContactEditor::on_cmbImg_IndexChanged(int) {}
void dlgContactEditor::on_cmbRing_currentIndexChanged_playRing(int) {}
void dlgContactEditor::on_btnDialOffice_clicked() {}
void dlgContactEditor::on_btnDialMobile_clicked() {}
void dlgContactEditor::on_btnDialFamily_clicked() {}
void dlgContactEditor::on_click_Save() {}
void dlgContactEditor::on_click_IME() {}
void dlgContactEditor::on_click_Delete() {}
void dlgContactEditor::on_click_Back() { reject(); }
void dlgContactEditor::on_comboRing_popback() {}
void dlgContactEditor::setupUi() {}
