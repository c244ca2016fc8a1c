// The simulator's demo directory server, walked with the remote phone book as
// the simulator opens it: menus, the directory, departments, hot keys and a
// search that the server really answers.
#include "SimRemoteServer.h"

#include "hostcontrol.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"
#include "qButtonBar.h"
#include "testldapserver.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Drives the remote phone book dialog by key presses and clicks against a demo server running in
// this process, and checks what the dialog's widgets then show. A fresh dialog is built before a
// test and torn down after it, while the server lives as long as the test object. Browsing tests
// begin with openBook(), act through press(), search() or a soft key, wait with settled() after a
// step that loads a page, and then read the visible table through cell(). Two tests skip the
// dialog and examine the XML that SimRemoteServer::page() returns.
class tst_simremote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void directoryAndSearch();
    void hotKeysAndDepartments();
    void searchWithoutMatchSaysSo();
    void directoryPagesForwardAndBack();
    void lastPageLeadsBackOnly();
    void largestDirectoryFitsAPage();
    void demoPeopleServeAsADirectory();

private:
    bool settled() { return waitForRemoteEntry(m_dialog.get()); }
    bool openBook();
    // Looks the table up afresh on each call, because the stack changes pages as the book moves
    // between menus, directories and hot keys. The result is null if the current page is not a
    // QTableWidget, and cell() relies on it being one.
    QTableWidget* shownList() const
    {
        return qobject_cast<QTableWidget*>(m_dialog->findChild<QStackedWidget*>(QStringLiteral("stkWgtGroup"))->currentWidget());
    }
    QString cell(int row, int column) const { return shownList()->item(row, column)->text(); }
    QString title() const { return m_dialog->findChild<QLabel*>(QStringLiteral("labTopTitle"))->text(); }
    QString indicator() const { return m_dialog->findChild<QLabel*>(QStringLiteral("labIndicate"))->text(); }
    void press(int key) { pressKey(m_dialog.get(), key); }
    // Has to return void, since QVERIFY and QCOMPARE leave the function with a plain return. A
    // failed check therefore ends this helper, and the calling test goes on with its next line.
    void search(const char* text);

    TestRoot m_root;
    SimRemoteServer m_server;
    std::unique_ptr<dlgRemotePhoneBook> m_dialog;
};

// Runs once before the tests; if a check fails here, Qt Test runs none of them.
void tst_simremote::initTestCase()
{
    unsetProxies();
    QVERIFY(m_server.isListening());
    QVERIFY(m_server.url().startsWith("http://127.0.0.1:"));
}

void tst_simremote::init()
{
    hostControl::reset();
    m_dialog.reset(new dlgRemotePhoneBook(nullptr));
}

void tst_simremote::cleanup()
{
    // The dialog is destroyed before the shared page data is freed, so it is gone by the time
    // DataManager lets go of its pages.
    m_dialog.reset();
    DataManager::FreeManger();
    hostControl::reset();
}

bool tst_simremote::openBook()
{
    if (!showActive(m_dialog.get()))
        return false;
    // url() returns a temporary that lives until this call ends, so the pointer is valid for the
    // length of ShowUp() and no longer.
    m_dialog->ShowUp(m_server.url("/").constData(), "Remote Phone Book");
    // The end of loading is not enough: a current page must exist too, so that a test does not go
    // on to read an empty book.
    return settled() && DataManager::GetCurPage();
}

void tst_simremote::search(const char* text)
{
    QLineEdit* field = m_dialog->findChild<QLineEdit*>(QStringLiteral("editSearch"));
    QVERIFY(field->isVisible());
    typeKeys(m_dialog.get(), QLatin1String(text));
    // Shows that keys sent to the dialog ended up in the search field, before Return submits them.
    QCOMPARE(field->text(), QLatin1String(text));
    press(Qt::Key_Return);
    QVERIFY(settled());
}

void tst_simremote::directoryAndSearch()
{
    QVERIFY(openBook());
    QCOMPARE(title(), QStringLiteral("Demo Directory"));
    QCOMPARE(shownList()->rowCount(), 3);
    QCOMPARE(cell(0, 0), QStringLiteral("Company Directory"));

    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(title(), QStringLiteral("Company Directory (1/12)"));
    QCOMPARE(shownList()->rowCount(), SimRemoteServer::pageSize());
    QVERIFY(SimRemoteServer::directorySize() >= 200);
    QCOMPARE(indicator(), QStringLiteral(" 1/%1").arg(SimRemoteServer::pageSize()));
    QVERIFY(!cell(0, 1).isEmpty());

    // Back to the menu and its search prompt.
    QVERIFY(pressSoftKey(m_dialog.get(), 3));
    // Two steps down from row 0 reach row 2. Return is not pressed there, as search() expects the
    // field to be visible as soon as the entry is selected.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(cell(2, 0), QStringLiteral("Search by Name"));
    search("ada");
    QCOMPARE(title(), QStringLiteral("Search \"ada\""));
    // Without a row the loop below would check nothing and still pass.
    QVERIFY(shownList()->rowCount() > 0);
    QVERIFY(shownList()->rowCount() < SimRemoteServer::directorySize());
    for (int row = 0; row < shownList()->rowCount(); ++row)
        QVERIFY2(cell(row, 0).contains(QLatin1String("ada"), Qt::CaseInsensitive), qPrintable(cell(row, 0)));
}

void tst_simremote::hotKeysAndDepartments()
{
    QVERIFY(openBook());
    QVERIFY(findButtonBar(m_dialog.get(), QStringLiteral("frmMain"))->GetButtonByIndex(2)->GetButton()->isEnabled());
    // The digit opens the menu's second entry directly, without moving the selection first.
    press(Qt::Key_2);
    QVERIFY(settled());
    QCOMPARE(title(), QStringLiteral("Departments"));
    QVERIFY(shownList()->rowCount() >= 2);
    // Copied now, because cell() reads whichever list is showing and Return replaces this one.
    const QString department = cell(1, 0);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QVERIFY(settled());
    QVERIFY2(title().startsWith(department + QLatin1String(" (1/")), qPrintable(title()));
    // Labelled entries: every one shows its office number.
    for (int row = 0; row < shownList()->rowCount(); ++row)
        QVERIFY(!cell(row, 1).isEmpty());

    // The directory's search key leads to a prompt.
    press(Qt::Key_NumberSign);
    QCOMPARE(shownList(), m_dialog->findChild<QTableWidget*>(QStringLiteral("viewHotKeys")));
    search("zora");
    QCOMPARE(title(), QStringLiteral("Search \"zora\""));
    // The space after the name demands a whole first name, not just a longer name beginning the
    // same way.
    QVERIFY(cell(0, 0).startsWith(QLatin1String("Zora ")));
}

void tst_simremote::searchWithoutMatchSaysSo()
{
    QVERIFY(openBook());
    press(Qt::Key_NumberSign);
    search("qqq");
    // The count can be exactly one because init() resets hostControl before the test.
    QCOMPARE(hostControl::messageBoxes().size(), 1);
    QCOMPARE(hostControl::messageBoxes().first().text, QStringLiteral("\"qqq\" doesn't exist!"));
    QCOMPARE(title(), QStringLiteral("Demo Directory"));
}

void tst_simremote::directoryPagesForwardAndBack()
{
    QVERIFY(openBook());
    press(Qt::Key_Return);
    QVERIFY(settled());
    const QString firstOfPageOne = cell(0, 0);
    QCOMPARE(firstOfPageOne, QStringLiteral("Ada Abel"));

    // The next page is a soft key by position, offered in the hot-key list.
    QTest::mouseClick(findButtonBar(m_dialog.get(), QStringLiteral("frmMain"))->GetButtonByIndex(2)->GetButton(),
                      Qt::LeftButton);
    // Page 1 has no page before it, so the list has three rows; page 2 adds PreviousPage and has
    // four. In this list the names are in column 1.
    QCOMPARE(shownList()->rowCount(), 3);
    QCOMPARE(cell(2, 1), QStringLiteral("NextPage"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QVERIFY(settled());
    QCOMPARE(title(), QStringLiteral("Company Directory (2/12)"));
    QCOMPARE(shownList()->rowCount(), SimRemoteServer::pageSize());
    QVERIFY(cell(0, 0) != firstOfPageOne);
    // With 32 entries to a page, page 1 ends at entry 32. Changing the page size or the order of
    // the demo names changes this expectation.
    QCOMPARE(cell(0, 0), QStringLiteral("Hedy Abel"));  // entry 33

    // Page 2 leads both ways; Back walks the pages back.
    QTest::mouseClick(findButtonBar(m_dialog.get(), QStringLiteral("frmMain"))->GetButtonByIndex(2)->GetButton(),
                      Qt::LeftButton);
    QCOMPARE(shownList()->rowCount(), 4);
    QCOMPARE(title(), QStringLiteral("Company Directory (2/12)"));
    QCOMPARE(cell(2, 1), QStringLiteral("PreviousPage"));
    QCOMPARE(cell(3, 1), QStringLiteral("NextPage"));
    // Back leaves page 2 for the hot-key list it was entered from, then the
    // directory for the menu.
    QVERIFY(pressSoftKey(m_dialog.get(), 3));
    QCOMPARE(title(), QStringLiteral("Company Directory (1/12)"));
    QCOMPARE(cell(2, 1), QStringLiteral("NextPage"));
    QVERIFY(pressSoftKey(m_dialog.get(), 3));
    QCOMPARE(title(), QStringLiteral("Demo Directory"));
}

void tst_simremote::lastPageLeadsBackOnly()
{
    // The base has no slash at its end, since the paths appended below bring their own.
    const QByteArray base = m_server.url("");
    const QByteArray last = SimRemoteServer::page("/directory?page=12", base);
    // Eleven full pages of 32 hold 352 entries, and the last page has the rest. Twelve pages thus
    // mean a directory of 353 to 384 people.
    QCOMPARE(last.count("<DirectoryEntry>"), SimRemoteServer::directorySize() - 11 * SimRemoteServer::pageSize());
    QVERIFY(last.contains("<Name>PreviousPage</Name><URL>" + base + "/directory?page=11</URL><Position>3</Position>"));
    QVERIFY(!last.contains("NextPage"));
    // Past the end: the last page; a search's pages carry the search along.
    QCOMPARE(SimRemoteServer::page("/directory?page=99", base), last);
    const QByteArray found = SimRemoteServer::page("/search?name=a", base);
    // The first page of a search has no title element, while the second has one with its page
    // number. The ampersand in the next link is escaped because the link stands inside XML.
    QVERIFY(!found.contains("<Title>"));
    QVERIFY(found.contains("<URL>" + base + "/search?name=a&amp;page=2</URL><Position>4</Position>"));
    QVERIFY(SimRemoteServer::page("/search?name=a&page=2", base).contains("<Title>Search &quot;a&quot; (2/"));
}

void tst_simremote::largestDirectoryFitsAPage()
{
    const QByteArray page = SimRemoteServer::page("/directory?size=2000", m_server.url(""));
    // For 2000 entries this leaves about 102 bytes an entry, markup included, so longer names or
    // extra elements can break the limit.
    QVERIFY(page.size() <= 204800);
    QCOMPARE(page.count("<DirectoryEntry>"), 2000);
    QVERIFY(SimRemoteServer::page("/nothing", m_server.url("")).isEmpty());
}

void tst_simremote::demoPeopleServeAsADirectory()
{
    const QString skip = TestLdapServer::unavailable();
    // A machine that cannot run the LDAP server skips this test instead of failing it.
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    TestLdapServer directory;
    QVERIFY2(directory.start(SimRemoteServer::directoryLdif(TestLdapServer::kBase)), qPrintable(directory.error()));
    // openBook() is not used here, as it would load the HTTP server's menu.
    QVERIFY(showActive(m_dialog.get()));
    // The URL scripts/demo-ldap.sh gives.
    m_dialog->ShowUp(directory.url("ou=people,dc=example,dc=org??one?(cn=*#SEARCH*)").constData(), "Directory");
    QVERIFY(settled());
    search("zora");
    QCOMPARE(title(), QStringLiteral("Search \"zora\""));
    // The people the demo server's own search finds, with their numbers.
    const QString page = QString::fromUtf8(SimRemoteServer::page("/search?name=zora", m_server.url("")));
    // Equal counts together with the lookup of each row compare the two results without depending
    // on their order. The count covers one page, so the name searched for must have no more
    // matches than fit on it.
    QCOMPARE(shownList()->rowCount(), page.count(QLatin1String("<DirectoryEntry>")));
    for (int row = 0; row < shownList()->rowCount(); ++row) {
        const QString entry = QStringLiteral("<Name>%1</Name><Telephone>%2</Telephone>").arg(cell(row, 0), cell(row, 1));
        QVERIFY2(page.contains(entry), qPrintable(entry));
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_simremote)
#include "tst_simremote.moc"
