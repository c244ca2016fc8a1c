// Searching the local phone book: name prefixes on the current tab, results
// fed in batches of 10 on a timer, and records removed while their match is
// still waiting.
#include "contactstore.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "qGroupView.h"
#include "qSoftKeyBar.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_phonebooksearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void prefixIsCaseSensitive_data();
    void prefixIsCaseSensitive();
    void searchesCurrentTabOnly_data();
    void searchesCurrentTabOnly();
    void resultsArriveInBatches();
    void keystrokeDropsPendingMatches();
    void emptyLineReturnsToTab();
    void noMatch();
    void tabChangeEndsSearch();
    void removedPendingContactNeverShown();
    void removedShownContactLeavesResults();

private:
    PhoneBookProbe probe() const { return PhoneBookProbe(m_pDialog.get()); }

    TestRoot m_root;
    std::unique_ptr<dlgPhoneBook> m_pDialog;
};

void tst_phonebooksearch::init()
{
    hostControl::reset();
    hostControl::setPstnEnabled(true);
    resetContactStore({});
}

void tst_phonebooksearch::cleanup()
{
    m_pDialog.reset();
    resetContactStore({});
}

void tst_phonebooksearch::prefixIsCaseSensitive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("Jo") << "Jo" << QStringList{"Joan"};
    QTest::newRow("jo") << "jo" << QStringList{"john"};
    QTest::newRow("J") << "J" << QStringList{"Joan", "Juan"};
    QTest::newRow("not inside the name") << "Jones" << QStringList{};
    QTest::newRow("numbers are not searched") << "555" << QStringList{};
}

void tst_phonebooksearch::prefixIsCaseSensitive()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    contactGroup* group = addStoreGroup(QStringLiteral("Friends"));
    for (const char* name : {"Joan", "john", "Bob Jones", "Juan"})
        addStoreContact(group, QString::fromLatin1(name), "5550");
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), typed);
    QCOMPARE(probe().shownView(), probe().searchView());
    QCOMPARE(PhoneBookProbe::names(probe().searchView()), found);
}

void tst_phonebooksearch::searchesCurrentTabOnly_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("found");
    QTest::newRow("All") << 0 << 6;
    QTest::newRow("a group") << 2 << 3;
}

void tst_phonebooksearch::searchesCurrentTabOnly()
{
    QFETCH(int, tab);
    QFETCH(int, found);
    contactGroup* first = addStoreGroup(QStringLiteral("First"));
    contactGroup* second = addStoreGroup(QStringLiteral("Second"));
    for (int i = 0; i < 3; ++i) {
        addStoreContact(first, QStringLiteral("Sam %1").arg(i));
        addStoreContact(second, QStringLiteral("Sue %1").arg(i));
        addStoreContact(second, QStringLiteral("Tom %1").arg(i));
    }
    m_pDialog = openPhoneBook();
    probe().tabs()->setCurrentIndex(tab);
    typeKeys(m_pDialog.get(), QStringLiteral("S"));
    QCOMPARE(probe().searchView()->rowCount(), found);
    // In the tab's order, which is sorted by name.
    QStringList names = PhoneBookProbe::names(probe().searchView());
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
}

void tst_phonebooksearch::resultsArriveInBatches()
{
    fillContactStore(2, 25);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G2"));
    qGroupView* results = probe().searchView();
    QTimer* timer = probe().batchTimer();
    QVERIFY(timer);

    // The first 10 at once; the total counts the pending matches already.
    QCOMPARE(results->rowCount(), 10);
    QCOMPARE(results->currentRow(), 0);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/25"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 800);
    QCOMPARE(PhoneBookProbe::names(results).first(), QStringLiteral("G2 C001"));

    probe().fireBatchTimer();
    QCOMPARE(results->rowCount(), 20);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/25"));
    QVERIFY(timer->isActive());

    // The last batch comes by itself.
    QTRY_COMPARE_WITH_TIMEOUT(results->rowCount(), 25, 5000);
    QVERIFY(!timer->isActive());
    QCOMPARE(PhoneBookProbe::names(results).last(), QStringLiteral("G2 C025"));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/25"));
    QVERIFY(hostControl::traceScopes().contains(QStringLiteral("dlgPhoneBook::on_delayLoadResult()")));
}

void tst_phonebooksearch::keystrokeDropsPendingMatches()
{
    fillContactStore(3, 20);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G"));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/60"));
    typeKeys(m_pDialog.get(), QStringLiteral("3"));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/20"));
    probe().fireBatchTimer();
    probe().fireBatchTimer();
    const QStringList names = PhoneBookProbe::names(probe().searchView());
    QCOMPARE(names.size(), 20);
    for (const QString& name : names)
        QVERIFY2(name.startsWith(QLatin1String("G3")), qPrintable(name));
    QVERIFY(!probe().batchTimer()->isActive());
}

void tst_phonebooksearch::emptyLineReturnsToTab()
{
    fillContactStore(1, 12);
    m_pDialog = openPhoneBook();
    pressKey(m_pDialog.get(), Qt::Key_Down);
    pressKey(m_pDialog.get(), Qt::Key_Down);
    typeKeys(m_pDialog.get(), QStringLiteral("G1 C01"));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 3"));
    for (int i = 0; i < 6; ++i)
        pressKey(m_pDialog.get(), Qt::Key_Backspace);
    QVERIFY(probe().searchLine()->text().isEmpty());
    QCOMPARE(probe().shownView(), probe().tabView(0));
    QCOMPARE(probe().indicator(), QStringLiteral(" 3/12"));
}

void tst_phonebooksearch::noMatch()
{
    fillContactStore(1, 3);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("X"));
    QCOMPARE(probe().shownView(), probe().searchView());
    QCOMPARE(probe().searchView()->rowCount(), 0);
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    qSoftButton* voice = findSoftKeyBar(m_pDialog.get())->GetButtonByIndex(1);
    QVERIFY(!voice->m_pButton->isEnabled());
    QVERIFY(voice->m_strName.isEmpty());
    QVERIFY(!qobject_cast<QPushButton*>(probe().child("btnDialout"))->isEnabled());
    QVERIFY(!probe().batchTimer()->isActive());
}

void tst_phonebooksearch::tabChangeEndsSearch()
{
    fillContactStore(2, 3);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G1"));
    QCOMPARE(probe().shownView(), probe().searchView());
    probe().tabs()->setCurrentIndex(2);
    QVERIFY(probe().searchLine()->text().isEmpty());
    QCOMPARE(probe().shownView(), probe().tabView(2));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 3"));
}

void tst_phonebooksearch::removedPendingContactNeverShown()
{
    fillContactStore(1, 25);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G1"));
    QCOMPARE(probe().searchView()->rowCount(), 10);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/25"));

    // Two matches still waiting for their batch go from the store.
    contactManager* store = getContactManager();
    for (const QString& name : {QStringLiteral("G1 C015"), QStringLiteral("G1 C025")}) {
        contactItem* doomed = nullptr;
        for (contactItem& c : store->m_listContact) {
            if (toQString(c.m_strName) == name)
                doomed = &c;
        }
        QVERIFY(doomed);
        beforeContactRemoved(doomed);
        store->FreeContact(doomed);
    }
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/23"));

    probe().fireBatchTimer();
    probe().fireBatchTimer();
    const QStringList names = PhoneBookProbe::names(probe().searchView());
    QCOMPARE(names.size(), 23);
    QVERIFY(!names.contains(QStringLiteral("G1 C015")));
    QVERIFY(!names.contains(QStringLiteral("G1 C025")));
    QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(probe().searchView()));
    QVERIFY(!probe().batchTimer()->isActive());
}

void tst_phonebooksearch::removedShownContactLeavesResults()
{
    fillContactStore(1, 5);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G1"));
    contactItem* doomed = getContactFromGroupView(probe().searchView(), 1);
    beforeContactRemoved(doomed);
    getContactManager()->FreeContact(doomed);
    QCOMPARE(PhoneBookProbe::names(probe().searchView()),
             (QStringList{"G1 C001", "G1 C003", "G1 C004", "G1 C005"}));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 4"));
}

QTEST_MAIN(tst_phonebooksearch)
#include "tst_phonebooksearch.moc"
