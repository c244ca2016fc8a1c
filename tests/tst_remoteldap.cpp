// The remote phone book on an LDAP directory, driven as the user drives
// it: a real slapd on 127.0.0.1, keys and soft keys on the dialog, and what
// the user then sees (rows, title, message boxes, the editor, calls).
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include "contactstore.h"
#include "dlgContactEditor.h"
#include "hostcontrol.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "qButtonBar.h"
#include "testldapserver.h"
#include "testsupport.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// The 250 numbered people are more than the 200 entries a page lists, so reading ou=many gives a
// cut list; cutRowLeadsNowhere depends on that surplus.
QByteArray people()
{
    return ldifTestPeople() + ldifNumberedPeople("many", 250);
}

}  // namespace

class tst_remoteldap : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchOpenCopyAndDial();
    void typedTextIsMatchedLiterally_data();
    void typedTextIsMatchedLiterally();
    void cutRowLeadsNowhere();
    void failedFirstPageCloses();

private:
    // The pointer stays owned by m_dialog and is stale once m_dialog is reset, so fetch it anew
    // instead of keeping it across a reset.
    dlgRemotePhoneBook* dialog() const { return m_dialog.get(); }
    // Shows the dialog on the directory URL; false when no page came up.
    bool open(const QByteArray& rest, const char* name = "Directory");
    bool settled() { return waitForRemoteEntry(dialog()); }
    void press(int key) { pressKey(dialog(), key); }
    // Looks the widget up by object name and type at run time. The names must match those set in
    // the dialog, since the callers use the result without a null check.
    template <class T>
    T* child(const char* name) const { return dialog()->findChild<T*>(QLatin1String(name)); }
    // The list on the current page of the stack is the one the user sees. The cast gives null when
    // that page is not a table.
    QTableWidget* shownList() const { return qobject_cast<QTableWidget*>(child<QStackedWidget>("stkWgtGroup")->currentWidget()); }
    QStringList rows() const;
    QString title() const { return child<QLabel>("labTopTitle")->text(); }
    qButtonBtn* searchAdd() const { return findButtonBar(dialog(), QStringLiteral("frmMain"))->GetButtonByIndex(0); }
    // Looks through the application's top-level windows, because the editor is a window of its own
    // and not a child found through the dialog.
    static dlgContactEditor* editor();

    TestRoot m_root;
    TestLdapServer m_ldap;
    // Empty when a server can be run here. Otherwise it holds the reason, and initTestCase then
    // leaves the server alone.
    QString m_skip;
    std::unique_ptr<dlgRemotePhoneBook> m_dialog;
};

// A machine without a usable server is no failure. The run fails here only when a server is
// available and still does not start.
void tst_remoteldap::initTestCase()
{
    m_skip = TestLdapServer::unavailable();
    if (m_skip.isEmpty() && !m_ldap.start(people()))
        QFAIL(qPrintable(m_ldap.error()));
}

// The dialog is built last, so that its constructor already finds the settings, the translation
// mode and the contact groups of this test.
void tst_remoteldap::init()
{
    hostControl::reset();
    hostControl::setSetting("/rundata/config/network.ini", "Download", "nTotalTimeoutMs", QStringLiteral("3000"));
    // Texts the module made show that they were translated.
    hostControl::setPseudoTranslation(true);
    resetContactStore({QStringLiteral("Family"), QStringLiteral("Work")});
    m_dialog.reset(new dlgRemotePhoneBook(nullptr));
}

// Runs after each test, so an assertion raised along the way fails a test that never looked for
// one. The dialog is destroyed before the manager with its pages is freed, because it shows those
// pages.
void tst_remoteldap::cleanup()
{
    QCOMPARE(hostControl::assertions(), QStringList());
    m_dialog.reset();
    hostControl::deletePopupDialogs();
    DataManager::FreeManger();
    hostControl::waitForThreads();
}

// Visibility and the current page say something only once loading has settled, hence the order of
// the conditions. A first page that fails closes the dialog, which makes the result false.
bool tst_remoteldap::open(const QByteArray& rest, const char* name)
{
    if (!showActive(dialog()))
        return false;
    // The URL is a temporary that lives until the end of this statement, long enough for the call
    // but not for a pointer kept beyond it.
    dialog()->ShowUp(m_ldap.url(rest).constData(), name);
    return settled() && dialog()->isVisible() && DataManager::GetCurPage();
}

// Joins the two columns as "name | number". A row without a number still ends in " | ", as the
// search prompt does, so both cells must exist in each row.
QStringList tst_remoteldap::rows() const
{
    QStringList texts;
    QTableWidget* list = shownList();
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, 0)->text() + QStringLiteral(" | ") + list->item(row, 1)->text();
    return texts;
}

// The first editor found decides. A hidden one gives null just as a missing one does, so a null
// result means that no editor is on screen.
dlgContactEditor* tst_remoteldap::editor()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<dlgContactEditor*>(window))
            return editor->isVisible() ? editor : nullptr;
    }
    return nullptr;
}

// One continuous session in which each step starts from the state the last one left: Ann is still
// the selected row when the editor closes, so Add copies her, and one Down then leads to Bob.
void tst_remoteldap::searchOpenCopyAndDial()
{
    REQUIRE_SERVER();
    // The parts after the base are attributes (none named), scope (one level below ou=people) and
    // filter. The stars around the placeholder make it a match anywhere in the name.
    QVERIFY(open("ou=people,dc=example,dc=org??one?(cn=*#SEARCH*)"));
    // The search URL is a prompt, as a search menu item of a page is.
    QCOMPARE(title(), QStringLiteral("Directory"));
    QCOMPARE(rows(), QStringList{"[[Search]] | "});
    QLineEdit* field = child<QLineEdit>("editSearch");
    QVERIFY(field->isVisible());
    QVERIFY(field->hasFocus());
    QVERIFY(findButtonBar(dialog(), QStringLiteral("frmMain"))->GetButtonByIndex(2)->GetButton()->isEnabled());

    // With "er" the filter becomes (cn=*er*), which fits Archer, Baker and both names that end in
    // Person.
    typeKeys(dialog(), QStringLiteral("er"));
    QCOMPARE(field->text(), QStringLiteral("er"));
    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(hostControl::messageBoxes().size(), 0);
    QCOMPARE(title(), QStringLiteral("Search \"er\""));
    // Carl has no number.
    QCOMPARE(rows(), QStringList({"Ann Archer (Sales) | 100", "Bob Baker | 200", "Paren )( Person | 402",
                                  "Star * Person | 401"}));

    // Opening shows every number, read-only.
    press(Qt::Key_Return);
    dlgContactEditor* opened = editor();
    QVERIFY(opened);
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editName"))->text(), QStringLiteral("Ann Archer (Sales)"));
    QVERIFY(!opened->findChild<QLineEdit*>(QStringLiteral("editName"))->isEnabled());
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editOfficeNumber"))->text(), QStringLiteral("100"));
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editMobileNumber"))->text(), QStringLiteral("0170 1"));
    QCOMPARE(opened->findChild<QLineEdit*>(QStringLiteral("editFamilyNumber"))->text(), QStringLiteral("030 1"));
    // Leaving the opened entry must store nothing, so the local book is still empty when Add is
    // tried below.
    QVERIFY(pressSoftKey(opened, 3));
    QVERIFY(!editor());
    QVERIFY(storeContactNames().isEmpty());

    // Add copies it into the local book through the editor.
    QVERIFY(showActive(dialog()));
    QCOMPARE(searchAdd()->GetButton()->text(), QStringLiteral("[[Add]]"));
    searchAdd()->GetButton()->click();
    QVERIFY(editor());
    QVERIFY(pressSoftKey(editor(), 0));
    QCOMPARE(storeContactNames(), QStringList{"Ann Archer (Sales)"});
    // The reference points into the contact list itself, so it may be used only while that list
    // stays unchanged.
    const contactItem& stored = getContactManager()->m_listContact.back();
    QCOMPARE(stored.m_strOfficeNumber.toByteArray(), QByteArray("100"));
    QCOMPARE(stored.m_strMobileNumber.toByteArray(), QByteArray("0170 1"));
    QCOMPARE(stored.m_strFamilyNumber.toByteArray(), QByteArray("030 1"));
    // Exactly one save belongs to Add. Viewing the entry earlier must not have caused another.
    QCOMPARE(finishedStoreSaves(), 1);

    // Bob has one number: the voice key calls it.
    QVERIFY(showActive(dialog()));
    press(Qt::Key_Down);
    QVERIFY(pressSoftKey(dialog(), 1));
    QCOMPARE(callsMade(), QStringList{call("200", -1, 0)});

    // Back to the prompt, then out.
    QVERIFY(pressSoftKey(dialog(), 3));
    QCOMPARE(title(), QStringLiteral("Directory"));
    QCOMPARE(rows(), QStringList{"[[Search]] | "});
    // This is the widget fetched at the start of the test: the dialog shows the same input field
    // again when it returns to the prompt.
    QVERIFY(field->isVisible());
    QVERIFY(pressSoftKey(dialog(), 3));
    QVERIFY(!dialog()->isVisible());
}

// The ASCII texts go in key by key. The others, and the one with a NUL, are set on the field
// directly.
void tst_remoteldap::typedTextIsMatchedLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");  // false: put in as an input method commits it
    QTest::addColumn<QStringList>("rows");  // empty: none found
    // Put into the filter unescaped, the star would give (cn=***), which fits anyone with a name.
    // Taken literally it finds the one name that contains a star.
    QTest::newRow("star") << "*" << true << QStringList{"Star * Person | 401"};
    QTest::newRow("parentheses") << ")(" << true << QStringList{"Paren )( Person | 402"};
    // The text is a single backslash. In a filter that character starts a hex escape, so it has to
    // be escaped itself to be found.
    QTest::newRow("backslash") << "\\" << true << QStringList{"Back \\ Slash | 403"};
    // Unescaped, the filter would read (cn=**)(uid=**), which closes the name condition and begins
    // a second one. As plain text it is part of nobody's name.
    QTest::newRow("a filter of its own") << "*)(uid=*" << true << QStringList();
    QTest::newRow("URL delimiters") << "?#%" << true << QStringList();
    QTest::newRow("UTF-8 in other letter case") << QStringLiteral("J\u00dcRGEN") << false
                                                << QStringList{QStringLiteral("J\u00fcrgen Wei\u00df | 300")};
    QTest::newRow("CJK") << QStringLiteral("\u5c71\u7530") << false << QStringList{QStringLiteral("\u5c71\u7530 \u592a\u90ce | 03-1234")};
    // Cut at the NUL, the text would find Ann.
    QTest::newRow("NUL") << QStringLiteral("Ann") + QChar(0) << false << QStringList();
}

void tst_remoteldap::typedTextIsMatchedLiterally()
{
    REQUIRE_SERVER();
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(QStringList, rows);
    QVERIFY(open("ou=people,dc=example,dc=org??one?(cn=*#SEARCH*)"));
    if (typed)
        typeKeys(dialog(), text);
    else
        child<QLineEdit>("editSearch")->setText(text);
    // Makes sure the text reached the field unchanged, so that a wrong result below is down to the
    // search and not to the input.
    QCOMPARE(child<QLineEdit>("editSearch")->text(), text);
    press(Qt::Key_Return);
    QVERIFY(settled());
    if (rows.isEmpty()) {
        // Found nothing, as a directory page that lists none says.
        QCOMPARE(hostControl::messageBoxes().size(), 1);
        QCOMPARE(hostControl::messageBoxes().first().title, QStringLiteral("[[Note]]"));
        QVERIFY2(hostControl::messageBoxes().first().text.endsWith(QLatin1String(" doesn't exist!]]")),
                 qPrintable(hostControl::messageBoxes().first().text));
        // The local variable rows hides the method of that name, hence this->. After a search
        // without a result the prompt is still the page shown.
        QCOMPARE(this->rows(), QStringList{"[[Search]] | "});
    } else {
        QCOMPARE(hostControl::messageBoxes().size(), 0);
        QCOMPARE(this->rows(), rows);
    }
}

void tst_remoteldap::cutRowLeadsNowhere()
{
    REQUIRE_SERVER();
    hostControl::setPstnEnabled(true);
    // The dialog from init was built before PSTN was enabled, so a new one is made that starts out
    // with the setting.
    m_dialog.reset(new dlgRemotePhoneBook(nullptr));
    QVERIFY(open("ou=many,dc=example,dc=org??one", "Many"));
    const QStringList shown = rows();
    // 200 people plus one closing row that says the list was cut. Index 199 is therefore the last
    // person, and Many 200 has number 5200.
    QCOMPARE(shown.size(), 201);
    QCOMPARE(shown.first(), QStringLiteral("Many 001 | 5001"));
    QCOMPARE(shown.at(199), QStringLiteral("Many 200 | 5200"));
    QCOMPARE(shown.last(), QStringLiteral("[[More than 200 entries]] | "));

    // Up on the first row wraps round to the last one, the row without a person behind it.
    press(Qt::Key_Up);
    QCOMPARE(child<QLabel>("labIndicate")->text(), QStringLiteral("201/201"));
    QVERIFY(!child<QPushButton>("btnDialout")->isEnabled());
    QVERIFY(!searchAdd()->GetButton()->isVisible());
    QVERIFY(!child<QFrame>("frmSearch")->isVisible());
    // Return on that row must load nothing. Waiting first gives a page load started by mistake the
    // time to show up in the title and rows checked below.
    press(Qt::Key_Return);
    QVERIFY(settled());
    QVERIFY(!pressSoftKey(dialog(), 1));
    QVERIFY(callsMade().isEmpty());
    QCOMPARE(hostControl::messageBoxes().size(), 0);
    QVERIFY(!editor());
    QCOMPARE(title(), QStringLiteral("Many"));
    QCOMPARE(rows().size(), 201);
}

// The directory has no ou=nobody. ShowUp is called directly because open reports a closed dialog
// as false, while closing is the result wanted here.
void tst_remoteldap::failedFirstPageCloses()
{
    REQUIRE_SERVER();
    QVERIFY(showActive(dialog()));
    dialog()->ShowUp(m_ldap.url("ou=nobody,dc=example,dc=org??one").constData(), "Directory");
    QVERIFY(settled());
    QCOMPARE(messageBoxesShown(dialog()), QStringList{translatedNotice(QStringLiteral("Error"), QStringLiteral("Loading failed!"), -1)});
    QVERIFY(!dialog()->isVisible());
}

QTEST_MAIN(tst_remoteldap)
#include "tst_remoteldap.moc"
