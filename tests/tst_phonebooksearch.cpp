// Searching the local phone book: name prefixes on the current tab, results
// fed in batches of 10 on a timer, records removed while their match is
// still waiting, the smart search, and the search line typed on the keypad.
#include "contactstore.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "qGroupView.h"
#include "qIME.h"
#include "qSoftKeyBar.h"
#include "testsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// Qt Test runs each private slot against a fresh dialog over a store the test has filled, driving
// it with key presses and reading it back through the probe. Contacts go into the store first,
// then openPhoneBook() builds the dialog, then keys are typed. A search replaces the tab's list
// with the search view, and matches beyond the first batch wait for a timer that tests fire by
// hand or let run. A functions named with _data supplies the rows for the test of the same name,
// and init() and cleanup() surround every row.
class tst_phonebooksearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void prefixIsCaseSensitive_data();
    void prefixIsCaseSensitive();
    void searchesCurrentTabOnly_data();
    void searchesCurrentTabOnly();
    void resultsArriveInBatches_data();
    void resultsArriveInBatches();
    void keystrokeDropsPendingMatches();
    void emptyLineReturnsToTab();
    void noMatch();
    void tabChangeEndsSearch();
    void removedPendingContactNeverShown();
    void removedShownContactLeavesResults();

    void smartSearch_data();
    void smartSearch();
    void smartSearchSettingReadAtEverySearch();
    void smartSearchFollowsEditedContact();
    void keypadOnlySearch();

private:
    // Built anew at each call from the current dialog, so nothing stays bound to one that
    // cleanup() has destroyed. Call it only after m_pDialog has been set.
    PhoneBookProbe probe() const { return PhoneBookProbe(m_pDialog.get()); }
    // The search line in its "123" method, then the text typed after what it
    // holds: digits on the keypad, any other character as a keyboard types it.
    void typeSearchText(const QString& text);
    // The names the search view shows once every batch is in.
    QStringList allResults();

    // Declared before m_pDialog, so it is destroyed after it: members go in reverse order.
    TestRoot m_root;
    std::unique_ptr<dlgPhoneBook> m_pDialog;
};

void tst_phonebooksearch::init()
{
    hostControl::reset();
    // Leaves SmartSearch unset at the start of each test and data row, which the "unset" rows of
    // smartSearch_data() depend on. Tests that need the setting write it themselves afterwards.
    QFile::remove(m_root.file(QLatin1String(USER_INI)));
    hostControl::setPstnEnabled(true);
    resetContactStore({});
}

void tst_phonebooksearch::cleanup()
{
    // The dialog goes before the store is emptied, because its views refer to contact records by
    // pointer. Qt Test also calls cleanup() when a comparison has failed and the test returned
    // early, so the order holds then too.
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
    // The name "Bob Jones" contains the typed text, but only at its second word.
    QTest::newRow("not inside the name") << "Jones" << QStringList{};
    // The contacts all carry the number 5550, which starts with the typed digits, so an empty
    // result shows that only names were compared.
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
    typeSearchText(typed);
    // The search view is expected even for the rows that find nothing: text in the line is enough
    // to show it, matches are not.
    QCOMPARE(probe().shownView(), probe().searchView());
    QCOMPARE(PhoneBookProbe::names(probe().searchView()), found);
}

void tst_phonebooksearch::searchesCurrentTabOnly_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("found");
    // Three "Sam" from the first group plus three "Sue" from the second. The "Tom" contacts must
    // stay out.
    QTest::newRow("All") << 0 << 6;
    // Tab 0 is the list of all contacts, so index 2 is the second group, with its three "Sue". The
    // three "Sam" of the first group match the letter too and would give 6 if the search went
    // beyond the tab.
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
    // The tab has to be chosen before typing, since changing it clears the search line. At most 6
    // matches are expected, below the batch size of 10, so the row count can be read at once.
    probe().tabs()->setCurrentIndex(tab);
    typeKeys(m_pDialog.get(), QStringLiteral("S"));
    QCOMPARE(probe().searchView()->rowCount(), found);
    // In the tab's order, which is sorted by name.
    QStringList names = PhoneBookProbe::names(probe().searchView());
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
}

void tst_phonebooksearch::resultsArriveInBatches_data()
{
    QTest::addColumn<QString>("smartSearch");
    QTest::addColumn<QString>("typed");
    QTest::newRow("prefix") << "0" << "G2";
    // The same matches reached by digits: G is on key 4 and the digit 2 stands for itself, so 42
    // selects the names starting "G2".
    QTest::newRow("smart search, dial pad") << "1" << "42";
}

void tst_phonebooksearch::resultsArriveInBatches()
{
    QFETCH(QString, smartSearch);
    QFETCH(QString, typed);
    hostControl::setSetting(USER_INI, "PhoneBook", "SmartSearch", smartSearch);
    // Two groups of 25, named from "G1 C001" to "G2 C025". Half of the 50 contacts match either
    // search, giving batches of 10, 10 and 5.
    fillContactStore(2, 25);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), typed);
    qGroupView* results = probe().searchView();
    QTimer* timer = probe().batchTimer();
    QVERIFY(timer);

    // The first 10 at once; the total counts the pending matches already.
    QCOMPARE(results->rowCount(), 10);
    QCOMPARE(results->currentRow(), 0);
    // The indicator is the current row counted from 1, then the total, each padded to two places.
    // It must read the same after every batch, because the waiting matches are in the total from
    // the start.
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/25"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 800);
    QCOMPARE(PhoneBookProbe::names(results).first(), QStringLiteral("G2 C001"));

    // Runs the batch now instead of waiting out the 800 ms interval. Five matches remain
    // afterwards, so the timer has to stay active.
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
    // The line now reads "G3". Of the first search's 60 matches 50 were still waiting, and they
    // must be discarded, not appended to the new results.
    typeKeys(m_pDialog.get(), QStringLiteral("3"));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/20"));
    probe().fireBatchTimer();
    // The first firing brings matches 11 to 20, and this extra one must add nothing. Leftovers
    // from the "G" search would show up here as more than 20 rows or as names from another group.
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
    // Moves the tab's current row from 0 to 2. The " 3/12" at the end proves that this position
    // outlives the search.
    pressKey(m_pDialog.get(), Qt::Key_Down);
    pressKey(m_pDialog.get(), Qt::Key_Down);
    // Matches C010, C011 and C012, hence a total of 3. The six characters typed are what the six
    // backspaces below remove.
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
    // With no match the total is not padded, unlike " 1/ 3" elsewhere.
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    // Without a current contact there is nobody to call, so this soft key loses both its function
    // name and its enabled state, and the dial button is disabled as well.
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
    // Index 2 is the second group, while the search was for names of the first. Both groups hold 3
    // contacts, so the indicator alone could not tell them apart and the shown view is compared
    // too.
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
    // Ten of the 25 matches are shown and 15 wait. C015 belongs to the next batch and C025 is the
    // very last match, so a removal is tried in both waiting batches.
    for (const QString& name : {QStringLiteral("G1 C015"), QStringLiteral("G1 C025")}) {
        contactItem* doomed = nullptr;
        for (contactItem& c : store->m_listContact) {
            if (toQString(c.m_strName) == name)
                doomed = &c;
        }
        QVERIFY(doomed);
        // The dialog must drop its pointers while the record still exists, so this comes before
        // FreeContact(). Both calls stay outside the search loop, since freeing the record there
        // would pull the element from under the iteration.
        beforeContactRemoved(doomed);
        store->FreeContact(doomed);
    }
    // The total falls at once, from 25 to 23, before any further batch is loaded.
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/23"));

    // Two firings take the rows from 10 to 20 and then to 23.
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
    // Row 1 is "G1 C002". The current row is 0, above the removed one, so the position stays 1
    // while the total drops from 5 to 4.
    contactItem* doomed = getContactFromGroupView(probe().searchView(), 1);
    beforeContactRemoved(doomed);
    getContactManager()->FreeContact(doomed);
    QCOMPARE(PhoneBookProbe::names(probe().searchView()),
             (QStringList{"G1 C001", "G1 C003", "G1 C004", "G1 C005"}));
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 4"));
}

// --- Smart search ---------------------------------------------------------------

void tst_phonebooksearch::typeSearchText(const QString& text)
{
    // Set on every call because digits must arrive as digits: in a letter method key 5 would type
    // J. Text already in the line is kept, so successive calls extend the search.
    QVERIFY(qSetCurrentIME(probe().searchLine(), QStringLiteral("123")));
    for (const QChar c : text) {
        if (c.isDigit())
            pressKey(m_pDialog.get(), Qt::Key_0 + c.digitValue());
        else
            QTest::sendKeyEvent(QTest::Click, m_pDialog->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Compares only the end, as the line may hold text from an earlier call.
    QVERIFY(probe().searchLine()->text().endsWith(text));
}

QStringList tst_phonebooksearch::allResults()
{
    // Relies on the dialog stopping the timer with the last batch, as resultsArriveInBatches()
    // checks. Otherwise the loop would not end.
    while (probe().batchTimer()->isActive())
        probe().fireBatchTimer();
    return PhoneBookProbe::names(probe().searchView());
}

void tst_phonebooksearch::smartSearch_data()
{
    QTest::addColumn<QString>("setting");  // empty: not set
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    // Off: exactly the case-sensitive name prefix.
    QTest::newRow("unset: prefix") << "" << "Jo" << QStringList{"Joan"};
    QTest::newRow("unset: no case folding") << "" << "g" << QStringList{};
    QTest::newRow("0: no case folding") << "0" << "zoe" << QStringList{};
    QTest::newRow("0: no accent folding") << "0" << "Zoe" << QStringList{};
    QTest::newRow("0: no dial pad") << "0" << "36" << QStringList{};
    QTest::newRow("0: no numbers") << "0" << "555013" << QStringList{};
    QTest::newRow("2 is no switch") << "2" << "g" << QStringList{};

    // On.
    QTest::newRow("prefix, any case") << "1" << "Jo" << QStringList{"Joan", "john"};
    QTest::newRow("zoe finds Zoë") << "1" << "zoe" << QStringList{QString("Zoë Clarke")};
    QTest::newRow("g finds Georg") << "1" << "g" << QStringList{QString("Georg Müller")};
    QTest::newRow("accent typed") << "1" << QString("éva n") << QStringList{QString("Eva Novák")};
    QTest::newRow("stroke letter") << "1" << "oy" << QStringList{QString("Øystein Dahl")};
    QTest::newRow("Cyrillic case") << "1" << QString("алекс") << QStringList{QString("Алексей Кузнецов")};
    // Typed letters are compared with the start of the whole name only, so "Ivanov" as second word
    // of "Dmitri Ivanov" is not found. Digits differ: see the row for 48.
    QTest::newRow("not inside a word") << "1" << "ivan" << QStringList{};
    // D is on key 3 and M on key 6.
    QTest::newRow("36 finds Dmitri") << "1" << "36" << QStringList{"Dmitri Ivanov"};
    QTest::newRow("382 finds Eva") << "1" << "382" << QStringList{QString("Eva Novák")};
    QTest::newRow("48 through Ivanov") << "1" << "48" << QStringList{"Dmitri Ivanov"};
    // M, U and L give 6, 8 and 5, with ü treated as u.
    QTest::newRow("accent by its base letter") << "1" << "685" << QStringList{QString("Georg Müller")};
    QTest::newRow("Ø on 6") << "1" << "697" << QStringList{QString("Øystein Dahl")};
    // А, л, е and к are on keys 2, 4, 3 and 4.
    QTest::newRow("Cyrillic by the Russian table") << "1" << "2434" << QStringList{QString("Алексей Кузнецов")};
    QTest::newRow("later Cyrillic word") << "1" << "4635" << QStringList{QString("Алексей Кузнецов")};
    // "Ivanov" is 482668 on the keys, which contains 8266 from its second letter on.
    QTest::newRow("not inside a word's digits") << "1" << "8266" << QStringList{};
    QTest::newRow("number with spaces") << "1" << "555013" << QStringList{QString("Chloé Martin")};
    // Stripped to digits the number is 491715550102, which starts with the typed text.
    QTest::newRow("number with +, brackets, dash") << "1" << "4917155" << QStringList{"Ben Carter"};
    QTest::newRow("inside a number") << "1" << "0102" << QStringList{"Ben Carter"};
    // Dmitri Ivanov has 2004 and 222 in two fields. Joined together they would match, so each
    // number has to be searched on its own.
    QTest::newRow("not across two numbers") << "1" << "2004222" << QStringList{};
    QTest::newRow("in the tab's order") << "1" << "555"
                                        << QStringList{"Ben Carter", QString("Chloé Martin"), QString("Eva Novák")};
    // "Rece" is 7323 on the keys and the contact's number is 7323 as well.
    QTest::newRow("two rules, shown once") << "1" << "7323" << QStringList{"Reception"};
    QTest::newRow("a space: no number rule") << "1" << "555 013" << QStringList{};
}

void tst_phonebooksearch::smartSearch()
{
    QFETCH(QString, setting);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    // An empty setting writes nothing, which leaves the key missing rather than present with an
    // empty value.
    if (!setting.isEmpty())
        hostControl::setSetting(USER_INI, "PhoneBook", "SmartSearch", setting);
    contactGroup* friends = addStoreGroup(QStringLiteral("Friends"));
    contactGroup* work = addStoreGroup(QStringLiteral("Work"));
    addStoreContact(friends, QString("Zoë Clarke"), "07700 900026");
    addStoreContact(friends, QString("Georg Müller"), "2007");
    // The numbers are spread over the office, mobile, family and other fields, so the rows that
    // search by number cover each of them. Setting fields directly needs no notification here
    // because the dialog does not exist yet.
    addStoreContact(work, "Dmitri Ivanov", "2004")->m_strMobileNumber = "222";
    addStoreContact(work, QString("Eva Novák"))->m_strMobileNumber = "0601 555 015";
    addStoreContact(friends, QString("Chloé Martin"))->m_strFamilyNumber = "0612 555 013";
    addStoreContact(work, QString("Øystein Dahl"), "2031");
    addStoreContact(friends, QString("Алексей Кузнецов"), "2027");
    addStoreContact(work, "Ben Carter")->m_strOtherNumber = "+49 (171) 555-0102";
    addStoreContact(work, "Reception", "7323");
    addStoreContact(friends, "Joan", "2010");
    addStoreContact(friends, "john", "2011");
    m_pDialog = openPhoneBook();
    typeSearchText(typed);
    QCOMPARE(probe().shownView(), probe().searchView());
    QCOMPARE(allResults(), found);
    QCOMPARE(probe().indicator(), found.isEmpty() ? QStringLiteral(" 0/0") : QString::asprintf("%2d/%2d", 1, int(found.size())));
}

void tst_phonebooksearch::smartSearchSettingReadAtEverySearch()
{
    contactGroup* group = addStoreGroup(QStringLiteral("Friends"));
    addStoreContact(group, QString("Zoë Clarke"), "2026");
    addStoreContact(group, "Joan", "2010");
    m_pDialog = openPhoneBook();
    typeSearchText(QStringLiteral("z"));
    QCOMPARE(allResults(), QStringList{});

    // Turned on with the lists already filled: the next keystroke follows.
    hostControl::setSetting(USER_INI, "PhoneBook", "SmartSearch", QStringLiteral("1"));
    // The line grows from "z" to "zo" and then "zoe". All three would find Zoë with folding on, so
    // only the setting decides the result.
    typeSearchText(QStringLiteral("o"));
    QCOMPARE(allResults(), QStringList{QString("Zoë Clarke")});
    hostControl::setSetting(USER_INI, "PhoneBook", "SmartSearch", QStringLiteral("0"));
    typeSearchText(QStringLiteral("e"));
    QCOMPARE(allResults(), QStringList{});
}

void tst_phonebooksearch::smartSearchFollowsEditedContact()
{
    hostControl::setSetting(USER_INI, "PhoneBook", "SmartSearch", QStringLiteral("1"));
    contactGroup* group = addStoreGroup(QStringLiteral("Friends"));
    contactItem* joan = addStoreContact(group, "Joan", "2010");
    addStoreContact(group, "Bob", "2020");
    m_pDialog = openPhoneBook();
    // J, O, A and N are on 5, 6, 2 and 6.
    typeSearchText(QStringLiteral("5626"));
    QCOMPARE(allResults(), QStringList{"Joan"});

    joan->m_strName = "Zed";
    joan->m_strOfficeNumber = "7777";
    // Called once both fields hold their new values, so that the open dialog can follow the
    // change. The old name's digits and the old number must then find nothing.
    afterContactEdited(joan);
    for (const char* typed : {"5626", "2010"}) {
        // Without clearing, the next digits would be appended to the previous ones and searched as
        // one string.
        probe().searchLine()->clear();
        typeSearchText(QLatin1String(typed));
        QCOMPARE(allResults(), QStringList{});
    }
    // Z, E and D give 933, and 777 lies within the new number 7777.
    for (const char* typed : {"933", "777"}) {
        probe().searchLine()->clear();
        typeSearchText(QLatin1String(typed));
        QCOMPARE(allResults(), QStringList{"Zed"});
    }
}

void tst_phonebooksearch::keypadOnlySearch()
{
    // Soft key 2 switches the input method while there is no PSTN line.
    hostControl::setPstnEnabled(false);
    contactGroup* group = addStoreGroup(QStringLiteral("Friends"));
    for (const char* name : {"Jo", "Ka", "Kim", "Lu"})
        addStoreContact(group, QString::fromLatin1(name), "2000");
    m_pDialog = openPhoneBook();
    QLineEdit* line = probe().searchLine();
    auto* backspace = qobject_cast<QPushButton*>(probe().child("btnBackspace"));
    QVERIFY(backspace);

    struct Step {
        const char* key;  // a digit, "IME" (soft key 2) or "Del" (the delete button)
        const char* text;
        QStringList found;
    };
    // Repeated presses of a key replace the letter just typed, and the search runs after each: 5
    // gives J and then K, 4 gives g, h and i. Changing the method keeps the K, so the next letters
    // come out lower case, which the case-sensitive prefix needs to reach "Kim".
    const Step steps[] = {
        {"IME", "", {}},
        {"5", "J", {"Jo"}},
        {"5", "K", {"Ka", "Kim"}},
        {"IME", "K", {"Ka", "Kim"}},
        {"4", "Kg", {}},
        {"4", "Kh", {}},
        {"4", "Ki", {"Kim"}},
        {"Del", "K", {"Ka", "Kim"}},
        {"2", "Ka", {"Ka"}},
    };
    for (const Step& step : steps) {
        if (qstrcmp(step.key, "IME") == 0)
            QVERIFY(pressSoftKey(m_pDialog.get(), 2));
        else if (qstrcmp(step.key, "Del") == 0)
            backspace->click();
        else
            pressKey(m_pDialog.get(), Qt::Key_0 + (step.key[0] - '0'));
        QCOMPARE(line->text(), QLatin1String(step.text));
        // With an empty line the tab's list is shown and the search view has no results to
        // compare.
        if (!line->text().isEmpty())
            QCOMPARE(PhoneBookProbe::names(probe().searchView()), step.found);
    }
    QCOMPARE(qGetCurrentIME(line), QStringLiteral("abc"));
    QCOMPARE(findSoftKeyBar(m_pDialog.get())->GetButtonByIndex(2)->GetTitle(), QStringLiteral("abc"));
    // The letter still being chosen stays selected, so that another press of the same key can
    // replace it.
    QCOMPARE(line->selectedText(), QStringLiteral("a"));
}

QTEST_MAIN(tst_phonebooksearch)
#include "tst_phonebooksearch.moc"
