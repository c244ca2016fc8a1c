// The phone book's soft keys and button bars, the selection indicator, moving
// through tabs and rows, and the application-wide key and tap filter.
#include "dlgPhoneBook.h"

#include "ui_dlgPhoneBook.h"

#include "accountbuttons.h"
#include "buttonbars.h"
#include "kor_registry.h"
#include "kor_trace.h"
#include "listlook.h"
#include "listposition.h"
#include "phone_call.h"
#include "qGroupView.h"
#include "qIME.h"
#include "qLooks.h"
#include "searchline.h"
#include "softkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Which of "*" (2) and "#" (1) dials, or neither (0).
int keyAsSend()
{
    return korGetRegistryInt("/rundata/config/user/user.ini", "KeyAsSend", "eType", 0);
}

}  // namespace

// --- Bars ------------------------------------------------------------------------

void dlgPhoneBook::setSoftBar()
{
    m_pSoftKeyBar = qReplaceSoftKeyBar(m_pUi->softbarframe);
    setCallSoftKeys(m_pSoftKeyBar, this, &dlgPhoneBook::on_click_btnVideoCall, &dlgPhoneBook::on_click_btnVoiceCall,
                    &dlgPhoneBook::on_btnBack_clicked);
    setPstnSoftKey(m_pSoftKeyBar, this, &dlgPhoneBook::on_click_btnPstn, &dlgPhoneBook::on_btnIme_clicked);
}

void dlgPhoneBook::setMainPageButtonBar()
{
    qButtonBar* bar = replaceFrameByButtonBar(m_pUi->frame);
    bar->setUIAlignFlag(1);
    setEmptyButton(bar, 0);
    setBarButton(bar, 1, QT_TRANSLATE_NOOP("PhoneBook", "Account"), this, &dlgPhoneBook::on_btnAccount_clicked);
    setBarButton(bar, 2, QT_TRANSLATE_NOOP("PhoneBook", "Options"), this, &dlgPhoneBook::on_btnOptions_clicked);
}

void dlgPhoneBook::setOptionPageButtonBar()
{
    qButtonBar* bar = replaceFrameByButtonBar(m_pUi->optionframe);
    setBarButton(bar, 0, QT_TRANSLATE_NOOP("PhoneBook", "Add"), this, &dlgPhoneBook::on_btnAdd_clicked);
    setBarButton(bar, 1, QT_TRANSLATE_NOOP("PhoneBook", "Delete"), this, &dlgPhoneBook::on_btnDel_clicked);
    setBarButton(bar, 2, QT_TRANSLATE_NOOP("PhoneBook", "Clear"), this, &dlgPhoneBook::on_btnClear_clicked);
    setBarButton(bar, 3, QT_TRANSLATE_NOOP("PhoneBook", "Group Manager"), this, &dlgPhoneBook::on_btnGroupMng_clicked);
    // Index 5 lies beyond the bar's five slots; the bar keeps it unused.
    setEmptyButton(bar, 4);
    setEmptyButton(bar, 5);
}

void dlgPhoneBook::setAccountPageButtonBar()
{
    m_pAccountButtonBar = replaceFrameByAccountBar(m_pUi->accountframe);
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
            m_pUi->btnDialout->setEnabled(false);
            updateSoftKeyBarCheckEmpty(true);
        } else {
            m_pUi->btnDialout->setEnabled(true);
            updateSoftKeyBarCheckEmpty(false);
        }
        m_pUi->labSelectedIndicate->setText(rowIndicatorText(view->currentRow(), total));
    }
    // Typed keys always land in the search line.
    m_pUi->editSearchLine->setFocus(Qt::OtherFocusReason);
}

void dlgPhoneBook::updateSoftKeyBarCheckEmpty(bool bEmpty)
{
    if (m_nSoftKeysEmpty == static_cast<int>(bEmpty))
        return;
    m_nSoftKeysEmpty = bEmpty;
    // With PSTN off key 2 switches the input method and is left alone.
    setCallSoftKeysStatus(m_pSoftKeyBar, !bEmpty, hasPstnLine());
}

void dlgPhoneBook::setSoftKeyBtnStatus(qSoftButton* pButton, bool bEnable, const QString& strName)
{
    setSoftKeyStatus(pButton, bEnable, strName);
}

// The mark moves from the row left to the row taken, whichever column was
// tapped (a row has no cell in the mark's column until it is first current).
void dlgPhoneBook::on_currentCellChanged(int nRow, int, int nPreviousRow, int)
{
    auto* view = qobject_cast<QTableWidget*>(sender());
    if (view) {
        QTableWidgetItem* previous = nPreviousRow >= 0 ? view->item(nPreviousRow, LIST_MARK_COLUMN) : nullptr;
        moveCurrentRowMark(markCellOfRow(view, nRow), previous);
    }
    updateSelectedIndicate();
}

// --- Tabs --------------------------------------------------------------------------

void dlgPhoneBook::on_tabBarTabWidget_currentChanged(int)
{
    // Abandons a running search; clearing from code starts none.
    m_pUi->editSearchLine->clear();
    if (qGroupView* view = getCurrentGroupView())
        showListPage(m_pUi->stkWgtGroupViews, view);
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
    moveToNextRow(getShownGroupView());
}

void dlgPhoneBook::GroupViewMoveUp()
{
    moveToPreviousRow(getShownGroupView(), true);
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
    switchSearchInputMethod(m_pUi->editSearchLine, m_pUi->btnShurubutton, m_pSoftKeyBar);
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
        const QModelIndex cell = view->indexAt(at);
        // A tap on another row selects it (the list does that); a tap on the
        // current row opens it, in any of its columns.
        if (cell.isValid() && cell.row() == view->currentRow()) {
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
