// Multi-tap typing of the host's input methods: keypad keys pressed as real
// input on a window, the text and the pending character of its line edit.
#include "testsupport.h"

#include "hostcontrol.h"
#include "qIME.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

// Checks multi-tap typing from the outside: the typing tests press keys on a real, focused window
// and judge by what the line edit then shows. The pending character is the selected one, and a
// timer among the edit's children runs for as long as it is pending. init() builds a fresh window
// before each test and each data row, with input methods on one edit and none on the other. A
// typing test picks a method and hands play() a string of steps, then compares text, selection and
// timer. The last test maps characters to keypad digits and types nothing.
class tst_multitap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keySequences_data();
    void keySequences();
    void everyChangeIsAUserEdit();
    void pendingCharacterCommits_data();
    void pendingCharacterCommits();
    void installAndUninstall();
    void keypadDigitOfCharacters_data();
    void keypadDigitOfCharacters();

private:
    // Plays the steps on the window, one character each: "0" to "9" keypad
    // keys, "*" and "#", "~" the pending character's time running out, "<"
    // Backspace, "[" Left, and a lower-case letter a keyboard's letter key.
    void play(const QString& steps);
    QTimer* cycleTimer() const;

    TestRoot m_root;
    std::unique_ptr<QWidget> m_pWindow;
    // Owned by m_pWindow, like m_pOther; init() sets both anew for the next test.
    QLineEdit* m_pEdit = nullptr;
    // Starts without input methods, so it serves as the plain edit and as a place to move the
    // focus to.
    QLineEdit* m_pOther = nullptr;
};

void tst_multitap::init()
{
    hostControl::reset();
    hostControl::setSetting(USER_INI, "Language", "Name", QString());
    m_pWindow = std::make_unique<QWidget>();
    m_pWindow->resize(400, 200);
    m_pEdit = new QLineEdit(m_pWindow.get());
    m_pEdit->setGeometry(10, 10, 300, 30);
    m_pOther = new QLineEdit(m_pWindow.get());
    m_pOther->setGeometry(10, 60, 300, 30);
    // The order of the list counts: qShift2NextIME() goes from "abc" to "123" in
    // pendingCharacterCommits().
    qInstallIME(m_pEdit, "2aB,ABC,abc,123");
    // The window has to be active before the focus is asked for, since keys sent to the window go
    // to its focus widget.
    QVERIFY(showActive(m_pWindow.get()));
    m_pEdit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_pEdit);
}

void tst_multitap::cleanup()
{
    m_pWindow.reset();
}

QTimer* tst_multitap::cycleTimer() const
{
    return m_pEdit->findChild<QTimer*>(QStringLiteral("multiTapTimer"));
}

// Sends the steps in order to the window, so the keys take the way real input takes. A check that
// fails in here returns from play() alone; the calling test still goes on to its own comparisons.
void tst_multitap::play(const QString& steps)
{
    QWindow* window = m_pWindow->windowHandle();
    for (const QChar step : steps) {
        const char c = step.toLatin1();
        if (c == '~') {
            QTimer* timer = cycleTimer();
            QVERIFY(timer && timer->isActive());
            QCOMPARE(timer->interval(), 1000);
            // Emits the signal at once instead of waiting the full second, and directly, so the
            // commit is done before the next step. The interval is compared above because this
            // shortcut would hide a wrong one.
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        } else if (c == '<') {
            QTest::keyClick(window, Qt::Key_Backspace);
        } else if (c == '[') {
            QTest::keyClick(window, Qt::Key_Left);
        } else {
            // Digits, "*", "#" and letters with their key codes and texts.
            QTest::keyClick(window, c);
        }
    }
}

void tst_multitap::keySequences_data()
{
    // Each row types into an empty edit. "text" is the whole content afterwards, "pending" the
    // selected character or nothing, and a "maxLength" of 0 leaves the edit's own limit in place.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pending");

    const QString en;
    // abc: letters, accented letters, then the digit.
    QTest::newRow("abc one press") << "abc" << en << 0 << "2" << "a" << "a";
    QTest::newRow("abc cycles") << "abc" << en << 0 << "222" << "c" << "c";
    QTest::newRow("abc accented after the plain") << "abc" << en << 0 << "2222" << QString("à") << QString("à");
    QTest::newRow("abc 7 runs pqrs ß 7") << "abc" << en << 0 << "77777" << QString("ß") << QString("ß");
    QTest::newRow("abc digit last") << "abc" << en << 0 << "777777" << "7" << "7";
    // Key 7 runs through six characters here, p q r s ß 7, so the seventh press is back at p.
    QTest::newRow("abc wraps to the first") << "abc" << en << 0 << "7777777" << "p" << "p";
    QTest::newRow("abc key 1 punctuation") << "abc" << en << 0 << "1111111" << "@" << "@";
    QTest::newRow("abc key 1 digit last") << "abc" << en << 0 << "1111111111" << "1" << "1";
    // After a and a space, the time-out ends the cycle of key 0. The last two presses start with a
    // new space and step it to 0.
    QTest::newRow("abc key 0 space then 0") << "abc" << en << 0 << "2~0~00" << "a 0" << "0";
    // ABC: the same in upper case; ß has no capital of its own.
    QTest::newRow("ABC") << "ABC" << en << 0 << "33" << "E" << "E";
    QTest::newRow("ABC accented") << "ABC" << en << 0 << "66666666" << QString("Ö") << QString("Ö");
    QTest::newRow("ABC 7 without ß") << "ABC" << en << 0 << "77777" << "7" << "7";
    // 2aB: the digit, the lower case, the upper case.
    QTest::newRow("2aB digit first") << "2aB" << en << 0 << "2" << "2" << "2";
    QTest::newRow("2aB then lower case") << "2aB" << en << 0 << "22" << "a" << "a";
    // The ninth press: the digit 8, then t u v and four accented letters, then T.
    QTest::newRow("2aB then upper case") << "2aB" << en << 0 << "888888888" << "T" << "T";
    QTest::newRow("2aB key 0 digit then space") << "2aB" << en << 0 << "00" << " " << " ";
    QTest::newRow("2aB key 1 digit then punctuation") << "2aB" << en << 0 << "11" << "." << ".";
    // 123: every press a digit of its own.
    QTest::newRow("123 types digits") << "123" << en << 0 << "2223" << "2223" << "";
    // Committing and editing.
    QTest::newRow("another key commits") << "abc" << en << 0 << "2233" << "be" << "e";
    QTest::newRow("time-out commits") << "abc" << en << 0 << "2~2" << "aa" << "a";
    QTest::newRow("Backspace removes the pending only") << "abc" << en << 0 << "2~22<" << "a" << "";
    // 22 makes b pending and Backspace removes it. The next 2 gives a, not c, because the cycle
    // ended with the removed character.
    QTest::newRow("Backspace ends the cycle") << "abc" << en << 0 << "2~22<2" << "aa" << "a";
    QTest::newRow("Backspace after a commit") << "abc" << en << 0 << "23~<" << "a" << "";
    QTest::newRow("star types itself") << "abc" << en << 0 << "22*" << "b*" << "";
    QTest::newRow("hash types itself") << "abc" << en << 0 << "3#3" << "d#d" << "d";
    QTest::newRow("keyboard letters type directly") << "abc" << en << 0 << "2x2" << "axa" << "a";
    // Left puts the cursor between the committed a and d; 44 then steps g to h in that place.
    QTest::newRow("typed in the middle") << "abc" << en << 0 << "2~3~[44" << "ahd" << "h";
    // The maximum length.
    QTest::newRow("no new key at the limit") << "abc" << en << 2 << "2~3~4" << "ad" << "";
    QTest::newRow("cycling at the limit") << "abc" << en << 2 << "2~33" << "ae" << "e";
    // The second 3 steps d to e, which fills both places. The 4 still commits e but adds nothing,
    // so no character is pending.
    QTest::newRow("a new key at the limit commits") << "abc" << en << 2 << "2334" << "ae" << "";
    // The language's letter table.
    QTest::newRow("Russian lower case") << "abc" << "ru" << 0 << "2222" << QString("а") << QString("а");
    QTest::newRow("Russian ё after е") << "abc" << "ru" << 0 << "333333" << QString("ё") << QString("ё");
    QTest::newRow("Russian upper case") << "ABC" << "ru" << 0 << "99999999" << QString("Я") << QString("Я");
    QTest::newRow("Russian word") << "abc" << "ru" << 0 << "5555~4444~6666" << QString("мир") << QString("р");
    QTest::newRow("Russian has no Latin accents") << "abc" << "ru" << 0 << "8888" << QString("ш") << QString("ш");
    QTest::newRow("language in capitals") << "abc" << " RU " << 0 << "2222" << QString("а") << QString("а");
    QTest::newRow("other language: default table") << "abc" << "de" << 0 << "8888888" << QString("ü")
                                                   << QString("ü");
}

void tst_multitap::keySequences()
{
    QFETCH(QString, method);
    QFETCH(QString, language);
    QFETCH(int, maxLength);
    QFETCH(QString, steps);
    QFETCH(QString, text);
    QFETCH(QString, pending);

    hostControl::setSetting(USER_INI, "Language", "Name", language);
    if (maxLength > 0)
        m_pEdit->setMaxLength(maxLength);
    QVERIFY(qSetCurrentIME(m_pEdit, method));
    play(steps);
    QCOMPARE(m_pEdit->text(), text);
    QCOMPARE(m_pEdit->selectedText(), pending);
    // The cursor stands behind the pending character. A selection made backwards would have the
    // same selected text and is caught here.
    if (!pending.isEmpty())
        QCOMPARE(m_pEdit->cursorPosition(), m_pEdit->selectionStart() + 1);
    QCOMPARE(cycleTimer()->isActive(), !pending.isEmpty());
}

void tst_multitap::everyChangeIsAUserEdit()
{
    QSignalSpy edited(m_pEdit, &QLineEdit::textEdited);
    QVERIFY(qSetCurrentIME(m_pEdit, QStringLiteral("abc")));
    play(QStringLiteral("2223~<"));
    QStringList texts;
    for (const QList<QVariant>& signal : edited)
        texts << signal.first().toString();
    // The commit changes no text, so it is no edit.
    QCOMPARE(texts, (QStringList{"a", "b", "c", "cd", "c"}));

    // A text set from code ends the cycle: the next press starts a new one.
    play(QStringLiteral("2"));
    // The text was "ca" with a pending. A cycle that outlived this call would step on to b at the
    // next press.
    m_pEdit->setText(QStringLiteral("x"));
    QVERIFY(!cycleTimer()->isActive());
    play(QStringLiteral("2"));
    QCOMPARE(m_pEdit->text(), QStringLiteral("xa"));
}

void tst_multitap::pendingCharacterCommits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cursor moved") << "Left";
    QTest::newRow("tap") << "tap";
    QTest::newRow("focus lost") << "focus";
    QTest::newRow("method changed") << "method";
}

void tst_multitap::pendingCharacterCommits()
{
    QFETCH(QString, how);
    QVERIFY(qSetCurrentIME(m_pEdit, QStringLiteral("abc")));
    play(QStringLiteral("22"));
    QCOMPARE(m_pEdit->selectedText(), QStringLiteral("b"));

    if (how == QLatin1String("Left")) {
        play(QStringLiteral("["));
        // Left collapses the selection to its start, in front of b, so the press at the end gives
        // "ab" in this row and "ba" in the others.
        QCOMPARE(m_pEdit->cursorPosition(), 0);
    } else if (how == QLatin1String("tap")) {
        QTest::mouseClick(m_pEdit, Qt::LeftButton, Qt::NoModifier, QPoint(250, 15));
        QCOMPARE(m_pEdit->cursorPosition(), 1);
    } else if (how == QLatin1String("focus")) {
        m_pOther->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_pOther);
        QVERIFY(!m_pEdit->hasSelectedText());
        m_pEdit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_pEdit);
        // Puts the cursor behind b without a selection, so the press below adds to the text
        // wherever the returning focus left the cursor.
        m_pEdit->end(false);
    } else {
        // The switch away is what commits; the switch back lets the press below give a letter and
        // not the digit.
        QCOMPARE(qShift2NextIME(m_pEdit), QStringLiteral("123"));
        QVERIFY(qSetCurrentIME(m_pEdit, QStringLiteral("abc")));
    }
    QCOMPARE(m_pEdit->text(), QStringLiteral("b"));
    QVERIFY(!m_pEdit->hasSelectedText());
    QVERIFY(!cycleTimer()->isActive());

    // The same key starts a new character instead of stepping on.
    play(QStringLiteral("2"));
    QCOMPARE(m_pEdit->text().size(), 2);
    // Counts a instead of comparing the whole text, since its place depends on the row. A cycle
    // that stepped on would have left the single character c.
    QCOMPARE(m_pEdit->text().count(QLatin1Char('a')), 1);
    QCOMPARE(m_pEdit->selectedText(), QStringLiteral("a"));
}

void tst_multitap::installAndUninstall()
{
    // An edit without input methods types keys as they come.
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), m_pOther);
    QTest::keyClicks(m_pOther, QStringLiteral("22"));
    QCOMPARE(m_pOther->text(), QStringLiteral("22"));

    // Reinstalling keeps one multi-tap on the edit; uninstalling leaves keys
    // to the edit itself.
    qInstallIME(m_pOther, "abc");
    qInstallIME(m_pOther, "ABC,abc");
    // No event loop runs between the installs and this line, so an old timer merely marked for
    // later deletion would still be counted.
    QCOMPARE(m_pOther->findChildren<QTimer*>(QStringLiteral("multiTapTimer")).size(), 1);
    QTest::keyClicks(m_pOther, QStringLiteral("22"));
    // The second list replaced the first: ABC is now the starting method, and two presses step A
    // to B.
    QCOMPARE(m_pOther->text(), QStringLiteral("22B"));
    QCOMPARE(qShift2NextIME(m_pOther), QStringLiteral("abc"));
    QTest::keyClicks(m_pOther, QStringLiteral("2"));
    QCOMPARE(m_pOther->text(), QStringLiteral("22Ba"));
    qUninstallIME(m_pOther);
    QTest::keyClicks(m_pOther, QStringLiteral("2"));
    // The pending a was committed by the uninstall. Were it still selected, the typed 2 would
    // replace it and give "22B2".
    QCOMPARE(m_pOther->text(), QStringLiteral("22Ba2"));
    QVERIFY(!m_pOther->findChild<QTimer*>(QStringLiteral("multiTapTimer")));
}

void tst_multitap::keypadDigitOfCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<char>("digit");
    QTest::newRow("lower case") << "j" << '5';
    QTest::newRow("upper case") << "Z" << '9';
    QTest::newRow("digit") << "0" << '0';
    // Unicode does not decompose ø into o and a mark, so it depends on a table entry, while ř
    // below reaches 7 through its r.
    QTest::newRow("in the Latin table") << QString("ø") << '6';
    QTest::newRow("capital in the Latin table") << QString("Ç") << '2';
    QTest::newRow("ß") << QString("ß") << '7';
    QTest::newRow("by its base letter") << QString("ř") << '7';
    QTest::newRow("Cyrillic") << QString("Я") << '9';
    QTest::newRow("Cyrillic lower case") << QString("ж") << '3';
    QTest::newRow("punctuation") << "-" << '\0';
    QTest::newRow("space") << " " << '\0';
    QTest::newRow("no keypad letter") << QString("王") << '\0';
}

void tst_multitap::keypadDigitOfCharacters()
{
    QFETCH(QString, character);
    QFETCH(char, digit);
    // Passes a single UTF-16 unit, so a row's character has to fit in one.
    QCOMPARE(qKeypadDigit(character.at(0)), digit);
}

QTEST_MAIN(tst_multitap)
#include "tst_multitap.moc"
