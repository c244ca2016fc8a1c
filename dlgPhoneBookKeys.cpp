// The phone book's soft keys and button bars, the selection indicator, moving
// through tabs and rows, and the application-wide key and tap filter.
#include "dlgPhoneBook.h"

#include "ui_dlgPhoneBook.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "kor_registry.h"
#include "kor_trace.h"
#include "phone_call.h"
#include "qButtonBar.h"
#include "qGroupView.h"
#include "qIME.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Which of "*" (2) and "#" (1) dials, or neither (0).
int keyAsSend()
{
    return korGetRegistryInt("/rundata/config/user/user.ini", "KeyAsSend", "eType", 0);
}

// Slots of a button bar on a placeholder frame: one per 55 pixels of height.
qButtonBar* replaceFrameByButtonBar(QWidget* pFrame)
{
    return qReplaceButtonBar(pFrame, pFrame->height() / qButtonBar::SLOT_HEIGHT);
}

// An empty, hidden button that keeps its slot free.
void setEmptyButton(qButtonBar* pBar, int index)
{
    auto* button = new qButtonBtn(QString());
    pBar->SetButton(index, button);
    button->HideButton(false);
}

}  // namespace

// --- Bars ------------------------------------------------------------------------

void dlgPhoneBook::setSoftBar()
{
    m_pSoftKeyBar = qReplaceSoftKeyBar(m_pUi->softbarframe);
    m_pSoftKeyBar->SetButton(0, SOFT_KEY_VIDEO_CALL, CLanguageHelper::Translate("Video Call"), this,
                             SLOT(on_click_btnVideoCall()));
    m_pSoftKeyBar->SetButton(1, SOFT_KEY_VOICE_CALL, CLanguageHelper::Translate("Voice Call"), this,
                             SLOT(on_click_btnVoiceCall()));
    if (phone_GetPSTNEnable())
        m_pSoftKeyBar->SetButton(2, SOFT_KEY_PSTN_CALL, CLanguageHelper::Translate("PSTN Call"), this,
                                 SLOT(on_click_btnPstn()));
    else
        m_pSoftKeyBar->SetButton(2, "IME_2aB", CLanguageHelper::Translate("2aB"), this, SLOT(on_btnIme_clicked()));
    m_pSoftKeyBar->SetButton(3, "Back", CLanguageHelper::Translate("Back"), this, SLOT(on_btnBack_clicked()));
}

void dlgPhoneBook::setMainPageButtonBar()
{
    qButtonBar* bar = replaceFrameByButtonBar(m_pUi->frame);
    bar->setUIAlignFlag(1);
    setEmptyButton(bar, 0);
    bar->SetButton(1, "Account", CLanguageHelper::Translate("Account"), this, SLOT(on_btnAccount_clicked()));
    bar->SetButton(2, "Options", CLanguageHelper::Translate("Options"), this, SLOT(on_btnOptions_clicked()));
}

void dlgPhoneBook::setOptionPageButtonBar()
{
    qButtonBar* bar = replaceFrameByButtonBar(m_pUi->optionframe);
    bar->SetButton(0, "Add", CLanguageHelper::Translate("Add"), this, SLOT(on_btnAdd_clicked()));
    bar->SetButton(1, "Delete", CLanguageHelper::Translate("Delete"), this, SLOT(on_btnDel_clicked()));
    bar->SetButton(2, "Clear", CLanguageHelper::Translate("Clear"), this, SLOT(on_btnClear_clicked()));
    bar->SetButton(3, "Group Manager", CLanguageHelper::Translate("Group Manager"), this,
                   SLOT(on_btnGroupMng_clicked()));
    // Index 5 lies beyond the bar's five slots; the bar keeps it unused.
    setEmptyButton(bar, 4);
    setEmptyButton(bar, 5);
}

void dlgPhoneBook::setAccountPageButtonBar()
{
    m_pAccountButtonBar = qReplaceButtonBar(m_pUi->accountframe, 4);
    for (int i = 0; i < 4; ++i) {
        auto* button = new qButtonBtn(QStringLiteral("Account"));
        m_pAccountButtonBar->SetButton(i, button);
        button->HideButton(false);
    }
}

// --- Option pages ------------------------------------------------------------------

void dlgPhoneBook::on_btnAccount_clicked()
{
    m_pUi->stkWgtPage->setCurrentWidget(m_pUi->wgtAccountPage);
}

void dlgPhoneBook::on_btnOptions_clicked()
{
    m_pUi->stkWgtPage->setCurrentWidget(m_pUi->wgtOptionPage);
}

void dlgPhoneBook::on_btnActsBack_clicked()
{
    m_pUi->stkWgtPage->setCurrentWidget(m_pUi->wgtMainPage);
}

void dlgPhoneBook::on_btnOptsBack_clicked()
{
    m_pUi->stkWgtPage->setCurrentWidget(m_pUi->wgtMainPage);
}

// --- Indicator and soft keys ------------------------------------------------------

void dlgPhoneBook::updateSelectedIndicate()
{
    if (qGroupView* view = getShownGroupView()) {
        int total = view->rowCount();
        if (view == m_pSearchView)
            total += static_cast<int>(m_listPending.size());
        if (total == 0) {
            m_pUi->labSelectedIndicate->setText(QStringLiteral(" 0/0"));
            m_pUi->btnDialout->setEnabled(false);
            updateSoftKeyBarCheckEmpty(true);
        } else {
            m_pUi->btnDialout->setEnabled(true);
            updateSoftKeyBarCheckEmpty(false);
            m_pUi->labSelectedIndicate->setText(QString::asprintf("%2d/%2d", view->currentRow() + 1, total));
        }
    }
    // Typed keys always land in the search line.
    m_pUi->editSearchLine->setFocus(Qt::OtherFocusReason);
}

void dlgPhoneBook::updateSoftKeyBarCheckEmpty(bool bEmpty)
{
    if (m_nSoftKeysEmpty == static_cast<int>(bEmpty))
        return;
    m_nSoftKeysEmpty = bEmpty;
    const bool pstn = phone_GetPSTNEnable() != 0;
    // With PSTN off key 2 switches the input method and is left alone.
    const char* const names[3] = {SOFT_KEY_VIDEO_CALL, SOFT_KEY_VOICE_CALL, pstn ? SOFT_KEY_PSTN_CALL : nullptr};
    for (int i = 0; i < 3; ++i) {
        if (names[i])
            setSoftKeyBtnStatus(m_pSoftKeyBar->GetButtonByIndex(i), !bEmpty, bEmpty ? QString() : names[i]);
    }
}

void dlgPhoneBook::setSoftKeyBtnStatus(qSoftButton* pButton, bool bEnable, const QString& strName)
{
    if (!pButton)
        return;
    pButton->m_strName = bEnable ? strName : QString();
    if (pButton->m_pButton)
        pButton->m_pButton->setEnabled(bEnable);
}

void dlgPhoneBook::on_currentItemChanged(QTableWidgetItem* pCurrent, QTableWidgetItem* pPrevious)
{
    if (pPrevious) {
        if (QTableWidgetItem* mark = pPrevious->tableWidget()->item(pPrevious->row(), 2))
            mark->setData(Qt::DecorationRole, QIcon());
    }
    if (pCurrent) {
        if (QTableWidgetItem* mark = pCurrent->tableWidget()->item(pCurrent->row(), 2))
            mark->setIcon(QIcon(GetImageManager()->GetImage("btn_play_bg01.png")));
    }
    updateSelectedIndicate();
}

// --- Tabs --------------------------------------------------------------------------

void dlgPhoneBook::on_tabBarTabWidget_currentChanged(int)
{
    // Abandons a running search; clearing from code starts none.
    m_pUi->editSearchLine->clear();
    if (qGroupView* view = getCurrentGroupView())
        m_pUi->stkWgtGroupViews->setCurrentWidget(view);
    updateSelectedIndicate();
}

void dlgPhoneBook::on_tabBarView_currentChanged(int index)
{
    m_pUi->tabBarTabWidget->setCurrentIndex(index);
    updateSelectedIndicate();
}

void dlgPhoneBook::on_rightArrow_clicked()
{
    QTabWidget* tabs = m_pUi->tabBarTabWidget;
    const int current = tabs->currentIndex();
    if (current < tabs->count() - 1)
        on_tabBarView_currentChanged((current + 1) % tabs->count());
}

void dlgPhoneBook::on_leftArrow_clicked()
{
    const int current = m_pUi->tabBarTabWidget->currentIndex();
    if (current >= 1)
        on_tabBarView_currentChanged(current - 1);
}

// --- Rows --------------------------------------------------------------------------

void dlgPhoneBook::GroupViewMoveDown()
{
    qGroupView* view = getShownGroupView();
    if (!view || view->rowCount() < 2)
        return;
    const int next = view->currentRow() + 1;
    view->setCurrentCell(next < view->rowCount() ? next : 0, 0);
}

void dlgPhoneBook::GroupViewMoveUp()
{
    qGroupView* view = getShownGroupView();
    if (!view || view->rowCount() < 2)
        return;
    const int previous = view->currentRow() - 1;
    view->setCurrentCell(previous >= 0 ? previous : view->rowCount() - 1, 0);
}

contactItem* dlgPhoneBook::getCurrentContactItem()
{
    qGroupView* view = getShownGroupView();
    return view ? getContactFromGroupView(view, view->currentRow()) : nullptr;
}

void dlgPhoneBook::on_GroupViewItem_clicked(QTableWidgetItem*)
{
    if (contactItem* contact = getCurrentContactItem())
        openContactEditor(contact, false, -1, -1, &dlgPhoneBook::on_contactItemChanged);
}

// --- Search line keys ----------------------------------------------------------------

void dlgPhoneBook::on_btnIme_clicked()
{
    const QString method = qShift2NextIME(m_pUi->editSearchLine);
    m_pUi->btnShurubutton->setText(method);
    if (!phone_GetPSTNEnable()) {
        if (qSoftButton* key = m_pSoftKeyBar->GetButtonByIndex(2))
            key->SetTitle(method);
    }
    m_pUi->editSearchLine->setFocus(Qt::OtherFocusReason);
}

void dlgPhoneBook::on_click_btnBackspace()
{
    qOnBackspaceClicked(this);
}

// --- Event filter --------------------------------------------------------------------

bool dlgPhoneBook::eventFilter(QObject* obj, QEvent* event)
{
    // The tab bar's scroll buttons work for the arrow buttons, unseen.
    if (event->type() == QEvent::Resize && obj && (obj == m_pTabScrollLeft || obj == m_pTabScrollRight)) {
        auto* button = static_cast<QWidget*>(obj);
        if (button->geometry() != QRect(0, 0, 0, 0))
            button->setGeometry(0, 0, 0, 0);
        if (obj == m_pTabScrollLeft) {
            const bool many = m_pUi->tabBarTabWidget->count() > 4;
            korTrace(2, many ? "dlgPhoneBook::eventFilter ==tabbar> 4" : "dlgPhoneBook::eventFilter ==tabbar < 4");
            m_pUi->btnLeftArrow->setVisible(many);
            m_pUi->btnRightArrow->setVisible(many);
        }
    }

    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress)
        return false;
    if (!isVisible() || QApplication::activeWindow() != this)
        return false;
    // Keys and taps reach the filter once on the window and once on the
    // widget; only the widget's copy counts.
    if (!obj || !obj->isWidgetType() || !isChildOf(obj, this))
        return false;

    if (type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !isChildOf(obj, m_pUi->stkWgtGroupViews)
            || obj->inherits("QScrollBar"))
            return false;
        qGroupView* view = getShownGroupView();
        if (!view)
            return false;
        const QPoint at = view->viewport()->mapFrom(this, static_cast<QWidget*>(obj)->mapTo(this, mouse->pos()));
        QTableWidgetItem* item = view->itemAt(at);
        // A tap on another row selects it (the list does that); a tap on the
        // current row opens it.
        if (item && item->row() == view->currentRow()) {
            on_GroupViewItem_clicked(nullptr);
            return true;
        }
        return false;
    }

    const bool searchHasText = m_pUi->editSearchLine->hasFocus() && !m_pUi->editSearchLine->text().isEmpty();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        if (searchHasText)
            return false;  // moves the text cursor
        on_leftArrow_clicked();
        return true;
    case Qt::Key_Right:
        if (searchHasText)
            return false;
        on_rightArrow_clicked();
        return true;
    case Qt::Key_Up:
        GroupViewMoveUp();
        return true;
    case Qt::Key_Down:
        GroupViewMoveDown();
        return true;
    case Qt::Key_Return:
        on_GroupViewItem_clicked(nullptr);
        return true;
    case Qt::Key_Asterisk:
        if (keyAsSend() != 2)
            return false;  // typed into the search line
        on_btnDialout_clicked();
        return true;
    case Qt::Key_NumberSign:
        if (keyAsSend() != 1)
            return false;
        on_btnDialout_clicked();
        return true;
    default:
        return false;
    }
}
