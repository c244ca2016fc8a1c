// The local phone book's screen and life cycle: its widget tree, tabs and
// views built from the store, the store notifications that keep them in
// step, the hand-over to the contact editor, showing, hiding and Back.
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "PopupDialog.h"
#include "phonebookprobe.h"
#include "qGroupView.h"
#include "testsupport.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Tests the phone book dialog against a contact store the tests fill themselves. A typical test
// fills the store, opens the dialog, changes a record and calls the hook that announces the
// change, then reads tabs, rows and selection through PhoneBookProbe. The place of the hook
// matters, because the views hold pointers to store records: a removal is announced while the
// record still exists, an addition or edit once it is done. A reload replaces every record, so the
// dialog then has to rebuild all its views. The last tests cover the contact editor, closing and
// showing again.
Q_DECLARE_METATYPE(QRect)

class tst_phonebook : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void widgetTree_data();
    void widgetTree();
    void stackingOrder();
    void oneInstanceIsReachable();

    void rebuildPlacesAtMost300_data();
    void rebuildPlacesAtMost300();
    void storeWithoutGroups();
    void tabTitles_data();
    void tabTitles();
    void groupNamesAreTranslatedInEveryTab();
    void groupAddedLaterIsLastTab();
    void renamingGroupKeepsTabPlace();
    void deletingGroupRemovesItsTabOnly();

    void contactAddedInSortedPlace();
    void contactRenamedIsResorted();
    void contactMovedBetweenGroups_data();
    void contactMovedBetweenGroups();
    void contactRemovedLeavesEveryView();
    void reloadDropsSearchResults();
    void reloadFollowsChangedGroups_data();
    void reloadFollowsChangedGroups();

    void editorHandOver();
    void hidingEndsEditorHandOver();
    void noEditorFromHost();
    void backClosesDialog();
    void showingResetsTheScreen();

private:
    // Made anew on each call around the current dialog, so it is of use once a test has set
    // m_pDialog.
    PhoneBookProbe probe() const { return PhoneBookProbe(m_pDialog.get()); }

    TestRoot m_root;
    // Null until a test opens the phone book; widgetTree(), stackingOrder() and
    // oneInstanceIsReachable() use a local dialog instead.
    std::unique_ptr<dlgPhoneBook> m_pDialog;
};

void tst_phonebook::init()
{
    // Tests count assertions and call-history updates from zero and switch on pseudo-translation,
    // so nothing of that may last into the next one.
    hostControl::reset();
    resetContactStore({});
}

void tst_phonebook::cleanup()
{
    // The order matters: the editor is hidden while the dialog that opened it still exists, and
    // the store is emptied last, when no row points into it.
    hideContactEditor();
    m_pDialog.reset();
    resetContactStore({});
}

void tst_phonebook::widgetTree_data()
{
    // Positions are relative to the parent: editSearchLine at x 80 inside searchFrame at x 40
    // stands at x 120 in the dialog.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    // The placeholders of the bars keep their place under a new name.
    QTest::newRow("softbarframe") << "softbarframe_placeholder" << "QFrame" << "dlgPhoneBook" << QRect(0, 440, 800, 40);
    QTest::newRow("btnBackspace") << "btnBackspace" << "QPushButton" << "dlgPhoneBook" << QRect(544, 392, 56, 32);
    QTest::newRow("label") << "label" << "QLabel" << "dlgPhoneBook" << QRect(5, 390, 38, 38);
    QTest::newRow("labSelectedIndicate") << "labSelectedIndicate" << "QLabel" << "dlgPhoneBook" << QRect(57, 10, 91, 30);
    QTest::newRow("stkWgtGroupViews") << "stkWgtGroupViews" << "QStackedWidget" << "dlgPhoneBook" << QRect(4, 50, 607, 336);
    QTest::newRow("searchFrame") << "searchFrame" << "QFrame" << "dlgPhoneBook" << QRect(40, 388, 491, 41);
    QTest::newRow("editSearchLine") << "editSearchLine" << "QLineEdit" << "searchFrame" << QRect(80, 1, 361, 38);
    QTest::newRow("btnShurubutton") << "btnShurubutton" << "QPushButton" << "searchFrame" << QRect(13, 3, 60, 34);
    QTest::newRow("labTitlePic") << "labTitlePic" << "QLabel" << "dlgPhoneBook" << QRect(4, 4, 38, 38);
    QTest::newRow("tabBarTabWidget") << "tabBarTabWidget" << "QTabWidget" << "dlgPhoneBook" << QRect(181, 14, 582, 36);
    QTest::newRow("labTopBar") << "labTopBar" << "QLabel" << "dlgPhoneBook" << QRect(0, 0, 800, 50);
    QTest::newRow("labLine") << "labLine" << "QLabel" << "dlgPhoneBook" << QRect(611, 50, 3, 390);
    // 610 + 190 reaches the right edge at 800, and 50 + 390 meets the soft key bar at 440.
    QTest::newRow("stkWgtPage") << "stkWgtPage" << "QStackedWidget" << "dlgPhoneBook" << QRect(610, 50, 190, 390);
    QTest::newRow("btnDialout") << "btnDialout" << "QPushButton" << "wgtMainPage" << QRect(20, 0, 150, 150);
    QTest::newRow("frame") << "frame_placeholder" << "QFrame" << "wgtMainPage" << QRect(15, 225, 170, 166);
    QTest::newRow("accountframe") << "accountframe_placeholder" << "QFrame" << "wgtAccountPage" << QRect(15, 8, 170, 321);
    QTest::newRow("btnActsBack") << "btnActsBack" << "QPushButton" << "wgtAccountPage" << QRect(15, 335, 160, 40);
    QTest::newRow("optionframe") << "optionframe_placeholder" << "QFrame" << "wgtOptionPage" << QRect(15, 8, 170, 321);
    QTest::newRow("btnOptsBack") << "btnOptsBack" << "QPushButton" << "wgtOptionPage" << QRect(15, 335, 160, 40);
    QTest::newRow("btnLeftArrow") << "btnLeftArrow" << "QPushButton" << "dlgPhoneBook" << QRect(150, 20, 25, 25);
    QTest::newRow("btnRightArrow") << "btnRightArrow" << "QPushButton" << "dlgPhoneBook" << QRect(770, 20, 25, 25);
}

void tst_phonebook::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    // This dialog is not shown, so the geometry is what its construction set.
    dlgPhoneBook dialog;
    QWidget* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Compares the exact class, so a subclass in the place of a plain widget fails.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
    // QLabel and QStackedWidget derive from QFrame too, so the cast alone would let them in. The
    // class name keeps the check to plain frames.
    if (auto* frame = qobject_cast<QFrame*>(widget); frame && className == QLatin1String("QFrame")) {
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
    }
}

void tst_phonebook::stackingOrder()
{
    dlgPhoneBook dialog;
    // children() lists siblings from bottom to top. labTopBar covers the whole strip at the top,
    // so it has to come first; later in the list it would cover the tabs and arrows.
    const QStringList expected = {"labTopBar", "labSelectedIndicate", "softbarframe_placeholder", "btnBackspace",
                                  "label", "labLine", "stkWgtGroupViews", "searchFrame", "labTitlePic",
                                  "stkWgtPage", "btnLeftArrow", "btnRightArrow", "tabBarTabWidget"};
    QStringList order;
    for (QObject* child : dialog.children()) {
        // Other children are passed over. A listed one that is missing leaves the order too short
        // and fails the comparison.
        if (expected.contains(child->objectName()))
            order << child->objectName();
    }
    QCOMPARE(order, expected);

    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("stkWgtPage"));
    QStringList pageNames;
    for (int i = 0; i < pages->count(); ++i)
        pageNames << pages->widget(i)->objectName();
    // Pages are addressed by index, so their order is part of the contract;
    // showingResetsTheScreen() expects page 0 again.
    QCOMPARE(pageNames, (QStringList{"wgtMainPage", "wgtAccountPage", "wgtOptionPage"}));
    QCOMPARE(pages->currentIndex(), 0);
}

void tst_phonebook::oneInstanceIsReachable()
{
    // Holds because cleanup() destroys the dialog of the test before.
    QCOMPARE(getPhoneBookDialog(), nullptr);
    contactGroup* group = addStoreGroup(QStringLiteral("Late"));
    {
        dlgPhoneBook dialog;
        QCOMPARE(getPhoneBookDialog(), &dialog);
        // The hooks reach it.
        afterGroupAdded(group);
        QCOMPARE(PhoneBookProbe(&dialog).tabTexts().last(), QStringLiteral("Late"));
    }
    QCOMPARE(getPhoneBookDialog(), nullptr);
    // Gone, it is told nothing: neither a hook nor a reload reaches it.
    afterGroupEdited(group);
    updateAllContacts();
}

void tst_phonebook::rebuildPlacesAtMost300_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("perGroup");
    QTest::addColumn<QList<int>>("rows");  // "All" first
    // Groups are placed in store order until 300 rows are used. Three groups of 100 use them up,
    // and the last two still get a tab, without rows.
    QTest::newRow("5 x 100") << 5 << 100 << QList<int>{300, 100, 100, 100, 0, 0};
    // The first group takes 160, which leaves 300 - 160 = 140 rows for the second.
    QTest::newRow("cap inside a group") << 2 << 160 << QList<int>{300, 160, 140};
    QTest::newRow("under the cap") << 3 << 4 << QList<int>{12, 4, 4, 4};
}

void tst_phonebook::rebuildPlacesAtMost300()
{
    QFETCH(int, groups);
    QFETCH(int, perGroup);
    QFETCH(QList<int>, rows);
    // Names go in backwards, so every view has to be sorted.
    resetContactStore({});
    for (int g = 1; g <= groups; ++g) {
        contactGroup* group = addStoreGroup(QStringLiteral("Group %1").arg(g));
        // Leading zeros make text order equal number order: C009 sorts before C010, and C099
        // before C100.
        for (int c = perGroup; c >= 1; --c)
            addStoreContact(group, QStringLiteral("G%1 C%2").arg(g).arg(c, 3, 10, QLatin1Char('0')));
    }
    m_pDialog = openPhoneBook();

    QStringList titles = {QStringLiteral("All")};
    for (int g = 1; g <= groups; ++g)
        titles << QStringLiteral("Group %1").arg(g);
    QCOMPARE(probe().tabTexts(), titles);
    QCOMPARE(probe().tabs()->currentIndex(), 0);
    QCOMPARE(probe().shownView(), probe().tabView(0));
    for (int t = 0; t < rows.size(); ++t) {
        qGroupView* view = probe().tabView(t);
        QCOMPARE(view->rowCount(), rows.at(t));
        QStringList names = PhoneBookProbe::names(view);
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        // A filled view starts on its first row; an empty one has no current row.
        QCOMPARE(view->currentRow(), rows.at(t) ? 0 : -1);
    }
    // The first members of each group were placed, in the group's order.
    QCOMPARE(PhoneBookProbe::names(probe().tabView(1)).last(),
             QStringLiteral("G1 C%1").arg(perGroup, 3, 10, QLatin1Char('0')));
    // The width of two is a minimum: 300 rows give " 1/300" and 12 give " 1/12".
    QCOMPARE(probe().indicator(), QString::asprintf("%2d/%2d", 1, rows.first()));
}

void tst_phonebook::storeWithoutGroups()
{
    m_pDialog = openPhoneBook();
    // The form's placeholder page is gone.
    QCOMPARE(probe().tabTexts(), QStringList{QStringLiteral("All")});
    QCOMPARE(probe().tabView(0)->rowCount(), 0);
    // "All" belongs to no group, and its view says so with a null pointer.
    QCOMPARE(probe().tabView(0)->m_pGroupData, nullptr);
    // With a single tab there is nothing to move to, so both arrows are hidden.
    QVERIFY(!probe().child("btnLeftArrow")->isVisible());
    QVERIFY(!probe().child("btnRightArrow")->isVisible());
    // The empty list has a text of its own; the two-wide format used elsewhere would give " 0/ 0".
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));
    // The search view and the one tab's view.
    QCOMPARE(probe().views()->count(), 2);
}

void tst_phonebook::tabTitles_data()
{
    // Up to 13 characters stay whole. A longer name keeps 11 and gets three dots: "Fourteen chars"
    // has 14 and keeps "Fourteen ch", the space included.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("13 characters, whole") << "Thirteen char" << "Thirteen char";
    QTest::newRow("14 characters, shortened") << "Fourteen chars" << "Fourteen ch...";
    QTest::newRow("18 characters") << "Eighteen character" << "Eighteen ch...";
    QTest::newRow("characters, not bytes") << "Закупки отдела" << "Закупки отд...";
    // Characters outside the first plane are two UTF-16 units each: never cut
    // in half, and counted once.
    const QString grin = QStringLiteral("\U0001F600");
    QTest::newRow("13 emoji, whole") << grin.repeated(13) << grin.repeated(13);
    QTest::newRow("14 emoji") << grin.repeated(14) << grin.repeated(11) + "...";
    // 5 characters and 9 emoji make 14, so 11 stay: "Team " and 6 emoji.
    QTest::newRow("emoji after letters") << "Team " + grin.repeated(9) << "Team " + grin.repeated(6) + "...";
    // A combining mark stays with its letter: the cut goes before both.
    QTest::newRow("combining mark at the cut") << "Equipe Rene\u0301 Lyon" << "Equipe Ren...";
    // The e is the 11th character and its marks are the 12th and 13th. A cut after 11 would strip
    // the marks, so it moves back to 10.
    QTest::newRow("marks at the cut") << "Equipe Rene\u0301\u0327 Lyon" << "Equipe Ren...";
    // The mark counts as a character of its own: "Equipe Re", the mark and n make 11, and the cut
    // behind n splits nothing.
    QTest::newRow("mark kept before the cut") << "Equipe Re\u0301ne Lyon" << "Equipe Re\u0301n...";
}

void tst_phonebook::tabTitles()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    addStoreGroup(name);  // titled by the rebuild
    contactGroup* renamed = addStoreGroup(QStringLiteral("Short"));
    m_pDialog = openPhoneBook();
    contactGroup* added = addStoreGroup(name);
    afterGroupAdded(added);
    renamed->m_strName = fromQString(name);
    afterGroupEdited(renamed);
    // The same title made in three ways: by the rebuild, by afterGroupEdited() and by
    // afterGroupAdded(). A difference between them would show up as tabs that change their text at
    // the next reload.
    QCOMPARE(probe().tabTexts(), (QStringList{"All", title, title, title}));
}

void tst_phonebook::groupNamesAreTranslatedInEveryTab()
{
    // A tab made or renamed by a hook shows the name as a rebuild does.
    addStoreGroup(QStringLiteral("Family"));
    contactGroup* renamed = addStoreGroup(QStringLiteral("Friend"));
    // Switched on before the dialog opens, so the titles of the rebuild are translated as well as
    // those of the hooks.
    hostControl::setPseudoTranslation(true);
    m_pDialog = openPhoneBook();
    afterGroupAdded(addStoreGroup(QStringLiteral("Work")));
    renamed->m_strName = "Pals";
    afterGroupEdited(renamed);
    QCOMPARE(probe().tabTexts(), (QStringList{"[[All]]", "[[Family]]", "[[Pals]]", "[[Work]]"}));
}

void tst_phonebook::groupAddedLaterIsLastTab()
{
    fillContactStore(2, 3);
    m_pDialog = openPhoneBook();
    // The name sorts before "Group 1", so its tab in the last place shows that tabs follow the
    // store and not the alphabet.
    contactGroup* early = addStoreGroup(QStringLiteral("Aardvarks"));
    afterGroupAdded(early);
    QCOMPARE(probe().tabTexts(), (QStringList{"All", "Group 1", "Group 2", "Aardvarks"}));
    QCOMPARE(probe().tabView(3)->rowCount(), 0);
    QCOMPARE(probe().tabView(3)->m_pGroupData, early);
    QCOMPARE(probe().tabView(0)->rowCount(), 6);
}

void tst_phonebook::renamingGroupKeepsTabPlace()
{
    fillContactStore(3, 2);
    m_pDialog = openPhoneBook();
    // Points at the store's own element, not at a copy, since the rename has to change the record
    // the dialog knows.
    contactGroup* second = &*std::next(getContactManager()->m_listGroup.begin());
    // "All" has tab 0, so the second group has tab 2. It is made current to show that a rename
    // does not move the user elsewhere.
    probe().tabs()->setCurrentIndex(2);
    second->m_strName = "Alpha";
    afterGroupEdited(second);
    QCOMPARE(probe().tabTexts(), (QStringList{"All", "Group 1", "Alpha", "Group 3"}));
    QCOMPARE(probe().tabs()->currentIndex(), 2);
    QCOMPARE(PhoneBookProbe::names(probe().tabView(2)), (QStringList{"G2 C001", "G2 C002"}));

    // Registered before the call, because the null pointer is meant to fail this assertion. The
    // list below has to hold it exactly once.
    expectAssertion(QStringLiteral("pGroupData != NULL"));
    afterGroupEdited(nullptr);
    QCOMPARE(hostControl::assertions(), QStringList{QStringLiteral("pGroupData != NULL")});
}

void tst_phonebook::deletingGroupRemovesItsTabOnly()
{
    fillContactStore(3, 2);
    m_pDialog = openPhoneBook();
    contactGroup* second = &*std::next(getContactManager()->m_listGroup.begin());
    probe().tabs()->setCurrentIndex(2);
    const int viewsBefore = probe().views()->count();

    // Comes before FreeGroup(), while the group still exists: its view holds a pointer to it in
    // m_pGroupData, which would dangle afterwards.
    beforeGroupRemoved(second);
    getContactManager()->FreeGroup(second);

    QCOMPARE(probe().tabTexts(), (QStringList{"All", "Group 1", "Group 3"}));
    QCOMPARE(probe().views()->count(), viewsBefore - 1);
    // A deleted group takes no contacts with it: all 3 x 2 = 6 stay under "All".
    QCOMPARE(probe().tabView(0)->rowCount(), 6);
    QVERIFY(PhoneBookProbe::names(probe().tabView(0)).contains(QStringLiteral("G2 C001")));
    // The list on screen is the new current tab's.
    QCOMPARE(probe().shownView(), probe().tabView(probe().tabs()->currentIndex()));

    // The model has moved the members into the first group; once the change
    // is complete (it is saved), that group's tab lists them.
    QCOMPARE(PhoneBookProbe::names(probe().tabView(1)), (QStringList{"G1 C001", "G1 C002"}));
    // FreeGroup() alone left tab 1 at its own two rows. Saving marks the end of the change and
    // brings in the two moved members, 2 + 2 rows in sorted order.
    saveContactManager();
    QCOMPARE(PhoneBookProbe::names(probe().tabView(1)), (QStringList{"G1 C001", "G1 C002", "G2 C001", "G2 C002"}));
    QCOMPARE(probe().tabView(0)->rowCount(), 6);
}

void tst_phonebook::contactAddedInSortedPlace()
{
    contactGroup* group = addStoreGroup(QStringLiteral("Work"));
    m_pDialog = openPhoneBook();
    QCOMPARE(probe().indicator(), QStringLiteral(" 0/0"));

    // Bea has to go in above the first row and Zed below the last, so both ends of the sorted
    // insertion are covered.
    for (const char* name : {"Mia", "Bea", "Zed"}) {
        contactItem* c = addStoreContact(group, QString::fromLatin1(name));
        afterContactAdded(c);
    }
    const QStringList sorted = {"Bea", "Mia", "Zed"};
    QCOMPARE(PhoneBookProbe::names(probe().tabView(0)), sorted);
    QCOMPARE(PhoneBookProbe::names(probe().tabView(1)), sorted);
    // The first row is current although Bea came in above Mia, which had been first until then.
    QCOMPARE(probe().tabView(0)->currentRow(), 0);
    QCOMPARE(probe().tabView(1)->currentRow(), 0);
    // Both numbers are padded to two places, hence the space in front of the 3.
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/ 3"));
    const auto history = hostControl::callHistoryUpdates();
    QCOMPARE(history.size(), 3);
    QCOMPARE(history.last().second, false);
}

void tst_phonebook::contactRenamedIsResorted()
{
    contactGroup* group = addStoreGroup(QStringLiteral("Work"));
    addStoreContact(group, QStringLiteral("Ann"));
    contactItem* bob = addStoreContact(group, QStringLiteral("Bob"), "1");
    addStoreContact(group, QStringLiteral("Cid"));
    m_pDialog = openPhoneBook();

    bob->m_strName = "Zoe";
    bob->m_strOfficeNumber = "2";
    afterContactEdited(bob);
    // The contact has a row under "All" and one under its group. Both have to move to the new
    // place and show the new number in column 1.
    for (int tab : {0, 1}) {
        qGroupView* view = probe().tabView(tab);
        QCOMPARE(PhoneBookProbe::names(view), (QStringList{"Ann", "Cid", "Zoe"}));
        QCOMPARE(view->item(2, 1)->text(), QStringLiteral("2"));
    }

    // A changed number alone keeps the order.
    bob->m_strOfficeNumber = "3";
    afterContactEdited(bob);
    QCOMPARE(probe().tabView(0)->item(2, 1)->text(), QStringLiteral("3"));
    // One update for each of the two edits; the contacts put into the store before the dialog
    // opened add none.
    QCOMPARE(hostControl::callHistoryUpdates().size(), 2);
}

void tst_phonebook::contactMovedBetweenGroups_data()
{
    QTest::addColumn<bool>("targetTabFirst");
    QTest::newRow("to a later tab") << false;
    QTest::newRow("to an earlier tab") << true;
}

void tst_phonebook::contactMovedBetweenGroups()
{
    // Both directions are tried, since the tab the contact leaves may come before or after the one
    // it enters.
    QFETCH(bool, targetTabFirst);
    contactGroup* first = addStoreGroup(QStringLiteral("First"));
    contactGroup* second = addStoreGroup(QStringLiteral("Second"));
    contactGroup* from = targetTabFirst ? second : first;
    contactGroup* to = targetTabFirst ? first : second;
    addStoreContact(from, QStringLiteral("Ann"));
    contactItem* mover = addStoreContact(from, QStringLiteral("Bob"));
    addStoreContact(from, QStringLiteral("Cid"));
    addStoreContact(to, QStringLiteral("Abe"));
    addStoreContact(to, QStringLiteral("Zed"));
    m_pDialog = openPhoneBook();
    qGroupView* fromView = probe().tabView(toQString(from->m_strName));
    qGroupView* toView = probe().tabView(toQString(to->m_strName));
    // Makes Bob current in the view he leaves and Zed in the one he enters, so the selection
    // checks below start from a row other than the first.
    fromView->setCurrentCell(1, 0);
    toView->setCurrentCell(1, 0);

    // The move is announced as an edit: the hook gets just the contact and has to find out that
    // its group has changed.
    to->AddContact(mover);
    afterContactEdited(mover);

    QCOMPARE(PhoneBookProbe::names(fromView), (QStringList{"Ann", "Cid"}));
    // The row behind the removed one takes over as the current row.
    QCOMPARE(PhoneBookProbe::currentName(fromView), QStringLiteral("Cid"));
    QCOMPARE(PhoneBookProbe::names(toView), (QStringList{"Abe", "Bob", "Zed"}));
    // In the target view the first row becomes current, neither the new contact nor Zed, who was
    // current before.
    QCOMPARE(toView->currentRow(), 0);
    // Under "All" the contact keeps a single row; the move neither drops nor doubles it.
    QCOMPARE(PhoneBookProbe::names(probe().tabView(0)).count(QStringLiteral("Bob")), 1);
}

void tst_phonebook::contactRemovedLeavesEveryView()
{
    fillContactStore(2, 3);
    m_pDialog = openPhoneBook();
    contactItem* doomed = getContactManager()->m_listGroup.front().m_listMember.front();  // "G1 C001"
    // The search gives the record a third row beside those in "All" and its group, so the removal
    // has to reach the results as well.
    typeKeys(m_pDialog.get(), QStringLiteral("G1"));
    QVERIFY(PhoneBookProbe::lists(probe().searchView(), doomed));

    // Has to come before FreeContact(): a row left behind would point at a record that no longer
    // exists.
    beforeContactRemoved(doomed);
    for (qGroupView* view : {probe().tabView(0), probe().tabView(1), probe().searchView()})
        QVERIFY(!PhoneBookProbe::lists(view, doomed));
    getContactManager()->FreeContact(doomed);
    QCOMPARE(PhoneBookProbe::names(probe().searchView()), (QStringList{"G1 C002", "G1 C003"}));
    QCOMPARE(probe().tabView(0)->rowCount(), 5);
    QVERIFY(hostControl::assertions().isEmpty());
}

void tst_phonebook::reloadDropsSearchResults()
{
    fillContactStore(3, 10);
    // updateAllContacts() reads this file, so the reload brings the same 30 contacts back as new
    // records.
    getContactManager()->ExportContactData(CONTACT_DATA_FILE);
    m_pDialog = openPhoneBook();
    typeKeys(m_pDialog.get(), QStringLiteral("G"));
    // All 30 names match, but 10 rows are placed at once; the rest is left to the batch timer,
    // which is why it is still running here.
    QCOMPARE(probe().searchView()->rowCount(), 10);
    QVERIFY(probe().batchTimer()->isActive());

    // Every record is replaced: no row may keep pointing at an old one.
    updateAllContacts();
    QCOMPARE(probe().searchView()->rowCount(), 0);
    QVERIFY(!probe().batchTimer()->isActive());
    // Stands for a tick that was already on its way. It must not add any of the 20 matches that
    // were waiting, since their records are gone.
    probe().fireBatchTimer();
    QCOMPARE(probe().searchView()->rowCount(), 0);

    QCOMPARE(probe().shownView(), probe().tabView(0));
    QCOMPARE(probe().tabView(0)->rowCount(), 30);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/30"));
    QVERIFY(probe().searchLine()->text().isEmpty());
    for (int t = 0; t < probe().tabs()->count(); ++t)
        QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(probe().tabView(t)));
}

void tst_phonebook::reloadFollowsChangedGroups_data()
{
    QTest::addColumn<int>("groupsBefore");
    QTest::addColumn<int>("groupsAfter");
    QTest::newRow("fewer groups") << 5 << 2;
    QTest::newRow("more groups") << 2 << 5;
    QTest::newRow("no groups") << 3 << 0;
}

void tst_phonebook::reloadFollowsChangedGroups()
{
    QFETCH(int, groupsBefore);
    QFETCH(int, groupsAfter);
    fillContactStore(groupsBefore, 3);
    m_pDialog = openPhoneBook();
    // Selects the last tab and then a lower row, so the return to tab 0 and its first row is a
    // real change. Going from five groups to two, this tab no longer exists afterwards.
    probe().tabs()->setCurrentIndex(groupsBefore);
    pressKey(m_pDialog.get(), Qt::Key_Down);

    // From here until updateAllContacts() the dialog's rows refer to the old records, so nothing
    // may use them in between.
    fillContactStore(groupsAfter, 2);
    // front() needs a group, so the row that ends without groups renames none. The pointer is of
    // no use after the reload, which replaces the record.
    contactGroup* renamed = groupsAfter ? &getContactManager()->m_listGroup.front() : nullptr;
    if (renamed)
        renamed->m_strName = "Renamed";
    getContactManager()->ExportContactData(CONTACT_DATA_FILE);
    updateAllContacts();

    QStringList titles = {QStringLiteral("All")};
    for (int g = 1; g <= groupsAfter; ++g)
        titles << (g == 1 ? QStringLiteral("Renamed") : QStringLiteral("Group %1").arg(g));
    QCOMPARE(probe().tabTexts(), titles);
    // One view per tab and the search view; none left over.
    QCOMPARE(probe().views()->count(), groupsAfter + 2);
    QCOMPARE(probe().tabs()->currentIndex(), 0);
    QCOMPARE(probe().shownView(), probe().tabView(0));
    QCOMPARE(probe().tabView(0)->rowCount(), 2 * groupsAfter);
    QCOMPARE(probe().tabView(0)->m_pGroupData, nullptr);
    auto group = getContactManager()->m_listGroup.begin();
    // Walks tabs and groups side by side: tab t has to hold the address of the t-th group of the
    // reloaded store, not just its name.
    for (int t = 1; t <= groupsAfter; ++t, ++group) {
        QCOMPARE(probe().tabView(t)->m_pGroupData, &*group);
        QCOMPARE(PhoneBookProbe::names(probe().tabView(t)),
                 (QStringList{QStringLiteral("G%1 C001").arg(t), QStringLiteral("G%1 C002").arg(t)}));
        QCOMPARE(probe().tabView(t)->currentRow(), 0);
    }
    // The width of 2 pads as the dialog does: two groups of two give " 1/ 4", five give " 1/10".
    QCOMPARE(probe().indicator(), groupsAfter ? QStringLiteral(" 1/%1").arg(2 * groupsAfter, 2) : QStringLiteral(" 0/0"));
}

void tst_phonebook::editorHandOver()
{
    contactGroup* group = addStoreGroup(QStringLiteral("Work"));
    addStoreContact(group, QStringLiteral("Ann"), QStringLiteral("100"));
    contactItem* bob = addStoreContact(group, QStringLiteral("Bob"), QStringLiteral("101"));
    m_pDialog = openPhoneBook();
    // Down moves from Ann to Bob and Return opens him. A contact other than the first shows that
    // the current row is what gets handed over.
    pressKey(m_pDialog.get(), Qt::Key_Down);
    pressKey(m_pDialog.get(), Qt::Key_Return);

    // Asks the host for the editor; that it is visible and holds Bob shows it to be the one the
    // phone book has just opened.
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0);
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->contact(), bob);

    // Edit, a new name, Save: the lists follow.
    QVERIFY(pressSoftKey(editor, 0));
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("editName"));
    // Without the selection the typed letters would be added to "Bob" instead of replacing it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Abe"));
    // Soft key 0 was Edit the first time and is Save now. Saving hides the editor and refreshes
    // the lists, where Abe sorts before Ann.
    QVERIFY(pressSoftKey(editor, 0));
    QVERIFY(!editor->isVisible());
    QCOMPARE(toQString(bob->m_strName), QStringLiteral("Abe"));
    QCOMPARE(PhoneBookProbe::names(probe().tabView(0)), (QStringList{"Abe", "Ann"}));
    QCOMPARE(PhoneBookProbe::names(probe().tabView(1)), (QStringList{"Abe", "Ann"}));

    // The hand-over ended with it: a later acceptance changes nothing here.
    bob->m_strName = "Zed";
    // The record says "Zed" by now. A phone book still listening would take this for a new edit
    // and show Ann, Zed.
    editor->accept();
    QCOMPARE(PhoneBookProbe::names(probe().tabView(0)), (QStringList{"Abe", "Ann"}));
}

void tst_phonebook::hidingEndsEditorHandOver()
{
    contactGroup* group = addStoreGroup(QStringLiteral("Work"));
    contactItem* ann = addStoreContact(group, QStringLiteral("Ann"));
    addStoreContact(group, QStringLiteral("Bob"));
    m_pDialog = openPhoneBook();
    pressKey(m_pDialog.get(), Qt::Key_Return);
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0);
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->contact(), ann);

    m_pDialog->hide();
    ann->m_strName = "Zoe";
    editor->accept();
    // The rows keep the old name although the record says "Zoe", so the acceptance no longer
    // reached the hidden phone book.
    QCOMPARE(PhoneBookProbe::names(probe().tabView(0)), (QStringList{"Ann", "Bob"}));
}

void tst_phonebook::noEditorFromHost()
{
    addStoreContact(addStoreGroup(QStringLiteral("Work")), QStringLiteral("Ann"));
    m_pDialog = openPhoneBook();
    hostControl::setPopupDialogsFail(true);
    pressKey(m_pDialog.get(), Qt::Key_Return);
    // Switched off before the next call, which asks for the editor itself and has to get a real
    // answer.
    hostControl::setPopupDialogsFail(false);
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0);
    QVERIFY(!editor || !editor->isVisible());
    QVERIFY(m_pDialog->isActiveWindow());
}

void tst_phonebook::backClosesDialog()
{
    m_pDialog = openPhoneBook();
    // The dialog receives account notices while it is open. The count of 0 after Back shows that
    // it does not stay registered once closed.
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 1);
    QVERIFY(pressSoftKey(m_pDialog.get(), 3));
    QVERIFY(!m_pDialog->isVisible());
    QCOMPARE(m_pDialog->result(), int(QDialog::Rejected));
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 0);
}

void tst_phonebook::showingResetsTheScreen()
{
    fillContactStore(2, 5);
    m_pDialog = openPhoneBook();
    // The next steps take each part of the screen away from its start: the tab, the row, the list
    // shown, the search text and the page on the right.
    pressKey(m_pDialog.get(), Qt::Key_Right);
    pressKey(m_pDialog.get(), Qt::Key_Down);
    typeKeys(m_pDialog.get(), QStringLiteral("G1 C0"));
    QCOMPARE(probe().shownView(), probe().searchView());
    qobject_cast<QPushButton*>(probe().child("Options"))->click();
    m_pDialog->hide();

    QVERIFY(showActive(m_pDialog.get()));
    QVERIFY(probe().searchLine()->text().isEmpty());
    QCOMPARE(probe().tabs()->currentIndex(), 0);
    QCOMPARE(probe().shownView(), probe().tabView(0));
    QCOMPARE(qobject_cast<QStackedWidget*>(probe().child("stkWgtPage"))->currentIndex(), 0);
    // Looks at every tab, not just the one on screen, because Down was pressed after Right had
    // left the first tab.
    for (int t = 0; t < probe().tabs()->count(); ++t)
        QCOMPARE(probe().tabView(t)->currentRow(), 0);
    QCOMPARE(probe().indicator(), QStringLiteral(" 1/10"));
    QVERIFY(probe().searchLine()->hasFocus());
}

QTEST_MAIN(tst_phonebook)
#include "tst_phonebook.moc"
