// The dialogs together: the phone book, the remote book, the contact editor
// both of them open, and the group manager, driven through short key
// sequences as a user moves between them. Whatever opens or closes in
// between, every save is listed once, no unconfirmed group goes anywhere, and
// a reload by the host leaves no dialog holding a freed record (the sanitizer
// build catches any that does).
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include "PopupDialog.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgGroupManager.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "phonebookprobe.h"
#include "qGroupView.h"
#include "testhttpserver.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// "name Zed" typed into the edit of that name, replacing its text.
void typeInto(QWidget* dialog, const char* editName, const QString& what)
{
    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(editName));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, what.section(QLatin1Char(' '), 1));
}

}  // namespace

class tst_dialogsmeet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everySaveListedOnce_data();
    void everySaveListedOnce();
    void unconfirmedGroupGoesNowhere();
    void reloadUnderAnOpenEditor_data();
    void reloadUnderAnOpenEditor();
    void reloadUnderTheGroupManager_data();
    void reloadUnderTheGroupManager();

private:
    // One step as the user takes it: "<window>: <key or button>".
    void step(const QString& step);
    void run(const QStringList& steps);
    dlgContactEditor* editor() const { return PopupDialog<dlgContactEditor>(0, 0); }
    dlgGroupManager* groupManager() const;
    PhoneBookProbe book() const { return PhoneBookProbe(m_pBook.get()); }
    // The window comes to the front, as it does when the one over it goes.
    void activate(QWidget* window);
    // Every stored contact is listed once in "All" and once in its group's
    // tab, and no row points at a record the store does not hold.
    void verifyEachContactListedOnce();

    TestRoot m_root;
    TestHttpServer m_server;
    std::unique_ptr<dlgPhoneBook> m_pBook;
    std::unique_ptr<dlgRemotePhoneBook> m_pRemote;
};

void tst_dialogsmeet::initTestCase()
{
    unsetProxies();
    m_server.route("/book", TestHttpServer::page("<IPPhoneDirectory><Title>Book</Title>"
                                                 "<DirectoryEntry><Name>Ann Archer</Name>"
                                                 "<Telephone>100</Telephone><Telephone>200</Telephone>"
                                                 "</DirectoryEntry></IPPhoneDirectory>"));
}

void tst_dialogsmeet::init()
{
    hostControl::reset();
    hostControl::setSetting("/rundata/config/network.ini", "Download", "nTotalTimeoutMs", QStringLiteral("2000"));
    resetContactStore({QStringLiteral("Family"), QStringLiteral("Friend"), QStringLiteral("Work")});
    addStoreContact(storeGroup(2), QStringLiteral("Bob"), QStringLiteral("101"));
    getContactManager()->ExportContactData(CONTACT_DATA_FILE);
    m_pRemote = std::make_unique<dlgRemotePhoneBook>(nullptr);
    m_pBook = openPhoneBook();
}

void tst_dialogsmeet::cleanup()
{
    QCOMPARE(hostControl::assertions(), QStringList());
    delete groupManager();
    m_pRemote.reset();
    m_pBook.reset();
    hostControl::deletePopupDialogs();
    DataManager::FreeManger();
    hostControl::waitForThreads();
    resetContactStore({});
    m_root.clearData();
}

dlgGroupManager* tst_dialogsmeet::groupManager() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* manager = qobject_cast<dlgGroupManager*>(window))
            return manager;
    }
    return nullptr;
}

void tst_dialogsmeet::activate(QWidget* window)
{
    QVERIFY(window && window->isVisible());
    if (QApplication::activeWindow() != window)
        QVERIFY(showActive(window));
}

void tst_dialogsmeet::step(const QString& step)
{
    const QString where = step.section(QStringLiteral(": "), 0, 0);
    const QString what = step.section(QStringLiteral(": "), 1);
    if (where == QLatin1String("book")) {
        activate(m_pBook.get());
        if (what == QLatin1String("Return")) {
            pressKey(m_pBook.get(), Qt::Key_Return);
        } else {
            // A button of the main page or of the option page.
            QPushButton* button = findBarButton(m_pBook.get(), QStringLiteral("frame"), what);
            if (!button || !button->isVisible())
                button = findBarButton(m_pBook.get(), QStringLiteral("optionframe"), what);
            QVERIFY2(button && button->isVisible(), qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    } else if (where == QLatin1String("remote")) {
        if (what == QLatin1String("F5")) {
            // As the simulator's F5: opens the book, or brings it to the front.
            const bool wasOpen = m_pRemote->isVisible();
            QVERIFY(showActive(m_pRemote.get()));
            if (!wasOpen) {
                m_pRemote->DoCleanUp();
                m_pRemote->ShowUp(m_server.url("/book").constData(), "Book");
                QVERIFY(waitForRemoteEntry(m_pRemote.get()));
            }
            return;
        }
        activate(m_pRemote.get());
        if (what == QLatin1String("Return"))
            pressKey(m_pRemote.get(), Qt::Key_Return);
        else if (what == QLatin1String("F6"))
            pressKey(m_pRemote.get(), Qt::Key_F6);
        else if (what == QLatin1String("Add"))
            findBarButton(m_pRemote.get(), QStringLiteral("frmMain"), QStringLiteral("SearchAdd"))->click();
        else
            QFAIL(qPrintable(step));
    } else if (where == QLatin1String("editor")) {
        activate(editor());
        if (what == QLatin1String("Edit") || what == QLatin1String("Save")) {
            QVERIFY(pressSoftKey(editor(), 0));
        } else if (what == QLatin1String("Esc")) {
            pressKey(editor(), Qt::Key_Escape);
        } else if (what.startsWith(QLatin1String("name "))) {
            typeInto(editor(), "editName", what);
        } else if (what.startsWith(QLatin1String("number "))) {
            typeInto(editor(), "editOfficeNumber", what);
        } else if (what == QLatin1String("last group")) {
            auto* groups = editor()->findChild<QComboBox*>(QStringLiteral("cmbGroup"));
            groups->setFocus();
            QTest::keyClick(groups, Qt::Key_End);
        } else {
            QFAIL(qPrintable(step));
        }
    } else if (where == QLatin1String("manager")) {
        activate(groupManager());
        auto* table = groupManager()->findChild<QTableWidget*>(QStringLiteral("tabWgtGroup"));
        if (what == QLatin1String("Add")) {
            QVERIFY(pressSoftKey(groupManager(), 0));
        } else if (what == QLatin1String("Back")) {
            QVERIFY(pressSoftKey(groupManager(), 3));
        } else if (what == QLatin1String("Down")) {
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Down);
        } else if (what.startsWith(QLatin1String("name "))) {
            typeInto(groupManager(), "editGroupName", what);
        } else if (what == QLatin1String("OK")) {
            QTest::mouseClick(groupManager()->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        } else {
            QFAIL(qPrintable(step));
        }
    } else if (where == QLatin1String("host")) {
        // The host loads the contact file again (a sync, say), as it stands
        // or after Bob was taken out of it.
        if (what == QLatin1String("reload, Bob gone")) {
            contactManager other;
            QVERIFY(other.ImportContactData(CONTACT_DATA_FILE));
            other.m_listContact.remove_if([](const contactItem& c) { return c.m_strName == "Bob"; });
            for (contactGroup& group : other.m_listGroup)
                group.m_listMember.clear();
            QVERIFY(other.ExportContactData(CONTACT_DATA_FILE));
        } else if (what != QLatin1String("reload")) {
            QFAIL(qPrintable(step));
        }
        updateAllContacts();
    } else {
        QFAIL(qPrintable(step));
    }
}

void tst_dialogsmeet::run(const QStringList& steps)
{
    for (const QString& s : steps) {
        step(s);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step ") + s));
    }
}

void tst_dialogsmeet::verifyEachContactListedOnce()
{
    qGroupView* all = book().tabView(0);
    QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(all));
    for (contactItem& contact : getContactManager()->m_listContact) {
        const QString name = toQString(contact.m_strName);
        QVERIFY2(PhoneBookProbe::names(all).count(name) == 1, qPrintable(name));
        qGroupView* own = nullptr;
        for (int t = 1; t < book().tabs()->count(); ++t) {
            qGroupView* view = book().tabView(t);
            QVERIFY(PhoneBookProbe::listsOnlyStoreRecords(view));
            if (view->m_pGroupData == contact.m_pGroup)
                own = view;
            else
                QVERIFY2(!PhoneBookProbe::lists(view, &contact), qPrintable(name));
        }
        QVERIFY2(own && PhoneBookProbe::names(own).count(name) == 1, qPrintable(name));
    }
}

// --- Saves the phone book hears of -----------------------------------------------------

void tst_dialogsmeet::everySaveListedOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("stored");  // the store's contacts afterwards
    const QStringList both = {"Bob", "Ann Archer"};
    // The remote book drops its editor connection when it is left, while the
    // editor stays open.
    QTest::newRow("remote entry, book left, then saved")
        << QStringList{"remote: F5", "remote: Return", "remote: F5", "remote: F6", "editor: Edit", "editor: Save"}
        << both;
    // The phone book's connection outlives an editor closed with Esc; the
    // remote book's goes when it is left.
    QTest::newRow("phone book's editor closed, a remote entry saved after the book left")
        << QStringList{"book: Return", "editor: Esc", "remote: F5", "remote: Return", "remote: F5", "remote: F6",
                       "editor: Edit", "editor: Save"}
        << both;
    // Both books connected to the one editor.
    QTest::newRow("Add left open, then a remote Add saved")
        << QStringList{"book: Options", "book: Add", "remote: F5", "remote: Add", "editor: Save"} << both;
    QTest::newRow("Add closed unsaved, then a remote Add saved")
        << QStringList{"book: Options", "book: Add", "editor: Esc", "remote: F5", "remote: Add", "editor: Save"}
        << both;
    QTest::newRow("remote Add, book left, then saved")
        << QStringList{"remote: F5", "remote: Add", "remote: F5", "remote: F6", "editor: Save"} << both;
}

void tst_dialogsmeet::everySaveListedOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, stored);
    run(steps);
    QVERIFY(!editor()->isVisible());
    QCOMPARE(storeContactNames(), stored);
    verifyEachContactListedOnce();
}

// --- A group being added ----------------------------------------------------------------

void tst_dialogsmeet::unconfirmedGroupGoesNowhere()
{
    // While the group manager adds a group, the remote book's editor saves a
    // contact into the last group it offers; then the addition is abandoned.
    run({"book: Options", "book: Group Manager", "manager: Add", "remote: F5", "remote: Add", "editor: last group",
         "editor: Save", "manager: Back"});

    QStringList offered;
    auto* groups = editor()->findChild<QComboBox*>(QStringLiteral("cmbGroup"));
    for (int i = 0; i < groups->count(); ++i)
        offered << groups->itemText(i);
    QCOMPARE(offered, (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(storeContactNames(), (QStringList{"Bob", "Ann Archer"}));
    QCOMPARE(getContactManager()->m_listContact.back().m_pGroup, storeGroup(2));
    verifyEachContactListedOnce();

    // The file the save wrote holds no unconfirmed group either.
    updateAllContacts();
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(book().tabTexts(), (QStringList{"All", "Family", "Friend", "Work"}));
    verifyEachContactListedOnce();
}

// --- Reloads by the host -------------------------------------------------------------------

void tst_dialogsmeet::reloadUnderAnOpenEditor_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("group");  // of the contact saved last
    // What the user typed stays; the save goes into the reloaded records.
    QTest::newRow("new contact")
        << QStringList{"book: Options", "book: Add", "editor: name Zed", "editor: number 5", "host: reload",
                       "editor: Save"}
        << QStringList{"Bob", "Zed"} << "Friend";
    QTest::newRow("contact edited")
        << QStringList{"book: Return", "editor: Edit", "editor: name Robert", "host: reload", "editor: Save"}
        << QStringList{"Robert"} << "Work";
    // Its record gone with the reload, the input becomes a new contact.
    QTest::newRow("contact edited, gone with the reload")
        << QStringList{"book: Return", "editor: Edit", "editor: name Robert", "host: reload, Bob gone", "editor: Save"}
        << QStringList{"Robert"} << "Work";
    QTest::newRow("remote entry added")
        << QStringList{"remote: F5", "remote: Add", "host: reload", "editor: Save"} << QStringList{"Bob", "Ann Archer"}
        << "Friend";
}

void tst_dialogsmeet::reloadUnderAnOpenEditor()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, stored);
    QFETCH(QString, group);
    run(steps);
    QVERIFY(!editor()->isVisible());
    QCOMPARE(storeContactNames(), stored);
    contactGroup* saved = getContactManager()->m_listContact.back().m_pGroup;
    const auto& groups = getContactManager()->m_listGroup;
    QVERIFY(std::any_of(groups.begin(), groups.end(), [saved](const contactGroup& g) { return &g == saved; }));
    QCOMPARE(toQString(saved->m_strName), group);
    verifyEachContactListedOnce();
}

void tst_dialogsmeet::reloadUnderTheGroupManager_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");  // in the edit area afterwards
    QTest::addColumn<QStringList>("groups");  // in the store afterwards
    const QStringList open = {"book: Options", "book: Group Manager"};
    QTest::newRow("row changed after the reload") << open + QStringList{"host: reload", "manager: Down"} << "Friend"
                                                  << QStringList{"Family", "Friend", "Work"};
    QTest::newRow("rename confirmed after the reload")
        << open + QStringList{"manager: Down", "manager: name Pals", "host: reload", "manager: OK"} << "Pals"
        << QStringList{"Family", "Pals", "Work"};
    QTest::newRow("group added across the reload")
        << open + QStringList{"manager: Add", "manager: name Club", "host: reload", "manager: OK"} << "Club"
        << QStringList{"Family", "Friend", "Work", "Club"};
}

void tst_dialogsmeet::reloadUnderTheGroupManager()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QStringList, groups);
    run(steps);
    QCOMPARE(groupManager()->findChild<QLineEdit*>(QStringLiteral("editGroupName"))->text(), shown);
    QCOMPARE(storeGroupNames(), groups);
    // Every row holds a group of the store, the current one included.
    auto* table = groupManager()->findChild<QTableWidget*>(QStringLiteral("tabWgtGroup"));
    QCOMPARE(table->rowCount(), groups.size());
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).value<contactGroup*>(), storeGroup(row));
        QCOMPARE(table->item(row, 0)->text(), groups.at(row));
    }
    QCOMPARE(book().tabTexts(), QStringList{"All"} + groups);
}

QTEST_MAIN(tst_dialogsmeet)
#include "tst_dialogsmeet.moc"
