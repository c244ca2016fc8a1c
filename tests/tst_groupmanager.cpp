// The group manager, driven as the user drives it: the group table and the
// edit area, the ring preview and the keypad on the ring list, adding,
// editing, abandoning and deleting groups, and the phone book's tabs and
// lists following those changes.
#include "dlgGroupManager.h"

#include "contactstore.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "qGroupView.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {


// The rings this program offers: after "Default Ring" (entry 0) the three
// rings of the test root, then rings whose names begin with the keypad's
// dial keys, which a ring list would otherwise jump to.
const char* const MEDIA_LIST =
    "<?xml version=\"1.0\"?><mediaList version=\"1\"><section name=\"sound\">"
    "<item name=\"Ring 1\" path=\"/phone/resource/wav/ring1.wav\"/>"
    "<item name=\"Ring 2\" path=\"/phone/resource/wav/ring2.wav\"/>"
    "<item name=\"Ring 3\" path=\"/phone/resource/wav/ring3.wav\"/>"
    "<item name=\"0 Zero\" path=\"/phone/resource/wav/ring1.wav\"/>"
    "<item name=\"5 Bells\" path=\"/phone/resource/wav/ring2.wav\"/>"
    "<item name=\"9 Nine\" path=\"/phone/resource/wav/ring3.wav\"/>"
    "<item name=\"*Star\" path=\"/phone/resource/wav/ring1.wav\"/>"
    "<item name=\"#Hash\" path=\"/phone/resource/wav/ring2.wav\"/>"
    "</section></mediaList>";
const int RING_ENTRIES = 9;


// Answers only for the form's own context, so that a text shown from it
// proves the form asked in that context.
class FormTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "dlgGroupManager") != 0)
            return QString();
        return QStringLiteral("form:") + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

contactGroup* allocGroup(const char* name, const char* ring = "Default Ring")
{
    contactGroup* group = addStoreGroup(QString::fromUtf8(name));
    group->m_strRing = ring;
    return group;
}

// The saves since the last call.
int savesSince()
{
    const int saves = finishedStoreSaves();
    hostControl::clearBroadcasts();
    return saves;
}

}  // namespace

class tst_groupmanager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The table and the edit area
    void showingListsGroupsInStoreOrder();
    void selectingRowShowsGroup_data();
    void selectingRowShowsGroup();
    void showingAgainRebuildsFromStore();
    void imeAndDeleteKeysInNameEdit();

    // Ring preview and the keypad
    void ringPreviewFollowsFocusAndKeys();
    void openListPlaysHighlightedRings();

    // Adding
    void addingAGroup();
    void twentyGroupsAtMost();
    void pendingGroupIsDropped_data();
    void pendingGroupIsDropped();

    // OK on the current group, refusals
    void acceptedEdits_data();
    void acceptedEdits();
    void refusedOk_data();
    void refusedOk();

    // Deleting
    void deleteGroup_data();
    void deleteGroup();

    // With the phone book
    void phoneBookTabsFollowAddAndEdit();
    void deletedGroupsContactsStayInView_data();
    void deletedGroupsContactsStayInView();
    void lastGroupsMembersKeepAGroup();

private:
    dlgGroupManager* open();
    template <class T>
    T* child(const char* name) const { return m_dlg->findChild<T*>(QLatin1String(name)); }
    QTableWidget* table() const { return child<QTableWidget>("tabWgtGroup"); }
    QLineEdit* nameEdit() const { return child<QLineEdit>("editGroupName"); }
    QComboBox* rings() const { return child<QComboBox>("cmbBoxGroupRing"); }
    qSoftButton* softKey(int index) const { return findSoftKeyBar(m_dlg)->GetButtonByIndex(index); }
    // Moves the table's current row with the arrow keys, as the keypad does.
    void selectRow(int row);
    void typeName(const QString& text);
    void clickOk() { QTest::mouseClick(child<QPushButton>("btnOK"), Qt::LeftButton); }
    void clickCancel() { QTest::mouseClick(child<QPushButton>("btnCancle"), Qt::LeftButton); }
    // "name | ring" of every row.
    QStringList rows() const;
    // The one message box shown: every box of this dialog is a "Note" over
    // it with no time-out.
    void verifyOnlyNote(const QString& text, int kind);
    dlgPhoneBook* openPhoneBook();
    PhoneBookProbe book() const { return PhoneBookProbe(m_book.get()); }
    // Every tab's text and the names its list shows.
    QStringList phoneBookLists() const;

    TestRoot m_root;
    QPointer<dlgGroupManager> m_dlg;
    std::unique_ptr<dlgPhoneBook> m_book;
    contactItem* m_pAlice = nullptr;
    contactItem* m_pBob = nullptr;
};

void tst_groupmanager::initTestCase()
{
    hostControl::setSetting(USER_INI, "Volume", "nRing", QString::fromLatin1(RING_VOLUME));
    m_root.write(QStringLiteral("/phone/resource/mediafile.xml"), MEDIA_LIST);
}

void tst_groupmanager::init()
{
    hostControl::reset();
    // A built-in group first, so deleted groups' contacts have one to go to.
    resetContactStore({QStringLiteral("Family"), QStringLiteral("Friend"), QStringLiteral("Work")});
    storeGroup(0)->m_bEditable = 0;
    storeGroup(1)->m_strRing = RING2;
    m_pAlice = addStoreContact(storeGroup(2), QStringLiteral("Alice"), QStringLiteral("100"));
    m_pBob = addStoreContact(storeGroup(1), QStringLiteral("Bob"), QStringLiteral("200"));
}

void tst_groupmanager::cleanup()
{
    delete m_dlg.data();
    m_book.reset();
    hostControl::waitForThreads();
    hostControl::reset();
}

dlgGroupManager* tst_groupmanager::open()
{
    // As the phone book opens it.
    m_dlg = new dlgGroupManager(nullptr);
    m_dlg->setAttribute(Qt::WA_DeleteOnClose);
    if (!showActive(m_dlg))
        qWarning("the group manager did not become the active window");
    hostControl::clearBroadcasts();
    return m_dlg;
}

void tst_groupmanager::selectRow(int row)
{
    table()->setFocus();
    while (table()->currentRow() < row)
        QTest::keyClick(table(), Qt::Key_Down);
    while (table()->currentRow() > row)
        QTest::keyClick(table(), Qt::Key_Up);
}

void tst_groupmanager::typeName(const QString& text)
{
    QLineEdit* edit = nameEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList tst_groupmanager::rows() const
{
    QStringList result;
    for (int row = 0; row < table()->rowCount(); ++row)
        result << table()->item(row, 0)->text() + QStringLiteral(" | ") + table()->item(row, 1)->text();
    return result;
}

void tst_groupmanager::verifyOnlyNote(const QString& text, int kind)
{
    QCOMPARE(hostControl::messageBoxes().size(), 1);
    const auto box = hostControl::messageBoxes().first();
    QCOMPARE(box.title, hostControl::pseudo(QStringLiteral("Note")));
    QCOMPARE(box.text, text);
    QCOMPARE(box.kind, kind);
    QCOMPARE(box.last, -1);
    QCOMPARE(box.parent, static_cast<QWidget*>(m_dlg));
}

dlgPhoneBook* tst_groupmanager::openPhoneBook()
{
    m_book = std::make_unique<dlgPhoneBook>();
    m_book->show();
    return m_book.get();
}

QStringList tst_groupmanager::phoneBookLists() const
{
    QStringList lists;
    for (int i = 0; i < book().tabs()->count(); ++i)
        lists << book().tabTexts().at(i) + ": " + PhoneBookProbe::names(book().tabView(i)).join(", ");
    return lists;
}

// --- The table and the edit area -------------------------------------------------

void tst_groupmanager::showingListsGroupsInStoreOrder()
{
    hostControl::setPseudoTranslation(true);
    FormTranslator form;
    QCoreApplication::installTranslator(&form);
    allocGroup("Old", "/phone/resource/wav/gone.wav");
    open();
    QCoreApplication::removeTranslator(&form);

    const auto tr = [](const char* text) { return hostControl::pseudo(QLatin1String(text)); };
    // Entry 0's name is shown as it stands; a ring no longer offered shows
    // nothing.
    QCOMPARE(rows(),
             (QStringList{tr("Family") + " | " + tr("Default Ring"), tr("Friend") + " | Ring 2",
                          tr("Work") + " | " + tr("Default Ring"), tr("Old") + " | "}));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(table()->item(row, 0)->data(Qt::UserRole).value<contactGroup*>(), storeGroup(row));
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("form:Group Name"));
    QCOMPARE(table()->horizontalHeaderItem(1)->text(), QStringLiteral("form:Group Ring"));

    QCOMPARE(m_dlg->findChild<qTopBar*>()->title(), tr("Group Manager"));
    for (const char* label : {"labListGroupName", "labGroupName"})
        QCOMPARE(child<QLabel>(label)->text(), tr("Group Name"));
    for (const char* label : {"labListGroupRing", "labGroupRing"})
        QCOMPARE(child<QLabel>(label)->text(), tr("Group Ring"));
    const char* const keys[] = {"Add", "IME", "Delete", "Back"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(softKey(i)->m_strName, QLatin1String(keys[i]));
    for (int i : {0, 2, 3})
        QCOMPARE(softKey(i)->GetTitle(), tr(keys[i]));

    // The first group is shown; a built-in group's name cannot be edited,
    // its ring can be chosen.
    QCOMPARE(table()->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), table());
    QCOMPARE(nameEdit()->text(), tr("Family"));
    QVERIFY(!nameEdit()->isEnabled());
    QCOMPARE(nameEdit()->maxLength(), 99);
    QVERIFY(rings()->isEnabled());
    QCOMPARE(rings()->count(), RING_ENTRIES);
    QCOMPARE(rings()->currentIndex(), 0);
    QVERIFY(hostControl::previewLog().isEmpty());
}

void tst_groupmanager::selectingRowShowsGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ring");
    QTest::addColumn<bool>("editable");
    QTest::newRow("built-in group") << 0 << "Family" << 0 << false;
    QTest::newRow("offered ring") << 1 << "Friend" << 2 << true;
    QTest::newRow("Default Ring") << 2 << "Work" << 0 << true;
    QTest::newRow("ring no longer offered") << 3 << "Old" << -1 << true;
}

void tst_groupmanager::selectingRowShowsGroup()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, ring);
    QFETCH(bool, editable);
    allocGroup("Old", "/phone/resource/wav/gone.wav");
    open();
    const QColor readOnly = nameEdit()->palette().color(QPalette::Text);
    selectRow(3);  // away and back, so each row is reached from another
    selectRow(row);

    QCOMPARE(nameEdit()->text(), name);
    QCOMPARE(rings()->currentIndex(), ring);
    QCOMPARE(nameEdit()->isEnabled(), editable);
    QCOMPARE(nameEdit()->palette().color(QPalette::Text) == readOnly, !editable);
    QVERIFY(rings()->isEnabled());
    // Showing a group sets the ring list, which must not play.
    QVERIFY(hostControl::previewLog().isEmpty());
}

void tst_groupmanager::showingAgainRebuildsFromStore()
{
    open();
    selectRow(2);
    m_dlg->hide();
    storeGroup(1)->m_strName = "Buddies";
    storeGroup(1)->m_strRing = RING3;
    allocGroup("Club");
    QVERIFY(showActive(m_dlg));
    QCOMPARE(rows(), (QStringList{"Family | Default Ring", "Buddies | Ring 3", "Work | Default Ring",
                                  "Club | Default Ring"}));
    QCOMPARE(table()->currentRow(), 0);
    QCOMPARE(nameEdit()->text(), QStringLiteral("Family"));
}

void tst_groupmanager::imeAndDeleteKeysInNameEdit()
{
    open();
    selectRow(2);
    // The table has no input method: soft key 1 shows none.
    QCOMPARE(softKey(1)->GetTitle(), QString());
    nameEdit()->setFocus();
    nameEdit()->end(false);
    QCOMPARE(softKey(1)->GetTitle(), QStringLiteral("2aB"));
    QVERIFY(pressSoftKey(m_dlg, 1));
    QCOMPARE(softKey(1)->GetTitle(), QStringLiteral("ABC"));

    // Delete is a backspace while the name edit has the focus.
    QVERIFY(pressSoftKey(m_dlg, 2));
    QVERIFY(pressSoftKey(m_dlg, 2));
    QCOMPARE(nameEdit()->text(), QStringLiteral("Wo"));
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(savesSince(), 0);
}

// --- Ring preview and the keypad ----------------------------------------------------

void tst_groupmanager::ringPreviewFollowsFocusAndKeys()
{
    open();
    selectRow(1);
    QVERIFY(hostControl::previewLog().isEmpty());

    rings()->setFocus();
    QCOMPARE(hostControl::previewLog(), QStringList{played(RING2)});
    QTest::keyClick(rings(), Qt::Key_Down);
    QCOMPARE(rings()->currentIndex(), 3);
    QCOMPARE(hostControl::previewLog(), (QStringList{played(RING2), "stop", played(RING3)}));

    // Each of these keys would jump to the ring named after it.
    hostControl::clearPreviewLog();
    for (Qt::Key key : {Qt::Key_0, Qt::Key_5, Qt::Key_9, Qt::Key_Asterisk, Qt::Key_NumberSign}) {
        QTest::keyClick(rings(), key);
        QCOMPARE(rings()->currentIndex(), 3);
    }
    QVERIFY(hostControl::previewLog().isEmpty());
    // Letters still reach the list.
    QTest::keyClick(rings(), Qt::Key_D);
    QCOMPARE(rings()->currentIndex(), 0);
    QCOMPARE(hostControl::previewLog().last(), played(DEFAULT_RING));

    table()->setFocus();
    QCOMPARE(hostControl::previewLog().last(), QStringLiteral("stop"));

    rings()->setFocus();
    QCOMPARE(hostControl::previewLog().last(), played(DEFAULT_RING));
    m_dlg->hide();
    QCOMPARE(hostControl::previewLog().last(), QStringLiteral("stop"));
}

void tst_groupmanager::openListPlaysHighlightedRings()
{
    open();
    rings()->setFocus();
    rings()->showPopup();
    QAbstractItemView* popup = rings()->view();
    QTRY_VERIFY(popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), popup);
    // The list itself has lost the focus; its open popup is what plays.
    hostControl::clearPreviewLog();
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QCOMPARE(hostControl::previewLog(), (QStringList{"stop", played(RING1), "stop", played(RING2)}));

    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(rings()->currentIndex(), 2);
    // Once the list has closed (and its replay has run), the ring chosen is
    // the one playing. The offscreen platform leaves no window active after
    // a popup closes, and that focus-out stops the preview.
    QCoreApplication::processEvents();
    QStringList log = hostControl::previewLog();
    if (!m_dlg->isActiveWindow() && log.last() == QLatin1String("stop"))
        log.removeLast();
    QCOMPARE(log.last(), played(RING2));
}

// --- Adding --------------------------------------------------------------------------

void tst_groupmanager::addingAGroup()
{
    open();
    selectRow(1);
    QVERIFY(pressSoftKey(m_dlg, 0));
    QVERIFY(nameEdit()->text().isEmpty());
    QVERIFY(nameEdit()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), nameEdit());
    QCOMPARE(rings()->currentIndex(), 0);
    QVERIFY(rings()->isEnabled());
    // Made in the store, and listed, only once confirmed.
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(table()->rowCount(), 3);

    // A second Add while one is pending starts the same addition afresh.
    typeName(QStringLiteral("Half"));
    QVERIFY(pressSoftKey(m_dlg, 0));
    QVERIFY(nameEdit()->text().isEmpty());
    QCOMPARE(getContactManager()->m_listGroup.GetCount(), 3);

    typeName(QStringLiteral("  Club "));
    rings()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(rings(), Qt::Key_Down);
    clickOk();

    QCOMPARE(savesSince(), 1);
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work", "Club"}));
    contactGroup* club = storeGroup(3);
    QCOMPARE(club->m_strRing, chStringA(RING3));
    QVERIFY(club->m_bEditable != 0);
    QVERIFY(club->m_listMember.empty());
    QCOMPARE(rows().last(), QStringLiteral("Club | Ring 3"));
    QCOMPARE(table()->currentRow(), 3);
    QCOMPARE(nameEdit()->text(), QStringLiteral("Club"));
    QVERIFY(!nameEdit()->isEnabled());
    QVERIFY(!rings()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), table());

    // Confirmed: moving away keeps it.
    selectRow(0);
    QCOMPARE(getContactManager()->m_listGroup.GetCount(), 4);
    QCOMPARE(table()->rowCount(), 4);
}

void tst_groupmanager::twentyGroupsAtMost()
{
    for (int i = 3; i < 19; ++i)
        allocGroup(QByteArray("Group ").append(QByteArray::number(i)).constData());
    hostControl::setPseudoTranslation(true);
    open();
    QVERIFY(pressSoftKey(m_dlg, 0));
    typeName(QStringLiteral("Twenty"));
    clickOk();
    QCOMPARE(savesSince(), 1);
    QCOMPARE(table()->rowCount(), 20);

    QVERIFY(pressSoftKey(m_dlg, 0));
    verifyOnlyNote(hostControl::pseudo(QStringLiteral("The max number should <= 20!")), 0);
    QCOMPARE(getContactManager()->m_listGroup.GetCount(), 20);
    QCOMPARE(nameEdit()->text(), hostControl::pseudo(QStringLiteral("Twenty")));
    QVERIFY(!nameEdit()->isEnabled());
}

void tst_groupmanager::pendingGroupIsDropped_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("tap on another row") << "tap" << false;
    QTest::newRow("arrow key in the table") << "key" << false;
    QTest::newRow("Back") << "back" << true;
    QTest::newRow("closed by the host") << "close" << true;
}

void tst_groupmanager::pendingGroupIsDropped()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    open();
    selectRow(1);
    QVERIFY(pressSoftKey(m_dlg, 0));
    typeName(QStringLiteral("Temp"));
    QCOMPARE(getContactManager()->m_listGroup.GetCount(), 3);

    if (how == "cancel") {
        clickCancel();
    } else if (how == "tap") {
        const QRect cell = table()->visualItemRect(table()->item(2, 0));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else if (how == "key") {
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Down);
    } else if (how == "back") {
        QVERIFY(pressSoftKey(m_dlg, 3));
    } else {
        m_dlg->close();
    }

    if (closes)
        QTRY_VERIFY(m_dlg.isNull());
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(savesSince(), 0);
    if (closes)
        return;
    QCOMPARE(rows(), (QStringList{"Family | Default Ring", "Friend | Ring 2", "Work | Default Ring"}));
    const int row = how == "cancel" ? 1 : 2;
    QCOMPARE(table()->currentRow(), row);
    QCOMPARE(nameEdit()->text(), row == 1 ? QStringLiteral("Friend") : QStringLiteral("Work"));
    QCOMPARE(rings()->currentIndex(), row == 1 ? 2 : 0);
    // Cancel locks the edit area; a row change shows the row's group.
    QCOMPARE(nameEdit()->isEnabled(), how != "cancel");
    QCOMPARE(rings()->isEnabled(), how != "cancel");
    if (how == "cancel")
        QCOMPARE(QApplication::focusWidget(), table());
}

// --- OK on the current group, refusals --------------------------------------------------

void tst_groupmanager::acceptedEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");  // null: the name as shown
    QTest::addColumn<int>("ring");       // -1: as shown
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedRing");
    QTest::addColumn<QString>("shownRing");
    QTest::newRow("own name, ring only") << 2 << QString() << 2 << "Work" << RING2 << "Ring 2";
    QTest::newRow("renamed, trimmed") << 1 << "  Buddies " << -1 << "Buddies" << RING2 << "Ring 2";
    QTest::newRow("entry 0 stores Default Ring") << 1 << QString() << 0 << "Friend" << "Default Ring"
                                                 << "Default Ring";
    // Names are compared byte for byte.
    QTest::newRow("another's name in other case") << 2 << "friend" << -1 << "friend" << "Default Ring"
                                                  << "Default Ring";
    QTest::newRow("built-in group re-rung") << 0 << QString() << 3 << "Family" << RING3 << "Ring 3";
}

void tst_groupmanager::acceptedEdits()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, ring);
    QFETCH(QString, name);
    QFETCH(QString, storedRing);
    QFETCH(QString, shownRing);
    open();
    selectRow(row);
    if (!typed.isNull())
        typeName(typed);
    if (ring >= 0) {
        rings()->setFocus();
        rings()->setCurrentIndex(ring);
    }
    clickOk();

    QCOMPARE(savesSince(), 1);
    QVERIFY(hostControl::messageBoxes().isEmpty());
    contactGroup* group = storeGroup(row);
    QCOMPARE(toQString(group->m_strName), name);
    QCOMPARE(toQString(group->m_strRing), storedRing);
    QCOMPARE(getContactManager()->m_listGroup.GetCount(), 3);
    QCOMPARE(rows().at(row), name + " | " + shownRing);
    QCOMPARE(table()->currentRow(), row);
    QCOMPARE(nameEdit()->text(), name);
    QVERIFY(!nameEdit()->isEnabled());
    QVERIFY(!rings()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), table());

    // The next row change unlocks the edit area again.
    selectRow(row == 2 ? 1 : 2);
    QVERIFY(nameEdit()->isEnabled());
    QVERIFY(rings()->isEnabled());
}

void tst_groupmanager::refusedOk_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    const QString invalid = QStringLiteral("The group name is invalid!");
    const QString exists = QStringLiteral("The group has already existed!");
    QTest::newRow("adding, empty name") << true << "" << invalid;
    QTest::newRow("adding, spaces only") << true << "   " << invalid;
    QTest::newRow("adding, existing name") << true << "Friend" << exists;
    QTest::newRow("adding, existing name after trimming") << true << " Work  " << exists;
    QTest::newRow("renaming to another's name") << false << "Friend" << exists;
    QTest::newRow("renaming to spaces") << false << "  " << invalid;
}

void tst_groupmanager::refusedOk()
{
    QFETCH(bool, adding);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    hostControl::setPseudoTranslation(true);
    open();
    selectRow(2);
    if (adding)
        QVERIFY(pressSoftKey(m_dlg, 0));
    typeName(typed);
    rings()->setFocus();
    clickOk();

    verifyOnlyNote(hostControl::pseudo(text), 0);
    QCOMPARE(savesSince(), 0);
    // The state is kept (an addition stays pending), nothing is written.
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(rows().at(2),
             hostControl::pseudo(QStringLiteral("Work")) + " | " + hostControl::pseudo(QStringLiteral("Default Ring")));
    QCOMPARE(nameEdit()->text(), typed);
    QVERIFY(nameEdit()->isEnabled());
    QWidget* focus = text == QLatin1String("The group has already existed!") ? static_cast<QWidget*>(nameEdit())
                                                                              : rings();
    QCOMPARE(QApplication::focusWidget(), focus);

    // The user corrects the name and confirms.
    typeName(QStringLiteral("Club"));
    clickOk();
    QCOMPARE(savesSince(), 1);
    QCOMPARE(storeGroupNames().last(), QStringLiteral("Club"));
    QCOMPARE(getContactManager()->m_listGroup.GetCount(), adding ? 4 : 3);
}

// --- Deleting -----------------------------------------------------------------------------

void tst_groupmanager::deleteGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");  // translated source, then what follows it
    QTest::addColumn<bool>("deleted");
    // The text of a protected group's note ends with a space.
    QTest::newRow("built-in group") << 0 << 1 << "This group can't be deleted! " << false;
    QTest::newRow("not confirmed") << 2 << 0 << "Delete " << false;
    QTest::newRow("other answer") << 2 << 2 << "Delete " << false;
    QTest::newRow("confirmed") << 2 << 1 << "Delete " << true;
}

void tst_groupmanager::deleteGroup()
{
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, deleted);
    hostControl::setPseudoTranslation(true);
    open();
    selectRow(row);
    rings()->setFocus();
    hostControl::queueMessageBoxAnswer(answer);
    QVERIFY(pressSoftKey(m_dlg, 2));

    const bool asked = text == QLatin1String("Delete ");
    // The question names the group as its row shows it.
    verifyOnlyNote(asked ? hostControl::pseudo(text) + hostControl::pseudo(QStringLiteral("Work")) + "?"
                         : hostControl::pseudo(text),
                   asked ? 1 : 0);
    if (!asked)
        QCOMPARE(QApplication::focusWidget(), table());

    QCOMPARE(savesSince(), deleted ? 1 : 0);
    if (!deleted) {
        QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Work"}));
        QCOMPARE(table()->rowCount(), 3);
        QCOMPARE(m_pAlice->m_pGroup, storeGroup(2));
        return;
    }
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend"}));
    QCOMPARE(rows(),
             (QStringList{hostControl::pseudo(QStringLiteral("Family")) + " | "
                              + hostControl::pseudo(QStringLiteral("Default Ring")),
                          hostControl::pseudo(QStringLiteral("Friend")) + " | Ring 2"}));
    // The store keeps the contacts: they join the built-in group.
    QCOMPARE(m_pAlice->m_pGroup, storeGroup(0));
    QCOMPARE(storeGroup(0)->m_listMember, (chList<contactItem*>{m_pAlice}));
    QCOMPARE(storeContactNames(), (QStringList{"Alice", "Bob"}));
    QCOMPARE(table()->currentRow(), 1);
    QCOMPARE(nameEdit()->text(), hostControl::pseudo(QStringLiteral("Friend")));
}

// --- With the phone book --------------------------------------------------------------------

void tst_groupmanager::phoneBookTabsFollowAddAndEdit()
{
    // In another language: the tabs show translated names, the ones the
    // hooks make or rewrite as well.
    hostControl::setPseudoTranslation(true);
    openPhoneBook();
    const QString work = hostControl::pseudo(QStringLiteral("Work"));
    QCOMPARE(book().tabTexts(), (QStringList{hostControl::pseudo(QStringLiteral("All")),
                                             hostControl::pseudo(QStringLiteral("Family")),
                                             hostControl::pseudo(QStringLiteral("Friend")), work}));
    book().tabs()->setCurrentIndex(3);
    open();

    // A new group's tab comes last, though its name sorts first.
    QVERIFY(pressSoftKey(m_dlg, 0));
    typeName(QStringLiteral("Aaa"));
    clickOk();
    // Saves that follow each other closely may be written as one: count
    // each change's save on its own.
    int saves = savesSince();
    QCOMPARE(book().tabTexts().size(), 5);
    QCOMPARE(book().tabTexts().last(), hostControl::pseudo(QStringLiteral("Aaa")));
    QCOMPARE(book().tabView(4)->m_pGroupData, storeGroup(3));
    QCOMPARE(book().tabView(4)->rowCount(), 0);

    // A rename changes that tab in place.
    selectRow(1);
    typeName(QStringLiteral("Buddies"));
    clickOk();
    saves += savesSince();
    QCOMPARE(book().tabTexts().at(2), hostControl::pseudo(QStringLiteral("Buddies")));
    QCOMPARE(PhoneBookProbe::names(book().tabView(2)), QStringList{"Bob"});
    QCOMPARE(book().tabs()->currentIndex(), 3);

    // Keeping the name and changing only the ring is an edit too.
    selectRow(2);
    rings()->setCurrentIndex(1);
    QCOMPARE(book().tabTexts().at(3), work);
    clickOk();
    QCOMPARE(book().tabTexts().at(3), work);
    // The name shown translated and left as it was stays as stored.
    QCOMPARE(storeGroup(2)->m_strName, chStringA("Work"));
    QCOMPARE(book().tabTexts().size(), 5);
    QCOMPARE(saves + savesSince(), 3);
}

void tst_groupmanager::deletedGroupsContactsStayInView_data()
{
    QTest::addColumn<int>("listed");  // contacts the store holds before Work's Alice
    QTest::addColumn<bool>("aliceJoinsFamily");
    QTest::newRow("members join the built-in group") << 0 << true;
    // The phone book lists 300 contacts at most: a contact "All" does not
    // list is listed by no group's tab either. (A rebuild then fills the 300
    // in the new group order, which no change in place can match.)
    QTest::newRow("member beyond the 300 listed") << 300 << false;
}

void tst_groupmanager::deletedGroupsContactsStayInView()
{
    QFETCH(int, listed);
    QFETCH(bool, aliceJoinsFamily);
    // The groups before Work are placed first.
    for (int i = 0; i < listed; ++i)
        addStoreContact(storeGroup(1), QStringLiteral("Friend %1").arg(i, 3, 10, QLatin1Char('0')), "1");
    addStoreContact(storeGroup(2), QStringLiteral("Aaron"), QStringLiteral("101"));
    addStoreContact(storeGroup(0), QStringLiteral("Zoe"), QStringLiteral("102"));

    openPhoneBook();
    book().tabs()->setCurrentIndex(1);  // Family, the group Work's members join
    open();
    selectRow(2);
    hostControl::queueMessageBoxAnswer(1);
    QVERIFY(pressSoftKey(m_dlg, 2));
    QCOMPARE(savesSince(), 1);

    QCOMPARE(book().tabTexts(), (QStringList{"All", "Family", "Friend"}));
    QCOMPARE(m_pAlice->m_pGroup, storeGroup(0));
    qGroupView* family = book().tabView(1);
    QCOMPARE(PhoneBookProbe::lists(family, m_pAlice), aliceJoinsFamily);
    QCOMPARE(PhoneBookProbe::lists(book().tabView(0), m_pAlice), aliceJoinsFamily);
    if (aliceJoinsFamily) {
        QCOMPARE(PhoneBookProbe::names(family), (QStringList{"Aaron", "Alice", "Zoe"}));
        QCOMPARE(family->currentRow(), 0);
        QCOMPARE(book().indicator(), QStringLiteral(" 1/ 3"));

        // What the tabs list now is what they list after a restart.
        const QStringList shown = phoneBookLists();
        updateAllContacts();
        QCOMPARE(phoneBookLists(), shown);
    }
}

void tst_groupmanager::lastGroupsMembersKeepAGroup()
{
    // A file that holds no built-in group: Work is the only group.
    resetContactStore({QStringLiteral("Work")});
    m_pAlice = addStoreContact(storeGroup(0), QStringLiteral("Alice"), QStringLiteral("100"));
    openPhoneBook();
    open();
    hostControl::queueMessageBoxAnswer(1);
    QVERIFY(pressSoftKey(m_dlg, 2));
    QCOMPARE(savesSince(), 1);

    // No contact is left without a group: the factory groups come back and
    // take the members in, in the store, the table and the tabs alike.
    QCOMPARE(storeGroupNames(), (QStringList{"Family", "Friend", "Colleague"}));
    QCOMPARE(m_pAlice->m_pGroup, storeGroup(0));
    QCOMPARE(rows(), (QStringList{"Family | Default Ring", "Friend | Default Ring", "Colleague | Default Ring"}));
    QCOMPARE(table()->currentRow(), 0);
    QCOMPARE(nameEdit()->text(), QStringLiteral("Family"));
    const QStringList shown = phoneBookLists();
    QCOMPARE(shown, (QStringList{"All: Alice", "Family: Alice", "Friend: ", "Colleague: "}));
    updateAllContacts();
    QCOMPARE(phoneBookLists(), shown);
}

QTEST_MAIN(tst_groupmanager)
#include "tst_groupmanager.moc"
