// The remote dialog's structure, set-up and life cycle.
#include "dlgRemotePhoneBook.h"

#include "themelook.h"

#include "ui_dlgRemotePhoneBook.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "buttonbars.h"
#include "dataRemoteContact.h"
#include "dlgContactEditor.h"
#include "kor_trace.h"
#include "messageboxes.h"
#include "phone_call.h"
#include "qDirectoryView.h"
#include "qLooks.h"
#include "searchline.h"
#include "softkeys.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QShowEvent>

namespace {

void setPicture(QLabel* label, const char* lpszName)
{
    label->setPixmap(GetImageManager()->GetImage(lpszName));
}

}  // namespace

// The filter sits on the application, so it sees the events of other windows too; eventFilter
// itself drops what isn't meant for a widget of this dialog while it is visible and active.
dlgRemotePhoneBook::dlgRemotePhoneBook(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_pUi(new Ui_dlgRemotePhoneBook)
{
    m_pUi->setupUi(this);
    setFixedSize(800, 480);
    SetupUi();
    // EnterURLPage starts this timer with 0 ms, so the entry runs from the event loop and not
    // inside the caller. The timer repeats by nature, which is why the slot stops it first.
    connect(&m_timerEnterPage, &QTimer::timeout, this, &dlgRemotePhoneBook::on_enter_url_page);
    // Keys and taps are seen before the widgets under the focus get them.
    qApp->installEventFilter(this);
}

// The account notices are dropped here as well as in hideEvent: once this destructor has finished,
// a hide done by the base class no longer reaches this class's hideEvent.
dlgRemotePhoneBook::~dlgRemotePhoneBook()
{
    phone_UnRegAccountNotify(this, -1);
    qApp->removeEventFilter(this);
    delete m_pUi;
}

// The result only tells that the entry was scheduled. A bad URL or a failed load shows up later in
// on_enter_url_page, where the 1 passed here makes the dialog close. Show the dialog before
// calling this, since showEvent clears the title set here.
bool dlgRemotePhoneBook::ShowUp(const char* lpszURL, const char* lpszName)
{
    m_pUi->labTopTitle->setText(toQString(lpszName));
    return EnterURLPage(lpszURL, lpszName, nullptr, 1);
}

// on_enter_url_page reads title and text before it calls on_click_btnExit, because the exit
// empties the manager that holds them.
const char* dlgRemotePhoneBook::GetErrorTitle()
{
    RemoteBookManager* manager = nullptr;
    return DataManager::GetManger(manager) ? manager->GetErrorTitle() : "";
}

const char* dlgRemotePhoneBook::GetErrorInfo()
{
    RemoteBookManager* manager = nullptr;
    return DataManager::GetManger(manager) ? manager->GetErrorInfo() : "";
}

// Besides the button, F6, a failed first entry and Back without an earlier page end here. The
// pages are discarded first, then reject hides the dialog without deleting it.
void dlgRemotePhoneBook::on_click_btnExit()
{
    DoCleanUp();
    QDialog::reject();
}

void dlgRemotePhoneBook::DoCleanUp()
{
    KOR_TraceHelper::chTraceStack scope("DoCleanUp");
    // This goes first: a pending entry keeps m_pFromItem, which may point into a page discarded
    // below.
    cancelPageEntry();
    m_bServerSearch = false;
    // showEvent picks the list by this flag, so the next showing starts with the item list.
    m_bHotKeyPage = 0;
    dropContactEditor();
    // The rows go before the pages they point into.
    qResetTableWidgetContent(m_pItemView);
    qResetTableWidgetContent(m_pHotKeyView);
    // Item cells read their text from the page when first asked for it, so a row still present
    // after this call could follow a pointer into a discarded page.
    DataManager::EmptyManger();
}

namespace {

// The text of a notice: an English source, or the failure of a search, which
// carries the text searched for.
QString translatedNotice(const char* lpszText)
{
    const QByteArray text(lpszText ? lpszText : "");
    if (text.endsWith(ErrorInfo::SEARCH_FAILED_SUFFIX)) {
        // The cut is counted in bytes: a text of 30 bytes with a suffix of 20 leaves the first 10,
        // the searched text in UTF-8.
        const QByteArray searched = text.left(text.size() - int(qstrlen(ErrorInfo::SEARCH_FAILED_SUFFIX)));
        // The pattern is translated before the searched text is put in, so the user's own words
        // are never part of the lookup.
        return CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "%1 doesn't exist!"))
            .arg(QString::fromUtf8(searched));
    }
    return CLanguageHelper::Translate(lpszText);
}

} // namespace

// Callers hand over source strings, not translated ones, because the translation happens here.
void dlgRemotePhoneBook::showNotice(const char* lpszTitle, const char* lpszText, int nLast)
{
    xMessageBox(CLanguageHelper::Translate(lpszTitle), translatedNotice(lpszText), XMB_NOTICE, this, nLast);
}

void dlgRemotePhoneBook::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The bar is null until setupSoftKeyBar has run, and a change event can arrive while the
    // constructor is still building the dialog.
    if (event->type() != QEvent::LanguageChange || !m_pSoftKeyBar)
        return;
    retitleCallSoftKeys(m_pSoftKeyBar, m_bPstnSoftKey);
    // Button 0 is left out of both lists: its title depends on m_bServerSearch and is set at the
    // end.
    retitleBarButtons(m_pMainButtonBar, {1, 2});
    retitleBarButtons(m_pAccountOptionBar, {1});
    m_pUi->btnHotkeyBack->setText(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Back")));
    if (auto* loading = findChild<QLabel*>(QStringLiteral("labLoading")))
        loading->setText(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Loading...")));
    const QString searchOrAdd = m_bServerSearch ? CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Search"))
                                                : CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Add"));
    for (qButtonBtn* button : {m_pBtnSearchAdd, m_pBtnAccountSearchAdd})
        button->SetTitle(searchOrAdd);
}

// --- Set-up --------------------------------------------------------------------

void dlgRemotePhoneBook::SetupUi()
{
    Ui_dlgRemotePhoneBook* ui = m_pUi;

    setFontStyle(18, 75, this, true);
    setThemeBackground(this, true);

    qSetBandPicture(ui->labTopBar, "/phone/resource/theme/default/bmp/general/gen_top_bg.png");
    ui->labTopBar->setFocusPolicy(Qt::NoFocus);
    setPicture(ui->labTitlePic, "gl_remotephonebook.png");
    ui->labIndicate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->labTopTitle->setAlignment(Qt::AlignCenter);
    setFontStyle(24, 75, ui->labTopTitle, true);

    setThemeButtonImages(ui->btnExit, "btn_back_bg");
    setThemeButtonImages(ui->btnDialout, "btn_dial_bg_b");
    setThemeButtonImages(ui->btnHotkeyDialout, "btn_dial_bg_b");
    setThemeButtonImages(ui->btnHotkeyBack, "btn_normal_bg_m");
    setFontStyle(18, 75, ui->btnHotkeyBack, true);
    ui->btnHotkeyBack->setText(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Back")));
    // Its sheet holds the pictures' paths resolved already: plain text is added.
    ui->btnHotkeyBack->setStyleSheet(ui->btnHotkeyBack->styleSheet() + QStringLiteral("QPushButton{color:rgb(255,255,255)}"));

    setupSearchLine(ui->editSearch, ui->frmSearch, ui->labSearchPic, ui->btnIme);
    setThemeButtonImages(ui->btnSearchDel, "btn_delete_bg");

    // The keypad drives the dialog: no button takes the focus from the
    // search field, and no Enter or Return presses a button.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }

    connect(ui->btnExit, &QPushButton::clicked, this, &dlgRemotePhoneBook::on_click_btnExit);
    connect(ui->btnDialout, &QPushButton::clicked, this, &dlgRemotePhoneBook::on_click_Dialout);
    connect(ui->btnHotkeyDialout, &QPushButton::clicked, this, &dlgRemotePhoneBook::on_click_Dialout);
    connect(ui->btnHotkeyBack, &QPushButton::clicked, this, &dlgRemotePhoneBook::on_click_HotkeyBack);
    connect(ui->btnIme, &QPushButton::clicked, this, &dlgRemotePhoneBook::on_click_btnIme);
    connect(ui->btnSearchDel, &QPushButton::clicked, this, &dlgRemotePhoneBook::on_click_btnSearchDel);

    // These calls follow the loop above, so push buttons created from here on don't get its focus
    // settings. UpdateAccountInfo comes last because it fills the bar made by setupAccountPage.
    setupSoftKeyBar();
    setupMainPage();
    setupAccountPage();
    setupMessageBoxFrame();
    m_pItemView = setupDirectoryView();
    m_pItemView->setObjectName(QStringLiteral("viewItems"));
    m_pHotKeyView = setupDirectoryView();
    m_pHotKeyView->setObjectName(QStringLiteral("viewHotKeys"));
    UpdateAccountInfo();
}

void dlgRemotePhoneBook::setupSoftKeyBar()
{
    m_pSoftKeyBar = qReplaceSoftKeyBar(m_pUi->frmSoftKeyBar);
    setCallSoftKeys(m_pSoftKeyBar, this, &dlgRemotePhoneBook::on_click_btnVideoCall,
                    &dlgRemotePhoneBook::on_click_btnVoiceCall, &dlgRemotePhoneBook::on_click_btnSoftkeyBack);
    setupPstnSoftKey();
}

// Runs at set-up and again from showEvent when the line has come or gone. The result is kept
// because later retitling and enabling of key 2 must match what the key currently does.
void dlgRemotePhoneBook::setupPstnSoftKey()
{
    m_bPstnSoftKey = setPstnSoftKey(m_pSoftKeyBar, this, &dlgRemotePhoneBook::on_click_btnPstn,
                                    &dlgRemotePhoneBook::on_click_btnIme);
}

void dlgRemotePhoneBook::setupMainPage()
{
    m_pMainButtonBar = replaceFrameByButtonBar(m_pUi->frmMain);
    m_pMainButtonBar->setUIAlignFlag(1);
    // Unlike its neighbours this button gets neither title nor slot here, as its role changes
    // between Search and Add.
    m_pBtnSearchAdd = new qButtonBtn(QStringLiteral("SearchAdd"));
    m_pBtnSearchAdd->HideButton(false);
    m_pMainButtonBar->SetButton(0, m_pBtnSearchAdd);
    setBarButton(m_pMainButtonBar, 1, QT_TRANSLATE_NOOP("PhoneBook", "Account"), this,
                 &dlgRemotePhoneBook::on_click_btnAccount);
    // Index 2 is fixed: showEvent and checkHotKeyItem enable or disable the hot-key button by it.
    setBarButton(m_pMainButtonBar, 2, QT_TRANSLATE_NOOP("PhoneBook", "Hot Key"), this,
                 &dlgRemotePhoneBook::on_click_btnHotKeyItem);
}

void dlgRemotePhoneBook::setupMessageBoxFrame()
{
    m_pLoadingFrame = new QFrame(this);
    m_pLoadingFrame->setObjectName(QStringLiteral("frmLoading"));
    m_pLoadingFrame->setGeometry(0, 0, 800, 480);
    QPalette clear = m_pLoadingFrame->palette();
    clear.setColor(QPalette::Base, QColor(0, 0, 0, 0));
    m_pLoadingFrame->setPalette(clear);

    auto* picture = new QLabel(m_pLoadingFrame);
    picture->setObjectName(QStringLiteral("labLoadingPic"));
    // Centred on the 800 x 480 screen: (800 - 400) / 2 = 200 and (480 - 200) / 2 = 140.
    picture->setGeometry(200, 140, 400, 200);
    setPicture(picture, "mb_bg_s.png");

    auto* text = new QLabel(m_pLoadingFrame);
    // changeEvent finds the label by this name to retitle it, so both places must agree.
    text->setObjectName(QStringLiteral("labLoading"));
    // The text covers y 220 to 269, inside the picture's 140 to 339. Outside the picture the mask
    // below would cut it off.
    text->setGeometry(200, 220, 400, 50);
    text->setAlignment(Qt::AlignCenter);
    setFontStyle(24, 75, text, true);
    QPalette black = text->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    text->setPalette(black);
    text->setText(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Loading...")));

    // Only the box shows on the transparent frame: showing and hiding it
    // redraws what lies under the box, not the whole screen twice per page.
    m_pLoadingFrame->setMask(QRegion(picture->geometry()));
    // Without an explicit hide the frame would appear together with the dialog; EnterURLPage shows
    // it when needed.
    m_pLoadingFrame->hide();
}

qDirectoryView* dlgRemotePhoneBook::setupDirectoryView()
{
    auto* view = new qDirectoryView(m_pUi->stkWgtGroup);
    // Each view goes in at index 0, so the second one pushes the first to index 1. Choose the list
    // by widget, not by index.
    m_pUi->stkWgtGroup->insertWidget(0, view);
    // Both lists share this slot, which tells them apart by sender().
    connect(view, &QTableWidget::currentCellChanged, this, &dlgRemotePhoneBook::on_currentCellChanged);
    return view;
}

// --- Showing and hiding ------------------------------------------------------------

void dlgRemotePhoneBook::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window system showing the window again (after it was minimised)
    // is no new showing: the page stays as it is.
    if (event->spontaneous())
        return;
    Ui_dlgRemotePhoneBook* ui = m_pUi;
    ui->labIndicate->setText(QStringLiteral(" 0/0"));
    ui->labTopTitle->clear();
    // The PSTN line may have come or gone while the dialog was hidden.
    if (hasPstnLine() != m_bPstnSoftKey)
        setupPstnSoftKey();
    // Dialling and the hot-key button start disabled; updateIndicate sets them again once a page
    // and its current row are known.
    setBtnDialoutStatus(false);
    setSoftKeyDialoutStatus(false);
    m_pMainButtonBar->GetButtonByIndex(2)->EnableButton(false);
    for (QWidget* widget : {static_cast<QWidget*>(ui->stkWgtGroup), static_cast<QWidget*>(m_pHotKeyView),
                            static_cast<QWidget*>(m_pItemView)})
        widget->resize(607, 389);
    ui->stkWgtGroup->setVisible(true);
    // The list meant stays the list shown.
    ui->stkWgtGroup->setCurrentWidget(m_bHotKeyPage ? m_pHotKeyView : m_pItemView);
    ui->frmSearch->hide();
    ui->labSearchPic->hide();
    ui->btnSearchDel->hide();
    if (!hasPstnLine())
        m_pSoftKeyBar->GetButtonByIndex(2)->HideButton(false);
    // Page 0 is the main page, 1 the account page and 2 the hot-key page.
    ui->stkWgtPage->setCurrentIndex(0);
    // Notices are wanted only while the dialog is shown; hideEvent undoes this. Both handlers skip
    // spontaneous events, so minimising and restoring keep the pair balanced.
    phone_RegAccountNotify(this, -1);
}

void dlgRemotePhoneBook::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    phone_UnRegAccountNotify(this, -1);
    dropContactEditor();
    // A hide that bypasses on_click_btnExit must also stop a pending entry, or the page would load
    // behind a hidden dialog.
    cancelPageEntry();
}

// The stored URL, name and item stay as they are; only the timer leads to their use, and
// EnterURLPage sets them all anew.
void dlgRemotePhoneBook::cancelPageEntry()
{
    m_timerEnterPage.stop();
    m_pLoadingFrame->hide();
}
