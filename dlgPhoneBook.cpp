// The phone book's structure and life cycle, its tabs and views, and the
// store notifications that keep the views in step with the store.
#include "dlgPhoneBook.h"

#include "themelook.h"

#include "ui_dlgPhoneBook.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "PopupDialog.h"
#include "buttonbars.h"
#include "callhistory.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "kor_trace.h"
#include "listlook.h"
#include "phone_call.h"
#include "qGroupView.h"
#include "qIME.h"
#include "qLooks.h"
#include "searchkeys.h"
#include "searchline.h"
#include "softkeys.h"
#include "utf8text.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

dlgPhoneBook* g_pPhoneBook = nullptr;


const char* const kTabWidgetStyle =
    "QTabWidget::pane {border-top: 0px solid #FF00FF;}"
    "QTabWidget::pane {border-left: 0px solid #FF00FF;}"
    "QTabBar::tear {background-color: rgba(0, 0, 0,0); }"
    "QTabBar::tab {color: white;min-width: 128px;min-height: 36px;padding-top: 5px;padding-left: 10px;"
    "padding-right: 10px;padding-bottom: 5px;}"
    "QTabBar::tab:selected { background-image:url(/phone/resource/theme/default/bmp/grouplist/gl_select_hd.png);}"
    "QTabBar::tab:!selected {background-image:url(/phone/resource/theme/default/bmp/grouplist/gl_unselect_hd.png);}"
    "QTabBar::scroller {width: 30px;}"
    "QTabBar QToolButton { background-color: rgba(70, 127, 190,0); border: none;}"
    "QTabBar QToolButton::right-arrow {image: url(/phone/resource/theme/default/bmp/grouplist/gl_arrow_r02.png);}"
    "QTabBar QToolButton::left-arrow {image: url(/phone/resource/theme/default/bmp/grouplist/gl_arrow_l02.png);}";

const char* const kLeftArrowStyle =
    "QPushButton {border-image:url(/phone/resource/theme/default/bmp/grouplist/gl_arrow_l01.png);}"
    "QPushButton:pressed{border-image: url(/phone/resource/theme/default/bmp/grouplist/gl_arrow_l02.png);}";
const char* const kRightArrowStyle =
    "QPushButton {border-image:url(/phone/resource/theme/default/bmp/grouplist/gl_arrow_r01.png);}"
    "QPushButton:pressed{border-image: url(/phone/resource/theme/default/bmp/grouplist/gl_arrow_r02.png);}";

// Tab texts longer than 13 characters keep 11 and an ellipsis.
QString tabTitle(const QString& title)
{
    return utf8text::shortenText(title, 13, 11);
}

// A row of a view becomes current: the next one, the one before it when the
// row was the last, or none in an empty view.
void makeRowCurrentAfterRemoval(qGroupView* pGroupView, int nRow)
{
    const int rows = pGroupView->rowCount();
    if (rows == 0)
        pGroupView->setCurrentItem(nullptr);
    else
        pGroupView->setCurrentCell(nRow < rows ? nRow : rows - 1, 0);
}

// After a row was added: sorted again, with the first row current.
void resortFromTop(qGroupView* pGroupView)
{
    if (pGroupView && pGroupView->rowCount() > 0) {
        resortGroupView(pGroupView);
        pGroupView->setCurrentCell(0, 0);
    }
}

}  // namespace

dlgPhoneBook* getPhoneBookDialog()
{
    return g_pPhoneBook;
}

dlgPhoneBook::dlgPhoneBook(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_pUi(new Ui_dlgPhoneBook)
{
    m_pDelayTimer = new QTimer(this);
    connect(m_pDelayTimer, &QTimer::timeout, this, &dlgPhoneBook::on_delayLoadResult);
    g_pPhoneBook = this;
    registerContactStoreListener(this);
    m_pUi->setupUi(this);
    connect(m_pUi->tabBarTabWidget, &QTabWidget::currentChanged, this, &dlgPhoneBook::on_tabBarTabWidget_currentChanged);
    connect(m_pUi->btnOptsBack, &QPushButton::clicked, this, &dlgPhoneBook::on_btnOptsBack_clicked);
    connect(m_pUi->btnActsBack, &QPushButton::clicked, this, &dlgPhoneBook::on_btnActsBack_clicked);
    connect(m_pUi->btnDialout, &QPushButton::clicked, this, &dlgPhoneBook::on_btnDialout_clicked);
    setupUi();
    // Sees the keys and taps of every widget; acts only while this window is
    // the active one.
    qApp->installEventFilter(this);
}

dlgPhoneBook::~dlgPhoneBook()
{
    phone_UnRegAccountNotify(this, -1);
    if (g_pPhoneBook == this)
        g_pPhoneBook = nullptr;
    unregisterContactStoreListener(this);
    if (qApp)
        qApp->removeEventFilter(this);
    // The children go only after this object's own part is gone; none of
    // their last signals may reach a slot here.
    const QList<QObject*> children = findChildren<QObject*>();
    for (QObject* child : children)
        child->disconnect(this);
    delete m_pUi;
    m_pUi = nullptr;
    m_listPending.clear();
}

void dlgPhoneBook::setupUi()
{
    setFontStyle(18, 75, this, true);
    setThemeBackground(this, true);

    qSetBandPicture(m_pUi->labTopBar, "/phone/resource/theme/default/bmp/general/gen_top_bg.png");
    m_pUi->labTopBar->setFocusPolicy(Qt::NoFocus);
    m_pUi->labLine->setPixmap(GetImageManager()->GetImage("gen_line.png"));
    m_pUi->labLine->hide();
    m_pUi->labTitlePic->setPixmap(GetImageManager()->GetImage("gl_phonebook.png"));
    m_pUi->labSelectedIndicate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pSearchView = new qGroupView(m_pUi->stkWgtGroupViews, nullptr);
    m_pUi->stkWgtGroupViews->insertWidget(0, m_pSearchView);
    connect(m_pSearchView, &QTableWidget::currentCellChanged, this, &dlgPhoneBook::on_currentCellChanged);

    connect(m_pUi->btnBackspace, &QPushButton::clicked, this, &dlgPhoneBook::on_click_btnBackspace);
    connect(m_pUi->editSearchLine, &QLineEdit::textEdited, this, &dlgPhoneBook::on_editSearchLine_search);

    setMainPageButtonBar();
    setOptionPageButtonBar();
    setAccountPageButtonBar();
    setSoftBar();

    setupSearchLine(m_pUi->editSearchLine, m_pUi->searchFrame, m_pUi->label, m_pUi->btnShurubutton);
    connect(m_pUi->btnShurubutton, &QPushButton::clicked, this, &dlgPhoneBook::on_btnIme_clicked);

    // The first use of the store loads the contact file.
    ResetContactViewsByContactManager(getContactManager());

    for (QPushButton* back : {m_pUi->btnActsBack, m_pUi->btnOptsBack})
        setFontStyle(18, 75, back, true);
    for (QPushButton* back : {m_pUi->btnActsBack, m_pUi->btnOptsBack}) {
        back->setText(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Back")));
        back->setStyleSheet(back->styleSheet() + QStringLiteral("QPushButton{color:rgb(255,255,255)}"));
    }

    setThemeButtonImages(m_pUi->btnActsBack, "btn_normal_bg_m");
    setThemeButtonImages(m_pUi->btnOptsBack, "btn_normal_bg_m");
    setThemeButtonImages(m_pUi->btnDialout, "btn_dial_bg_b");
    setThemeButtonImages(m_pUi->btnBackspace, "btn_delete_bg");
    // These buttons are pictures; the form's placeholder text would be drawn
    // across them.
    for (QPushButton* button : {m_pUi->btnDialout, m_pUi->btnBackspace, m_pUi->btnLeftArrow, m_pUi->btnRightArrow})
        button->setText(QString());
    // The keys belong to the search line: a tapped button must not take them.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFocusPolicy(Qt::NoFocus);

    qSetStyleSheet(m_pUi->tabBarTabWidget, QString::fromLatin1(kTabWidgetStyle));
    m_pUi->tabBarTabWidget->setFocusPolicy(Qt::NoFocus);
    m_pUi->stkWgtPage->setCurrentIndex(0);

    m_pTabBar = m_pUi->tabBarTabWidget->findChild<QTabBar*>();
    if (m_pTabBar) {
        // The tab bar's own scroll buttons: the arrow buttons drive them.
        const QList<QWidget*> buttons = m_pTabBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        m_pTabScrollLeft = buttons.value(0);
        m_pTabScrollRight = buttons.value(1);
    }
    qSetStyleSheet(m_pUi->btnLeftArrow, QString::fromLatin1(kLeftArrowStyle));
    qSetStyleSheet(m_pUi->btnRightArrow, QString::fromLatin1(kRightArrowStyle));
    m_pUi->btnLeftArrow->setFocusPolicy(Qt::NoFocus);
    m_pUi->btnRightArrow->setFocusPolicy(Qt::NoFocus);
    if (auto* scrollLeft = qobject_cast<QAbstractButton*>(m_pTabScrollLeft))
        connect(m_pUi->btnLeftArrow, &QPushButton::clicked, scrollLeft, &QAbstractButton::clicked);
    if (auto* scrollRight = qobject_cast<QAbstractButton*>(m_pTabScrollRight))
        connect(m_pUi->btnRightArrow, &QPushButton::clicked, scrollRight, &QAbstractButton::clicked);

    UpdateAccountInfo();
}

void dlgPhoneBook::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QStackedWidget* views = m_pUi->stkWgtGroupViews;
    for (int i = 0; i < views->count(); ++i) {
        if (auto* view = dynamic_cast<qGroupView*>(views->widget(i)))
            view->setCurrentCell(0, 0);
    }
    m_pUi->btnShurubutton->setText(qGetCurrentIME(m_pUi->editSearchLine));
    m_pUi->editSearchLine->clear();
    m_pUi->tabBarTabWidget->setCurrentIndex(0);
    if (qGroupView* view = getCurrentGroupView())
        showListPage(views, view);
    m_pUi->stkWgtPage->setCurrentIndex(0);
    updateSelectedIndicate();
    phone_RegAccountNotify(this, -1);
}

void dlgPhoneBook::hideEvent(QHideEvent* event)
{
    phone_UnRegAccountNotify(this, -1);
    dropContactEditorHandOver();
    QDialog::hideEvent(event);
}

void dlgPhoneBook::on_btnBack_clicked()
{
    reject();
    dropContactEditorHandOver();
}

// --- Tabs and views ----------------------------------------------------------

qGroupView* dlgPhoneBook::getCurrentGroupView()
{
    return getTabGroupView(m_pUi->tabBarTabWidget->currentIndex());
}

qGroupView* dlgPhoneBook::getShownGroupView()
{
    if (m_pSearchView && m_pUi->stkWgtGroupViews->currentWidget() == m_pSearchView)
        return m_pSearchView;
    return getCurrentGroupView();
}

qGroupView* dlgPhoneBook::getTabGroupView(int index)
{
    auto* tab = dynamic_cast<qTabItem*>(m_pUi->tabBarTabWidget->widget(index));
    return tab ? tab->m_pGroupView : nullptr;
}

int dlgPhoneBook::findTabByGroupData(contactGroup* pGroup)
{
    for (int i = 0; i < m_pUi->tabBarTabWidget->count(); ++i) {
        qGroupView* view = getTabGroupView(i);
        if (view && view->m_pGroupData == pGroup)
            return i;
    }
    return -1;
}

qGroupView* dlgPhoneBook::findGroupViewByGroupData(contactGroup* pGroup)
{
    return getTabGroupView(findTabByGroupData(pGroup));
}

qGroupView* dlgPhoneBook::AddTabbarAndGroupView(const QString& strTitle, contactGroup* pGroup)
{
    auto* view = new qGroupView(m_pUi->stkWgtGroupViews, pGroup);
    auto* tab = new qTabItem;
    tab->m_pGroupView = view;
    m_pUi->stkWgtGroupViews->insertWidget(0, view);
    m_pUi->tabBarTabWidget->addTab(tab, tabTitle(strTitle));
    connect(view, &QTableWidget::currentCellChanged, this, &dlgPhoneBook::on_currentCellChanged);
    return view;
}

void dlgPhoneBook::removeTab(int index)
{
    QWidget* page = m_pUi->tabBarTabWidget->widget(index);
    m_pUi->tabBarTabWidget->removeTab(index);
    // The form's placeholder page is only removed.
    if (auto* tab = dynamic_cast<qTabItem*>(page)) {
        if (qGroupView* view = tab->m_pGroupView) {
            m_pUi->stkWgtGroupViews->removeWidget(view);
            delete view;
        }
        // The tab widget gives a removed page back without deleting it.
        delete tab;
    }
}

void dlgPhoneBook::ClearTabbarAndGroupView()
{
    while (m_pUi->tabBarTabWidget->count() > 0)
        removeTab(0);
}

qGroupView* dlgPhoneBook::reuseOrAddTab(int index, const QString& strTitle, contactGroup* pGroup)
{
    while (index < m_pUi->tabBarTabWidget->count()) {
        if (qGroupView* view = getTabGroupView(index)) {
            m_pUi->tabBarTabWidget->setTabText(index, tabTitle(strTitle));
            view->m_pGroupData = pGroup;
            refillGroupView(view);
            return view;
        }
        removeTab(index);
    }
    return AddTabbarAndGroupView(strTitle, pGroup);
}

void dlgPhoneBook::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_pSoftKeyBar)
        return;
    retitleCallSoftKeys(m_pSoftKeyBar, m_pSoftKeyBar->GetButtonByIndex(2)->m_strName != QLatin1String(SOFT_KEY_IME));
    retitleBarButtons(findChild<qButtonBar*>(QStringLiteral("frame")), {1, 2});
    retitleBarButtons(findChild<qButtonBar*>(QStringLiteral("optionframe")), {0, 1, 2, 3});
    for (QPushButton* back : {m_pUi->btnActsBack, m_pUi->btnOptsBack})
        back->setText(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Back")));
    QTabWidget* tabs = m_pUi->tabBarTabWidget;
    for (int i = 0; i < tabs->count(); ++i) {
        if (qGroupView* view = getTabGroupView(i))
            tabs->setTabText(i,
                             tabTitle(view->m_pGroupData
                                          ? CLanguageHelper::Translate(toQString(view->m_pGroupData->m_strName))
                                          : CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "All"))));
    }
}

bool dlgPhoneBook::ResetContactViewsByContactManager(contactManager* pStore)
{
    // The records the search results point at may all be gone.
    clearSearchResults();
    m_listMovedContacts.clear();
    // The tabs are rebuilt in place: setting a view up costs far more than
    // filling it, and every tab taken out and put back makes both stacked
    // widgets switch pages, which touches every widget inside. The current
    // tab is dealt with once, at the end, not at every tab on the way.
    const QSignalBlocker noTabChanges(m_pUi->tabBarTabWidget);
    qGroupView* allView = reuseOrAddTab(0, CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "All")), nullptr);

    // With the smart search on, every row gets its search keys now rather
    // than at the first keystroke; a contact's rows share them.
    searchKeyStore keyStore(static_cast<size_t>(MAX_CONTACT_COUNT));
    searchKeyStore* searchKeys = smartSearchEnabled() ? &keyStore : nullptr;
    int tabCount = 1;
    std::vector<contactItem*> allMembers;
    allMembers.reserve(MAX_CONTACT_COUNT);
    if (pStore) {
        std::vector<contactItem*> members;
        for (contactGroup& group : pStore->m_listGroup) {
            qGroupView* view
                = reuseOrAddTab(tabCount++, CLanguageHelper::Translate(toQString(group.m_strName)), &group);
            members.clear();
            for (contactItem* member : group.m_listMember) {
                if (allMembers.size() >= static_cast<size_t>(MAX_CONTACT_COUNT))
                    break;
                members.push_back(member);
                allMembers.push_back(member);
            }
            fillGroupView(view, members, searchKeys);
            if (view->rowCount() > 0)
                view->setCurrentCell(0, 0);
        }
    }
    while (m_pUi->tabBarTabWidget->count() > tabCount)
        removeTab(tabCount);
    fillGroupView(allView, allMembers, searchKeys);
    if (allView->rowCount() > 0)
        allView->setCurrentCell(0, 0);

    if (m_pUi->stkWgtGroupViews->count() <= 4) {
        m_pUi->btnRightArrow->hide();
        m_pUi->btnLeftArrow->hide();
    }
    m_pUi->tabBarTabWidget->setCurrentIndex(0);
    on_tabBarTabWidget_currentChanged(0);
    return true;
}

// --- Store notifications -----------------------------------------------------

void dlgPhoneBook::updateAfterGroupItemAdded(contactGroup* pGroup)
{
    // Translated as the rebuild does, so that a tab shows a group's name the
    // same way whenever it was made.
    if (pGroup)
        AddTabbarAndGroupView(CLanguageHelper::Translate(toQString(pGroup->m_strName)), pGroup);
}

void dlgPhoneBook::updateAfterGroupItemChanged(contactGroup* pGroupData)
{
    KOR_ASSERT(pGroupData != NULL);
    if (!pGroupData)
        return;
    const int index = findTabByGroupData(pGroupData);
    if (index != -1)
        m_pUi->tabBarTabWidget->setTabText(index,
                                           tabTitle(CLanguageHelper::Translate(toQString(pGroupData->m_strName))));
}

void dlgPhoneBook::updateBeforeGroupItemRemoved(contactGroup* pGroup)
{
    // "All" keeps listing the members; what becomes of them the model decides
    // when it frees the group, after this.
    if (pGroup)
        m_listMovedContacts.insert(m_listMovedContacts.end(), pGroup->m_listMember.begin(),
                                   pGroup->m_listMember.end());
    const int index = findTabByGroupData(pGroup);
    if (index != -1)
        removeTab(index);
    else
        removeContactByGroupData(findGroupViewByGroupData(nullptr), pGroup);
}

void dlgPhoneBook::updateAfterStoreChanged()
{
    if (m_listMovedContacts.empty())
        return;
    std::vector<contactItem*> moved;
    moved.swap(m_listMovedContacts);
    qGroupView* allView = findGroupViewByGroupData(nullptr);
    std::vector<qGroupView*> grown;
    for (contactItem* contact : moved) {
        // Rows go before their records are freed: a contact "All" lists is
        // a record still, and one it does not list is listed by no tab.
        if (findContactFromGroupView(allView, contact) == -1 || !contact->m_pGroup)
            continue;
        qGroupView* view = findGroupViewByGroupData(contact->m_pGroup);
        if (!view || findContactFromGroupView(view, contact) != -1)
            continue;
        addContactItemToGroupView(view, contact);
        if (std::find(grown.begin(), grown.end(), view) == grown.end())
            grown.push_back(view);
    }
    for (qGroupView* view : grown)
        resortFromTop(view);
    if (!grown.empty())
        updateSelectedIndicate();
}

void dlgPhoneBook::updateAfterContactItemAdded(contactItem* pContact)
{
    if (!pContact)
        return;
    qGroupView* groupView = findGroupViewByGroupData(pContact->m_pGroup);
    addContactItemToGroupView(groupView, pContact);
    resortFromTop(groupView);
    qGroupView* allView = findGroupViewByGroupData(nullptr);
    addContactItemToGroupView(allView, pContact);
    resortFromTop(allView);
    updateSelectedIndicate();
    update2CallHistoryView(pContact, false);
}

namespace {

// Writes the contact's row again; sorts only when the name shown changed,
// then makes that row number current.
void refreshContactRow(qGroupView* pGroupView, contactItem* pContact, int nRow)
{
    QTableWidgetItem* shown = pGroupView->item(nRow, 0);
    const bool sameName = shown && shown->text() == toQString(pContact->m_strName);
    setContactToGroupView(pGroupView, pContact, nRow);
    if (!sameName)
        resortGroupView(pGroupView);
    pGroupView->setCurrentCell(nRow, 0);
}

}  // namespace

void dlgPhoneBook::updateAfterContactItemChanged(contactItem* pContact)
{
    if (!pContact)
        return;
    if (m_pUi->stkWgtGroupViews->currentWidget() == m_pSearchView) {
        const int row = findContactFromGroupView(m_pSearchView, pContact);
        if (row != -1)
            refreshContactRow(m_pSearchView, pContact, row);
    }

    // The view the contact moved into already lists it correctly; it must
    // not be treated again when its tab comes later in the walk.
    qGroupView* movedInto = nullptr;
    for (int i = 0; i < m_pUi->tabBarTabWidget->count(); ++i) {
        qGroupView* view = getTabGroupView(i);
        if (!view || view == movedInto)
            continue;
        const int row = findContactFromGroupView(view, pContact);
        if (row == -1)
            continue;
        if (!view->m_pGroupData || view->m_pGroupData == pContact->m_pGroup) {
            refreshContactRow(view, pContact, row);
            continue;
        }
        movedInto = findGroupViewByGroupData(pContact->m_pGroup);
        addContactItemToGroupView(movedInto, pContact);
        resortFromTop(movedInto);
        view->removeRow(row);
        makeRowCurrentAfterRemoval(view, row);
    }
    update2CallHistoryView(pContact, false);
}

void dlgPhoneBook::updateBeforeContactItemRemoved(contactItem* pContact)
{
    if (!pContact)
        return;
    std::vector<qGroupView*> views = {findGroupViewByGroupData(nullptr)};
    // A contact without a group (a host may clear the group of a deleted
    // group's members) is listed in "All" only.
    if (pContact->m_pGroup)
        views.push_back(findGroupViewByGroupData(pContact->m_pGroup));
    for (qGroupView* view : views) {
        const int iRowIndex = findContactFromGroupView(view, pContact);
        KOR_ASSERT(iRowIndex != -1);
        if (iRowIndex != -1)
            view->removeRow(iRowIndex);
    }
    removeFromSearchResults(pContact);
    // The host removes contacts too; the count shown must not wait for the
    // next key.
    updateSelectedIndicate();
}

void dlgPhoneBook::update2CallHistoryView(contactItem* pContact, bool bRemoved)
{
    if (dlgCallHistroy* history = getCallHistoryDialog())
        history->updateAfterContactItemChanged(pContact, bRemoved);
}

// --- Contact editor hand-over --------------------------------------------------

void dlgPhoneBook::dropContactEditorHandOver()
{
    if (m_pContactEditor) {
        disconnect(m_pContactEditor, &QDialog::accepted, this, &dlgPhoneBook::on_contactItemAdded);
        disconnect(m_pContactEditor, &QDialog::accepted, this, &dlgPhoneBook::on_contactItemChanged);
    }
    m_pContactEditor = nullptr;
}

dlgContactEditor* dlgPhoneBook::openContactEditor(contactItem* pContact, bool bEditMode, int nDialAccount,
                                                  int nDialType, EditorAcceptedSlot acceptedSlot)
{
    dropContactEditorHandOver();
    m_pContactEditor = PopupDialog<dlgContactEditor>(1, 0);
    if (!m_pContactEditor)
        return nullptr;
    m_pContactEditor->initData(pContact, bEditMode, nDialAccount, nDialType);
    connect(m_pContactEditor, &QDialog::accepted, this, acceptedSlot);
    m_pContactEditor->show();
    return m_pContactEditor;
}

contactItem* dlgPhoneBook::endContactEditorHandOver(EditorAcceptedSlot acceptedSlot)
{
    dlgContactEditor* editor = m_pContactEditor;
    if (!editor)
        return nullptr;
    disconnect(editor, &QDialog::accepted, this, acceptedSlot);
    m_pContactEditor = nullptr;
    return editor->contact();
}

// The editor's save has reached the lists already, through the store's
// hooks (a save made while another dialog had the editor too): only the
// hand-over ends here.
void dlgPhoneBook::on_contactItemAdded()
{
    endContactEditorHandOver(&dlgPhoneBook::on_contactItemAdded);
}

void dlgPhoneBook::on_contactItemChanged()
{
    if (endContactEditorHandOver(&dlgPhoneBook::on_contactItemChanged))
        updateSelectedIndicate();
}
