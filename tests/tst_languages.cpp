// The phone in its user's languages: the host loads the catalogue of the
// language the setting names and follows a change of the setting, built-in
// texts come translated, and every text the screens show fits its widget at
// the phone's font.
#include "testhttpserver.h"
#include "testsupport.h"

#include "SimCallHistory.h"
#include "SimCallScreen.h"
#include "SimHomeScreen.h"

#include "LanguageHelper.h"
#include "PopupDialog.h"
#include "contactstore.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "dlgContactEditor.h"
#include "dlgGroupManager.h"
#include "dlgPhoneBook.h"
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "qButtonBar.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"
#include "xMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// The catalogues the phone has, and its English.
const char* const LANGUAGES[] = {"en", "de", "fr", "es", "it", "ru", "zh_CN"};

// Writes the setting and nothing else: no catalogue is loaded here, so the tests that call it also
// prove that the host follows the setting. An empty code stands for no language chosen, and the
// first step of catalogueFollowsTheSetting() expects English for it.
void setLanguage(const QString& code)
{
    hostControl::setSetting(USER_INI, "Language", "Name", code);
}

// The title is read from the button itself, so it is what the key holds at this moment. Neither
// the bar nor the button is tested for null: index must name a key the dialog has.
QString softKeyTitle(QWidget* dialog, int index)
{
    return findSoftKeyBar(dialog)->GetButtonByIndex(index)->GetTitle();
}

// findChild() searches the whole widget tree and gives null when there is no top bar, so the
// dialog passed must have one.
QString titleOf(QWidget* dialog)
{
    return dialog->findChild<qTopBar*>()->title();
}

// --- Does a text fit its widget? ---------------------------------------------------

QString describe(const QWidget* widget, const QString& text, int needed, int room)
{
    // A widget without an object name is reported by its class name. A label labRing whose text
    // takes 60 pixels where 50 are free gives: labRing "Ring": 60 px in 50 px.
    return QStringLiteral("%1 \"%2\": %3 px in %4 px")
        .arg(widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName(),
             text)
        .arg(needed)
        .arg(room);
}

// The widest line of the text.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    // Starting from 0 makes an empty text 0 pixels wide. Lines are measured one by one because
    // horizontalAdvance() takes no account of a line break: lines of 40 and 70 pixels need 70, not
    // 110.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Lets Qt lay the text out in the label's own free rectangle and compares the sizes. Height is
// looked at once the width fits, so a label adds at most one line to misfits.
void checkLabel(QLabel* label, QStringList& misfits)
{
    const QString text = label->text();
    // A label that shows a picture has no text to measure. The ReturnByValue overload gives a null
    // pixmap, not a null pointer, when no picture is set.
    if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return;
    QRect room = label->contentsRect();
    // indent() is negative when none has been set; qMax() counts that as 0, so it cannot widen the
    // room. A margin of 2 and an indent of 5 take 7 pixels from each of the four sides.
    const int margin = label->margin() + qMax(0, label->indent());
    room.adjust(margin, margin, -margin, -margin);
    // With the wrap flag boundingRect() breaks lines at words to stay within the room's width, so
    // a long text shows up as too high, and a single word wider than the room as too wide. Without
    // the flag lines break at newlines alone.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, text);
    if (needed.width() > room.width())
        misfits << describe(label, text, needed.width(), room.width());
    else if (needed.height() > room.height())
        misfits << describe(label, text, needed.height(), room.height()) + QStringLiteral(" high");
}

// Compares the widest line of the text with the width left after borders and icon. Height is not
// checked for buttons.
void checkButton(QAbstractButton* button, QStringList& misfits)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    // The starting value for buttons that are not push buttons: 3 pixels are kept free on the left
    // and on the right. A push button replaces it below with the rectangle its style reports.
    QRect room = button->contentsRect().adjusted(3, 0, -3, 0);
    int iconRoom = 0;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        // The option is filled by hand because initStyleOption() is protected in QPushButton.
        // Passing the widget along with it lets a style sheet set on the button count, with its
        // borders and padding.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // The icon shares the line with the text: an icon 16 pixels wide and a gap of 4 leave 20
        // pixels less for the text.
        if (!push->icon().isNull())
            iconRoom = push->iconSize().width() + 4;
    } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
        // In the other tool button styles the icon does not stand beside the text, so it takes
        // none of the text's width.
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            iconRoom = tool->iconSize().width() + 4;
    }
    // A text exactly as wide as the room still fits; one pixel more is reported.
    const int needed = textWidth(QFontMetrics(button->font()), text);
    if (needed > room.width() - iconRoom)
        misfits << describe(button, text, needed, room.width() - iconRoom);
}

// Measures against the rectangle the bar has given each tab, so the tabs must be laid out before
// the call. A text of 50 pixels needs a tab of 70.
void checkTabs(QTabBar* tabs, QStringList& misfits)
{
    const QFontMetrics metrics(tabs->font());
    for (int i = 0; i < tabs->count(); ++i) {
        // The tabs' style sheet pads their text by 10 pixels on each side.
        const int needed = metrics.horizontalAdvance(tabs->tabText(i)) + 20;
        if (needed > tabs->tabRect(i).width())
            misfits << describe(tabs, tabs->tabText(i), needed, tabs->tabRect(i).width());
    }
}

void checkComboBox(QComboBox* list, QStringList& misfits)
{
    QStyleOptionComboBox option;
    // The edit field's place depends on the style and on whether the list is editable, so both go
    // into the option before the style is asked for the rectangle.
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics metrics(list->font());
    // Every entry shows in the closed list once chosen.
    for (int i = 0; i < list->count(); ++i) {
        // The icon is looked up for each entry, because one entry may have an icon and the next
        // none; an entry without one has the full field for its text.
        const int iconRoom = list->itemIcon(i).isNull() ? 0 : list->iconSize().width() + 4;
        const int needed = metrics.horizontalAdvance(list->itemText(i));
        if (needed > room.width() - iconRoom)
            misfits << describe(list, list->itemText(i), needed, room.width() - iconRoom);
    }
}

// Rows that show built-in texts (group and ring names): each cell's text in
// its column, beside the icon of the current row's mark.
void checkTable(QTableWidget* table, QStringList& misfits)
{
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // item() gives null for a cell that was never filled, so the pointer is tested before
            // the text is read.
            const QTableWidgetItem* cell = table->item(row, column);
            if (!cell || cell->text().isEmpty())
                continue;
            // A cell pads its text by a few pixels on each side.
            const int needed = metrics.horizontalAdvance(cell->text()) + 8;
            // Compared with the column's full width: a text of 93 pixels needs 101 with its
            // padding and is reported in a column of 100.
            if (needed > table->columnWidth(column))
                misfits << describe(table, cell->text(), needed, table->columnWidth(column));
        }
    }
}

void checkHeader(QHeaderView* header, QStringList& misfits)
{
    const QFontMetrics metrics(header->font());
    for (int i = 0; i < header->count(); ++i) {
        // The texts belong to the model and not to the header view, so they are asked for by
        // section and orientation. A section without a text gives an empty string, which is
        // skipped below.
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        const int needed = metrics.horizontalAdvance(text) + 8;
        if (!text.isEmpty() && needed > header->sectionSize(i))
            misfits << describe(header, text, needed, header->sectionSize(i));
    }
}

// The texts of the window the user sees now that do not fit their widgets.
QStringList misfitsOf(QWidget* window, const QString& where)
{
    QStringList misfits;
    // findChildren() goes through all levels but leaves out the window itself, so that is put in
    // front. remoteMisfits() depends on this: it passes a single label as the window.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // isVisibleTo() tells whether the widget would show if the window did. Hidden pages are
        // left out, and the result does not depend on whether the window itself is on the screen.
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        // Each widget gets the check of the first type that matches. A kind not listed, such as a
        // line edit, is passed over without a report, so a new kind of widget with texts needs a
        // branch here.
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, misfits);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, misfits);
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            checkTabs(tabs, misfits);
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            checkComboBox(list, misfits);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(header, misfits);
        else if (auto* table = qobject_cast<QTableWidget*>(widget))
            checkTable(table, misfits);
    }
    // The name of the screen tells which state a text was shown in, since one widget may be
    // measured in several states of its dialog.
    for (QString& misfit : misfits)
        misfit.prepend(where + QStringLiteral(": "));
    return misfits;
}

// A page with a search prompt, an entry and hot keys.
QByteArray remotePage(const QByteArray& base)
{
    // base is the server's address without a path. With "zz" typed into the prompt, #SEARCH gives
    // /find?name=zz, the second route set in initTestCase(); the two must be changed together.
    return "<IPPhoneDirectory><Title>Directory</Title>"
           "<MenuItem><Name>Find</Name><URL>"
        + base
        + "/find?name=#SEARCH</URL></MenuItem>"
          "<DirectoryEntry><Name>Ann Archer</Name><Telephone>100</Telephone>"
          "<Telephone>200</Telephone></DirectoryEntry>"
          "<SoftKeyItem><Name>1</Name><Tip>Sales</Tip><URL>"
        + base + "/sales</URL></SoftKeyItem></IPPhoneDirectory>";
}

} // namespace

// The tests share the contact store, the settings and the host's state, so init() builds the same
// start for each test and each data row, and cleanup() takes it down again. The private functions
// that end in Misfits are not slots, so Qt Test does not run them by themselves; everyTextFits()
// calls them and judges what they return.
class tst_languages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueFollowsTheSetting();
    void pseudoTranslationStaysInFront();
    void dialogsMadeEarlierFollowTheSetting();
    // Qt Test finds the rows of a test by the suffix _data, so both names must change together.
    void builtInGroupNamesTranslated_data();
    void builtInGroupNamesTranslated();
    void builtInGroupKeepsItsNameWhenItsRingChanges();
    void failedSearchNamesTheTextTranslated();
    void everyTextFits_data();
    void everyTextFits();

private:
    QStringList phoneBookMisfits();
    QStringList editorMisfits();
    QStringList groupManagerMisfits();
    QStringList remoteMisfits();
    QStringList messageBoxMisfits();
    QStringList simulatorMisfits();

    TestRoot m_root;
    // One server serves the whole run; its routes are set once, in initTestCase().
    TestHttpServer m_server;
    // Added anew by init() and gone with the store in cleanup(), so the pointer holds for one test
    // or data row. She is in the first group, Family.
    contactItem* m_pAlice = nullptr;
};

void tst_languages::initTestCase()
{
    unsetProxies();
    // The phone's font, as the simulator sets it.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // url("") gives the address that the page's own links are built on, so the server must be able
    // to tell it before the route is set.
    m_server.route("/book", TestHttpServer::page(remotePage(m_server.url(""))));
    // A directory without entries is what makes the search for "zz" find nothing in
    // failedSearchNamesTheTextTranslated().
    m_server.route("/find?name=zz", TestHttpServer::page("<IPPhoneDirectory></IPPhoneDirectory>"));
}

void tst_languages::init()
{
    hostControl::reset();
    hostControl::setSetting("/rundata/config/network.ini", "Download", "nTotalTimeoutMs", QStringLiteral("2000"));
    resetContactStore({});
    // The order fixes the positions the tests use: the three built-in groups take 0 to 2, so Work
    // lands at 3. The contact comes last because it needs storeGroup(0) to exist.
    getContactManager()->ResetToFactoryGroups();
    addStoreGroup(QStringLiteral("Work"));
    m_pAlice = addStoreContact(storeGroup(0), QStringLiteral("Alexandra Whitfield"), QStringLiteral("2001"));
    setLanguage(QString());
}

void tst_languages::cleanup()
{
    // Looked at before anything is taken down, so what is compared comes from the test and not
    // from the clean-up.
    QCOMPARE(hostControl::assertions(), QStringList());
    // Dialogs made through PopupDialog() are not deleted by the tests that use them. They are
    // removed here, so that the next test does not get an editor that still holds this test's
    // contact.
    hostControl::deletePopupDialogs();
    DataManager::FreeManger();
    hostControl::waitForThreads();
    resetContactStore({});
    setLanguage(QString());
    m_root.clearData();
}

// --- The setting chooses the catalogue ---------------------------------------------

void tst_languages::catalogueFollowsTheSetting()
{
    // Each step: the setting, then what the next group manager shows.
    const QList<QPair<QString, QStringList>> steps = {
        {QString(), {"Group Manager", "Add", "Back"}},
        {"de", {"Gruppen", "Hinzufügen", "Zurück"}},
        {"ru", {"Группы", "Добавить", "Назад"}},
        // Codes as a phone writes them, in any case, with a region.
        {" ZH_cn ", {"群组管理", "添加", "返回"}},
        {"fr_CA", {"Groupes", "Ajouter", "Retour"}},
        // No catalogue: English.
        {"xx", {"Group Manager", "Add", "Back"}},
        {"it", {"Gruppi", "Aggiungi", "Indietro"}},
        {"en", {"Group Manager", "Add", "Back"}},
    };
    // The steps run in one go and in this order: "xx" after French shows that the old catalogue
    // does not linger, and "en" after Italian shows the way back to English.
    for (const auto& step : steps) {
        setLanguage(step.first);
        // Made after the setting has changed and destroyed at the end of the step, so each step
        // looks at a new dialog. dialogsMadeEarlierFollowTheSetting() covers dialogs that live on.
        dlgGroupManager manager(nullptr);
        QVERIFY(showActive(&manager));
        // Key 0 is Add and key 3 is Back, in the order the steps list them after the title.
        QCOMPARE(QStringList({titleOf(&manager), softKeyTitle(&manager, 0), softKeyTitle(&manager, 3)}), step.second);
        // The header of the group table comes from the form, in the form's
        // own context.
        const QString header
            = manager.findChild<QTableWidget*>(QStringLiteral("tabWgtGroup"))->horizontalHeaderItem(0)->text();
        // The expected text is looked up in the language of this step, so the header needs no
        // column of its own in the steps.
        QCOMPARE(header, CLanguageHelper::Translate("Group Name"));
    }
}

void tst_languages::pseudoTranslationStaysInFront()
{
    setLanguage(QStringLiteral("es"));
    // Shows that the Spanish catalogue is at work before the brackets go on; otherwise the next
    // comparison would not prove that they take precedence over it.
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("Atrás"));
    hostControl::setPseudoTranslation(true);
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("[[Back]]"));
    // A language chosen while it is on stays behind it.
    setLanguage(QStringLiteral("de"));
    {
        // The inner block destroys this dialog before the brackets are switched off, so the last
        // comparison is made on a new one.
        dlgGroupManager manager(nullptr);
        QVERIFY(showActive(&manager));
        QCOMPARE(titleOf(&manager), QStringLiteral("[[Group Manager]]"));
    }
    hostControl::setPseudoTranslation(false);
    dlgGroupManager manager(nullptr);
    QVERIFY(showActive(&manager));
    // German and not Spanish: the language chosen while the brackets were on has taken effect
    // behind them.
    QCOMPARE(titleOf(&manager), QStringLiteral("Gruppen"));
}

void tst_languages::dialogsMadeEarlierFollowTheSetting()
{
    // The phone makes the phone books and the editor once and shows them
    // again and again.
    setLanguage(QStringLiteral("de"));
    std::unique_ptr<dlgPhoneBook> book = openPhoneBook();
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(1, 0);
    editor->initData(m_pAlice, false, -1, -1);
    QVERIFY(showActive(editor));
    // All three dialogs have been shown once and are hidden before the language changes, so their
    // next texts must come from a later translation and not from their making.
    editor->hide();
    dlgRemotePhoneBook remote(nullptr);
    QVERIFY(showActive(&remote));
    remote.hide();
    book->hide();
    // Reads the widgets anew at each call and shows nothing itself, so it can be called after each
    // change of language. The buttons are found by "Add" and "Hot Key" in Russian too:
    // findBarButton() is not given the text on the screen.
    const auto texts = [&] {
        return QStringList{softKeyTitle(book.get(), 1),
                           softKeyTitle(book.get(), 3),
                           PhoneBookProbe(book.get()).tabTexts().at(1),
                           findBarButton(book.get(), QStringLiteral("optionframe"), QStringLiteral("Add"))->text(),
                           editor->findChild<QLabel*>(QStringLiteral("labRing"))->text(),
                           softKeyTitle(editor, 3),
                           softKeyTitle(&remote, 0),
                           findBarButton(&remote, QStringLiteral("frmMain"), QStringLiteral("Hot Key"))->text()};
    };
    QCOMPARE(texts(),
             (QStringList{"Anrufen", "Zurück", "Familie", "Hinzufügen", "Klingelton", "Zurück", "Videoanruf",
                          "Schnelltasten"}));

    // Nothing is translated between the change and the next showing.
    setLanguage(QStringLiteral("ru"));
    // The book alone is shown, yet the Russian texts of the hidden editor and remote book are
    // expected as well.
    QVERIFY(showActive(book.get()));
    QCOMPARE(texts(),
             (QStringList{"Позвонить", "Назад", "Семья", "Добавить", "Мелодия", "Назад", "Видеовызов", "Клавиши"}));
    // Only the dialog shown was due; the others have their texts as well.
    setLanguage(QStringLiteral("en"));
    QVERIFY(showActive(editor));
    QCOMPARE(texts(), (QStringList{"Voice Call", "Back", "Family", "Add", "Ring", "Back", "Video Call", "Hot Key"}));
    editor->hide();
}

// --- Built-in texts ---------------------------------------------------------------------

void tst_languages::builtInGroupNamesTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // All, the three built-in groups, a user's group
    QTest::addColumn<QString>("defaultRing");
    // Work is the same in each row: a name the user gave must come through untranslated, while the
    // names around it change.
    QTest::newRow("en") << "en" << QStringList{"All", "Family", "Friend", "Colleague", "Work"} << "Default Ring";
    QTest::newRow("de") << "de" << QStringList{"Alle", "Familie", "Freunde", "Kollegen", "Work"} << "Standardton";
    QTest::newRow("ru") << "ru" << QStringList{"Все", "Семья", "Друзья", "Коллеги", "Work"} << "Стандартная";
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"全部", "家人", "朋友", "同事", "Work"} << "默认铃声";
}

void tst_languages::builtInGroupNamesTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QString, defaultRing);
    setLanguage(language);
    std::unique_ptr<dlgPhoneBook> book = openPhoneBook();
    QCOMPARE(PhoneBookProbe(book.get()).tabTexts(), names);

    // The editor lists the groups (no "All") and the rings.
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(1, 0);
    // The contact and false open the editor on an existing contact; editorMisfits() passes nullptr
    // and true for a new one.
    editor->initData(m_pAlice, false, -1, -1);
    QVERIFY(showActive(editor));
    auto* groups = editor->findChild<QComboBox*>(QStringLiteral("cmbGroup"));
    QStringList listed;
    for (int i = 0; i < groups->count(); ++i)
        listed << groups->itemText(i);
    // mid(1) drops "All", which is a tab and not a group one can choose. For German, Familie,
    // Freunde, Kollegen and Work are left.
    QCOMPARE(listed, names.mid(1));
    // The contact is in the first group, which is the second of the names: index 0 is "All".
    QCOMPARE(groups->currentText(), names.at(1));
    QCOMPARE(editor->findChild<QComboBox*>(QStringLiteral("cmbRing"))->itemText(0), defaultRing);
    editor->hide();

    dlgGroupManager manager(nullptr);
    QVERIFY(showActive(&manager));
    auto* table = manager.findChild<QTableWidget*>(QStringLiteral("tabWgtGroup"));
    QCOMPARE(table->item(0, 0)->text(), names.at(1));
    QCOMPARE(table->item(0, 1)->text(), defaultRing);
}

void tst_languages::builtInGroupKeepsItsNameWhenItsRingChanges()
{
    setLanguage(QStringLiteral("de"));
    std::unique_ptr<dlgPhoneBook> book = openPhoneBook();
    {
        dlgGroupManager manager(nullptr);
        QVERIFY(showActive(&manager));
        auto* table = manager.findChild<QTableWidget*>(QStringLiteral("tabWgtGroup"));
        // Choosing the row fills the name field with the translated name. OK is then pressed with
        // that name unchanged, which is the case where "Familie" could end up in the store in
        // place of "Family".
        table->setCurrentCell(0, 0);
        auto* name = manager.findChild<QLineEdit*>(QStringLiteral("editGroupName"));
        QCOMPARE(name->text(), QStringLiteral("Familie"));
        auto* rings = manager.findChild<QComboBox*>(QStringLiteral("cmbBoxGroupRing"));
        // Entry 0 is the default ring, so index 1 is a real change; it is expected in the store as
        // RING1.
        rings->setCurrentIndex(1);
        QTest::mouseClick(manager.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QCOMPARE(finishedStoreSaves(), 1);
    }
    // The name its translations are found by stays; the ring is written.
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Colleague", "Work"}));
    QCOMPARE(storeGroup(0)->m_strRing, chStringA(RING1));
    // The book was opened before the change and is not opened again, so its tab must still show
    // the translated name after the save.
    QCOMPARE(PhoneBookProbe(book.get()).tabTexts().at(1), QStringLiteral("Familie"));

    // A new name is written as typed.
    {
        dlgGroupManager manager(nullptr);
        QVERIFY(showActive(&manager));
        // Row 3 is Work, behind the three built-in groups; the name is the user's own and may be
        // replaced.
        manager.findChild<QTableWidget*>(QStringLiteral("tabWgtGroup"))->setCurrentCell(3, 0);
        auto* name = manager.findChild<QLineEdit*>(QStringLiteral("editGroupName"));
        name->setText(QStringLiteral("Büro"));
        QTest::mouseClick(manager.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    }
    QCOMPARE(storeGroupNames().last(), QStringLiteral("Büro"));
    QCOMPARE(PhoneBookProbe(book.get()).tabTexts().last(), QStringLiteral("Büro"));
}

void tst_languages::failedSearchNamesTheTextTranslated()
{
    setLanguage(QStringLiteral("de"));
    dlgRemotePhoneBook remote(nullptr);
    QVERIFY(showActive(&remote));
    remote.ShowUp(m_server.url("/book").constData(), "Book");
    QVERIFY(waitForRemoteEntry(&remote));
    // Row 0 is the search prompt: its button is "Search", the field takes the text.
    QCOMPARE(findBarButton(&remote, QStringLiteral("frmMain"), QStringLiteral("SearchAdd"))->text(),
             QStringLiteral("Suchen"));
    remote.findChild<QLineEdit*>(QStringLiteral("editSearch"))->setText(QStringLiteral("zz"));
    // Empties the record of boxes so that the one counted below can come from the search alone.
    hostControl::clearMessageBoxes();
    // Return on the prompt sends the search. The answer arrives later, so the test waits for the
    // entry before it looks at the boxes.
    pressKey(&remote, Qt::Key_Return);
    QVERIFY(waitForRemoteEntry(&remote));
    QCOMPARE(hostControl::messageBoxes().size(), 1);
    QCOMPARE(hostControl::messageBoxes().first().title, QStringLiteral("Hinweis"));
    QCOMPARE(hostControl::messageBoxes().first().text, QStringLiteral("\"zz\" nicht gefunden!"));
}

// --- Every text fits ------------------------------------------------------------------

void tst_languages::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : LANGUAGES)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_languages::everyTextFits()
{
    QFETCH(QString, language);
    setLanguage(language);
    // The longest soft keys: a PSTN line, and accounts on the account pages.
    hostControl::setPstnEnabled(true);
    // Four accounts with the numbers 2000 to 2003 give the account pages texts to measure. They
    // are set before any dialog is made.
    for (int id = 0; id < 4; ++id) {
        hostControl::AccountRecord account;
        account.id = id;
        account.status = 2;
        account.server = "pbx.example.com";
        account.user = QByteArray::number(2000 + id);
        hostControl::setAccount(id, account);
    }
    QStringList misfits;
    // Every screen is measured before the verdict, so one run lists all the misfits of a language
    // instead of stopping at the first.
    misfits << phoneBookMisfits() << editorMisfits() << groupManagerMisfits() << remoteMisfits() << messageBoxMisfits()
            << simulatorMisfits();
    misfits.removeDuplicates();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

QStringList tst_languages::phoneBookMisfits()
{
    QStringList misfits;
    std::unique_ptr<dlgPhoneBook> book = openPhoneBook();
    misfits << misfitsOf(book.get(), QStringLiteral("phone book"));
    for (const char* page : {"Account", "Options"}) {
        QPushButton* button = findBarButton(book.get(), QStringLiteral("frame"), QLatin1String(page));
        // Opens the page, measures it and goes back by that page's own button, so the next round
        // starts from the main page again.
        QTest::mouseClick(button, Qt::LeftButton);
        misfits << misfitsOf(book.get(), QStringLiteral("phone book, %1 page").arg(QLatin1String(page)));
        QTest::mouseClick(
            book->findChild<QPushButton*>(page == QLatin1String("Account") ? "btnActsBack" : "btnOptsBack"),
            Qt::LeftButton);
    }
    return misfits;
}

QStringList tst_languages::editorMisfits()
{
    QStringList misfits;
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(1, 0);
    editor->initData(m_pAlice, false, -1, -1);
    // QVERIFY returns without a value and so cannot be used in a function that returns a list. The
    // line returned here makes everyTextFits() fail and is printed as the reason.
    if (!showActive(editor))
        return {QStringLiteral("editor not shown")};
    misfits << misfitsOf(editor, QStringLiteral("editor, view mode"));
    // Key 0 turns the view into the edit mode, whose widgets and keys are measured separately.
    pressSoftKey(editor, 0);
    misfits << misfitsOf(editor, QStringLiteral("editor, edit mode"));
    editor->hide();
    // The same dialog is used again for a new contact: hidden first, then filled, then shown.
    editor->initData(nullptr, true, -1, -1);
    showActive(editor);
    misfits << misfitsOf(editor, QStringLiteral("editor, new contact"));
    editor->hide();
    return misfits;
}

QStringList tst_languages::groupManagerMisfits()
{
    QStringList misfits;
    dlgGroupManager manager(nullptr);
    if (!showActive(&manager))
        return {QStringLiteral("group manager not shown")};
    misfits << misfitsOf(&manager, QStringLiteral("group manager"));
    // Key 0 is Add; it brings the dialog into the state for entering a new group.
    pressSoftKey(&manager, 0);
    misfits << misfitsOf(&manager, QStringLiteral("group manager, adding"));
    return misfits;
}

QStringList tst_languages::remoteMisfits()
{
    QStringList misfits;
    dlgRemotePhoneBook remote(nullptr);
    if (!showActive(&remote))
        return {QStringLiteral("remote book not shown")};
    remote.ShowUp(m_server.url("/book").constData(), "Book");
    // Measured straight after ShowUp(), before the test waits for the page, because the label
    // belongs to the time of loading. It is passed as the window itself, so the rest of the dialog
    // is left out.
    misfits << misfitsOf(remote.findChild<QLabel*>(QStringLiteral("labLoading")),
                         QStringLiteral("remote book, loading"));
    if (!waitForRemoteEntry(&remote))
        return {QStringLiteral("remote book: page not entered")};
    // Row 0: the search prompt; row 1: an entry ("Add").
    misfits << misfitsOf(&remote, QStringLiteral("remote book, search"));
    // Moves from the prompt to the entry, where the button that read "Search" reads "Add"; the
    // second text needs its own measuring.
    pressKey(&remote, Qt::Key_Down);
    misfits << misfitsOf(&remote, QStringLiteral("remote book, entry"));
    QTest::mouseClick(findBarButton(&remote, QStringLiteral("frmMain"), QStringLiteral("Account")), Qt::LeftButton);
    misfits << misfitsOf(&remote, QStringLiteral("remote book, account page"));
    // Back from the account page first: the Hot Key button pressed next is in the main frame.
    QTest::mouseClick(findBarButton(&remote, QStringLiteral("frmAccountOption"), QStringLiteral("Back")),
                      Qt::LeftButton);
    QTest::mouseClick(findBarButton(&remote, QStringLiteral("frmMain"), QStringLiteral("Hot Key")), Qt::LeftButton);
    misfits << misfitsOf(&remote, QStringLiteral("remote book, hot keys"));
    return misfits;
}

QStringList tst_languages::messageBoxMisfits()
{
    // Every box the module shows: title, text and kind (1: a confirmation).
    const struct {
        // Kept in English and translated at the call below, whereas the texts are translated while
        // this array is built. The language must therefore be set before this function runs.
        const char* title;
        // The English text is the key of the translation and must match to the last character, so
        // the space at the end of "Delete " and the line break in the 300 contacts text belong to
        // it.
        QString text;
        int kind;
    } boxes[] = {
        {"Error", CLanguageHelper::Translate("Dial Fail!"), 0},
        {"Note", CLanguageHelper::Translate("The contact name is invalid!"), 0},
        {"Note", CLanguageHelper::Translate("The contact number is invalid!"), 0},
        {"Note", CLanguageHelper::Translate("The contact has already existed!"), 0},
        {"Note", CLanguageHelper::Translate("The contact group is invalid!"), 0},
        {"Error", CLanguageHelper::Translate("The number of contact should\n <= 300!"), 0},
        {"Note", CLanguageHelper::Translate("The max number should <= 20!"), 0},
        {"Note", CLanguageHelper::Translate("The group name is invalid!"), 0},
        {"Note", CLanguageHelper::Translate("The group has already existed!"), 0},
        {"Note", CLanguageHelper::Translate("This group can't be deleted! "), 0},
        {"Note", CLanguageHelper::Translate("Delete ") + QStringLiteral("Alexandra Whitfield?"), 1},
        {"Note", CLanguageHelper::Translate("Clear all contacts?"), 1},
        {"Note", CLanguageHelper::Translate("Empty file!"), 0},
        {"Error", CLanguageHelper::Translate("Ill-formed XML file!"), 0},
        {"Note", CLanguageHelper::Translate("The XML file must < 200K!"), 0},
        {"Error", CLanguageHelper::Translate("Loading failed!"), 0},
        {"Error", CLanguageHelper::Translate("Invalid URL!"), 0},
        {"Error", CLanguageHelper::Translate("The contact number is null!"), 0},
        {"Note", CLanguageHelper::Translate("%1 doesn't exist!").arg(QStringLiteral("\"Alexandra Whitfield\"")), 0},
    };
    QStringList misfits;
    // Makes the boxes really appear, since there must be a widget to measure. Switched off again
    // at the end, so that later tests find the boxes recorded and not shown.
    hostControl::setShowRealMessageBoxes(true);
    for (const auto& box : boxes) {
        bool seen = false;
        // xMessageBox() returns once the box is closed, so the measuring has to run from inside
        // its event loop. The timer is started first and fires there, with the box as the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            seen = true;
            misfits << misfitsOf(shown, QStringLiteral("message box"));
            // Closes the box, which lets the call below return and the loop go on to the next
            // text.
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                dialog->reject();
        });
        // Should the box not be found, this ends its wait.
        QTimer::singleShot(5000, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        xMessageBox(CLanguageHelper::Translate(box.title), box.text, box.kind, nullptr, -1);
        // A box that did not appear counts as a misfit; without this line it would pass as one
        // whose texts all fit.
        if (!seen)
            misfits << QStringLiteral("message box \"%1\" not seen").arg(box.text);
    }
    hostControl::setShowRealMessageBoxes(false);
    return misfits;
}

QStringList tst_languages::simulatorMisfits()
{
    QStringList misfits;
    QWidget screen;
    screen.resize(800, 480);
    // A child of screen but on the stack: declared after its parent, it is destroyed before it, so
    // the parent does not delete it a second time.
    SimHomeScreen home(&screen);
    home.resize(800, 480);
    showActive(&screen);
    misfits << misfitsOf(&screen, QStringLiteral("home screen"));

    SimCallScreen call;
    hostControl::CallRecord placed;
    placed.number = "2001";
    placed.type = 1;
    placed.started = true;
    call.showPlaced(placed);
    misfits << misfitsOf(&call, QStringLiteral("call screen"));
    call.hide();
    SimCallScreen incoming;
    incoming.ring("2001", -1);
    misfits << misfitsOf(&incoming, QStringLiteral("incoming call"));
    incoming.hide();

    hostControl::HistoryRecord record;
    record.number = "2001";
    record.time = QDateTime::currentDateTime();
    // Added before refresh(), so that the list has a call to show when it is measured.
    hostControl::addToCallHistory(record);
    SimCallHistory history;
    history.refresh();
    showActive(&history);
    misfits << misfitsOf(&history, QStringLiteral("call history"));
    return misfits;
}

// Supplies main() with the application object that widgets and fonts need. The .moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
