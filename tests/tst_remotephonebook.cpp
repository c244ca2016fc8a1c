// The remote phone book, driven as the user drives it: real pages from an
// HTTP server on 127.0.0.1, keys, taps and soft keys on the dialog, and what
// the user then sees (rows, title, indicator, buttons, message boxes, calls).
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "qGroupView.h"
#include "hostcontrol.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "qButtonBar.h"
#include "qSoftKeyBar.h"
#include "testhttpserver.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// Set once in initTestCase, which QTest runs before the test and _data functions, so a page built
// in a _data function already gets a complete address. Page stores targets as absolute URLs at the
// moment they are added.
QByteArray g_base;  // the test server's "http://127.0.0.1:<port>"

// The leading slash alone decides. "/sales" becomes the server's base plus "/sales", while
// "nowhere at all" and "SoftKey:Dial" pass through unchanged, which is how the tests write invalid
// URLs and built-in actions into a page.
QByteArray link(const QByteArray& target)
{
    return target.startsWith('/') ? g_base + target : target;
}

// A raw "&" would make the page ill-formed, so "/find?q=#SEARCH&in=all" is written with "&amp;"
// and the parser hands back the plain "&". The detour through QString is there because
// toHtmlEscaped belongs to QString; UTF-8 both ways keeps the text intact.
QByteArray escapedXml(const QByteArray& text)
{
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

// A page as a server writes it. Targets starting with "/" lie on the test
// server; anything else is put in as it stands.
class Page {
public:
    // An empty title writes no Title element at all, not an empty one. Tests of the title fallback
    // depend on that difference.
    explicit Page(const QByteArray& title = QByteArray())
    {
        if (!title.isEmpty())
            m_xml += "<Title>" + title + "</Title>";
    }
    // Calls append to one string and return the page, so they chain and the call order becomes the
    // row order. Only the target is escaped here; the name goes in as raw XML.
    Page& menu(const QByteArray& name, const QByteArray& target)
    {
        m_xml += "<MenuItem><Name>" + name + "</Name><URL>" + escapedXml(link(target)) + "</URL></MenuItem>";
        return *this;
    }
    // A name and its telephone numbers.
    Page& entry(const QByteArray& name, const QByteArrayList& numbers = {"100"})
    {
        // The default single number is the reason so many expected rows read "Ann | 100". Names
        // are not escaped, which lets a test write "Two&#10;lines" and have the parser turn it
        // into a line break.
        m_xml += "<DirectoryEntry><Name>" + name + "</Name>";
        // A list holding one empty string still writes an empty Telephone element. That is the "no
        // number" row of dialOut, as opposed to an entry with no Telephone element.
        for (const QByteArray& number : numbers)
            m_xml += "<Telephone>" + number + "</Telephone>";
        m_xml += "</DirectoryEntry>";
        return *this;
    }
    // Labelled fields, in order: {"Name", "Ann"}, {"Mobile", "555"}...
    Page& fields(const QList<QPair<QByteArray, QByteArray>>& labelled)
    {
        // A list of pairs rather than a map, because the order of the fields decides which number
        // a row shows; see numberColumn_data.
        m_xml += "<DirectoryEntry>";
        for (const auto& field : labelled)
            m_xml += "<Field name=\"" + field.first + "\">" + field.second + "</Field>";
        m_xml += "</DirectoryEntry>";
        return *this;
    }
    Page& key(char key, const QByteArray& tip, const QByteArray& target)
    {
        // The explicit QByteArray is needed for the first "+": a string literal plus a char would
        // be pointer arithmetic, not concatenation.
        m_xml += QByteArray("<SoftKeyItem><Name>") + key + "</Name><Tip>" + tip + "</Tip><URL>"
                 + escapedXml(link(target)) + "</URL></SoftKeyItem>";
        return *this;
    }
    // A soft key as most servers write it: a label for a slot of the soft-key bar.
    Page& placed(const QByteArray& name, const QByteArray& target, const QByteArray& position)
    {
        // Differs from key() in carrying a Position and no Tip. Such a key has no keypad digit, so
        // its row in the hot-key list has an empty first column, as in " | NextPage".
        m_xml += "<SoftKeyItem><Name>" + name + "</Name><URL>" + escapedXml(link(target)) + "</URL><Position>"
                 + position + "</Position></SoftKeyItem>";
        return *this;
    }
    // The root element is added on reading, so a page can still grow after a call to this.
    // Whatever was served earlier keeps the bytes it had then.
    QByteArray bytes() const { return "<IPPhoneDirectory>" + m_xml + "</IPPhoneDirectory>"; }

private:
    // The children of the root element, in call order, without the root itself.
    QByteArray m_xml;
};

// Items count from 1 and rows from 0: row 2 of the list is "Item 3" and leads to "/item3". A count
// of 0 leaves a page with nothing but its title.
Page menuOf(const QByteArray& title, int count)
{
    Page page(title);
    for (int i = 0; i < count; ++i)
        page.menu("Item " + QByteArray::number(i + 1), "/item" + QByteArray::number(i + 1));
    return page;
}

// Soft key 2 is the PSTN key with a PSTN line, else the input-method key.
void addPstnRows()
{
    // Shared by the _data functions of the tests that run with and without the line. The column
    // name has to match their QFETCH(bool, pstn).
    QTest::addColumn<bool>("pstn");
    QTest::newRow("PSTN line") << true;
    QTest::newRow("no PSTN line") << false;
}

// The status decides whether the account gets a button: accountButtonsFollowAccounts expects one
// for the records with status 2 and 5 and none for the record with status 1.
hostControl::AccountRecord account(int status, const QByteArray& user, const QByteArray& server = "pbx")
{
    hostControl::AccountRecord record;
    record.status = status;
    record.user = user;
    record.server = server;
    return record;
}

// Records the key presses that reach the object after the application's
// filters have seen them.
class KeyRecorder : public QObject {
public:
    // In order of arrival. A key missing here was consumed by an application-wide filter, since Qt
    // runs those before the filters installed on the object itself.
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested before the cast, as the filter sees other kinds of event too, such as
        // paint and focus events.
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // False lets the event go on to the dialog, so recording does not change what the test
        // observes.
        return false;
    }
};

}  // namespace

// The slots are found through the meta-object, and a function named with the suffix _data supplies
// the rows of the test of that name. With rows, the test body runs once per row, with init()
// before and cleanup() after it, so a row cannot build on the dialog state of the row before.
class tst_remotephonebook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Structure and life cycle
    void widgetTree_data();
    void widgetTree();
    void softKeysAndButtons_data();
    void softKeysAndButtons();
    void leavingAndShowingAgainStartAfresh();
    void firstPageFailureCloses_data();
    void firstPageFailureCloses();
    void backlightRaisedOnEveryRequest_data();
    void backlightRaisedOnEveryRequest();

    // Showing pages
    void rowsShowNamesNumbersAndHandles();
    void numberColumn_data();
    void numberColumn();
    void rowsDrawnAsTheStyleDrawsThem_data();
    void rowsDrawnAsTheStyleDrawsThem();
    void indicatorFormats_data();
    void indicatorFormats();
    void dialOutOfferedOnEntriesOnly_data();
    void dialOutOfferedOnEntriesOnly();
    void keyTable_data();
    void keyTable();
    void selectionWraps();
    void activatingMenuItems_data();
    void activatingMenuItems();
    void titleFromPageOrEntry_data();
    void titleFromPageOrEntry();
    void failedLaterEntryKeepsThePage_data();
    void failedLaterEntryKeepsThePage();

    // Hot keys and going back
    void hotKeysEnterTheirPages_data();
    void hotKeysEnterTheirPages();
    void hotKeyListInKeyOrder();
    void searchSoftKeyOpensItsPrompt_data();
    void searchSoftKeyOpensItsPrompt();
    void softKeysByPositionFollowTheKeypadOnes();
    void hotKeyButtonOffersEitherList_data();
    void hotKeyButtonOffersEitherList();
    void backWalksThePagesThenCloses();
    void leavingCancelsThePendingEntry_data();
    void leavingCancelsThePendingEntry();
    void inputIgnoredWhileAnotherWindowIsActive();

    // Search and the local book
    void searchModeFollowsTheRow_data();
    void searchModeFollowsTheRow();
    void searchSendsTheTypedText_data();
    void searchSendsTheTypedText();
    void nameOnlySearchEntersNothing();
    void imeButtonCyclesMethods();
    void addChecksLimitAndDuplicates_data();
    void addChecksLimitAndDuplicates();
    void editorSavesReachThePhoneBook_data();
    void editorSavesReachThePhoneBook();
    void openedEntryOutlivesItsPage();
    void noEditorFromTheHost();

    // Accounts and dialling
    void dialOut_data();
    void dialOut();
    void noDialOutFromMenuRowsOrHotKeys();
    void accountButtonsFollowAccounts();
    void accountPageBackOnHotKeyList();

private:
    // Borrowed from m_dialog. After recreate() an earlier result, and widgets fetched through it,
    // point to a destroyed dialog, so tests call recreate() before they look anything up.
    dlgRemotePhoneBook* dialog() const { return m_dialog.get(); }
    // A new dialog (set-up reads the translation and PSTN state).
    void recreate();
    // Shows the dialog and opens the book at target; false when the first
    // page did not come up.
    bool open(const QByteArray& target, const char* name = "Book");
    // Entries are carried out from the event loop, not inside the key or click that asks for them.
    // Tests call this after an action before they look at rows, title or requests, also where they
    // expect nothing to have been entered.
    bool settled() { return waitForRemoteEntry(dialog()); }
    // The route has to be the target as the server receives it. For a search that is the
    // percent-encoded form, for example "/find?q=ann%20lee&in=all".
    void serve(const QByteArray& target, const Page& page) { m_server.route(target, TestHttpServer::page(page.bytes())); }

    // Looks the widget up by object name and type and gives null when either does not fit. The
    // type may be a base class: the lists are qDirectoryView objects but are found as
    // QTableWidget. The names used are among those that widgetTree checks.
    template <class T>
    T* child(const char* name) const { return dialog()->findChild<T*>(QLatin1String(name)); }
    // The list the user sees, whichever of the two that is. itemList() and hotKeyList() name one
    // fixed list, shown or not, and so can also check that the hidden one is empty.
    QTableWidget* shownList() const { return qobject_cast<QTableWidget*>(child<QStackedWidget>("stkWgtGroup")->currentWidget()); }
    QTableWidget* itemList() const { return child<QTableWidget>("viewItems"); }
    QTableWidget* hotKeyList() const { return child<QTableWidget>("viewHotKeys"); }
    QStringList rows(QTableWidget* list = nullptr) const;
    int currentRow() const { return shownList()->currentRow(); }
    QString title() const { return child<QLabel>("labTopTitle")->text(); }
    QString indicator() const { return child<QLabel>("labIndicate")->text(); }
    // 0 is the main page, 1 the account page and 2 the hot-key page. This is independent of
    // shownList(): a search key shows the hot-key list while the right side stays at 0.
    int rightPage() const { return child<QStackedWidget>("stkWgtPage")->currentIndex(); }
    QLineEdit* searchField() const { return child<QLineEdit>("editSearch"); }
    // Index 0 is "Add", or "Search" on a search prompt, 1 is "Account" and 2 is "Hot Key".
    qButtonBtn* mainButton(int index) const { return findButtonBar(dialog(), QStringLiteral("frmMain"))->GetButtonByIndex(index); }
    // Index 0 carries the same title as the first main button, and 1 is "Back".
    qButtonBtn* accountOption(int index) const { return findButtonBar(dialog(), QStringLiteral("frmAccountOption"))->GetButtonByIndex(index); }
    // The index counts the buttons on show, not the accounts. When account 1 has no button, button
    // 1 stands for account 2.
    qButtonBtn* accountButton(int index) const { return findButtonBar(dialog(), QStringLiteral("frmAccount"))->GetButtonByIndex(index); }
    // 0 is the video call, 1 the voice call, 2 the PSTN call or the input method, and 3 "Back".
    qSoftButton* softKey(int index) const { return findSoftKeyBar(dialog())->GetButtonByIndex(index); }
    // As real input: on the window first, then on the widget with the focus;
    // the dialog sees both and must act once.
    void press(int key) { pressKey(dialog(), key); }
    void pressTimes(int key, int times) { for (int i = 0; i < times; ++i) press(key); }
    // The visibility check matters because QAbstractButton::click() also works on a hidden button,
    // so a test could press what the user cannot see. A failed QVERIFY here leaves only this
    // helper; the test is marked failed but its body runs on.
    void click(qButtonBtn* button) { QVERIFY(button->GetButton()->isVisible()); button->GetButton()->click(); }
    void tapRow(QTableWidget* list, int row, Qt::MouseButton button = Qt::LeftButton);
    // Types text into the search field, one key event per character, as the
    // keypad's input method sends them.
    void typeSearch(const QString& text);
    QStringList boxes() const;
    // Builds the text that boxes() is expected to hold for a message box, so both sides of the
    // comparison go through the same translation.
    static QString notice(const QString& title, const QString& text, int last) { return translatedNotice(title, text, last); }
    // The host's editor while it is shown, else null.
    static dlgContactEditor* editor();

    // Members are destroyed in reverse order, so the dialog, declared last, goes before the server
    // and the folder tree it reads from.
    TestRoot m_root;
    TestHttpServer m_server;
    std::unique_ptr<dlgRemotePhoneBook> m_dialog;
};

// --- Fixture -----------------------------------------------------------------------

void tst_remotephonebook::initTestCase()
{
    unsetProxies();
    // Has to happen before the first Page is built, because link() copies the value into the page
    // text.
    g_base = m_server.url("");
    // Before the first look-up: the theme folder is indexed once.
    m_root.writePicture(QStringLiteral("/phone/resource/theme/default/bmp/button/btn_play_bg01.png"), Qt::green);
}

// Runs before each test and each data row. The order counts: the host is reset first, then
// settings, routes and contacts are put in place, and the dialog is built last because its set-up
// reads some of them.
void tst_remotephonebook::init()
{
    hostControl::reset();
    // Pages come at once from the loopback server; a fault must not wait long.
    hostControl::setSetting("/rundata/config/network.ini", "Download", "nTotalTimeoutMs", QStringLiteral("2000"));
    // Emptied so that a brightness set for one data row is not found by the next one, which
    // expects the default.
    m_root.write(QStringLiteral("/rundata/config/hardware.ini"), QByteArray());
    // The server lives as long as the test object, so pages and the request log of the test before
    // have to be dropped by hand.
    m_server.clearRoutes();
    m_server.clearRequests();
    resetContactStore({QStringLiteral("Family"), QStringLiteral("Friend"), QStringLiteral("Work")});
    recreate();
}

void tst_remotephonebook::cleanup()
{
    // Every row carries its item, every hot-key activation has its list.
    QCOMPARE(hostControl::assertions(), QStringList());
    // The dialog goes first because its rows carry plain addresses of items in the pages that
    // DataManager holds. The pages are released after it, and the host is reset once its threads
    // have ended.
    m_dialog.reset();
    hostControl::deletePopupDialogs();
    DataManager::FreeManger();
    hostControl::waitForThreads();
    hostControl::reset();
}

void tst_remotephonebook::recreate()
{
    // Resetting to null first destroys the old dialog before the new one is built. A single
    // reset(new ...) would construct the second while the first still exists, and both would be
    // registered with the host for a moment.
    m_dialog.reset();
    m_dialog.reset(new dlgRemotePhoneBook(nullptr));
}

// Shows the dialog before opening the book, as input and loading are tested on a visible, active
// window. The name is the title on show until a page brings its own.
bool tst_remotephonebook::open(const QByteArray& target, const char* name)
{
    if (!showActive(dialog()))
        return false;
    // The temporary returned by link() lives until the end of this statement, so the pointer is
    // valid for the length of the call.
    dialog()->ShowUp(link(target).constData(), name);
    // settled() has to be evaluated first: until the first page has loaded or failed, the other
    // two conditions mean nothing. A first page that fails closes the dialog, which the visibility
    // check turns into false.
    return settled() && dialog()->isVisible() && DataManager::GetCurPage();
}

QStringList tst_remotephonebook::rows(QTableWidget* list) const
{
    // Null stands for the list on show, so a plain rows() follows the switch between items and hot
    // keys.
    if (!list)
        list = shownList();
    QStringList texts;
    // Joins the first two columns with " | ". An entry reads "Ann | 100", a menu item "Sales | "
    // with a trailing space, and a keypad soft key "Press 1 | One".
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, 0)->text() + QStringLiteral(" | ") + list->item(row, 1)->text();
    return texts;
}

void tst_remotephonebook::tapRow(QTableWidget* list, int row, Qt::MouseButton button)
{
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list, whose frame and headers would shift the point. The row has to be scrolled into view
    // for the tap to hit it.
    const QPoint at = list->visualItemRect(list->item(row, 0)).center();
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, at);
}

void tst_remotephonebook::typeSearch(const QString& text)
{
    // The character travels as the event's text while the key code stays unknown, so a typed digit
    // cannot be mistaken for a hot key. The event goes straight to the field, whether or not it
    // has the focus.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, searchField(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList tst_remotephonebook::boxes() const
{
    return messageBoxesShown(dialog());
}

dlgContactEditor* tst_remotephonebook::editor()
{
    // The editor is a window of its own, not a child of the dialog, so it is searched among the
    // top-level widgets. The first one found decides, and a hidden one counts as no editor.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<dlgContactEditor*>(window))
            return editor->isVisible() ? editor : nullptr;
    }
    return nullptr;
}

// --- Structure and life cycle ----------------------------------------------------------

void tst_remotephonebook::widgetTree_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    // Geometry is relative to the named parent: editSearch at (80, 1) is measured inside
    // frmSearch. A default QRect marks a widget whose size is not checked here.
    const struct {
        const char* object;
        const char* className;
        const char* parent;
        QRect geometry;
    } tree[] = {
        {"labTopBar", "QLabel", "dlgRemotePhoneBook", {0, 0, 800, 50}},
        {"labTitlePic", "QLabel", "dlgRemotePhoneBook", {4, 4, 38, 38}},
        {"labIndicate", "QLabel", "dlgRemotePhoneBook", {57, 10, 101, 30}},
        {"labTopTitle", "QLabel", "dlgRemotePhoneBook", {200, 4, 400, 45}},
        {"btnExit", "QPushButton", "dlgRemotePhoneBook", {712, 5, 78, 40}},
        {"stkWgtGroup", "QStackedWidget", "dlgRemotePhoneBook", {4, 50, 607, 336}},
        {"stkWgtPage", "QStackedWidget", "dlgRemotePhoneBook", {610, 50, 190, 390}},
        {"btnDialout", "QPushButton", "stkMainPage", {20, 0, 150, 150}},
        {"frmMain", "qButtonBar", "stkMainPage", {15, 225, 170, 166}},
        {"frmAccount", "qButtonBar", "stkAccountPage", {15, 8, 170, 221}},
        {"frmAccountOption", "qButtonBar", "stkAccountPage", {15, 281, 170, 110}},
        {"btnHotkeyDialout", "QPushButton", "stkHotkeyPage", {20, 0, 150, 150}},
        {"btnHotkeyBack", "QPushButton", "stkHotkeyPage", {15, 335, 160, 40}},
        {"labSearchPic", "QLabel", "dlgRemotePhoneBook", {5, 390, 38, 38}},
        {"frmSearch", "QFrame", "dlgRemotePhoneBook", {40, 388, 491, 41}},
        {"btnIme", "QPushButton", "frmSearch", {13, 3, 60, 34}},
        {"editSearch", "QLineEdit", "frmSearch", {80, 1, 361, 38}},
        {"btnSearchDel", "QPushButton", "dlgRemotePhoneBook", {544, 392, 56, 32}},
        {"frmSoftKeyBar", "qSoftKeyBar", "dlgRemotePhoneBook", {0, 440, 800, 40}},
        {"frmLoading", "QFrame", "dlgRemotePhoneBook", {0, 0, 800, 480}},
        {"labLoadingPic", "QLabel", "frmLoading", {200, 140, 400, 200}},
        {"labLoading", "QLabel", "frmLoading", {200, 220, 400, 50}},
        // The lists take the stacked widget's size once it lays them out.
        {"viewItems", "qDirectoryView", "stkWgtGroup", QRect()},
        {"viewHotKeys", "qDirectoryView", "stkWgtGroup", QRect()},
    };
    for (const auto& node : tree)
        QTest::newRow(node.object) << node.object << node.className << node.parent << node.geometry;
}

void tst_remotephonebook::widgetTree()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QWidget* widget = dialog()->findChild<QWidget*>(object);
    QVERIFY(widget);
    // The name comes from the meta-object, so it is the most derived class that has Q_OBJECT.
    QCOMPARE(widget->metaObject()->className(), className.toLatin1());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // QRect() is null, so the two lists skip this check. The dialog is measured as init() built
    // it, before it is shown.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    QVERIFY(dialog()->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog()->size(), QSize(800, 480));
}

void tst_remotephonebook::softKeysAndButtons_data()
{
    addPstnRows();
}

void tst_remotephonebook::softKeysAndButtons()
{
    QFETCH(bool, pstn);
    // Set before recreate(), because the dialog that init() built has already taken its texts and
    // its third soft key from the old state.
    hostControl::setPseudoTranslation(true);
    hostControl::setPstnEnabled(pstn);
    recreate();
    serve("/book", Page().entry("Ann"));
    QVERIFY(open("/book"));

    // The first text is the key's internal name, which stays untranslated, and the second its
    // title before translation. They differ for the input-method key alone: "IME_2aB" against
    // "2aB".
    const QString keys[][2] = {{QStringLiteral("Video Call"), QStringLiteral("Video Call")},
                               {QStringLiteral("Voice Call"), QStringLiteral("Voice Call")},
                               {pstn ? QStringLiteral("PSTN Call") : QStringLiteral("IME_2aB"),
                                pstn ? QStringLiteral("PSTN Call") : QStringLiteral("2aB")},
                               {QStringLiteral("Back"), QStringLiteral("Back")}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(softKey(i)->m_strName, keys[i][0]);
        // pseudo() gives the text that the switched-on pseudo translation makes of a string, so a
        // label that bypasses translation fails the comparison.
        QCOMPARE(softKey(i)->GetTitle(), hostControl::pseudo(keys[i][1]));
    }
    // The input-method key only shows with the search field.
    QCOMPARE(softKey(2)->m_pButton->isVisible(), pstn);

    QCOMPARE(mainButton(0)->GetTitle(), hostControl::pseudo(QStringLiteral("Add")));
    QCOMPARE(mainButton(1)->GetTitle(), hostControl::pseudo(QStringLiteral("Account")));
    QCOMPARE(mainButton(2)->GetTitle(), hostControl::pseudo(QStringLiteral("Hot Key")));
    QCOMPARE(accountOption(1)->GetTitle(), hostControl::pseudo(QStringLiteral("Back")));
    QCOMPARE(accountOption(0)->GetTitle(), hostControl::pseudo(QStringLiteral("Add")));
    QPushButton* hotKeyBack = child<QPushButton>("btnHotkeyBack");
    QCOMPARE(hotKeyBack->text(), hostControl::pseudo(QStringLiteral("Back")));
    // Its pictures lie under the phone root, and its text is white.
    const QString sheet = hotKeyBack->styleSheet();
    QCOMPARE(sheet.count(m_root.file(QStringLiteral("/phone/resource/theme/default/bmp/button/btn_normal_bg_m01.png"))), 1);
    // The root path occurs three times in the sheet, once per picture. A picture path written
    // without the root would lower the count.
    QCOMPARE(sheet.count(m_root.path()), 3);
    QVERIFY(sheet.endsWith(QLatin1String("QPushButton{color:rgb(255,255,255)}")));
    QCOMPARE(child<QLabel>("labLoading")->text(), hostControl::pseudo(QStringLiteral("Loading...")));
    // Compared without pseudo(): the button in the search field shows the method's name as it is,
    // while the title of soft key 2 is translated.
    QCOMPARE(child<QPushButton>("btnIme")->text(), QStringLiteral("2aB"));
    QCOMPARE(searchField()->maxLength(), 99);
}

void tst_remotephonebook::leavingAndShowingAgainStartAfresh()
{
    serve("/book", Page("Book").entry("Ann").menu("Find", "/find?q=#SEARCH").key('1', "One", "/one"));
    QVERIFY(open("/book"));
    // Showing the dialog registers it for account changes and leaving removes it. The count goes
    // 1, 0, 1 through this test; a 2 at the end would mean that the first registration was left
    // behind.
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 1);
    // Leave it in search mode on the hot-key page.
    press(Qt::Key_Down);
    QVERIFY(child<QFrame>("frmSearch")->isVisible());
    click(mainButton(2));
    QCOMPARE(rightPage(), 2);
    QVERIFY(child<QPushButton>("btnHotkeyBack")->isVisible());

    // Cleared so that the first scope below comes from the exit button and not from opening the
    // book.
    hostControl::clearTraces();
    child<QPushButton>("btnExit")->click();
    QCOMPARE(hostControl::traceScopes().first(), QStringLiteral("DoCleanUp"));
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(itemList()->rowCount(), 0);
    QCOMPARE(hotKeyList()->rowCount(), 0);
    QVERIFY(!DataManager::GetCurPage());
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 0);

    // Shown without ShowUp, so what follows is the blank state: no title, no rows, the main page
    // on the right, and the search field hidden although the book was left in search mode.
    QVERIFY(showActive(dialog()));
    QCOMPARE(indicator(), QStringLiteral(" 0/0"));
    QVERIFY(title().isEmpty());
    QCOMPARE(rightPage(), 0);
    QCOMPARE(shownList(), itemList());
    QVERIFY(!child<QFrame>("frmSearch")->isVisible());
    QVERIFY(!child<QLabel>("labSearchPic")->isVisible());
    QVERIFY(!child<QPushButton>("btnSearchDel")->isVisible());
    QVERIFY(!mainButton(2)->GetButton()->isEnabled());
    QVERIFY(!child<QPushButton>("btnDialout")->isEnabled());
    QVERIFY(!softKey(1)->m_pButton->isEnabled());
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 1);

    // And a book opens again from the start.
    m_server.clearRequests();
    dialog()->ShowUp(link("/book").constData(), "Book");
    QVERIFY(settled());
    QCOMPARE(rows(), QStringList({"Ann | 100", "Find | "}));
    // One request shows that the book was fetched anew and that its soft-key and menu targets were
    // not touched.
    QCOMPARE(m_server.requests(), QList<QByteArray>({"/book"}));
}

void tst_remotephonebook::firstPageFailureCloses_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not a URL") << QByteArray("directory please") << notice("Error", "Invalid URL!", -1);
    QTest::newRow("not found") << QByteArray("/missing") << notice("Error", "Loading failed!", -1);
    // "/empty" is well-formed but has no items, while "/broken" ends inside an open element. The
    // two have to lead to different boxes.
    QTest::newRow("empty page") << QByteArray("/empty") << notice("Note", "Empty file!", -1);
    QTest::newRow("broken XML") << QByteArray("/broken") << notice("Error", "Ill-formed XML file!", -1);
}

void tst_remotephonebook::firstPageFailureCloses()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, expected);
    hostControl::setPseudoTranslation(true);
    m_server.route("/empty", TestHttpServer::page("<IPPhoneDirectory></IPPhoneDirectory>"));
    m_server.route("/broken", TestHttpServer::page("<IPPhoneDirectory><MenuItem>"));
    QVERIFY(showActive(dialog()));
    dialog()->ShowUp(link(target).constData(), "Book");
    // Title and loading panel are checked before the event loop runs, so ShowUp itself has to set
    // them. That holds for the invalid URL too, whose error box is only checked after settled().
    QCOMPARE(title(), QStringLiteral("Book"));
    QVERIFY(child<QFrame>("frmLoading")->isVisible());
    QVERIFY(settled());
    QCOMPARE(boxes(), QStringList({expected}));
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!DataManager::GetCurPage());
}

void tst_remotephonebook::backlightRaisedOnEveryRequest_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("level");
    QTest::newRow("configured") << QStringLiteral("70") << 70;
    // An empty text stands for no setting at all, and the level then falls back to 100.
    QTest::newRow("not configured") << QString() << 100;
}

void tst_remotephonebook::backlightRaisedOnEveryRequest()
{
    QFETCH(QString, setting);
    QFETCH(int, level);
    if (!setting.isEmpty())
        hostControl::setSetting("/rundata/config/hardware.ini", "Brightness", "nHighLight", setting);
    // The targets of the two items are not served, so the Return below leads to a failed load.
    serve("/book", menuOf("Book", 2));
    QVERIFY(open("/book"));
    press(Qt::Key_Return);  // a failing entry raises it too
    QVERIFY(settled());
    // Two levels: one for the book itself and one for the entry that fails.
    QCOMPARE(hostControl::backlightLevels(), QList<int>({level, level}));
}

// --- Showing pages ------------------------------------------------------------------------

void tst_remotephonebook::rowsShowNamesNumbersAndHandles()
{
    serve("/book", Page("Book")
                       .menu("Sales", "/sales")
                       .entry("Ann Archer", {"100", "101"})
                       .fields({{"Name", "Bo Brook"}, {"Mobile", "555"}}));
    QVERIFY(open("/book"));
    QCOMPARE(rows(), QStringList({"Sales | ", "Ann Archer | 100", "Bo Brook | 555"}));
    QCOMPARE(shownList(), itemList());
    QCOMPARE(hotKeyList()->rowCount(), 0);

    // Each row carries its item of the page, as a pointer-wide integer.
    const RemotePage* page = DataManager::GetCurPage();
    // The page's items and the rows are walked side by side, which also checks that the rows keep
    // the order of the page.
    int row = 0;
    for (RemoteBaseItem* item : page->m_listRemoteItem) {
        const QVariant handle = itemList()->item(row, 0)->data(Qt::UserRole);
        // The type is compared as well as the value, because a narrower integer would cut off half
        // of a 64-bit pointer.
        QCOMPARE(handle.userType(), qMetaTypeId<quintptr>());
        QCOMPARE(handle.value<quintptr>(), reinterpret_cast<quintptr>(item));
        QCOMPARE(itemList()->rowHeight(row), 42);
        ++row;
    }

    // The marker follows the current row.
    auto marked = [this] {
        QList<int> rowsMarked;
        for (int r = 0; r < itemList()->rowCount(); ++r) {
            // Rows other than the current one may have no item in the mark column, hence the null
            // check before the icon.
            const QTableWidgetItem* mark = itemList()->item(r, 2);
            if (mark && !mark->icon().isNull())
                rowsMarked << r;
        }
        return rowsMarked;
    };
    // The first row is current and marked as soon as the page is open.
    QCOMPARE(marked(), QList<int>({0}));
    hostControl::clearTraces();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(marked(), QList<int>({2}));
    // One pair of scopes for each of the two presses. press() reaches both the window and the
    // focused widget, so acting on both would show up here as extra pairs.
    QCOMPARE(hostControl::traceScopes(), QStringList({"on_currentItemChanged", "checkSearchOrAdd",
                                                      "on_currentItemChanged", "checkSearchOrAdd"}));
    // A tap on the mark's own column of a row marks that row.
    const QRect nameCell = itemList()->visualItemRect(itemList()->item(1, 0));
    // The height comes from the name cell of row 1 and the x position from the mark column, 10
    // pixels in, so the tap lands on the mark's cell without needing an item there.
    QTest::mouseClick(itemList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(itemList()->columnViewportPosition(2) + 10, nameCell.center().y()));
    QCOMPARE(itemList()->currentRow(), 1);
    QCOMPARE(marked(), QList<int>({1}));
}

void tst_remotephonebook::numberColumn_data()
{
    using Fields = QList<QPair<QByteArray, QByteArray>>;
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("number");
    // The first office field decides; mobile and private numbers only show
    // when met before it and it is empty.
    QTest::newRow("mobile, office") << Fields{{"Name", "A"}, {"Mobile", "3"}, {"Office", "2"}} << "2";
    // The private number 4 is met first, then the empty office field ends the search, so 4 stays
    // and the mobile number 3 after it is not looked at.
    QTest::newRow("private, empty office, mobile")
        << Fields{{"Name", "A"}, {"Private", "4"}, {"Office", ""}, {"Mobile", "3"}} << "4";
    // Without an office field the mobile number replaces the private one met before it.
    QTest::newRow("private, mobile") << Fields{{"Name", "A"}, {"Private", "4"}, {"Mobile", "3"}} << "3";
    QTest::newRow("empty office, mobile after it") << Fields{{"Name", "A"}, {"Office", ""}, {"Mobile", "3"}} << "";
    // An empty mobile field does not block a later private number, unlike an empty office field.
    QTest::newRow("empty mobile, private") << Fields{{"Name", "A"}, {"Mobile", ""}, {"Private", "4"}} << "4";
    QTest::newRow("no number field") << Fields{{"Name", "A"}, {"Email", "a@b"}, {"Mobile", ""}} << "";
}

void tst_remotephonebook::numberColumn()
{
    using Fields = QList<QPair<QByteArray, QByteArray>>;
    // The alias keeps the comma of the QPair type out of the macro, which would take it for an
    // argument separator.
    QFETCH(Fields, fields);
    QFETCH(QString, number);
    // The second entry uses Telephone elements instead of fields; there the first number, 7, is
    // the one shown.
    serve("/book", Page().fields(fields).entry("T", {"7", "8"}));
    QVERIFY(open("/book"));
    QCOMPARE(rows(), QStringList({"A | " + number, "T | 7"}));
}

void tst_remotephonebook::rowsDrawnAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QString>("state");
    QTest::newRow("names that fit") << QByteArrayList{"Ann Archer", "Bo Brook", "Cy"} << "active";
    // Elided, on two lines, spaces only, letters of other scripts.
    QTest::newRow("names the style lays out otherwise")
        << QByteArrayList{"A name far too long for the column it is shown in", "Two&#10;lines", "   ",
                          "Zo\xc3\xab \xc5\x81\xc3\xb3" "d\xc5\xba \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"}
        << "active";
    QTest::newRow("list disabled") << QByteArrayList{"Ann Archer", "Bo Brook"} << "disabled";
    QTest::newRow("another window active") << QByteArrayList{"Ann Archer", "Bo Brook"} << "inactive";
}

// Grabs the list twice, once with the dialog's own delegate and once with a plain
// QStyledItemDelegate, and compares the pixels. The dialog may draw rows in its own way as long as
// the result is the same.
void tst_remotephonebook::rowsDrawnAsTheStyleDrawsThem()
{
    QFETCH(QByteArrayList, names);
    QFETCH(QString, state);
    Page page("Book");
    for (const QByteArray& name : names)
        page.entry(name, {"555 0100"});
    serve("/book", page.menu("Sales", "/sales"));
    QVERIFY(open("/book"));
    QTableWidget* list = itemList();
    // Text of its own colour in each state, selected or not.
    QPalette colours = list->palette();
    // Six colours for three colour groups with two roles each. Drawing with the wrong group or
    // role then changes the picture.
    const QColor shades[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    int shade = 0;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, shades[shade++]);
        colours.setColor(group, QPalette::HighlightedText, shades[shade++]);
    }
    list->setPalette(colours);
    list->setEnabled(state != QLatin1String("disabled"));
    // Declared outside the condition because it has to stay the active window during both grabs;
    // the list is only drawn as inactive while it does.
    QLineEdit other;
    if (state == QLatin1String("inactive"))
        QVERIFY(showActive(&other));
    const QImage drawn = list->viewport()->grab().toImage();

    QAbstractItemDelegate* own = list->itemDelegate();
    QStyledItemDelegate byStyle;
    list->setItemDelegate(&byStyle);
    const QImage expected = list->viewport()->grab().toImage();
    // The view does not own its delegate, so the dialog's own one goes back before byStyle leaves
    // scope. It also has to precede the comparison, which returns from the test on failure.
    list->setItemDelegate(own);
    QCOMPARE(drawn, expected);
}

void tst_remotephonebook::indicatorFormats_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shown");
    // The empty list has a form of its own, " 0/0". With items, both numbers are padded to two
    // characters, as in " 1/ 1".
    QTest::newRow("no items") << 0 << int(Qt::Key_Down) << 1 << " 0/0";
    QTest::newRow("one item") << 1 << int(Qt::Key_Down) << 0 << " 1/ 1";
    QTest::newRow("third of 12") << 12 << int(Qt::Key_Down) << 2 << " 3/12";
    // The first Up wraps from row 0 to the last row, number 150, and the other 30 lead from there
    // to 120. Three digits push the padding out.
    QTest::newRow("120th of 150") << 150 << int(Qt::Key_Up) << 31 << "120/150";
}

void tst_remotephonebook::indicatorFormats()
{
    QFETCH(int, items);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, shown);
    Page page = menuOf("Book", items);
    page.key('1', "One", "/one");  // a page without items needs something
    serve("/book", page);
    QVERIFY(open("/book"));
    pressTimes(key, presses);
    QCOMPARE(indicator(), shown);
}

void tst_remotephonebook::dialOutOfferedOnEntriesOnly_data()
{
    addPstnRows();
}

void tst_remotephonebook::dialOutOfferedOnEntriesOnly()
{
    QFETCH(bool, pstn);
    // Set without recreate(), so the dialog that init() built has to have picked up the PSTN line
    // by the time the book is open.
    hostControl::setPstnEnabled(pstn);
    serve("/book", Page().entry("Ann").menu("Sales", "/sales"));
    QVERIFY(open("/book"));
    auto offered = [this] {
        QStringList state;
        for (const char* button : {"btnDialout", "btnHotkeyDialout"})
            state << QStringLiteral("%1 %2").arg(QLatin1String(button)).arg(child<QPushButton>(button)->isEnabled());
        for (int i = 0; i < 3; ++i)
            state << QStringLiteral("key %1 '%2' %3").arg(i).arg(softKey(i)->m_strName).arg(softKey(i)->m_pButton->isEnabled());
        return state;
    };
    const QString key2On = pstn ? QStringLiteral("key 2 'PSTN Call' 1") : QStringLiteral("key 2 'IME_2aB' 1");
    // A call key that is off loses its name as well as its enabled state. The input-method key
    // does not depend on the row, so without a PSTN line it reads the same in both cases.
    const QString key2Off = pstn ? QStringLiteral("key 2 '' 0") : key2On;
    QCOMPARE(offered(), QStringList({"btnDialout 1", "btnHotkeyDialout 1", "key 0 'Video Call' 1", "key 1 'Voice Call' 1", key2On}));
    press(Qt::Key_Down);
    QCOMPARE(offered(), QStringList({"btnDialout 0", "btnHotkeyDialout 0", "key 0 '' 0", "key 1 '' 0", key2Off}));
}

void tst_remotephonebook::keyTable_data()
{
    QTest::addColumn<int>("key");
    // Consumed means that an application filter swallowed the key before it reached the dialog,
    // where the recorder sits.
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QByteArrayList>("requested");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Up") << int(Qt::Key_Up) << true << QByteArrayList() << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << true << QByteArrayList() << false;
    QTest::newRow("Return opens the row") << int(Qt::Key_Return) << true << QByteArrayList{"/item1"} << false;
    QTest::newRow("keypad Enter is no OK") << int(Qt::Key_Enter) << false << QByteArrayList() << false;
    // The hot key acts and is still passed on. "/five" is not served, so the entry fails and the
    // book stays open on its page.
    QTest::newRow("hot key passes on") << int(Qt::Key_5) << false << QByteArrayList{"/five"} << false;
    QTest::newRow("other key") << int(Qt::Key_A) << false << QByteArrayList() << false;
    QTest::newRow("F6 closes") << int(Qt::Key_F6) << false << QByteArrayList() << true;
}

void tst_remotephonebook::keyTable()
{
    QFETCH(int, key);
    QFETCH(bool, consumed);
    QFETCH(QByteArrayList, requested);
    QFETCH(bool, closed);
    serve("/book", menuOf("Book", 3).key('5', "Five", "/five"));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    KeyRecorder recorder;
    // Installed after opening, so it records just the key under test. Qt drops the filter when the
    // recorder is destroyed at the end of the test, ahead of cleanup().
    dialog()->installEventFilter(&recorder);
    press(key);
    QVERIFY(settled());
    QCOMPARE(recorder.keys.contains(key), !consumed);
    QCOMPARE(m_server.requests(), requested);
    QCOMPARE(dialog()->isVisible(), !closed);
    // Closing also gives up the page, so both have to change together.
    QCOMPARE(DataManager::GetCurPage() == nullptr, closed);
}

void tst_remotephonebook::selectionWraps()
{
    serve("/book", menuOf("Book", 3));
    serve("/item1", menuOf("One", 1));
    QVERIFY(open("/book"));
    // Up from row 0 goes to row 2, the last of three, and Down from there returns to 0.
    press(Qt::Key_Up);
    QCOMPARE(currentRow(), 2);
    press(Qt::Key_Down);
    QCOMPARE(currentRow(), 0);
    press(Qt::Key_Down);
    QCOMPARE(currentRow(), 1);

    // A list of one row does not move.
    press(Qt::Key_Up);
    // The Up before has moved from row 1 to row 0, so this opens "/item1" with its single item.
    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(title(), QStringLiteral("One"));
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    QCOMPARE(currentRow(), 0);
    QCOMPARE(indicator(), QStringLiteral(" 1/ 1"));
}

void tst_remotephonebook::activatingMenuItems_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("entered");
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("tap on the current row") << "tap current" << true;
    // A tap on a row that is not current selects it; opening it takes a second tap.
    QTest::newRow("tap on another row") << "tap other" << false;
    QTest::newRow("right button on the current row") << "right" << false;
}

void tst_remotephonebook::activatingMenuItems()
{
    QFETCH(QString, how);
    QFETCH(bool, entered);
    serve("/book", menuOf("Book", 3));
    serve("/item2", Page("Two").entry("Ann"));
    QVERIFY(open("/book"));
    // Makes row 1 current, which is "Item 2" with target "/item2". The taps below are judged
    // against that row.
    press(Qt::Key_Down);
    m_server.clearRequests();
    if (how == QLatin1String("Return"))
        press(Qt::Key_Return);
    else if (how == QLatin1String("tap current"))
        tapRow(itemList(), 1);
    else if (how == QLatin1String("tap other"))
        tapRow(itemList(), 2);
    else
        tapRow(itemList(), 1, Qt::RightButton);
    // Called for the cases that enter nothing too, so that an unwanted request would have had time
    // to reach the server.
    QVERIFY(settled());

    if (entered) {
        QCOMPARE(m_server.requests(), QList<QByteArray>({"/item2"}));
        QCOMPARE(title(), QStringLiteral("Two"));
        QCOMPARE(rows(), QStringList({"Ann | 100"}));
        QCOMPARE(indicator(), QStringLiteral(" 1/ 1"));
    } else {
        QVERIFY(m_server.requests().isEmpty());
        QCOMPARE(title(), QStringLiteral("Book"));
        QCOMPARE(currentRow(), how == QLatin1String("tap other") ? 2 : 1);
    }
}

void tst_remotephonebook::titleFromPageOrEntry_data()
{
    QTest::addColumn<QByteArray>("pageTitle");
    QTest::addColumn<QString>("shown");
    QTest::newRow("page with a title") << QByteArray("Sales Team") << "Sales Team";
    // A page without a title takes the name of the menu item that led to it. A hot key behaves
    // differently: there the title of the previous page stays, as hotKeysEnterTheirPages checks.
    QTest::newRow("page without a title") << QByteArray() << "Item 1";
}

void tst_remotephonebook::titleFromPageOrEntry()
{
    QFETCH(QByteArray, pageTitle);
    QFETCH(QString, shown);
    serve("/book", menuOf("Book", 1));
    serve("/item1", Page(pageTitle).entry("Ann"));
    QVERIFY(open("/book"));
    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(title(), shown);
}

void tst_remotephonebook::failedLaterEntryKeepsThePage_data()
{
    // Also the number of times Down is pressed, since the book opens on row 0.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");  // pressed on the row; Qt::Key_Return activates it
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("expected");
    QTest::newRow("menu item not found") << 1 << int(Qt::Key_Return) << QString()
                                         << notice("Error", "Loading failed!", -1);
    QTest::newRow("menu item with an invalid URL") << 2 << int(Qt::Key_Return) << QString()
                                                   << notice("Error", "Invalid URL!", -1);
    QTest::newRow("hot key to an empty page") << 1 << int(Qt::Key_7) << QString() << notice("Note", "Empty file!", -1);
    // Row 3 is the "Find" prompt; the typed text takes the place of #SEARCH, which gives
    // "/find?name=zz".
    QTest::newRow("search without result") << 3 << int(Qt::Key_Return) << QStringLiteral("zz")
                                           << notice("Note", "\"zz\" doesn't exist!", -1);
}

void tst_remotephonebook::failedLaterEntryKeepsThePage()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, search);
    QFETCH(QString, expected);
    hostControl::setPseudoTranslation(true);
    serve("/book", Page("Book")
                       .entry("Ann")
                       .menu("Broken", "/missing")
                       .menu("Invalid", "nowhere at all")
                       .menu("Find", "/find?name=#SEARCH")
                       .key('7', "Seven", "/empty"));
    // An element that is no item does not count as content, so this page is reported as empty like
    // one without children.
    m_server.route("/empty", TestHttpServer::page("<IPPhoneDirectory><Other/></IPPhoneDirectory>"));
    m_server.route("/find?name=zz", TestHttpServer::page("<IPPhoneDirectory></IPPhoneDirectory>"));
    QVERIFY(open("/book"));
    // The row has to be reached before typing, because a change of row clears the search field.
    pressTimes(Qt::Key_Down, row);
    if (!search.isEmpty())
        typeSearch(search);
    // Taken after typing and before the key, so the comparison covers just what the failed entry
    // may have changed.
    const QStringList before = rows();
    const QString indicatorBefore = indicator();
    hostControl::clearMessageBoxes();

    press(key);
    QVERIFY(settled());
    QCOMPARE(boxes(), QStringList({expected}));
    QVERIFY(dialog()->isVisible());
    QCOMPARE(title(), QStringLiteral("Book"));
    QCOMPARE(rows(), before);
    QCOMPARE(currentRow(), row);
    QCOMPARE(indicator(), indicatorBefore);
}

// --- Hot keys and going back ------------------------------------------------------------

void tst_remotephonebook::hotKeysEnterTheirPages_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("backToHotKeys");
    QTest::newRow("key 5 on the item list") << "key on items" << true << false;
    // The same key from the other list: the target is the same, but going back has to return to
    // the list the entry was made from.
    QTest::newRow("key 5 on the hot-key list") << "key on hot keys" << true << true;
    QTest::newRow("hot-key row activated") << "row" << true << true;
    QTest::newRow("key 3 has no soft key") << "key 3" << false << false;
}

void tst_remotephonebook::hotKeysEnterTheirPages()
{
    QFETCH(QString, how);
    QFETCH(bool, entered);
    QFETCH(bool, backToHotKeys);
    serve("/book", menuOf("First", 8).key('1', "One", "/one").key('5', "Five", "/five"));
    serve("/five", Page().entry("Fay"));
    QVERIFY(open("/book"));
    // Row 5, shown as " 6/ 8", is the row that must still be current after going back to the item
    // list or after a key without a soft key.
    pressTimes(Qt::Key_Down, 5);
    if (how != QLatin1String("key on items") && how != QLatin1String("key 3")) {
        click(mainButton(2));
        QCOMPARE(rows(), QStringList({"Press 1 | One", "Press 5 | Five"}));
    }
    m_server.clearRequests();
    if (how == QLatin1String("row")) {
        // The hot-key list opens on "Press 1", so one Down makes "Press 5" current.
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    } else {
        press(how == QLatin1String("key 3") ? Qt::Key_3 : Qt::Key_5);
    }
    QVERIFY(settled());
    if (!entered) {
        QVERIFY(m_server.requests().isEmpty());
        QCOMPARE(currentRow(), 5);
        return;
    }
    QCOMPARE(m_server.requests(), QList<QByteArray>({"/five"}));
    // The page has no title of its own: it keeps the one it was entered from.
    QCOMPARE(title(), QStringLiteral("First"));
    QCOMPARE(rows(), QStringList({"Fay | 100"}));
    QCOMPARE(shownList(), itemList());

    pressSoftKey(dialog(), 3);
    QCOMPARE(title(), QStringLiteral("First"));
    // Still the single request for "/five": the earlier page was kept, not loaded again.
    QCOMPARE(m_server.requests().size(), 1);  // not fetched again
    if (backToHotKeys) {
        QCOMPARE(shownList(), hotKeyList());
        QCOMPARE(rows(), QStringList({"Press 1 | One", "Press 5 | Five"}));
        // The hot-key list starts from its first row on return, even in the case where its second
        // row was activated. The item list below gets its row back.
        QCOMPARE(currentRow(), 0);
    } else {
        QCOMPARE(shownList(), itemList());
        QCOMPARE(currentRow(), 5);
        QCOMPARE(indicator(), QStringLiteral(" 6/ 8"));
    }
}

void tst_remotephonebook::hotKeyListInKeyOrder()
{
    // The soft keys are served in the order 5, #, 1 and expected as #, 1, 5, the order of their
    // character codes, in which "#" comes before the digits.
    serve("/book", Page("Book").entry("Ann").entry("Bo").key('5', "Five", "/five").key('#', "Hash", "/hash").key('1', "One", "/one"));
    serve("/plain", Page("Plain").entry("Cy"));
    QVERIFY(open("/book"));
    QVERIFY(mainButton(2)->GetButton()->isEnabled());
    press(Qt::Key_Down);

    hostControl::clearTraces();
    click(mainButton(2));
    QVERIFY(hostControl::traceScopes().contains(QStringLiteral("NewHotKeyItem")));
    QCOMPARE(rightPage(), 2);
    QCOMPARE(shownList(), hotKeyList());
    // The two lists are filled in turn: while one is on show the other holds no rows.
    QCOMPARE(itemList()->rowCount(), 0);
    QCOMPARE(rows(), QStringList({"Press # | Hash", "Press 1 | One", "Press 5 | Five"}));
    QCOMPARE(indicator(), QStringLiteral(" 1/ 3"));
    QVERIFY(!child<QPushButton>("btnHotkeyDialout")->isEnabled());

    // Back on the hot-key page brings the item list back from its first row.
    child<QPushButton>("btnHotkeyBack")->click();
    QCOMPARE(rightPage(), 0);
    QCOMPARE(shownList(), itemList());
    QCOMPARE(rows(), QStringList({"Ann | 100", "Bo | 100"}));
    // "Bo" in row 1 was current before the switch; the row is not kept on this way back.
    QCOMPARE(currentRow(), 0);
    QCOMPARE(hotKeyList()->rowCount(), 0);

    // A page without soft keys offers no hot keys.
    dialog()->ShowUp(link("/plain").constData(), "Plain");
    // This opens a second book on a dialog that was not closed in between, so the button has to be
    // switched off again as well as on.
    QVERIFY(settled());
    QVERIFY(!mainButton(2)->GetButton()->isEnabled());
}

void tst_remotephonebook::searchSoftKeyOpensItsPrompt_data()
{
    QTest::addColumn<bool>("promptBefore");  // a search menu item was current before the key
    QTest::newRow("first prompt") << false;
    // The search field, hidden again, must not keep the key that opens the
    // next prompt.
    QTest::newRow("after a prompt") << true;
}

void tst_remotephonebook::searchSoftKeyOpensItsPrompt()
{
    QFETCH(bool, promptBefore);
    serve("/book", Page("Book").entry("Ann").menu("Sales", "/sales").menu("Look up", "/find?q=#SEARCH")
                       .key('1', "One", "/one").key('9', "Find", "/find?q=#SEARCH"));
    serve("/find?q=smith", Page().entry("Sam Smith"));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    if (promptBefore) {
        pressTimes(Qt::Key_Down, 2);
        QCOMPARE(QApplication::focusWidget(), searchField());
        // Up leads to the plain item "Sales", which hides the field that has the focus. The 9
        // below still has to work as a hot key.
        press(Qt::Key_Up);
        QVERIFY(!searchField()->isVisible());
    }

    press(Qt::Key_9);
    QCOMPARE(shownList(), hotKeyList());
    QCOMPARE(rows(), QStringList({"Press 1 | One", "Press 9 | Find"}));
    // The row of the key that was pressed is current, not the first one as with the "Hot Key"
    // button. The right side also stays on the main page, unlike with that button.
    QCOMPARE(currentRow(), 1);
    QCOMPARE(rightPage(), 0);
    QVERIFY(child<QFrame>("frmSearch")->isVisible());
    QCOMPARE(QApplication::focusWidget(), searchField());
    QVERIFY(searchField()->text().isEmpty());

    // Digits now type; they are no hot keys.
    QTest::keyClick(searchField(), Qt::Key_1);
    // The two digits include 1, which is a soft key of this page. No request may go to "/one"
    // while the field is open.
    QTest::keyClick(searchField(), Qt::Key_2);
    QVERIFY(settled());
    QCOMPARE(searchField()->text(), QStringLiteral("12"));
    QVERIFY(m_server.requests().isEmpty());
    // One click removes one character, so "12" takes two.
    child<QPushButton>("btnSearchDel")->click();
    child<QPushButton>("btnSearchDel")->click();
    QVERIFY(searchField()->text().isEmpty());

    typeSearch(QStringLiteral("smith"));
    QCOMPARE(mainButton(0)->GetTitle(), QStringLiteral("Search"));
    click(mainButton(0));
    QVERIFY(settled());
    QCOMPARE(m_server.requests(), QList<QByteArray>({"/find?q=smith"}));
    QCOMPARE(title(), QStringLiteral("Search \"smith\""));
    QCOMPARE(rows(), QStringList({"Sam Smith | 100"}));

    // Entered from the hot-key list: going back shows it again.
    pressSoftKey(dialog(), 3);
    QCOMPARE(shownList(), hotKeyList());
    QCOMPARE(title(), QStringLiteral("Book"));
}

void tst_remotephonebook::softKeysByPositionFollowTheKeypadOnes()
{
    // Served in mixed order, with positions 4, 1, 3 and 2 around the keypad key. "SoftKey:Dial" is
    // a built-in action and is left out of the list.
    serve("/book", Page("Book").entry("Ann").entry("Bo").placed("NextPage", "/next", "4").placed("Dial", "SoftKey:Dial", "1")
                       .placed("Find", "/find?q=#SEARCH", "3").key('1', "One", "/one").placed("PrevPage", "/prev", "2"));
    serve("/next", Page("Next").entry("Cy"));
    serve("/find?q=smith", Page().entry("Sam Smith"));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    // A position is no key.
    press(Qt::Key_4);
    QVERIFY(settled());
    QVERIFY(m_server.requests().isEmpty());

    click(mainButton(2));
    // The keypad key comes first although it is served after three of the others; the rest follow
    // by position, 2, 3 and 4.
    QCOMPARE(rows(), QStringList({"Press 1 | One", " | PrevPage", " | Find", " | NextPage"}));
    QCOMPARE(indicator(), QStringLiteral(" 1/ 4"));
    // Three steps from row 0 reach row 3, "NextPage".
    pressTimes(Qt::Key_Down, 3);
    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(m_server.requests(), QList<QByteArray>({"/next"}));
    QCOMPARE(title(), QStringLiteral("Next"));
    QCOMPARE(rows(), QStringList({"Cy | 100"}));

    // Entered from the hot-key list: Back shows it again; its search row
    // opens the search like any search prompt, and activating it searches.
    pressSoftKey(dialog(), 3);
    QCOMPARE(shownList(), hotKeyList());
    QCOMPARE(title(), QStringLiteral("Book"));
    // The list starts at row 0 again after going back, so two steps reach "Find" in row 2.
    pressTimes(Qt::Key_Down, 2);
    QVERIFY(child<QFrame>("frmSearch")->isVisible());
    QCOMPARE(QApplication::focusWidget(), searchField());
    typeSearch(QStringLiteral("smith"));
    press(Qt::Key_Return);
    QVERIFY(settled());
    // The log was not cleared in between, so it also shows that going back did not fetch a page
    // again.
    QCOMPARE(m_server.requests(), QList<QByteArray>({"/next", "/find?q=smith"}));
    QCOMPARE(title(), QStringLiteral("Search \"smith\""));
    QCOMPARE(rows(), QStringList({"Sam Smith | 100"}));
}

void tst_remotephonebook::hotKeyButtonOffersEitherList_data()
{
    // Holds the finished bytes, a type QTest can store in a column as it is.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("hotKeys");  // empty: "Hot Key" disabled
    QTest::newRow("keypad soft key") << Page().entry("Ann").key('1', "One", "/one").bytes() << QStringList{"Press 1 | One"};
    QTest::newRow("soft key by position") << Page().entry("Ann").placed("Next", "/next", "1").bytes() << QStringList{" | Next"};
    // Built-in actions have no page to enter, so they leave the button disabled as if there were
    // no soft keys.
    QTest::newRow("built-in actions only")
        << Page().entry("Ann").placed("Exit", "SoftKey:Exit", "1").placed("Dial", "SoftKey:Dial", "2").bytes() << QStringList();
    QTest::newRow("no soft keys") << Page().entry("Ann").bytes() << QStringList();
}

void tst_remotephonebook::hotKeyButtonOffersEitherList()
{
    QFETCH(QByteArray, page);
    QFETCH(QStringList, hotKeys);
    m_server.route("/book", TestHttpServer::page(page));
    QVERIFY(open("/book"));
    QCOMPARE(mainButton(2)->GetButton()->isEnabled(), !hotKeys.isEmpty());
    if (hotKeys.isEmpty())
        return;
    click(mainButton(2));
    QCOMPARE(rows(), hotKeys);
}

void tst_remotephonebook::backWalksThePagesThenCloses()
{
    serve("/book", menuOf("First", 2));
    serve("/item1", menuOf("Second", 3));
    serve("/item3", Page("Third").entry("Ann"));
    QVERIFY(open("/book"));
    press(Qt::Key_Return);
    QVERIFY(settled());
    // Row 2 of "Second" is "Item 3", which leads to "/item3". This is also the row that has to be
    // current again after going back.
    pressTimes(Qt::Key_Down, 2);
    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(title(), QStringLiteral("Third"));
    // From here on no request may arrive: the pages gone back to are those already loaded.
    m_server.clearRequests();

    hostControl::clearTraces();
    QVERIFY(pressSoftKey(dialog(), 3));
    QVERIFY(hostControl::traceScopes().contains(QStringLiteral("NewRemoteBaseItem")));
    QCOMPARE(title(), QStringLiteral("Second"));
    QCOMPARE(currentRow(), 2);
    QCOMPARE(indicator(), QStringLiteral(" 3/ 3"));
    QVERIFY(pressSoftKey(dialog(), 3));
    QCOMPARE(title(), QStringLiteral("First"));
    QCOMPARE(currentRow(), 0);
    QVERIFY(m_server.requests().isEmpty());

    // The third "Back" is pressed on the first page, where there is nothing to go back to, and
    // closes the book.
    QVERIFY(pressSoftKey(dialog(), 3));
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!DataManager::GetCurPage());
    QCOMPARE(itemList()->rowCount(), 0);
    QVERIFY(hostControl::assertions().isEmpty());
}

void tst_remotephonebook::leavingCancelsThePendingEntry_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::newRow("F6") << "F6";
    QTest::newRow("exit button") << "exit";
    QTest::newRow("Back on the first page") << "Back";
    // Closed by the window system, the book keeps its pages until the host
    // cleans it up to open it again.
    QTest::newRow("Esc") << "Esc";
}

void tst_remotephonebook::leavingCancelsThePendingEntry()
{
    QFETCH(QString, leaving);
    serve("/book", menuOf("First", 2));
    serve("/item1", menuOf("Second", 3));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    // The entry is asked for and the book left before the event loop runs
    // it: the keys go straight to the dialog, with no event loop between.
    QTest::keyClick(dialog(), Qt::Key_Return);
    QVERIFY(child<QFrame>("frmLoading")->isVisible());
    if (leaving == QLatin1String("F6"))
        QTest::keyClick(dialog(), Qt::Key_F6);
    else if (leaving == QLatin1String("exit"))
        child<QPushButton>("btnExit")->click();
    else if (leaving == QLatin1String("Back"))
        QVERIFY(pressSoftKey(dialog(), 3));
    else
        QTest::keyClick(dialog(), Qt::Key_Escape);
    QVERIFY(!dialog()->isVisible());
    // isHidden() rather than !isVisible(): inside a closed dialog a panel is invisible in either
    // case, while this tells that the panel itself was hidden.
    QVERIFY(child<QFrame>("frmLoading")->isHidden());
    // Runs the event loop long enough for an entry that was not cancelled to reach the server.
    QTest::qWait(50);
    QVERIFY(m_server.requests().isEmpty());

    // Opened again, the book starts on its first page: Back closes it.
    if (leaving == QLatin1String("Esc"))
        dialog()->DoCleanUp();
    QVERIFY(open("/book"));
    QCOMPARE(title(), QStringLiteral("First"));
    QVERIFY(pressSoftKey(dialog(), 3));
    QVERIFY(!dialog()->isVisible());
    // The log was cleared after the first opening, so "/book" comes from the second one and the
    // pending "/item1" was not sent at either time.
    QVERIFY(m_server.requests() == QList<QByteArray>({"/book"}));
}

void tst_remotephonebook::inputIgnoredWhileAnotherWindowIsActive()
{
    serve("/book", menuOf("Book", 3).key('5', "Five", "/five"));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    // Stays the active window to the end of the test; the keys and the tap below are sent to the
    // dialog all the same.
    QLineEdit other;
    QVERIFY(showActive(&other));

    for (int key : {int(Qt::Key_Down), int(Qt::Key_5), int(Qt::Key_Return), int(Qt::Key_F6)})
        press(key);
    // Row 0 is the current row, so with the dialog active this tap would open it.
    tapRow(itemList(), 0);
    // 5 is a soft key of the book and Up moves its rows. Pressed in another window, they must go
    // to that window and leave the book alone.
    QTest::keyClick(&other, Qt::Key_5);
    QTest::keyClick(&other, Qt::Key_Up);
    QVERIFY(settled());
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(dialog()->isVisible());
    QCOMPARE(itemList()->currentRow(), 0);
    QCOMPARE(other.text(), QStringLiteral("5"));
}

// --- Search and the local book ----------------------------------------------------------------

void tst_remotephonebook::searchModeFollowsTheRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("search");
    QTest::addColumn<QString>("buttonTitle");  // empty: the SearchAdd buttons are hidden
    QTest::newRow("search prompt") << 0 << true << "Search";
    QTest::newRow("directory entry") << 1 << false << "Add";
    QTest::newRow("plain menu item") << 2 << false << QString();
    // A target with "name=" counts as a search prompt even without #SEARCH. It shows the field but
    // cannot send anything; see nameOnlySearchEntersNothing.
    QTest::newRow("search by name= only") << 3 << true << "Search";
}

void tst_remotephonebook::searchModeFollowsTheRow()
{
    QFETCH(int, row);
    QFETCH(bool, search);
    QFETCH(QString, buttonTitle);
    serve("/book", Page("Book").menu("Find", "/find?q=#SEARCH").entry("Ann").menu("Sales", "/sales").menu("Lookup", "/lookup?name="));
    QVERIFY(open("/book"));
    // Text typed on the first prompt goes whenever the row changes, here
    // once round the list for the first row itself.
    typeSearch(QStringLiteral("abc"));
    // With four rows, four steps come back to row 0, so the first row is tested after a change of
    // row like the others.
    pressTimes(Qt::Key_Down, row == 0 ? 4 : row);
    QCOMPARE(currentRow(), row);

    QVERIFY(searchField()->text().isEmpty());
    // The list gives up 53 pixels, from 389 to 336, to make room for the search field below it.
    QCOMPARE(child<QStackedWidget>("stkWgtGroup")->height(), search ? 336 : 389);
    for (const char* widget : {"frmSearch", "labSearchPic", "btnSearchDel"})
        QCOMPARE(child<QWidget>(widget)->isVisible(), search);
    // Without a PSTN line key 2 switches the search field's input method.
    QCOMPARE(softKey(2)->m_pButton->isVisible(), search);
    if (search)
        QCOMPARE(QApplication::focusWidget(), searchField());
    qButtonBar* accountBar = findButtonBar(dialog(), QStringLiteral("frmAccountOption"));
    QCOMPARE(mainButton(0)->GetButton()->isVisible(), !buttonTitle.isEmpty());
    // The account page is not on show, so isVisible() would be false in either case. isVisibleTo()
    // tells whether the button would show once its bar does.
    QCOMPARE(accountOption(0)->GetButton()->isVisibleTo(accountBar), !buttonTitle.isEmpty());
    if (!buttonTitle.isEmpty()) {
        QCOMPARE(mainButton(0)->GetTitle(), buttonTitle);
        QCOMPARE(accountOption(0)->GetTitle(), buttonTitle);
    }
}

void tst_remotephonebook::searchSendsTheTypedText_data()
{
    QTest::addColumn<QString>("typed");
    // "&in=all" stands behind the placeholder in the page's target, so these rows also show that
    // the text is put in the middle and the rest is kept.
    QTest::addColumn<QByteArray>("target");  // empty: nothing is sent
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("plain") << "smith" << QByteArray("/find?q=smith&in=all") << "Search \"smith\"";
    QTest::newRow("trimmed") << "  smith " << QByteArray("/find?q=smith&in=all") << "Search \"smith\"";
    QTest::newRow("empty") << "" << QByteArray() << QString();
    QTest::newRow("blank") << "   " << QByteArray() << QString();
    // Typed text stays one value: it adds no parameter and cuts nothing off.
    QTest::newRow("delimiters") << "a&in=b#c" << QByteArray("/find?q=a%26in%3Db%23c&in=all") << "Search \"a&in=b#c\"";
    QTest::newRow("inner space") << "ann lee" << QByteArray("/find?q=ann%20lee&in=all") << "Search \"ann lee\"";
    // "%" becomes %25 and "+" becomes %2B. Sent as they are, they could be read as the start of an
    // escape and as a space.
    QTest::newRow("percent and plus") << "50%+" << QByteArray("/find?q=50%25%2B&in=all") << "Search \"50%+\"";
    QTest::newRow("non-ASCII") << QStringLiteral("J\u00fcrgen") << QByteArray("/find?q=J%C3%BCrgen&in=all")
                               << QStringLiteral("Search \"J\u00fcrgen\"");
    // Letters, "-", ".", "_" and "~" are unreserved in URLs and go out unencoded.
    QTest::newRow("unreserved kept") << "a-b.c_d~e" << QByteArray("/find?q=a-b.c_d~e&in=all") << "Search \"a-b.c_d~e\"";
}

void tst_remotephonebook::searchSendsTheTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, target);
    QFETCH(QString, shownTitle);
    serve("/book", Page("Book").menu("Find", "/find?q=#SEARCH&in=all"));
    // The page is only served under the exact encoded target. A different encoding would end in an
    // error box and fail the checks below.
    if (!target.isEmpty())
        serve(target, Page().entry("Hit"));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    typeSearch(typed);
    press(Qt::Key_Return);
    QVERIFY(settled());
    if (target.isEmpty()) {
        QVERIFY(m_server.requests().isEmpty());
        QCOMPARE(title(), QStringLiteral("Book"));
        return;
    }
    QCOMPARE(m_server.requests(), QList<QByteArray>({target}));
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(title(), shownTitle);
    QCOMPARE(rows(), QStringList({"Hit | 100"}));
}

void tst_remotephonebook::nameOnlySearchEntersNothing()
{
    // The target has no #SEARCH, so there is no place for the typed text.
    serve("/book", Page("Book").menu("Lookup", "/lookup?name=").key('1', "One", "/one"));
    serve("/one", Page("One").entry("Ann"));
    QVERIFY(open("/book"));
    m_server.clearRequests();
    QVERIFY(child<QFrame>("frmSearch")->isVisible());
    typeSearch(QStringLiteral("ann"));
    click(mainButton(0));
    QVERIFY(settled());
    QVERIFY(m_server.requests().isEmpty());
    QCOMPARE(title(), QStringLiteral("Book"));

    // That prompt can search nothing: the keys are hot keys again.
    press(Qt::Key_1);
    QVERIFY(settled());
    QCOMPARE(m_server.requests(), QList<QByteArray>({"/one"}));
}

void tst_remotephonebook::imeButtonCyclesMethods()
{
    serve("/book", Page("Book").menu("Find", "/find?q=#SEARCH"));
    QVERIFY(open("/book"));
    QPushButton* ime = child<QPushButton>("btnIme");
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        ime->click();
        seen << ime->text();
        // The button in the field and soft key 2 show the same method. A click must also leave the
        // focus in the search field, or the next character would go elsewhere.
        QCOMPARE(softKey(2)->GetTitle(), ime->text());
        QCOMPARE(QApplication::focusWidget(), searchField());
    }
    // Four clicks from the initial "2aB" go once round the methods and end there again, so one
    // more step gives "ABC".
    QCOMPARE(seen, QStringList({"ABC", "abc", "123", "2aB"}));
    // Soft key 2 does the same.
    QVERIFY(pressSoftKey(dialog(), 2));
    QCOMPARE(ime->text(), QStringLiteral("ABC"));
}

void tst_remotephonebook::addChecksLimitAndDuplicates_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("expected");  // empty: the editor opens
    // 299 and 300 are the two sides of the limit: the contact that would be the 300th can still be
    // added.
    QTest::newRow("299 stored") << 299 << QString() << QString();
    QTest::newRow("300 stored") << 300 << QString() << notice("Error", "The number of contact should\n <= 300!", 0);
    QTest::newRow("name stored") << 1 << "Ann Archer" << notice("Note", "The contact has already existed!", -1);
    // The comparison of names is case-sensitive, so "ann archer" does not stand in the way of "Ann
    // Archer".
    QTest::newRow("name stored in other case") << 1 << "ann archer" << QString();
}

void tst_remotephonebook::addChecksLimitAndDuplicates()
{
    QFETCH(int, stored);
    QFETCH(QString, storedName);
    QFETCH(QString, expected);
    hostControl::setPseudoTranslation(true);
    recreate();
    // Without a stored name the contacts are called "Contact 0", "Contact 1" and so on, so the
    // limit is tested without a duplicate in play.
    for (int i = 0; i < stored; ++i)
        addStoreContact(storeGroup(0), storedName.isEmpty() ? QStringLiteral("Contact %1").arg(i) : storedName, QStringLiteral("1"));
    serve("/book", Page("Book").fields({{"Name", "Ann Archer"}, {"Office", "100"}, {"Mobile", "101"}, {"Email", "ann@example.org"}}));
    QVERIFY(open("/book"));
    QCOMPARE(mainButton(0)->GetTitle(), hostControl::pseudo(QStringLiteral("Add")));
    click(mainButton(0));

    if (!expected.isEmpty()) {
        QCOMPARE(boxes(), QStringList({expected}));
        QVERIFY(!editor());
        return;
    }
    QVERIFY(boxes().isEmpty());
    dlgContactEditor* opened = editor();
    QVERIFY(opened);
    auto* name = opened->findChild<QLineEdit*>(QStringLiteral("editName"));
    // "Add" opens the editor with the name editable. An entry opened from its row comes up with
    // the name disabled, as openedEntryOutlivesItsPage checks.
    QVERIFY(name->isEnabled());
    QCOMPARE(name->text(), QStringLiteral("Ann Archer"));
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editOfficeNumber"))->text(), QStringLiteral("100"));
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editMobileNumber"))->text(), QStringLiteral("101"));
    QCOMPARE(opened->findChild<QComboBox*>(QStringLiteral("cmbGroup"))->currentIndex(), 1);
}

void tst_remotephonebook::editorSavesReachThePhoneBook_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QList<int>>("editorKeys");  // soft keys pressed in the editor
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("announced");  // the phone book heard of it
    QTest::newRow("Add, Save") << "add" << QList<int>{0} << true << true;
    QTest::newRow("Add, Back") << "add" << QList<int>{3} << false << false;
    // The editor announces its saves itself: closing the book that opened it
    // loses none.
    QTest::newRow("Add, book closed, Save") << "add and close" << QList<int>{0} << true << true;
    // An opened entry starts as read-only, so the first key 0 is "Edit" and the second, on the
    // same key, is "Save". After "Add" a single key 0 saves.
    QTest::newRow("entry opened, Edit, Save") << "open" << QList<int>{0, 0} << true << true;
    QTest::newRow("entry opened, Back") << "open" << QList<int>{3} << false << false;
    // The entry has two numbers, so the dial button opens the editor for a choice instead of
    // calling.
    QTest::newRow("dialled, Edit, Save") << "dial" << QList<int>{0, 0} << true << true;
}

void tst_remotephonebook::editorSavesReachThePhoneBook()
{
    QFETCH(QString, opening);
    QFETCH(QList<int>, editorKeys);
    QFETCH(bool, stored);
    QFETCH(bool, announced);
    dlgPhoneBook phoneBook;
    // Null asks for the list of all contacts rather than that of one group. The phone book exists
    // before the save, so its row count tells whether the announcement reached it.
    QTableWidget* allContacts = phoneBook.findGroupViewByGroupData(nullptr);
    QVERIFY(allContacts);
    QCOMPARE(allContacts->rowCount(), 0);
    serve("/book", Page("Book").entry("Ann Archer", {"100", "200"}));
    QVERIFY(open("/book"));
    // Cleared after opening the book so that the broadcasts counted below belong to the save.
    hostControl::clearBroadcasts();

    if (opening == QLatin1String("open"))
        press(Qt::Key_Return);
    else if (opening == QLatin1String("dial"))
        child<QPushButton>("btnDialout")->click();
    else
        click(mainButton(0));
    dlgContactEditor* opened = editor();
    QVERIFY(opened);
    if (opening == QLatin1String("add and close"))
        child<QPushButton>("btnExit")->click();
    for (int key : editorKeys)
        QVERIFY(pressSoftKey(opened, key));
    QVERIFY(!editor());

    QCOMPARE(storeContactNames(), stored ? QStringList({"Ann Archer"}) : QStringList());
    QCOMPARE(finishedStoreSaves(), stored ? 1 : 0);
    QCOMPARE(allContacts->rowCount(), announced ? 1 : 0);
    QCOMPARE(hostControl::callHistoryUpdates().size(), announced ? 1 : 0);
    // The announcement has to carry the contact in the store itself, not a copy; back() is valid
    // here because a contact was just stored.
    if (announced)
        QCOMPARE(hostControl::callHistoryUpdates().first().first, &getContactManager()->m_listContact.back());
    // The remote book stays as it was (unless closed).
    if (opening != QLatin1String("add and close"))
        QCOMPARE(rows(), QStringList({"Ann Archer | 100"}));
}

void tst_remotephonebook::openedEntryOutlivesItsPage()
{
    serve("/book", menuOf("Book", 1));
    serve("/item1", Page("Staff").entry("Ann Archer", {"100", "200"}));
    QVERIFY(open("/book"));
    press(Qt::Key_Return);
    QVERIFY(settled());
    // The second Return is pressed on an entry, not on a menu item, and opens the editor instead
    // of a page.
    press(Qt::Key_Return);
    dlgContactEditor* opened = editor();
    QVERIFY(opened);
    auto* name = opened->findChild<QLineEdit*>(QStringLiteral("editName"));
    QVERIFY(!name->isEnabled());
    QCOMPARE(name->text(), QStringLiteral("Ann Archer"));
    QVERIFY(opened->findChild<QPushButton*>(QStringLiteral("btnDialMobile"))->isVisible());
    QCOMPARE(opened->findChild<QComboBox*>(QStringLiteral("cmbGroup"))->currentIndex(), 1);

    // The page the entry came from goes; the editor still reads its record
    // when it is shown again.
    QVERIFY(showActive(dialog()));
    // The dialog was made active again just before, because the editor had become the active
    // window and the book ignores input while it is not active itself.
    QVERIFY(pressSoftKey(dialog(), 3));
    QCOMPARE(title(), QStringLiteral("Book"));
    // Hiding and showing makes the editor fill its fields again, now that the page is no longer
    // the current one.
    opened->hide();
    opened->show();
    QCOMPARE(name->text(), QStringLiteral("Ann Archer"));
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editMobileNumber"))->text(), QStringLiteral("200"));
    QVERIFY(storeContactNames().isEmpty());
}

void tst_remotephonebook::noEditorFromTheHost()
{
    // With the host giving out no editor, "Add", Return on the entry and the dial button with two
    // numbers all come to nothing. The book has to stay open, without a box and without a call.
    hostControl::setPopupDialogsFail(true);
    serve("/book", Page("Book").entry("Ann Archer", {"100", "200"}));
    QVERIFY(open("/book"));
    click(mainButton(0));
    press(Qt::Key_Return);
    child<QPushButton>("btnDialout")->click();
    QVERIFY(!editor());
    QVERIFY(boxes().isEmpty());
    QVERIFY(callsMade().isEmpty());
    QVERIFY(dialog()->isVisible());
}

// --- Accounts and dialling -----------------------------------------------------------------------

void tst_remotephonebook::dialOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArrayList>("numbers");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("box");
    const QByteArrayList one{"100"};
    // The arguments of call() are the number, the account and the kind of call. Outside the
    // account page the account is -1, and the kind tells the controls apart.
    QTest::newRow("dial button") << "dial" << one << false << QStringList{call("100", -1, -1)} << QString();
    QTest::newRow("video key") << "key 0" << one << false << QStringList{call("100", -1, 1)} << QString();
    QTest::newRow("voice key") << "key 1" << one << false << QStringList{call("100", -1, 0)} << QString();
    QTest::newRow("PSTN key") << "key 2" << one << false << QStringList{call("100", -1, 2)} << QString();
    // Account 1 has status 1 in this test and gets no button, so the second button belongs to
    // account 2.
    QTest::newRow("second account button") << "account" << one << false << QStringList{call("100", 2, -2)} << QString();
    // The attempt is still expected in the list of calls; the box reports its outcome.
    QTest::newRow("refused") << "dial" << one << true << QStringList{call("100", -1, -1)}
                             << notice("Error", "Dial Fail!", 0);
    QTest::newRow("no number") << "dial" << QByteArrayList{""} << false << QStringList() << notice("Error", "The contact number is null!", 0);
    // Several numbers: the editor opens, and its dial buttons dial the
    // number picked with the request's account and kind.
    QTest::newRow("three numbers, voice key") << "key 1" << QByteArrayList{"100", "200", "300"} << false
                                              << QStringList{call("200", -1, 0)} << QString();
    QTest::newRow("two numbers, account button") << "account" << QByteArrayList{"100", "200"} << false
                                                 << QStringList{call("200", 2, -2)} << QString();
}

void tst_remotephonebook::dialOut()
{
    QFETCH(QString, control);
    QFETCH(QByteArrayList, numbers);
    QFETCH(bool, refused);
    QFETCH(QStringList, calls);
    QFETCH(QString, box);
    hostControl::setPseudoTranslation(true);
    hostControl::setPstnEnabled(true);
    hostControl::setCallRefused(refused);
    hostControl::setAccount(0, account(2, "1001"));
    hostControl::setAccount(1, account(1, "1002"));
    hostControl::setAccount(2, account(2, "1003"));
    // Rebuilds the dialog after translation, PSTN line and accounts are set, as the one from
    // init() was made without them.
    recreate();
    serve("/book", Page("Book").entry("Ann", numbers));
    QVERIFY(open("/book"));

    if (control == QLatin1String("dial"))
        child<QPushButton>("btnDialout")->click();
    else if (control == QLatin1String("account")) {
        click(mainButton(1));
        QCOMPARE(rightPage(), 1);
        accountButton(1)->GetButton()->click();
    } else {
        // The last character of the control is the index of the soft key: "key 2" presses key 2.
        QVERIFY(pressSoftKey(dialog(), control.right(1).toInt()));
    }
    if (numbers.size() > 1) {
        // Nothing may be dialled until a number is picked. The mobile button then stands for the
        // second number, 200, while account and kind come from the control pressed before.
        QVERIFY(callsMade().isEmpty());
        dlgContactEditor* opened = editor();
        QVERIFY(opened);
        QVERIFY(!opened->findChild<QLineEdit*>(QStringLiteral("editName"))->isEnabled());
        QCOMPARE(opened->findChild<QComboBox*>(QStringLiteral("cmbGroup"))->currentIndex(), 1);
        opened->findChild<QPushButton*>(QStringLiteral("btnDialMobile"))->click();
    }
    QCOMPARE(callsMade(), calls);
    QCOMPARE(boxes(), box.isEmpty() ? QStringList() : QStringList({box}));
}

void tst_remotephonebook::noDialOutFromMenuRowsOrHotKeys()
{
    hostControl::setAccount(0, account(2, "1001"));
    recreate();
    serve("/book", Page("Book").menu("Sales", "/sales").entry("Ann").key('1', "One", "/one"));
    QVERIFY(open("/book"));
    QVERIFY(!child<QPushButton>("btnDialout")->isEnabled());
    // pressSoftKey gives false here, as the voice key is disabled on a menu row.
    QVERIFY(!pressSoftKey(dialog(), 1));
    click(mainButton(1));
    // The account button is on show and can be clicked on a menu row, but must neither call nor
    // complain.
    accountButton(0)->GetButton()->click();
    QVERIFY(callsMade().isEmpty());
    QVERIFY(boxes().isEmpty());

    // The hot-key list offers no dialling, even with an entry current before.
    click(accountOption(1));
    // Moves to the entry, where dialling is offered, so the hot-key list below has an enabled
    // state to switch off.
    press(Qt::Key_Down);
    QVERIFY(child<QPushButton>("btnDialout")->isEnabled());
    click(mainButton(2));
    QVERIFY(!child<QPushButton>("btnHotkeyDialout")->isEnabled());
    QVERIFY(!pressSoftKey(dialog(), 1));
    QVERIFY(callsMade().isEmpty());
}

void tst_remotephonebook::accountButtonsFollowAccounts()
{
    hostControl::setAccount(0, account(2, "1001", "pbx.one"));
    hostControl::setAccount(1, account(1, "1002", "pbx.one"));
    hostControl::setAccount(2, account(5, "1003", "far-away.example"));
    recreate();
    serve("/book", Page("Book").entry("Ann"));
    QVERIFY(open("/book"));
    click(mainButton(1));
    auto shownButtons = [this] {
        QStringList texts;
        for (int i = 0; i < 4; ++i) {
            if (accountButton(i)->GetButton()->isVisible())
                texts << accountButton(i)->GetTitle();
        }
        return texts;
    };
    QCOMPARE(shownButtons(), QStringList({"1001@pbx.one", "1003@far-..."}));
    // The second button on show dials with account 2, since account 1 has none.
    accountButton(1)->GetButton()->click();
    QCOMPARE(callsMade(), QStringList({call("100", 2, -2)}));

    // An account change while the page is open.
    hostControl::setAccount(1, account(2, "1002", "pbx.one"));
    hostControl::postAccountChange();
    // The change is posted and handled later by the event loop, so the comparison is repeated
    // until it holds or times out.
    QTRY_COMPARE(shownButtons(), QStringList({"1001@pbx.one", "1002@pbx.one", "1003@far-..."}));
    // Account 1 now has a button too, which moves account 2 from the second place to the third.
    accountButton(2)->GetButton()->click();
    QCOMPARE(callsMade().last(), call("100", 2, -2));
}

void tst_remotephonebook::accountPageBackOnHotKeyList()
{
    hostControl::setAccount(0, account(2, "1001"));
    recreate();
    serve("/book", Page("Book").entry("Ann").entry("Bo").key('1', "One", "/one").key('9', "Find", "/find?q=#SEARCH"));
    QVERIFY(open("/book"));
    press(Qt::Key_Down);
    // A search key shows the hot-key list and leaves the main page on the right.
    press(Qt::Key_9);
    // The search row is current in the hot-key list, so the account page offers "Search" and its
    // account button has no entry to dial.
    QCOMPARE(shownList(), hotKeyList());
    click(mainButton(1));
    QCOMPARE(rightPage(), 1);
    QVERIFY(accountOption(0)->GetButton()->isVisible());
    QCOMPARE(accountOption(0)->GetTitle(), QStringLiteral("Search"));
    accountButton(0)->GetButton()->click();
    QVERIFY(callsMade().isEmpty());

    click(accountOption(1));
    // "Back" on the account page also leaves the hot-key list. The item list starts at row 0,
    // although "Bo" in row 1 was current before.
    QCOMPARE(rightPage(), 0);
    QCOMPARE(shownList(), itemList());
    QCOMPARE(rows(), QStringList({"Ann | 100", "Bo | 100"}));
    QCOMPARE(currentRow(), 0);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_remotephonebook)
#include "tst_remotephonebook.moc"
