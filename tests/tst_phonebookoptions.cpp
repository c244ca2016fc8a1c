// The phone book's option page: adding a contact through the editor within
// the 300-contact limit, deleting the current contact and clearing the list
// shown after a confirmation, and opening the group manager. Whatever goes
// from the store must leave no row behind in any view, the search results
// and their pending matches included (the sanitizer build catches a row that
// is read after its record was freed).
#include "PopupDialog.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgGroupManager.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "qGroupView.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The names a view of the group should list: its members in the store,
// sorted (null: every contact).
QStringList storeNamesOf(contactGroup* group)
{
    // The result is in the order of QString's operator<. verifyViewsFollowStore compares it with
    // the view's names as they stand, so a view must list its contacts in that order too.
    QStringList names;
    for (contactItem& contact : getContactManager()->m_listContact) {
        if (!group || contact.m_pGroup == group)
            names << toQString(contact.m_strName);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// The second part of an update is true for a removal; other updates are left out of the count.
// Updates pile up, so tests clear them before the step they measure.
int removalsToldToCallHistory()
{
    const auto updates = hostControl::callHistoryUpdates();
    return static_cast<int>(std::count_if(updates.begin(), updates.end(), [](const auto& u) { return u.second; }));
}

}  // namespace

// The tests open the dialog on the store set up by init or by themselves, queue a message box
// answer before the click that asks, and then compare store, saves and views.
class tst_phonebookoptions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addOpensEditorOnTabGroup_data();
    void addOpensEditorOnTabGroup();
    void addRefusedAt300_data();
    void addRefusedAt300();
    void addWithoutEditorFromHost();

    void deleteAfterConfirmation_data();
    void deleteAfterConfirmation();
    void deleteWhileSearchShown();
    void emptyListAsksNothing_data();
    void emptyListAsksNothing();

    void clearListShown_data();
    void clearListShown();
    void clearSearchTakesPendingMatches();
    void clearLeavesNoHiddenSearchRows_data();
    void clearLeavesNoHiddenSearchRows();

    void contactOfNoGroupLeavesAll_data();
    void contactOfNoGroupLeavesAll();

    void groupManagerOpensOnItsOwn();

private:
    PhoneBookProbe probe() const { return PhoneBookProbe(m_pDialog.get()); }
    // Opens the option page and clicks one of its buttons.
    void pressOption(const char* name);
    void goToTab(int index);
    dlgContactEditor* shownEditor() const;
    // Every tab lists what the store holds for its group; no view, the
    // search results included, points at a record the store no longer has,
    // nor will once the pending matches arrive.
    void verifyViewsFollowStore();

    TestRoot m_root;
    std::unique_ptr<dlgPhoneBook> m_pDialog;
};

// Six contacts in three groups, which take tabs 1 to 3 after "All". They are added out of
// alphabetical order, so store order and list order differ, and "A" and "B" each match contacts of
// two groups.
void tst_phonebookoptions::init()
{
    hostControl::reset();
    resetContactStore({"Family", "Friend", "Work"});
    addStoreContact(storeGroup(0), "Ann", "100");
    addStoreContact(storeGroup(0), "Bob", "101");
    addStoreContact(storeGroup(1), "Bea", "102");
    addStoreContact(storeGroup(1), "Carl", "103");
    addStoreContact(storeGroup(2), "Dan", "104");
    addStoreContact(storeGroup(2), "Abe", "105");
}

// The dialog goes first, then the threads are waited for, and only then is the store emptied, so
// that neither a view nor a running thread is still using records while they go.
void tst_phonebookoptions::cleanup()
{
    hideContactEditor();
    m_pDialog.reset();
    hostControl::waitForThreads();
    resetContactStore({});
}

// Starts from the main page, where the Options button is, and opens the page the option bar lies
// on. A confirmation box is answered within the second click, so callers queue the answer
// beforehand. A failed check leaves this helper, not the test that called it.
void tst_phonebookoptions::pressOption(const char* name)
{
    QPushButton* options = findBarButton(m_pDialog.get(), "frame", "Options");
    QVERIFY(options);
    QTest::mouseClick(options, Qt::LeftButton);
    QPushButton* button = findBarButton(m_pDialog.get(), "optionframe", QLatin1String(name));
    QVERIFY2(button && button->isVisible(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Counts from tab 0, so it suits a dialog just opened. It has to come before typeKeys: with text
// in the search line Right moves the cursor and the tab stays.
void tst_phonebookoptions::goToTab(int index)
{
    for (int i = 0; i < index; ++i)
        pressKey(m_pDialog.get(), Qt::Key_Right);
    QCOMPARE(probe().tabs()->currentIndex(), index);
}

dlgContactEditor* tst_phonebookoptions::shownEditor() const
{
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0);
    return editor && editor->isVisible() ? editor : nullptr;
}

// Pending matches are delivered first, since a freed record among them would show up in a view
// only when its batch arrives. The limit of five rounds ends the loop should the timer stay
// active.
void tst_phonebookoptions::verifyViewsFollowStore()
{
    for (int i = 0; i < 5 && probe().batchTimer()->isActive(); ++i)
        probe().fireBatchTimer();
    for (int t = 0; t < probe().tabs()->count(); ++t) {
        qGroupView* view = probe().tabView(t);
        QCOMPARE(PhoneBookProbe::names(view), storeNamesOf(view->m_pGroupData));
        QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(view));
    }
    // Search results can be just a part of the store, so there is no name list to compare; the
    // records behind the rows are checked instead.
    QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(probe().searchView()));
}

// --- Add -------------------------------------------------------------------------------

void tst_phonebookoptions::addOpensEditorOnTabGroup_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("group");  // chosen in the editor
    // "All" has no group: the editor takes its second entry.
    QTest::newRow("All") << 0 << "" << "Friend";
    QTest::newRow("group tab") << 3 << "" << "Work";
    // Search results are on screen, but the group still comes from the tab: tab 1 is "Family".
    QTest::newRow("search on a group tab") << 1 << "B" << "Family";
}

void tst_phonebookoptions::addOpensEditorOnTabGroup()
{
    QFETCH(int, tab);
    QFETCH(QString, search);
    QFETCH(QString, group);
    m_pDialog = openPhoneBook();
    goToTab(tab);
    typeKeys(m_pDialog.get(), search);
    pressOption("Add");

    dlgContactEditor* editor = shownEditor();
    QVERIFY(editor);
    QCOMPARE(editor->contact(), nullptr);
    auto* name = editor->findChild<QLineEdit*>("editName");
    QVERIFY(name->isEnabled());
    QCOMPARE(editor->findChild<QComboBox*>("cmbGroup")->currentText(), group);
    QVERIFY(hostControl::messageBoxes().isEmpty());

    // Saved, the new contact reaches "All" and its group's tab.
    QTest::keyClicks(name, "Zed");
    QTest::keyClicks(editor->findChild<QLineEdit*>("editOfficeNumber"), "999");
    // Cleared here so that the single save counted below is the one made by soft key 0 of the
    // editor.
    hostControl::clearBroadcasts();
    QVERIFY(pressSoftKey(editor, 0));
    QVERIFY(!editor->isVisible());
    QCOMPARE(finishedStoreSaves(), 1);
    QVERIFY(PhoneBookProbe::names(probe().tabView(0)).contains("Zed"));
    QVERIFY(PhoneBookProbe::names(probe().tabView(group)).contains("Zed"));
    verifyViewsFollowStore();
}

// The limit counts what is there before the new contact: with 299 the editor opens and may fill
// the last place, with 300 a notice comes instead.
void tst_phonebookoptions::addRefusedAt300_data()
{
    QTest::addColumn<int>("listed");
    QTest::newRow("300 listed") << 300;
    QTest::newRow("299 listed") << 299;
}

void tst_phonebookoptions::addRefusedAt300()
{
    QFETCH(int, listed);
    hostControl::setPseudoTranslation(true);
    fillContactStore(1, listed);
    m_pDialog = openPhoneBook();
    pressOption("Add");
    if (listed < 300) {
        QVERIFY(shownEditor());
        QVERIFY(hostControl::messageBoxes().isEmpty());
        return;
    }
    QVERIFY(!shownEditor());
    QCOMPARE(messageBoxesShown(m_pDialog.get()),
             QStringList{translatedNotice("Error", "The number of contact should\n <= 300!", 0)});
}

void tst_phonebookoptions::addWithoutEditorFromHost()
{
    m_pDialog = openPhoneBook();
    hostControl::setPopupDialogsFail(true);
    pressOption("Add");
    // Switched back before shownEditor, which asks for the editor by a PopupDialog call of its own
    // and could find nothing while the failure is on.
    hostControl::setPopupDialogsFail(false);
    QVERIFY(!shownEditor());
    QVERIFY(m_pDialog->isVisible());
}

// --- Delete ----------------------------------------------------------------------------

void tst_phonebookoptions::deleteAfterConfirmation_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << 1 << true;
    QTest::newRow("cancelled") << 0 << false;
    // Only a plain "yes" deletes.
    QTest::newRow("answer 2") << 2 << false;
    QTest::newRow("answer -1") << -1 << false;
}

// Tab 2 is "Friend" with Bea and Carl, so one Down makes Carl current at " 2/ 2". Once he is
// deleted, the list shrinks to Bea and the indicator to " 1/ 1"; the other answers leave both,
// without a save or a removal told to the call history.
void tst_phonebookoptions::deleteAfterConfirmation()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    hostControl::setPseudoTranslation(true);
    m_pDialog = openPhoneBook();
    goToTab(2);
    pressKey(m_pDialog.get(), Qt::Key_Down);
    QCOMPARE(PhoneBookProbe::currentName(probe().shownView()), QStringLiteral("Carl"));
    hostControl::clearBroadcasts();
    hostControl::clearCallHistoryUpdates();
    hostControl::queueMessageBoxAnswer(answer);
    pressOption("Delete");

    // The name is shown as it stands, between the translated parts.
    QCOMPARE(messageBoxesShown(m_pDialog.get()),
             QStringList{"[[Note]] | [[Delete ]]Carl? | kind 1 | last -1 | over it"});
    QCOMPARE(storeContactNames().contains("Carl"), !deleted);
    QCOMPARE(finishedStoreSaves(), deleted ? 1 : 0);
    QCOMPARE(removalsToldToCallHistory(), deleted ? 1 : 0);
    QCOMPARE(PhoneBookProbe::names(probe().shownView()), (deleted ? QStringList{"Bea"} : QStringList{"Bea", "Carl"}));
    QCOMPARE(probe().indicator(), deleted ? QStringLiteral(" 1/ 1") : QStringLiteral(" 2/ 2"));
    verifyViewsFollowStore();
}

// "B" lists Bea and Bob, from two groups. Deleting Bob must take him out of the results while the
// search view stays on screen; the expected store names are in the order they were added, not
// sorted.
void tst_phonebookoptions::deleteWhileSearchShown()
{
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), "B");
    pressKey(m_pDialog.get(), Qt::Key_Down);
    QCOMPARE(PhoneBookProbe::currentName(probe().searchView()), QStringLiteral("Bob"));
    hostControl::clearBroadcasts();
    hostControl::queueMessageBoxAnswer(1);
    pressOption("Delete");

    QCOMPARE(probe().shownView(), probe().searchView());
    QCOMPARE(PhoneBookProbe::names(probe().searchView()), QStringList{"Bea"});
    QCOMPARE(storeContactNames(), (QStringList{"Ann", "Bea", "Carl", "Dan", "Abe"}));
    QCOMPARE(finishedStoreSaves(), 1);
    verifyViewsFollowStore();
}

void tst_phonebookoptions::emptyListAsksNothing_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("search");
    QTest::newRow("Delete, empty tab") << "Delete" << "";
    QTest::newRow("Clear, empty tab") << "Clear" << "";
    QTest::newRow("Delete, no match") << "Delete" << "X";
    QTest::newRow("Clear, no match") << "Clear" << "X";
}

void tst_phonebookoptions::emptyListAsksNothing()
{
    QFETCH(QString, option);
    QFETCH(QString, search);
    if (search.isEmpty())
        resetContactStore({"Family"});
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), search);
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    const QStringList before = storeContactNames();
    // A "yes" stands ready, so if a box did come up, the test would go on along the path that
    // deletes instead of stopping at a cancel.
    hostControl::queueMessageBoxAnswer(1);
    pressOption(qPrintable(option));
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(storeContactNames(), before);
    QCOMPARE(finishedStoreSaves(), 0);
}

// --- Clear -----------------------------------------------------------------------------

void tst_phonebookoptions::clearListShown_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");  // in the store, sorted
    const QStringList everyone = {"Abe", "Ann", "Bea", "Bob", "Carl", "Dan"};
    QTest::newRow("All") << 0 << "" << 1 << QStringList{};
    // Anything but a plain "no" clears.
    QTest::newRow("All, answer 2") << 0 << "" << 2 << QStringList{};
    QTest::newRow("All, cancelled") << 0 << "" << 0 << everyone;
    QTest::newRow("group") << 2 << "" << 1 << QStringList{"Abe", "Ann", "Bob", "Dan"};
    QTest::newRow("group, cancelled") << 2 << "" << 0 << everyone;
    QTest::newRow("search on All") << 0 << "B" << 1 << QStringList{"Abe", "Ann", "Carl", "Dan"};
    // Tab 3 is "Work": "A" matches Abe there, while Ann, whose name matches too, stays because she
    // belongs to "Family". The search covers the tab's group alone.
    QTest::newRow("search on a group") << 3 << "A" << 1 << QStringList{"Ann", "Bea", "Bob", "Carl", "Dan"};
    QTest::newRow("search, cancelled") << 0 << "B" << 0 << everyone;
}

// The list on screen decides what is cleared, be it a tab or search results. However many contacts
// go, there is one save, while the call history is told once for each: clearing "Friend" leaves
// four of six, which makes two updates.
void tst_phonebookoptions::clearListShown()
{
    QFETCH(int, tab);
    QFETCH(QString, search);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    hostControl::setPseudoTranslation(true);
    m_pDialog = openPhoneBook();
    goToTab(tab);
    typeKeys(m_pDialog.get(), search);
    qGroupView* shown = probe().shownView();
    const QStringList shownBefore = PhoneBookProbe::names(shown);
    hostControl::clearBroadcasts();
    hostControl::clearCallHistoryUpdates();
    hostControl::queueMessageBoxAnswer(answer);
    pressOption("Clear");

    QCOMPARE(messageBoxesShown(m_pDialog.get()),
             QStringList{translatedConfirmation("Note", "Clear all contacts?", -1)});
    QCOMPARE(sorted(storeContactNames()), left);
    QCOMPARE(finishedStoreSaves(), answer != 0 ? 1 : 0);
    QCOMPARE(removalsToldToCallHistory(), 6 - left.size());
    // The list stays on screen, emptied when it was cleared.
    QCOMPARE(probe().shownView(), shown);
    QCOMPARE(PhoneBookProbe::names(shown), answer != 0 ? QStringList{} : shownBefore);
    if (answer != 0)
        QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    // The groups stay, whatever went.
    QStringList tabs;
    for (const char* tab : {"All", "Family", "Friend", "Work"})
        tabs << hostControl::pseudo(tab);
    QCOMPARE(probe().tabTexts(), tabs);
    verifyViewsFollowStore();
}

// fillContactStore replaces the six contacts of init, so 25 names match "G1" and "Other" does not.
// Ten rows come at once, while the indicator already counts 25; the rest wait for the batch timer.
void tst_phonebookoptions::clearSearchTakesPendingMatches()
{
    fillContactStore(1, 25);
    addStoreContact(storeGroup(0), "Other", "1");
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), "G1");
    QCOMPARE(probe().searchView()->rowCount(), 10);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/25"));
    hostControl::clearBroadcasts();
    hostControl::queueMessageBoxAnswer(1);
    pressOption("Clear");

    // The 15 matches still to come counted as part of the list cleared.
    QCOMPARE(storeContactNames(), QStringList{"Other"});
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    QVERIFY(!probe().batchTimer()->isActive());
    // Fires the stopped timer by hand: if matches were still queued, they would come in now as
    // rows.
    probe().fireBatchTimer();
    QCOMPARE(probe().searchView()->rowCount(), 0);
    QCOMPARE(finishedStoreSaves(), 1);
    verifyViewsFollowStore();
}

void tst_phonebookoptions::clearLeavesNoHiddenSearchRows_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("All") << 0;
    QTest::newRow("group") << 2;
}

// Each group has 15 contacts, so "G2" shows ten and leaves five pending. Clearing either "All" or
// tab 2, which is group 2, removes those 15 records while the hidden results may still list them.
void tst_phonebookoptions::clearLeavesNoHiddenSearchRows()
{
    QFETCH(int, tab);
    fillContactStore(2, 15);
    m_pDialog = openPhoneBook();
    // A search on "All" of group 2's contacts, left by tapping tabs: its
    // rows stay behind the tab's list, and its pending matches keep coming.
    typeKeys(m_pDialog.get(), "G2");
    QCOMPARE(probe().searchView()->rowCount(), 10);
    QTabBar* tabBar = probe().tabs()->findChild<QTabBar*>();
    // Tab 1 comes first because for the "All" row tab 0 is already current, and a tap on it would
    // change nothing.
    for (int index : {1, tab})
        QTest::mouseClick(tabBar, Qt::LeftButton, Qt::NoModifier, tabBar->tabRect(index).center());
    QCOMPARE(probe().tabs()->currentIndex(), tab);
    QCOMPARE(probe().shownView(), probe().tabView(tab));
    hostControl::queueMessageBoxAnswer(1);
    pressOption("Clear");

    QVERIFY(!storeContactNames().contains("G2 C001"));
    verifyViewsFollowStore();
}

void tst_phonebookoptions::contactOfNoGroupLeavesAll_data()
{
    QTest::addColumn<QString>("search");  // Delete on "All", else Clear on the search results
    QTest::newRow("Delete") << "";
    QTest::newRow("Clear on search results") << "A";
}

void tst_phonebookoptions::contactOfNoGroupLeavesAll()
{
    QFETCH(QString, search);
    m_pDialog = openPhoneBook();
    // A host whose FreeGroup clears the members' group deletes Family: "All"
    // keeps listing Ann and Bob, who belong to no group now.
    contactGroup* family = storeGroup(0);
    // The dialog is told while the members still point at the group. Then each member's link is
    // set to null and the member list emptied before FreeGroup, so the contacts live on without a
    // group.
    beforeGroupRemoved(family);
    for (contactItem* member : family->m_listMember)
        member->m_pGroup = nullptr;
    family->m_listMember.clear();
    getContactManager()->FreeGroup(family);
    QCOMPARE(PhoneBookProbe::currentName(probe().shownView()), QStringLiteral("Abe"));
    pressKey(m_pDialog.get(), Qt::Key_Down);
    QCOMPARE(PhoneBookProbe::currentName(probe().shownView()), QStringLiteral("Ann"));

    typeKeys(m_pDialog.get(), search);
    hostControl::queueMessageBoxAnswer(1);
    pressOption(search.isEmpty() ? "Delete" : "Clear");
    // In the search case the one typed letter is removed, which brings back the list of "All"; the
    // checks below are about that view in both rows.
    if (!search.isEmpty())
        QTest::mouseClick(qobject_cast<QPushButton*>(probe().child("btnBackspace")), Qt::LeftButton);

    // Delete takes Ann alone, the current row. Clear takes both matches of "A", Abe and Ann.
    const QStringList left = search.isEmpty() ? QStringList{"Abe", "Bea", "Bob", "Carl", "Dan"}
                                              : QStringList{"Bea", "Bob", "Carl", "Dan"};
    QCOMPARE(sorted(storeContactNames()), left);
    QCOMPARE(probe().shownView(), probe().tabView(0));
    QCOMPARE(PhoneBookProbe::names(probe().tabView(0)), left);
    QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(probe().tabView(0)));
    // The dial keys read the row that is current now, never a freed record.
    QVERIFY(pressSoftKey(m_pDialog.get(), 1));
    QCOMPARE(hostControl::calls().size(), 1);
    verifyViewsFollowStore();
}

// --- Group manager -----------------------------------------------------------------------

void tst_phonebookoptions::groupManagerOpensOnItsOwn()
{
    m_pDialog = openPhoneBook();
    pressOption("Group Manager");

    QList<dlgGroupManager*> managers;
    // The manager has no parent, so it is not among the dialog's children and has to be sought
    // among the application's top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* manager = qobject_cast<dlgGroupManager*>(window))
            managers << manager;
    }
    QCOMPARE(managers.size(), 1);
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory. Deletion may come from the event loop after close, hence the
    // wait.
    QPointer<dlgGroupManager> manager = managers.first();
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->parentWidget(), nullptr);
    // Closing it is the end of it.
    manager->close();
    QTRY_VERIFY(!manager);
    QVERIFY(m_pDialog->isVisible());
}

QTEST_MAIN(tst_phonebookoptions)
#include "tst_phonebookoptions.moc"
