// Driving the local phone book with the keypad, soft keys, buttons and taps:
// the bars, the selection indicator, the call keys' state, tabs and rows,
// the key table of the application-wide filter and the arrow buttons.
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "PopupDialog.h"
#include "phonebookprobe.h"
#include "qButtonBar.h"
#include "qGroupView.h"
#include "qSoftKeyBar.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The keyAsSend tests write eType to this file through hostControl, and cleanup empties it through
// m_root, so one row's setting does not reach the next.
const char* const kUserIni = "/rundata/config/user/user.ini";

struct KeyState {
    QString name;
    QString title;
    bool enabled;
};

// Returns a copy of the key's state at the moment of the call, so the tests call it again after a
// key press. The bar and the button are used without a null check: the dialog must be open and the
// index one of its keys.
KeyState softKey(QWidget* dialog, int index)
{
    qSoftButton* key = findSoftKeyBar(dialog)->GetButtonByIndex(index);
    return {key->m_strName, key->GetTitle(), key->m_pButton->isEnabled()};
}

// Soft key 2 dials through the PSTN line when there is one, else it
// switches the input method: the tests that touch it run both ways.
void addPstnRows()
{
    QTest::addColumn<bool>("pstn");
    QTest::newRow("PSTN line") << true;
    QTest::newRow("no PSTN line") << false;
}

}  // namespace

// Qt Test runs the private slots as tests, row by row where a slot of the same name with _data
// supplies rows. init and cleanup run around every row, so a row opens its own dialog on a store
// it fills itself.
class tst_phonebookkeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void softKeys_data();
    void softKeys();
    void buttonBars();
    void optionPages();
    void indicator_data();
    void indicator();
    void emptyListBlanksCallKeys_data();
    void emptyListBlanksCallKeys();
    void leftRightSwitchTabs_data();
    void leftRightSwitchTabs();
    void leftRightMoveCursorInSearchText();
    void upDownWrap_data();
    void upDownWrap();
    void keyAsSend_data();
    void keyAsSend();
    void keyAsSendIsReadAtEveryPress();
    void okOnEmptyListOpensNothing();
    void tapSelectsThenOpens_data();
    void tapSelectsThenOpens();
    void ignoredWhileAnotherWindowIsActive();
    void arrowButtonsFollowTabCount_data();
    void arrowButtonsFollowTabCount();
    void arrowButtonsScrollTheTabs();
    void inputMethodButton_data();
    void inputMethodButton();
    void backspaceButtonSearchesAgain();
    void typingAfterAPageBack_data();
    void typingAfterAPageBack();

private:
    // Built at each call from the dialog open at that moment, so no test keeps a probe of a dialog
    // that cleanup has destroyed.
    PhoneBookProbe probe() const { return PhoneBookProbe(m_pDialog.get()); }
    dlgContactEditor* shownEditor() const;

    // Declared before m_pDialog and so destroyed after it: members go in reverse order, and the
    // dialog does not outlive the test root.
    TestRoot m_root;
    std::unique_ptr<dlgPhoneBook> m_pDialog;
};

// Runs once, before the first init. The picture has to be there by the time a dialog marks a row,
// since upDownWrap and tapSelectsThenOpens tell the current row by a non-null icon in column 2.
void tst_phonebookkeys::initTestCase()
{
    // The current-row mark.
    m_root.writePicture(QStringLiteral("/phone/resource/theme/default/bmp/general/btn_play_bg01.png"), Qt::gray,
                        QSize(35, 35));
}

void tst_phonebookkeys::init()
{
    hostControl::reset();
    resetContactStore({});
}

// Runs after every row, also when a check failed and the test returned early. The dialog goes
// before the store is emptied, because its views still refer to contact records.
void tst_phonebookkeys::cleanup()
{
    hideContactEditor();
    m_pDialog.reset();
    resetContactStore({});
    m_root.write(QString::fromLatin1(kUserIni), QByteArray());
}

// PopupDialog can hand back an editor that is not on screen, so a pointer alone does not prove
// that one was opened. A hidden editor is turned into null, which the tests read as "nothing
// opened".
dlgContactEditor* tst_phonebookkeys::shownEditor() const
{
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0);
    return editor && editor->isVisible() ? editor : nullptr;
}

// Pseudo translation puts a shown text in double square brackets, so titles carry them and names
// do not. For the input method key the name is IME_ plus the mode, while the title is the mode
// alone.
void tst_phonebookkeys::softKeys_data()
{
    QTest::addColumn<bool>("pstn");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("title2");
    QTest::newRow("PSTN line") << true << "PSTN Call" << "[[PSTN Call]]";
    QTest::newRow("no PSTN line") << false << "IME_2aB" << "[[2aB]]";
}

void tst_phonebookkeys::softKeys()
{
    QFETCH(bool, pstn);
    QFETCH(QString, name2);
    QFETCH(QString, title2);
    hostControl::setPstnEnabled(pstn);
    hostControl::setPseudoTranslation(true);
    // Contacts are needed here, since on an empty list the call keys lose their names and are
    // disabled, as emptyListBlanksCallKeys checks.
    fillContactStore(1, 2);
    m_pDialog = openPhoneBook();
    // Names are compared by the slots and stay untranslated; titles are shown.
    const QList<QPair<QString, QString>> expected = {
        {"Video Call", "[[Video Call]]"}, {"Voice Call", "[[Voice Call]]"}, {name2, title2}, {"Back", "[[Back]]"}};
    for (int i = 0; i < 4; ++i) {
        const KeyState key = softKey(m_pDialog.get(), i);
        QCOMPARE(key.name, expected.at(i).first);
        QCOMPARE(key.title, expected.at(i).second);
        QVERIFY(key.enabled);
    }
}

void tst_phonebookkeys::buttonBars()
{
    hostControl::setPseudoTranslation(true);
    m_pDialog = openPhoneBook();

    qButtonBar* main = findButtonBar(m_pDialog.get(), QStringLiteral("frame"));
    QVERIFY(main);
    QCOMPARE(main->GetSlotCount(), 3);
    // isVisibleTo asks whether the button would show if the bar did. Plain isVisible is also false
    // for an unhidden button whose page is not the current one of the stack, so it could not tell
    // the two cases apart.
    QVERIFY(!main->GetButtonByIndex(0)->GetButton()->isVisibleTo(main));
    QCOMPARE(main->GetButtonByIndex(1)->GetTitle(), QStringLiteral("[[Account]]"));
    QCOMPARE(main->GetButtonByIndex(2)->GetTitle(), QStringLiteral("[[Options]]"));
    // Alignment 1: each button keeps the slot of its index.
    QCOMPARE(main->GetButtonByIndex(1)->GetButton()->y(), qButtonBar::SLOT_HEIGHT);

    qButtonBar* options = findButtonBar(m_pDialog.get(), QStringLiteral("optionframe"));
    QVERIFY(options);
    QCOMPARE(options->GetSlotCount(), 5);
    const QStringList titles = {"[[Add]]", "[[Delete]]", "[[Clear]]", "[[Group Manager]]"};
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(options->GetButtonByIndex(i)->GetTitle(), titles.at(i));
    QVERIFY(!options->GetButtonByIndex(4)->GetButton()->isVisibleTo(options));

    qButtonBar* accounts = findButtonBar(m_pDialog.get(), QStringLiteral("accountframe"));
    QVERIFY(accounts);
    QCOMPARE(accounts->GetSlotCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(accounts->GetButtonByIndex(i)->m_strName, QStringLiteral("Account"));
        QVERIFY(!accounts->GetButtonByIndex(i)->GetButton()->isVisibleTo(accounts));
    }
    auto* back = qobject_cast<QPushButton*>(probe().child("btnActsBack"));
    QCOMPARE(back->text(), QStringLiteral("[[Back]]"));
}

void tst_phonebookkeys::optionPages()
{
    m_pDialog = openPhoneBook();
    auto* pages = qobject_cast<QStackedWidget*>(probe().child("stkWgtPage"));
    qButtonBar* main = findButtonBar(m_pDialog.get(), QStringLiteral("frame"));
    // Takes either an object name or the m_strName of a button on the main bar; a bar button found
    // by name replaces the child found first. A failed QVERIFY2 in here leaves the lambda, not the
    // test, which then goes on to compare the page.
    auto click = [this, main](const char* name) {
        QPushButton* button = qobject_cast<QPushButton*>(probe().child(name));
        for (int i = 0; i < main->GetSlotCount(); ++i) {
            if (main->GetButtonByIndex(i)->m_strName == QLatin1String(name))
                button = main->GetButtonByIndex(i)->GetButton();
        }
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    click("Account");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wgtAccountPage"));
    click("btnActsBack");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wgtMainPage"));
    click("Options");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wgtOptionPage"));
    click("btnOptsBack");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wgtMainPage"));
}

// current counts the presses of Down from the first row, so two presses in 25 rows reach index 2
// and show " 3/25". Both numbers are padded to two places and grow beyond that, as in "100/120".
// The empty list has its own form, " 0/0", without padding after the slash.
void tst_phonebookkeys::indicator_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("text");
    QTest::newRow("3 of 25") << 25 << 2 << " 3/25";
    QTest::newRow("one digit each") << 9 << 8 << " 9/ 9";
    QTest::newRow("three digits") << 120 << 99 << "100/120";
    QTest::newRow("empty") << 0 << 0 << " 0/0";
}

void tst_phonebookkeys::indicator()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(QString, text);
    fillContactStore(1, rows);
    m_pDialog = openPhoneBook();
    for (int i = 0; i < current; ++i)
        pressKey(m_pDialog.get(), Qt::Key_Down);
    QCOMPARE(probe().indicator(), text);
}

void tst_phonebookkeys::emptyListBlanksCallKeys_data()
{
    addPstnRows();
}

void tst_phonebookkeys::emptyListBlanksCallKeys()
{
    QFETCH(bool, pstn);
    hostControl::setPstnEnabled(pstn);
    contactGroup* group = addStoreGroup(QStringLiteral("Work"));
    m_pDialog = openPhoneBook();
    auto* dial = qobject_cast<QPushButton*>(probe().child("btnDialout"));

    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    QVERIFY(!dial->isEnabled());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(softKey(m_pDialog.get(), i).name, QString());
        QVERIFY(!softKey(m_pDialog.get(), i).enabled);
    }
    // Without PSTN, key 2 switches the input method whatever the list holds.
    QCOMPARE(softKey(m_pDialog.get(), 2).name, pstn ? QString() : QStringLiteral("IME_2aB"));
    QCOMPARE(softKey(m_pDialog.get(), 2).enabled, !pstn);
    // Titles stay; only names and states change.
    QCOMPARE(softKey(m_pDialog.get(), 0).title, QStringLiteral("Video Call"));

    afterContactAdded(addStoreContact(group, QStringLiteral("First")));
    QVERIFY(dial->isEnabled());
    QCOMPARE(softKey(m_pDialog.get(), 0).name, QStringLiteral("Video Call"));
    QCOMPARE(softKey(m_pDialog.get(), 1).name, QStringLiteral("Voice Call"));
    QCOMPARE(softKey(m_pDialog.get(), 2).name, pstn ? QStringLiteral("PSTN Call") : QStringLiteral("IME_2aB"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(softKey(m_pDialog.get(), i).enabled);

    // A new, empty group's tab blanks them again.
    afterGroupAdded(addStoreGroup(QStringLiteral("Spare")));
    // From "All" at 0 past "Work" at 1 to "Spare" at 2. The search line is empty, so Right
    // switches tabs instead of moving a text cursor.
    pressKey(m_pDialog.get(), Qt::Key_Right);
    pressKey(m_pDialog.get(), Qt::Key_Right);
    QCOMPARE(probe().tabs()->currentIndex(), 2);
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    QVERIFY(!softKey(m_pDialog.get(), 1).enabled);
    QVERIFY(!dial->isEnabled());
}

// Three groups and "All" make four tabs, 0 to 3. At either end the key changes nothing: Right on
// tab 3 stays on 3 and Left on tab 0 stays on 0, unlike Up and Down, which wrap.
void tst_phonebookkeys::leftRightSwitchTabs_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tab");
    QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right on the last tab") << 3 << int(Qt::Key_Right) << 3;
    QTest::newRow("left") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("left on the first tab") << 0 << int(Qt::Key_Left) << 0;
}

void tst_phonebookkeys::leftRightSwitchTabs()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, tab);
    fillContactStore(3, 2);
    m_pDialog = openPhoneBook();
    probe().tabs()->setCurrentIndex(start);
    pressKey(m_pDialog.get(), key);
    QCOMPARE(probe().tabs()->currentIndex(), tab);
    QCOMPARE(probe().shownView(), probe().tabView(tab));
}

void tst_phonebookkeys::leftRightMoveCursorInSearchText()
{
    fillContactStore(3, 2);
    m_pDialog = openPhoneBook();
    // A middle tab, with a neighbour on both sides, so a key that switched tabs instead of moving
    // the cursor would show in either direction.
    probe().tabs()->setCurrentIndex(1);
    typeKeys(m_pDialog.get(), QStringLiteral("G1"));
    QLineEdit* line = probe().searchLine();
    QCOMPARE(line->cursorPosition(), 2);
    pressKey(m_pDialog.get(), Qt::Key_Left);
    QCOMPARE(line->cursorPosition(), 1);
    QCOMPARE(probe().tabs()->currentIndex(), 1);
    pressKey(m_pDialog.get(), Qt::Key_Right);
    QCOMPARE(line->cursorPosition(), 2);
    QCOMPARE(probe().tabs()->currentIndex(), 1);
    QCOMPARE(line->text(), QStringLiteral("G1"));
    QCOMPARE(probe().shownView(), probe().searchView());
}

// With three rows, Down three times goes 0, 1, 2 and back to 0; Up goes from 0 to 2 and a second
// Up to 1. A single row wraps onto itself, so both keys leave it current.
void tst_phonebookkeys::upDownWrap_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("noCurrentRow");  // the list starts without one
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    QTest::newRow("down") << 3 << false << QList<int>{down} << 1;
    QTest::newRow("down past the last row") << 3 << false << QList<int>{down, down, down} << 0;
    QTest::newRow("up from the first row") << 3 << false << QList<int>{up} << 2;
    QTest::newRow("up") << 3 << false << QList<int>{up, up} << 1;
    QTest::newRow("single row, down") << 1 << false << QList<int>{down} << 0;
    QTest::newRow("single row, up") << 1 << false << QList<int>{up} << 0;
    // Unlike the remote phone book, Up without a current row goes to the last row.
    QTest::newRow("no current row, down") << 3 << true << QList<int>{down} << 0;
    QTest::newRow("no current row, up") << 3 << true << QList<int>{up} << 2;
}

void tst_phonebookkeys::upDownWrap()
{
    QFETCH(int, rows);
    QFETCH(bool, noCurrentRow);
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    fillContactStore(1, rows);
    m_pDialog = openPhoneBook();
    if (noCurrentRow)
        probe().shownView()->setCurrentItem(nullptr);
    for (int key : keys)
        pressKey(m_pDialog.get(), key);
    QCOMPARE(probe().shownView()->currentRow(), row);
    QCOMPARE(probe().indicator(), QString::asprintf("%2d/%2d", row + 1, rows));
    // Only the current row carries the mark.
    for (int r = 0; r < rows; ++r) {
        // A row that has not been current may have no cell in column 2 at all, so the pointer is
        // tested before the icon and a missing cell counts as unmarked.
        const QTableWidgetItem* mark = probe().shownView()->item(r, 2);
        QCOMPARE(mark && !mark->icon().isNull(), r == row);
    }
}

void tst_phonebookkeys::keyAsSend_data()
{
    QTest::addColumn<QString>("eType");  // empty: no setting
    QTest::addColumn<QString>("typed");  // after pressing "*" then "#"
    QTest::newRow("no setting: both type") << "" << "*#";
    QTest::newRow("0: both type") << "0" << "*#";
    QTest::newRow("1: # dials") << "1" << "*";
    QTest::newRow("2: * dials") << "2" << "#";
}

void tst_phonebookkeys::keyAsSend()
{
    QFETCH(QString, eType);
    QFETCH(QString, typed);
    // An empty eType writes nothing, which leaves the entry absent rather than present with an
    // empty value.
    if (!eType.isEmpty())
        hostControl::setSetting(kUserIni, "KeyAsSend", "eType", eType);
    fillContactStore(1, 3);
    m_pDialog = openPhoneBook();
    pressKey(m_pDialog.get(), Qt::Key_Asterisk);
    pressKey(m_pDialog.get(), Qt::Key_NumberSign);
    QCOMPARE(probe().searchLine()->text(), typed);
}

// The setting is written after the dialog is open and changed between two presses. The same "#"
// first leaves the line empty and is then typed, so a value read once at opening would fail here.
void tst_phonebookkeys::keyAsSendIsReadAtEveryPress()
{
    fillContactStore(1, 3);
    m_pDialog = openPhoneBook();
    hostControl::setSetting(kUserIni, "KeyAsSend", "eType", QStringLiteral("1"));
    pressKey(m_pDialog.get(), Qt::Key_NumberSign);
    QCOMPARE(probe().searchLine()->text(), QString());
    hostControl::setSetting(kUserIni, "KeyAsSend", "eType", QStringLiteral("0"));
    pressKey(m_pDialog.get(), Qt::Key_NumberSign);
    QCOMPARE(probe().searchLine()->text(), QStringLiteral("#"));
}

void tst_phonebookkeys::okOnEmptyListOpensNothing()
{
    addStoreGroup(QStringLiteral("Work"));
    m_pDialog = openPhoneBook();
    pressKey(m_pDialog.get(), Qt::Key_Return);
    QVERIFY(!shownEditor());
    QVERIFY(m_pDialog->isVisible());
}

void tst_phonebookkeys::tapSelectsThenOpens_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("on the name") << 0;
    QTest::newRow("on the mark's column") << 2;  // no cell there until the row is current
}

// The dialog starts on row 0. The first tap on row 2 makes it current and the second, on what is
// now the current row, opens the editor. Both columns must act alike, even where the tapped place
// has no cell yet.
void tst_phonebookkeys::tapSelectsThenOpens()
{
    QFETCH(int, column);
    fillContactStore(1, 5);
    m_pDialog = openPhoneBook();
    qGroupView* view = probe().shownView();

    PhoneBookProbe::tapRow(view, 2, column);
    QCOMPARE(view->currentRow(), 2);
    QCOMPARE(probe().indicator(), QStringLiteral(" 3/ 5"));
    QVERIFY(!shownEditor());
    for (int r = 0; r < 5; ++r) {
        const QTableWidgetItem* mark = view->item(r, 2);
        QCOMPARE(mark && !mark->icon().isNull(), r == 2);
    }

    PhoneBookProbe::tapRow(view, 2, column);
    QVERIFY(shownEditor());
    QCOMPARE(shownEditor()->contact(), getContactFromGroupView(view, 2));
}

void tst_phonebookkeys::ignoredWhileAnotherWindowIsActive()
{
    fillContactStore(1, 5);
    m_pDialog = openPhoneBook();
    qGroupView* view = probe().shownView();
    QWidget other;
    other.resize(100, 100);
    QVERIFY(showActive(&other));

    pressKey(m_pDialog.get(), Qt::Key_Down);
    QCOMPARE(view->currentRow(), 0);
    // Row 0 is still current, so with the dialog active this tap would open the editor, as in
    // tapSelectsThenOpens; a tap on another row would prove nothing.
    PhoneBookProbe::tapRow(view, 0);
    QVERIFY(!shownEditor());

    other.hide();
    QVERIFY(showActive(m_pDialog.get()));
    pressKey(m_pDialog.get(), Qt::Key_Down);
    QCOMPARE(view->currentRow(), 1);
}

// "All" adds one tab to the groups, so 3 groups give 4 tabs. Four tabs do without arrows and the
// fifth brings them; the two middle rows hold that boundary.
void tst_phonebookkeys::arrowButtonsFollowTabCount_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("shown");
    QTest::newRow("3 tabs") << 2 << false;
    QTest::newRow("4 tabs") << 3 << false;
    QTest::newRow("5 tabs") << 4 << true;
    QTest::newRow("8 tabs") << 7 << true;
}

void tst_phonebookkeys::arrowButtonsFollowTabCount()
{
    QFETCH(int, groups);
    QFETCH(bool, shown);
    fillContactStore(groups, 1);
    m_pDialog = openPhoneBook();
    QTRY_COMPARE(probe().child("btnRightArrow")->isVisible(), shown);
    QCOMPARE(probe().child("btnLeftArrow")->isVisible(), shown);
    // The tab bar's own scroll buttons are never seen.
    for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
        // These are the object names that QTabBar gives its built-in scroll buttons. A button
        // counts as unseen when it is hidden or has an empty rectangle.
        auto* button = probe().tabs()->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(button);
        QVERIFY(!button->isVisible() || button->geometry().isEmpty());
    }
}

void tst_phonebookkeys::arrowButtonsScrollTheTabs()
{
    fillContactStore(7, 1);
    m_pDialog = openPhoneBook();
    QTabBar* bar = probe().tabs()->findChild<QTabBar*>();
    QTRY_VERIFY(probe().child("btnRightArrow")->isVisible());
    // The left edge of tab 0 serves as the measure of scrolling: it moves left after the right
    // arrow and comes back to this value after the left one. Eight tabs are enough for the arrows
    // to show.
    const int start = bar->tabRect(0).x();
    QTest::mouseClick(qobject_cast<QPushButton*>(probe().child("btnRightArrow")), Qt::LeftButton);
    QTRY_VERIFY(bar->tabRect(0).x() < start);
    QTest::mouseClick(qobject_cast<QPushButton*>(probe().child("btnLeftArrow")), Qt::LeftButton);
    QTRY_COMPARE(bar->tabRect(0).x(), start);
    // Scrolling the tabs does not change the current one.
    QCOMPARE(probe().tabs()->currentIndex(), 0);
}

void tst_phonebookkeys::inputMethodButton_data()
{
    addPstnRows();
}

// The button steps from "2aB" to "ABC" and, without a PSTN line, soft key 2 takes the next step to
// "abc". With a line that key keeps "PSTN Call" and is not pressed, as it would dial.
void tst_phonebookkeys::inputMethodButton()
{
    QFETCH(bool, pstn);
    hostControl::setPstnEnabled(pstn);
    fillContactStore(1, 2);
    m_pDialog = openPhoneBook();
    auto* ime = qobject_cast<QPushButton*>(probe().child("btnShurubutton"));
    QCOMPARE(ime->text(), QStringLiteral("2aB"));

    QTest::mouseClick(ime, Qt::LeftButton);
    QCOMPARE(ime->text(), QStringLiteral("ABC"));
    QCOMPARE(softKey(m_pDialog.get(), 2).title, pstn ? QStringLiteral("PSTN Call") : QStringLiteral("ABC"));
    QVERIFY(probe().searchLine()->hasFocus());

    // Without PSTN, soft key 2 is the same switch.
    if (!pstn) {
        QVERIFY(pressSoftKey(m_pDialog.get(), 2));
        QCOMPARE(ime->text(), QStringLiteral("abc"));
        QCOMPARE(softKey(m_pDialog.get(), 2).title, QStringLiteral("abc"));
    }
}

// Two groups of three contacts: "G2" matches the three of one group, and with one character
// removed "G" matches all six. The indicator then starts again at the first row.
void tst_phonebookkeys::backspaceButtonSearchesAgain()
{
    fillContactStore(2, 3);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G2"));
    QCOMPARE(probe().searchView()->rowCount(), 3);
    QTest::mouseClick(qobject_cast<QPushButton*>(probe().child("btnBackspace")), Qt::LeftButton);
    QCOMPARE(probe().searchLine()->text(), QStringLiteral("G"));
    QCOMPARE(probe().searchView()->rowCount(), 6);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 6"));
}

void tst_phonebookkeys::typingAfterAPageBack_data()
{
    QTest::addColumn<QStringList>("taps");  // buttons of the main page's bar, or of the dialog
    QTest::newRow("account page") << QStringList{"Account", "btnActsBack"};
    QTest::newRow("option page") << QStringList{"Options", "btnOptsBack"};
    QTest::newRow("dial button") << QStringList{"btnDialout"};
}

// Types "G", taps, then types "2". The line must read "G2", which needs the old text kept and both
// focus and cursor still at its end.
void tst_phonebookkeys::typingAfterAPageBack()
{
    QFETCH(QStringList, taps);
    fillContactStore(2, 3);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G"));
    for (const QString& name : taps) {
        QPushButton* button = findBarButton(m_pDialog.get(), QStringLiteral("frame"), name);
        if (!button)
            button = qobject_cast<QPushButton*>(probe().child(qPrintable(name)));
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Back on the main page, keys and the red button reach the search line.
    typeKeys(m_pDialog.get(), QStringLiteral("2"));
    QCOMPARE(probe().searchLine()->text(), QStringLiteral("G2"));
    QCOMPARE(probe().searchView()->rowCount(), 3);
    QTest::mouseClick(qobject_cast<QPushButton*>(probe().child("btnBackspace")), Qt::LeftButton);
    QCOMPARE(probe().searchLine()->text(), QStringLiteral("G"));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 6"));
}

// Makes a main with a QApplication, which widgets, key presses and clicks need. The moc file
// included after it holds the class's meta-object, since Q_OBJECT stands in a source file.
QTEST_MAIN(tst_phonebookkeys)
#include "tst_phonebookkeys.moc"
