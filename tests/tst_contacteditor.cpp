// The contact editor, driven as the user drives it: showing a record in its
// three modes, the ring preview, the keypad on the ring list, the dial
// buttons and saving.
#include "dlgContactEditor.h"

#include "contactstore.h"
#include "hostcontrol.h"
#include "ImageManager.h"
#include "phone_call.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {


// Big icons of the four picture rows, each in a colour of its own.
const char* const BIG_ICONS[] = {"icon_contact_b.png", "icon_friend_b.png", "icon_blacklist_b.png",
                                 "icon_family_b.png"};


// Loads the expected picture through the image manager; the result can be compared pixel by pixel
// with shownPicture().
QImage bigIcon(int row)
{
    return GetImageManager()->GetImage(BIG_ICONS[row]).toImage();
}

// The picture label must exist, as the look-up is used without a null check.
QImage shownPicture(QWidget* dialog)
{
    return dialog->findChild<QLabel*>(QStringLiteral("laImageShow"))->pixmap(Qt::ReturnByValue).toImage();
}

// Positions count from 0. In edit mode they are Save, IME, Delete and Back; in view mode 0 is
// Edit, and 1 and 2 are blank.
qSoftButton* softKey(QWidget* dialog, int index)
{
    return findSoftKeyBar(dialog)->GetButtonByIndex(index);
}

// Swaps the media list for the length of a test.
class MediaListOverride {
public:
    // The old list is read before the new one is written over it, so the destructor can put it
    // back.
    MediaListOverride(const TestRoot& root, const QByteArray& media) : m_root(root)
    {
        m_saved = root.read(QStringLiteral("/phone/resource/mediafile.xml"));
        root.write(QStringLiteral("/phone/resource/mediafile.xml"), media);
    }
    // A failed QCOMPARE returns from the test function early; restoring in the destructor covers
    // that way out too, so later tests find the usual rings.
    ~MediaListOverride() { m_root.write(QStringLiteral("/phone/resource/mediafile.xml"), m_saved); }

private:
    // Held by reference, so the root has to outlive the override.
    const TestRoot& m_root;
    QByteArray m_saved;
};

}  // namespace

// Each test function and data row starts from init(), which rebuilds the store with Alice and Bob,
// then opens an editor with open(), acts on its widgets or soft keys and checks the store, the
// host's records or both. cleanup() removes the editor again. The picture files and the ring
// volume are made once, in initTestCase(), and shared by all rows.
class tst_contacteditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Showing
    void newContactShowsDefaults();
    void selectGroupByData_data();
    void selectGroupByData();
    void viewModeThenEditWithoutSaving();
    void storedRingAndPictureShown_data();
    void storedRingAndPictureShown();
    void everyShowingStartsAfresh();
    void spontaneousShowKeepsInput();
    void imeAndBackspaceKeys();

    // Ring preview and the keypad
    void ringPreviewFollowsFocusArrowsAndHide();
    void dialKeysDoNotMoveRing_data();
    void dialKeysDoNotMoveRing();
    void closingPopupReplaysRing();

    // Dialling
    void dialButtons_data();
    void dialButtons();
    void okDialsTheFirstNumber_data();
    void okDialsTheFirstNumber();
    void refusedDialShowsTranslatedError();

    // Saving
    void refusedSaves_data();
    void refusedSaves();
    void acceptedNewContacts_data();
    void acceptedNewContacts();
    void newContactTypedOnTheKeypad();
    void editKeepsOwnNameAndRecord();
    void limitRefusesOnlyNewContacts();
    void groupChangeMovesAndSavesOnce();
    void ringAndPictureStored_data();
    void ringAndPictureStored();
    void recordMadeElsewhereIsCopied();
    void saveWithoutGroupIsRefused_data();
    void saveWithoutGroupIsRefused();
    void backSavesNothing();

private:
    // Opens a fresh editor the way the openers do: initData, then show.
    dlgContactEditor* open(contactItem* contact, bool editMode, int account = -1, int type = -1);
    // Gives null when no widget has that object name and type; callers use the result unchecked,
    // so a renamed widget crashes the test.
    template <class T>
    T* child(const char* name) const { return m_editor->findChild<T*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return child<QComboBox>(name); }
    void typeInto(const char* editName, const QString& text);
    // Presses Save and returns the saves that followed.
    int pressSaveAndCountSaves();
    // The message boxes shown, and one as it should be shown: a notice over
    // the editor with translated title and text.
    QStringList boxesShown() const;
    QString notice(const char* title, const QString& text, int last) const;

    // Declared before m_editor and therefore destroyed after it, so the files outlast the dialog.
    TestRoot m_root;
    // Owned here and replaced by open(); a dialog pointer kept from an earlier open() is dead
    // afterwards.
    std::unique_ptr<dlgContactEditor> m_editor;
    // Points into the contact store, as m_pBob does. Both dangle once a test calls
    // resetContactStore() itself, so such tests leave them alone.
    contactItem* m_pAlice = nullptr;
    contactItem* m_pBob = nullptr;
};

void tst_contacteditor::initTestCase()
{
    // Set once for all tests. The preview lines built by played() expect this volume.
    hostControl::setSetting(USER_INI, "Volume", "nRing", QString::fromLatin1(RING_VOLUME));
    // A colour per row makes the four pictures differ, so comparing images tells which row is
    // shown.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int row = 0; row < 4; ++row) {
        // "icon_contact_b.png" becomes "icon_contact.png". Both sizes are written, and the small
        // one keeps writePicture's default of 8 x 8.
        QString small = QString::fromLatin1(BIG_ICONS[row]).replace(QLatin1String("_b.png"), QLatin1String(".png"));
        m_root.writePicture(QStringLiteral("/phone/resource/theme/default/bmp/contact/") + BIG_ICONS[row],
                            colours[row], QSize(130, 130));
        m_root.writePicture(QStringLiteral("/phone/resource/theme/default/bmp/contact/") + small, colours[row]);
    }
}

void tst_contacteditor::init()
{
    hostControl::reset();
    // The positions matter throughout: Family is 0, Friend is 1, Work is 2 and starts empty.
    resetContactStore({QStringLiteral("Family"), QStringLiteral("Friend"), QStringLiteral("Work")});
    // Alice has office and mobile numbers but no family number, ring entry 2 and picture row 1.
    // Bob has only a family number, no stored ring or picture. Tests rely on these gaps as much as
    // on the values.
    m_pAlice = addStoreContact(storeGroup(0), QStringLiteral("Alice"), QStringLiteral("100"));
    m_pAlice->m_strMobileNumber = "101";
    m_pAlice->m_strRing = RING2;
    m_pAlice->m_strImage = "icon_friend_b.png";
    m_pBob = addStoreContact(storeGroup(1), QStringLiteral("Bob"), QString());
    m_pBob->m_strFamilyNumber = "200";
}

void tst_contacteditor::cleanup()
{
    // The editor goes first, so whatever its closing sets off is over before the threads are
    // awaited and the host is reset.
    m_editor.reset();
    hostControl::waitForThreads();
    hostControl::reset();
}

dlgContactEditor* tst_contacteditor::open(contactItem* contact, bool editMode, int account, int type)
{
    // The new editor is made before reset() deletes the old one, so for a moment both exist when a
    // test opens a second time.
    m_editor.reset(new dlgContactEditor(nullptr));
    m_editor->initData(contact, editMode, account, type);
    // QVERIFY holds a bare return, which a function returning a pointer cannot have, so qVerify is
    // called directly. A failure is recorded, but the dialog is still returned and the test goes
    // on.
    QTest::qVerify(showActive(m_editor.get()), "showActive(editor)", "the editor did not become active", __FILE__,
                   __LINE__);
    return m_editor.get();
}

void tst_contacteditor::typeInto(const char* editName, const QString& text)
{
    QLineEdit* field = edit(editName);
    // Selecting everything and pressing Delete replaces what was there. With empty text the
    // function therefore just clears the field. The focus stays on the field afterwards.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // One key event per character, carrying its text, as the keypad's input
    // method sends them; QTest::keyClicks only knows Latin-1.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Soft key 0 is Save only in edit mode. In view mode the same press means Edit, and the count
// returned is 0.
int tst_contacteditor::pressSaveAndCountSaves()
{
    // Cleared first, so that only saves ending after this press are counted.
    hostControl::clearBroadcasts();
    pressSoftKey(m_editor.get(), 0);
    return finishedStoreSaves();
}

QStringList tst_contacteditor::boxesShown() const
{
    // Compares parents with the current editor, so a box raised over an earlier one reads as
    // "elsewhere".
    return messageBoxesShown(m_editor.get());
}

QString tst_contacteditor::notice(const char* title, const QString& text, int last) const
{
    // The result is pseudo-translated, so a test has to switch pseudo-translation on before it
    // provokes the box.
    return translatedNotice(QLatin1String(title), text, last);
}

// --- Showing -------------------------------------------------------------------

void tst_contacteditor::newContactShowsDefaults()
{
    // Switched on before the editor is made, so that a label which skips the translator differs
    // from the expected text.
    hostControl::setPseudoTranslation(true);
    dlgContactEditor* dlg = open(nullptr, true);
    // Called after the dialog is shown, as the group list must already be filled for a choice in
    // it to hold.
    dlg->selectGroupByData(storeGroup(2));

    QCOMPARE(dlg->findChild<qTopBar*>()->title(), hostControl::pseudo(QStringLiteral("New Contact")));
    const QPair<const char*, const char*> labels[] = {
        {"labName", "Name"}, {"labOfficeNumber", "Office Number"}, {"labMobileNumber", "Mobile Number"},
        {"labFamilyNumber", "Family Number"}, {"labRing", "Ring"}, {"labGroup", "Group"}};
    for (const auto& label : labels)
        QCOMPARE(child<QLabel>(label.first)->text(), hostControl::pseudo(QLatin1String(label.second)));

    for (const char* name : {"editName", "editOfficeNumber", "editMobileNumber", "editFamilyNumber"}) {
        QVERIFY(edit(name)->text().isEmpty());
        QVERIFY(edit(name)->isEnabled());
    }
    // The name takes up to 99 characters, a number field up to 32.
    QCOMPARE(edit("editName")->maxLength(), 99);
    QCOMPARE(edit("editFamilyNumber")->maxLength(), 32);
    QCOMPARE(QApplication::focusWidget(), edit("editName"));

    // Picture labels and the default ring are shown as they stand.
    QCOMPARE(list("cmbImg")->currentText(), QStringLiteral("Default 1"));
    QCOMPARE(list("cmbImg")->count(), 4);
    QCOMPARE(shownPicture(dlg), bigIcon(0));
    // The ring name is expected translated, unlike the picture labels, and so are the group names
    // below.
    QCOMPARE(list("cmbRing")->currentIndex(), 0);
    QCOMPARE(list("cmbRing")->currentText(), hostControl::pseudo(QStringLiteral("Default Ring")));
    QCOMPARE(list("cmbGroup")->count(), 3);
    QCOMPARE(list("cmbGroup")->currentText(), hostControl::pseudo(QStringLiteral("Work")));

    // The first value is the key's internal name, which stays the same in any language; the second
    // is the title shown. The IME key shows the input method of the focused field.
    const QPair<const char*, QString> keys[] = {{"Save", hostControl::pseudo(QStringLiteral("Save"))},
                                                {"IME", QStringLiteral("2aB")},  // the name field's method
                                                {"Delete", hostControl::pseudo(QStringLiteral("Delete"))},
                                                {"Back", hostControl::pseudo(QStringLiteral("Back"))}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(softKey(dlg, i)->m_strName, QLatin1String(keys[i].first));
        QCOMPARE(softKey(dlg, i)->GetTitle(), keys[i].second);
    }
    // There is nothing to dial in edit mode, so the buttons are hidden.
    for (const char* button : {"btnDialOffice", "btnDialMobile", "btnDialFamily"})
        QVERIFY(!child<QPushButton>(button)->isVisible());
    // Filling the ring list and selecting entry 0 must not play anything.
    QVERIFY(hostControl::previewLog().isEmpty());
}

void tst_contacteditor::selectGroupByData_data()
{
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<int>("group");  // store position; -1 null, -2 a group not in the store
    QTest::addColumn<int>("selected");
    QTest::newRow("group of the page") << 3 << 2 << 2;
    QTest::newRow("first group") << 3 << 0 << 0;
    // Without a usable group the editor falls back to entry 1, the second group, not to the first.
    QTest::newRow("no group") << 3 << -1 << 1;
    QTest::newRow("group not listed") << 3 << -2 << 1;
    // With a single group the fallback entry 1 does not exist, which leaves the list without a
    // selection.
    QTest::newRow("one group, none given") << 1 << -1 << -1;
}

void tst_contacteditor::selectGroupByData()
{
    QFETCH(int, groupCount);
    QFETCH(int, group);
    QFETCH(int, selected);
    const QStringList names = {QStringLiteral("Family"), QStringLiteral("Friend"), QStringLiteral("Work")};
    // A count of 1 keeps only "Family". This frees the records made by init(), so m_pAlice and
    // m_pBob must not be touched from here on.
    resetContactStore(names.mid(0, groupCount));
    // A real group whose address is in no store list, for the case where the given group cannot be
    // found.
    contactGroup unlisted;
    dlgContactEditor* dlg = open(nullptr, true);
    // storeGroup(-1) is null, which is how the rows with -1 pass no group.
    dlg->selectGroupByData(group == -2 ? &unlisted : storeGroup(group));
    QCOMPARE(list("cmbGroup")->currentIndex(), selected);
}

void tst_contacteditor::viewModeThenEditWithoutSaving()
{
    hostControl::setPseudoTranslation(true);
    dlgContactEditor* dlg = open(m_pAlice, false);

    // A contact's name goes through the translator like every title.
    QCOMPARE(dlg->findChild<qTopBar*>()->title(), hostControl::pseudo(QStringLiteral("Alice")));
    QCOMPARE(edit("editName")->text(), QStringLiteral("Alice"));
    QCOMPARE(edit("editOfficeNumber")->text(), QStringLiteral("100"));
    QCOMPARE(edit("editMobileNumber")->text(), QStringLiteral("101"));
    QCOMPARE(list("cmbGroup")->currentIndex(), 0);
    // View mode shows the fields but locks them; the three dial buttons take over instead.
    for (const char* name : {"editName", "editOfficeNumber", "editMobileNumber", "editFamilyNumber", "cmbRing",
                             "cmbGroup", "cmbImg"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    for (const char* button : {"btnDialOffice", "btnDialMobile", "btnDialFamily"})
        QVERIFY(child<QPushButton>(button)->isVisible());
    QCOMPARE(softKey(dlg, 0)->m_strName, QStringLiteral("Edit"));
    QCOMPARE(softKey(dlg, 0)->GetTitle(), hostControl::pseudo(QStringLiteral("Edit")));
    // The IME and Delete keys have no use while nothing can be typed, so their places stay blank.
    for (int i : {1, 2}) {
        QVERIFY(softKey(dlg, i)->m_strName.isEmpty());
        QVERIFY(softKey(dlg, i)->GetTitle().isEmpty());
    }

    // In view mode this press is Edit: it must switch the mode without saving, closing or showing
    // a box.
    QCOMPARE(pressSaveAndCountSaves(), 0);
    QVERIFY(dlg->isVisible());
    QVERIFY(hostControl::messageBoxes().isEmpty());
    // The same dialog object is now in edit mode: fields unlocked, dial buttons gone, focus on the
    // name, and soft keys as for a new contact.
    for (const char* name : {"editName", "editOfficeNumber", "cmbRing", "cmbGroup", "cmbImg"})
        QVERIFY2(child<QWidget>(name)->isEnabled(), name);
    for (const char* button : {"btnDialOffice", "btnDialMobile", "btnDialFamily"})
        QVERIFY(!child<QPushButton>(button)->isVisible());
    QCOMPARE(QApplication::focusWidget(), edit("editName"));
    QCOMPARE(softKey(dlg, 0)->GetTitle(), hostControl::pseudo(QStringLiteral("Save")));
    QCOMPARE(softKey(dlg, 1)->m_strName, QStringLiteral("IME"));
    QCOMPARE(softKey(dlg, 2)->GetTitle(), hostControl::pseudo(QStringLiteral("Delete")));
}

void tst_contacteditor::storedRingAndPictureShown_data()
{
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("ringIndex");
    QTest::addColumn<int>("pictureIndex");
    // Separate from pictureIndex, because a stored picture that matches no row gives index -1
    // while row 0 is displayed.
    QTest::addColumn<int>("shownRow");
    // Entry 0 of the ring list stands for the default ring. The name "Default Ring", an empty
    // value and the default file's own path all lead to it.
    QTest::newRow("Default Ring, no picture") << "Default Ring" << QString() << 0 << 0 << 0;
    QTest::newRow("empty ring, last picture") << QString() << "icon_family_b.png" << 0 << 3 << 3;
    QTest::newRow("default ring's path") << DEFAULT_RING << "icon_blacklist_b.png" << 0 << 2 << 2;
    // Entry 0 is the default, so the third ring of the media list sits at index 3.
    QTest::newRow("offered ring") << RING3 << "icon_contact_b.png" << 3 << 0 << 0;
    // Left without a selection; the first picture stands in.
    QTest::newRow("ring no longer offered") << "/phone/resource/wav/gone.wav" << "icon_friend_b.png" << -1 << 1 << 1;
    QTest::newRow("unknown picture") << RING1 << "photo.png" << 1 << -1 << 0;
    // Only the exact name of a big icon counts as a match: neither its small counterpart nor the
    // same file reached through a path does.
    QTest::newRow("small icon's name") << RING1 << "icon_friend.png" << 1 << -1 << 0;
    QTest::newRow("picture name with a path") << RING1 << "../contact/icon_friend_b.png" << 1 << -1 << 0;
}

void tst_contacteditor::storedRingAndPictureShown()
{
    QFETCH(QString, ring);
    QFETCH(QString, image);
    QFETCH(int, ringIndex);
    QFETCH(int, pictureIndex);
    QFETCH(int, shownRow);
    // Changing Bob's record here is harmless to other rows, since init() makes it anew for each of
    // them.
    m_pBob->m_strRing = fromQString(ring);
    m_pBob->m_strImage = fromQString(image);
    dlgContactEditor* dlg = open(m_pBob, false);
    QCOMPARE(list("cmbRing")->currentIndex(), ringIndex);
    QCOMPARE(list("cmbImg")->currentIndex(), pictureIndex);
    QCOMPARE(shownPicture(dlg), bigIcon(shownRow));
    // Bob belongs to Friend, at position 1, whichever ring or picture is stored.
    QCOMPARE(list("cmbGroup")->currentIndex(), 1);
}

void tst_contacteditor::everyShowingStartsAfresh()
{
    dlgContactEditor* dlg = open(m_pAlice, true);
    typeInto("editName", QStringLiteral("Changed"));
    typeInto("editFamilyNumber", QStringLiteral("999"));
    list("cmbImg")->setFocus();
    // End moves to the last of the four pictures, and the large picture follows the list at once,
    // without a save.
    QTest::keyClick(list("cmbImg"), Qt::Key_End);
    QCOMPARE(list("cmbImg")->currentText(), QStringLiteral("Default 4"));
    QCOMPARE(shownPicture(dlg), bigIcon(3));
    // Soft key 3 is Back: it closes the dialog as rejected and the typed values are dropped.
    pressSoftKey(dlg, 3);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Rejected));

    // The group is added while the editor is hidden, so the next showing has to read the store
    // again to list it.
    contactGroup club;
    club.m_strName = "Club";
    getContactManager()->AllocGroup(&club);
    // The same dialog object is used again on purpose. A new one would start empty in any case and
    // prove nothing about left-over input.
    dlg->initData(nullptr, true, -1, -1);
    QVERIFY(showActive(dlg));
    for (const char* name : {"editName", "editOfficeNumber", "editMobileNumber", "editFamilyNumber"})
        QVERIFY2(edit(name)->text().isEmpty(), name);
    QCOMPARE(dlg->findChild<qTopBar*>()->title(), QStringLiteral("New Contact"));
    QCOMPARE(list("cmbImg")->currentIndex(), 0);
    QCOMPARE(shownPicture(dlg), bigIcon(0));
    QCOMPARE(list("cmbRing")->currentIndex(), 0);
    // The default ring plus the three of the media list. A count of 7 would mean the list was
    // filled again without being emptied.
    QCOMPARE(list("cmbRing")->count(), 4);
    QCOMPARE(list("cmbGroup")->count(), 4);
    QCOMPARE(list("cmbGroup")->itemText(3), QStringLiteral("Club"));
    dlg->hide();

    // Third showing, now from a new contact to a stored one in view mode.
    dlg->initData(m_pAlice, false, -1, -1);
    QVERIFY(showActive(dlg));
    QCOMPARE(edit("editName")->text(), QStringLiteral("Alice"));
    // Alice has no family number, so a "999" here would be left over from the first showing.
    QVERIFY(edit("editFamilyNumber")->text().isEmpty());
    QCOMPARE(list("cmbImg")->currentIndex(), 1);
}

void tst_contacteditor::spontaneousShowKeepsInput()
{
    dlgContactEditor* dlg = open(nullptr, true);
    typeInto("editName", QStringLiteral("Half typed"));
    // What the window system sends when a minimised window comes back.
    QShowEvent restored;
    // The flag marks the event as coming from the window system and not from a show() call. The
    // editor refills its fields on the latter only, otherwise restoring the window would wipe what
    // was typed.
    QSpontaneKeyEvent::setSpontaneous(&restored);
    qApp->notify(dlg, &restored);  // sendEvent would clear the flag
    QCOMPARE(edit("editName")->text(), QStringLiteral("Half typed"));
}

void tst_contacteditor::imeAndBackspaceKeys()
{
    dlgContactEditor* dlg = open(nullptr, true);
    typeInto("editName", QStringLiteral("Bob"));
    // Soft key 1 steps the input method of the focused field, here from "2aB" to "ABC".
    QVERIFY(pressSoftKey(dlg, 1));
    QCOMPARE(softKey(dlg, 1)->GetTitle(), QStringLiteral("ABC"));
    // Soft key 2 deletes the character before the cursor, so "Bob" becomes "Bo" and is not
    // emptied.
    QVERIFY(pressSoftKey(dlg, 2));
    QCOMPARE(edit("editName")->text(), QStringLiteral("Bo"));

    // Moving to a number field shows that field's method.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // ring list
    // A list takes no text, so the key shows no method while it has the focus.
    QCOMPARE(softKey(dlg, 1)->GetTitle(), QString());
    edit("editOfficeNumber")->setFocus();
    // Number fields start with "123", whatever method the name field was left in.
    QCOMPARE(softKey(dlg, 1)->GetTitle(), QStringLiteral("123"));
    QVERIFY(pressSoftKey(dlg, 1));
    QCOMPARE(softKey(dlg, 1)->GetTitle(), QStringLiteral("2aB"));
    // Stepping the method in the number field leaves the name's text alone.
    QCOMPARE(edit("editName")->text(), QStringLiteral("Bo"));
}

// --- Ring preview and the keypad ----------------------------------------------------

void tst_contacteditor::ringPreviewFollowsFocusArrowsAndHide()
{
    dlgContactEditor* dlg = open(m_pAlice, true);
    // Opening selects Alice's ring in the list, but with the focus on the name field that stays
    // silent.
    QVERIFY(hostControl::previewLog().isEmpty());
    // From the name field, Tab leads to the ring list, and gaining the focus is what starts the
    // preview.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list("cmbRing"));
    QCOMPARE(hostControl::previewLog(), QStringList{played(RING2)});

    QTest::keyClick(list("cmbRing"), Qt::Key_Down);
    QCOMPARE(list("cmbRing")->currentIndex(), 3);
    // The ring being played is stopped before the next one starts, so each change adds a "stop"
    // and a "start" line.
    QCOMPARE(hostControl::previewLog(), (QStringList{played(RING2), "stop", played(RING3)}));

    QTest::keyClick(list("cmbRing"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list("cmbGroup"));
    // Leaving the list ends the preview, without starting another.
    QCOMPARE(hostControl::previewLog().last(), QStringLiteral("stop"));

    // Choosing a ring while the list is not focused plays it too.
    hostControl::clearPreviewLog();
    list("cmbRing")->setCurrentIndex(1);
    // No "stop" comes first this time, as the preview had already ended when the focus moved on.
    QCOMPARE(hostControl::previewLog(), QStringList{played(RING1)});
    dlg->hide();
    QCOMPARE(hostControl::previewLog(), (QStringList{played(RING1), "stop"}));

    // Showing again refills the list without a sound.
    QVERIFY(showActive(dlg));
    // The showing goes back to Alice's stored ring at entry 2, dropping the unsaved choice of
    // entry 1, and the log must not grow by it.
    QCOMPARE(list("cmbRing")->currentIndex(), 2);
    QCOMPARE(hostControl::previewLog(), (QStringList{played(RING1), "stop"}));
}

void tst_contacteditor::dialKeysDoNotMoveRing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    // The dial keys are expected to leave the list at entry 0, although the test's media list has
    // a ring whose name starts with each of them.
    QTest::newRow("5") << int(Qt::Key_5) << 0;
    QTest::newRow("0") << int(Qt::Key_0) << 0;
    QTest::newRow("9") << int(Qt::Key_9) << 0;
    QTest::newRow("*") << int(Qt::Key_Asterisk) << 0;
    QTest::newRow("#") << int(Qt::Key_NumberSign) << 0;
    // A letter still finds a ring by its first letter: the list is able to move.
    QTest::newRow("letter") << int(Qt::Key_R) << 6;
}

void tst_contacteditor::dialKeysDoNotMoveRing()
{
    QFETCH(int, key);
    QFETCH(int, index);
    // Rings whose names begin with the keypad's dial keys.
    MediaListOverride media(m_root,
                            "<?xml version=\"1.0\"?><mediaList version=\"1\"><section name=\"sound\">"
                            "<item name=\"5 Bells\" path=\"/phone/resource/wav/ring1.wav\"/>"
                            "<item name=\"0 Zero\" path=\"/phone/resource/wav/ring2.wav\"/>"
                            "<item name=\"9 Nine\" path=\"/phone/resource/wav/ring3.wav\"/>"
                            "<item name=\"*Star\" path=\"/phone/resource/wav/ring1.wav\"/>"
                            "<item name=\"#Hash\" path=\"/phone/resource/wav/ring2.wav\"/>"
                            "<item name=\"Ring\" path=\"/phone/resource/wav/ring3.wav\"/>"
                            "</section></mediaList>");
    // Opened after the override is in place, so that the ring list is filled from the changed
    // media list.
    open(nullptr, true);
    list("cmbRing")->setFocus();
    // Focusing the list has just played the default ring; clearing leaves only what the key
    // causes.
    hostControl::clearPreviewLog();
    QTest::keyClick(list("cmbRing"), Qt::Key(key));
    QCOMPARE(list("cmbRing")->currentIndex(), index);
    // A ring is played exactly when the entry moved: the dial keys must leave the log empty, the
    // letter must not.
    QCOMPARE(hostControl::previewLog().isEmpty(), index == 0);
}

void tst_contacteditor::closingPopupReplaysRing()
{
    open(nullptr, true);
    QComboBox* rings = list("cmbRing");
    rings->setFocus();
    // Entry 0 plays the default ring's file, although the list shows it by name.
    QCOMPARE(hostControl::previewLog(), QStringList{played(DEFAULT_RING)});

    rings->showPopup();
    QAbstractItemView* popup = rings->view();
    // The popup opens and takes the focus through the event loop, so both are polled for and not
    // checked once.
    QTRY_VERIFY(popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), popup);
    hostControl::clearPreviewLog();
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    // Moving through the open popup previews the highlighted ring before anything is chosen: from
    // entry 0, two presses of Down play rings 1 and 2.
    QCOMPARE(hostControl::previewLog(), (QStringList{"stop", played(RING1), "stop", played(RING2)}));

    hostControl::clearPreviewLog();
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(rings->currentIndex(), 2);
    // Taking the focus back plays the entry that was current before the
    // choice; the replay after the list has closed plays the chosen one.
    QTRY_COMPARE(hostControl::previewLog().count(played(RING2)), 2);
    const QStringList log = hostControl::previewLog();
    // Three pairs of stop and start are expected: the default ring, the chosen ring, and the
    // chosen ring again. Only the first six lines are compared.
    QCOMPARE(log.mid(0, 6), (QStringList{"stop", played(DEFAULT_RING), "stop", played(RING2), "stop", played(RING2)}));
}

// --- Dialling ---------------------------------------------------------------------------

void tst_contacteditor::dialButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("number");
    // Account and type are given to the editor when it is opened and have to reach the call
    // unchanged, including the negative values.
    QTest::newRow("office, voice") << "btnDialOffice" << -1 << 0 << QByteArray("100");
    QTest::newRow("mobile, account 2") << "btnDialMobile" << 2 << -2 << QByteArray("101");
    // An empty number is passed on; the call engine decides.
    QTest::newRow("family, empty, video") << "btnDialFamily" << -1 << 1 << QByteArray();
}

void tst_contacteditor::dialButtons()
{
    QFETCH(QString, button);
    QFETCH(int, account);
    QFETCH(int, type);
    QFETCH(QByteArray, number);
    open(m_pAlice, false, account, type);
    QTest::mouseClick(child<QPushButton>(qPrintable(button)), Qt::LeftButton);
    // One click makes exactly one call; the checks after it read the first record only.
    QCOMPARE(hostControl::calls().size(), 1);
    QCOMPARE(hostControl::calls().first().number, number);
    QCOMPARE(hostControl::calls().first().account, account);
    QCOMPARE(hostControl::calls().first().type, type);
    QVERIFY(hostControl::messageBoxes().isEmpty());
}

void tst_contacteditor::okDialsTheFirstNumber_data()
{
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("number");
    // The search order is office, mobile, family; the first one that is not empty gets the focus.
    QTest::newRow("all three") << "100" << "101" << "102" << "btnDialOffice" << QByteArray("100");
    QTest::newRow("mobile and family") << "" << "101" << "102" << "btnDialMobile" << QByteArray("101");
    QTest::newRow("family only") << "" << "" << "102" << "btnDialFamily" << QByteArray("102");
    // With no number at all the office button still has the focus, and pressing it passes an empty
    // number on.
    QTest::newRow("none") << "" << "" << "" << "btnDialOffice" << QByteArray();
}

void tst_contacteditor::okDialsTheFirstNumber()
{
    QFETCH(QString, office);
    QFETCH(QString, mobile);
    QFETCH(QString, family);
    QFETCH(QString, button);
    QFETCH(QByteArray, number);
    contactItem* contact = addStoreContact(storeGroup(2), QStringLiteral("Cleo"), office);
    // addStoreContact() sets only the office number, so the other two are filled in here, before
    // the editor reads the record.
    contact->m_strMobileNumber = chStringA(mobile.toUtf8());
    contact->m_strFamilyNumber = chStringA(family.toUtf8());
    open(contact, false);
    // The key press below goes to whatever has the focus, so the right button has to be focused
    // first for the dialled number to mean anything.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(qPrintable(button)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(hostControl::calls().size(), 1);
    QCOMPARE(hostControl::calls().first().number, number);
}

void tst_contacteditor::refusedDialShowsTranslatedError()
{
    hostControl::setPseudoTranslation(true);
    // The host still records a refused call, which is why one call is expected below along with
    // the error box.
    hostControl::setCallRefused(true);
    dlgContactEditor* dlg = open(m_pBob, false, 1, 0);
    QTest::mouseClick(child<QPushButton>("btnDialFamily"), Qt::LeftButton);
    QCOMPARE(hostControl::calls().size(), 1);
    QCOMPARE(hostControl::calls().first().number, QByteArray("200"));
    // The last value is 0 here, while the notes about invalid input carry -1.
    QCOMPARE(boxesShown(), QStringList{notice("Error", QStringLiteral("Dial Fail!"), 0)});
    QVERIFY(dlg->isVisible());
}

// --- Saving ---------------------------------------------------------------------------------

void tst_contacteditor::refusedSaves_data()
{
    QTest::addColumn<bool>("editAlice");  // else a new contact
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    // Kept untranslated in the table; notice() translates them when the box is compared.
    const QString badName = QStringLiteral("The contact name is invalid!");
    const QString badNumber = QStringLiteral("The contact number is invalid!");
    const QString exists = QStringLiteral("The contact has already existed!");
    // The checks run in a fixed order; only the first failing one speaks.
    QTest::newRow("empty name, no number") << false << "" << "" << "" << badName << "editName";
    QTest::newRow("name of spaces") << false << "   " << "1" << "" << badName << "editName";
    QTest::newRow("no number, name taken") << false << "Bob" << "" << "" << badNumber << "editOfficeNumber";
    QTest::newRow("numbers of spaces") << false << "Carol" << "  " << " " << badNumber << "editOfficeNumber";
    QTest::newRow("name taken") << false << "Bob" << "1" << "" << exists << "editName";
    // The comparison uses the trimmed name, so spaces around "Bob" do not make it a new one.
    QTest::newRow("name taken after trimming") << false << "  Bob " << "1" << "" << exists << "editName";
    // Editing Alice: her own name would be accepted, but another contact's name is not.
    QTest::newRow("renamed to another's name") << true << "Bob" << "100" << "" << exists << "editName";
    QTest::newRow("edit emptied the name") << true << "" << "100" << "" << badName << "editName";
}

void tst_contacteditor::refusedSaves()
{
    QFETCH(bool, editAlice);
    QFETCH(QString, name);
    QFETCH(QString, office);
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    hostControl::setPseudoTranslation(true);
    dlgContactEditor* dlg = open(editAlice ? m_pAlice : nullptr, true);
    // A new contact is given a group, so that a missing group cannot be what refuses the save.
    if (!editAlice)
        dlg->selectGroupByData(storeGroup(0));
    typeInto("editName", name);
    typeInto("editOfficeNumber", office);
    // Alice opens with mobile number 101. Clearing the field leaves only the numbers of the row to
    // decide the outcome.
    typeInto("editMobileNumber", QString());
    typeInto("editFamilyNumber", family);
    // No row expects the focus here, so finding it on the named field proves the refusal moved it.
    edit("editMobileNumber")->setFocus();

    QCOMPARE(pressSaveAndCountSaves(), 0);
    QCOMPARE(boxesShown(), QStringList{notice("Note", text, -1)});
    QCOMPARE(QApplication::focusWidget(), edit(qPrintable(focus)));
    QVERIFY(dlg->isVisible());
    QCOMPARE(storeContactNames(), (QStringList{"Alice", "Bob"}));
    // For the rows that edit Alice, a refused save must leave the stored record as it was, even
    // though the mobile field was emptied on screen.
    QCOMPARE(m_pAlice->m_strOfficeNumber, chStringA("100"));
    QCOMPARE(m_pAlice->m_strMobileNumber, chStringA("101"));
    // The text stays exactly as typed, outer spaces included; trimming applies to the checks and
    // the stored value, not to the field.
    QCOMPARE(edit("editName")->text(), name);
}

void tst_contacteditor::acceptedNewContacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("storedName");
    // One number of any kind is enough, so each field is tried alone.
    QTest::newRow("office only") << "Carol" << "300" << "" << "" << "Carol";
    QTest::newRow("mobile only") << "Carol" << "" << "301" << "" << "Carol";
    QTest::newRow("family only") << "Carol" << "" << "" << "302" << "Carol";
    // Only the outer spaces go; the one inside "Carol Ann" stays.
    QTest::newRow("trimmed") << "  Carol Ann  " << " 300 " << "" << "302  " << "Carol Ann";
    // Names are compared with their case, so "bob" may stand beside the stored "Bob".
    QTest::newRow("name differing in case") << "bob" << "300" << "" << "" << "bob";
    QTest::newRow("not ASCII") << QString::fromUtf8("Zoë") << "300" << "" << "" << QString::fromUtf8("Zoë");
}

void tst_contacteditor::acceptedNewContacts()
{
    QFETCH(QString, name);
    QFETCH(QString, office);
    QFETCH(QString, mobile);
    QFETCH(QString, family);
    QFETCH(QString, storedName);
    dlgContactEditor* dlg = open(nullptr, true);
    // Attached after the dialog is open and before Save, so it counts just the closing that the
    // save causes.
    QSignalSpy accepted(dlg, &QDialog::accepted);
    dlg->selectGroupByData(storeGroup(2));
    typeInto("editName", name);
    typeInto("editOfficeNumber", office);
    typeInto("editMobileNumber", mobile);
    typeInto("editFamilyNumber", family);

    QCOMPARE(pressSaveAndCountSaves(), 1);
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dlg->isVisible());
    // A new contact goes to the end of the store, which is why the last record is examined next.
    QCOMPARE(storeContactNames(), (QStringList{"Alice", "Bob", storedName}));
    contactItem* added = &getContactManager()->m_listContact.back();
    // After a save contact() names the stored record, not a copy, so the caller can go on working
    // with it.
    QCOMPARE(dlg->contact(), added);
    QCOMPARE(toQString(added->m_strOfficeNumber), office.trimmed());
    QCOMPARE(toQString(added->m_strMobileNumber), mobile.trimmed());
    QCOMPARE(toQString(added->m_strFamilyNumber), family.trimmed());
    QCOMPARE(added->m_pGroup, storeGroup(2));
    // The link has two sides that must agree: the contact's group pointer and the group's member
    // list, where it appears once.
    QCOMPARE(storeGroup(2)->m_listMember, (chList<contactItem*>{added}));
    // Nothing was chosen for ring or picture. The default ring is stored by its name and the
    // picture as the file of row 0.
    QCOMPARE(added->m_strRing, chStringA("Default Ring"));
    QCOMPARE(added->m_strImage, chStringA("icon_contact_b.png"));
}

void tst_contacteditor::newContactTypedOnTheKeypad()
{
    dlgContactEditor* dlg = open(nullptr, true);
    dlg->selectGroupByData(storeGroup(0));
    QCOMPARE(QApplication::focusWidget(), edit("editName"));
    // Soft key 1 steps "2aB" on to "ABC", then to "abc".
    const int steps[] = {-1, Qt::Key_5, Qt::Key_5, Qt::Key_5, -1, Qt::Key_3, Qt::Key_3, Qt::Key_3,
                         Qt::Key_3, Qt::Key_3, Qt::Key_2};
    for (const int key : steps) {
        if (key == -1)
            QVERIFY(pressSoftKey(dlg, 1));
        else
            pressKey(dlg, key);
    }
    QCOMPARE(edit("editName")->text(), QString::fromUtf8("Léa"));
    // The last letter is still selected, because pressing the same key again would step it on.
    QCOMPARE(edit("editName")->selectedText(), QStringLiteral("a"));

    // The number fields type digits, one a press.
    edit("editOfficeNumber")->setFocus();
    // Leaving the field settles the letter in progress, so no later key can change it.
    QVERIFY(!edit("editName")->hasSelectedText());
    // The two presses of 0 must give two zeros, as a repeated digit does not step in these fields.
    for (const int key : {Qt::Key_2, Qt::Key_0, Qt::Key_0})
        pressKey(dlg, key);
    QCOMPARE(edit("editOfficeNumber")->text(), QStringLiteral("200"));

    QCOMPARE(pressSaveAndCountSaves(), 1);
    QCOMPARE(storeContactNames(), (QStringList{"Alice", "Bob", QString::fromUtf8("Léa")}));
    QCOMPARE(getContactManager()->m_listContact.back().m_strOfficeNumber, chStringA("200"));
}

void tst_contacteditor::editKeepsOwnNameAndRecord()
{
    dlgContactEditor* dlg = open(m_pAlice, false);
    pressSoftKey(dlg, 0);  // Edit
    typeInto("editMobileNumber", QStringLiteral("555"));
    // The name is still "Alice", which is already in the store. The duplicate check has to leave
    // out the record being edited, or no contact could be saved under its own name.
    QCOMPARE(pressSaveAndCountSaves(), 1);
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // An edit writes into the existing record, so pointers to it held elsewhere stay good.
    QCOMPARE(dlg->contact(), m_pAlice);
    QCOMPARE(storeContactNames(), (QStringList{"Alice", "Bob"}));
    QCOMPARE(m_pAlice->m_strMobileNumber, chStringA("555"));
    QCOMPARE(m_pAlice->m_strOfficeNumber, chStringA("100"));
    // What was stored and not changed comes back unchanged.
    QCOMPARE(m_pAlice->m_strRing, chStringA(RING2));
    QCOMPARE(m_pAlice->m_strImage, chStringA("icon_friend_b.png"));
    // Saving without a change of group must not enter the contact a second time.
    QCOMPARE(storeGroup(0)->m_listMember, (chList<contactItem*>{m_pAlice}));
}

void tst_contacteditor::limitRefusesOnlyNewContacts()
{
    // The store starts with Alice and Bob, so this adds "Contact 2" to "Contact 299" and stops at
    // exactly 300.
    for (int i = getContactManager()->m_listContact.GetCount(); i < 300; ++i)
        addStoreContact(storeGroup(2), QStringLiteral("Contact %1").arg(i), QString::number(1000 + i));
    hostControl::setPseudoTranslation(true);

    dlgContactEditor* dlg = open(nullptr, true);
    dlg->selectGroupByData(storeGroup(0));
    typeInto("editName", QStringLiteral("Number 301"));
    typeInto("editOfficeNumber", QStringLiteral("301"));
    QCOMPARE(pressSaveAndCountSaves(), 0);
    QCOMPARE(boxesShown(), QStringList{notice("Error", QStringLiteral("The number of contact should\n <= 300!"), 0)});
    // This refusal does not move the focus; it stays in the field typed into last.
    QCOMPARE(QApplication::focusWidget(), edit("editOfficeNumber"));
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 300);
    QVERIFY(dlg->isVisible());

    // The name checks come first, even when full.
    hostControl::clearMessageBoxes();
    typeInto("editName", QStringLiteral("Bob"));
    QCOMPARE(pressSaveAndCountSaves(), 0);
    QCOMPARE(boxesShown(), QStringList{notice("Note", QStringLiteral("The contact has already existed!"), -1)});

    hostControl::clearMessageBoxes();
    // Replaces the editor, after which dlg is dead and must not be used again in this test.
    open(m_pBob, true);
    typeInto("editName", QStringLiteral("Robert"));
    // An edit adds no record, so it goes through with the store full.
    QCOMPARE(pressSaveAndCountSaves(), 1);
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QCOMPARE(m_pBob->m_strName, chStringA("Robert"));
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 300);
}

void tst_contacteditor::groupChangeMovesAndSavesOnce()
{
    // A second member in Family, to show that the move takes out Alice alone and does not empty
    // the group.
    addStoreContact(storeGroup(0), QStringLiteral("Ann"), QStringLiteral("7"));
    open(m_pAlice, true);
    list("cmbGroup")->setFocus();
    QTest::keyClick(list("cmbGroup"), Qt::Key_Down);
    QTest::keyClick(list("cmbGroup"), Qt::Key_Down);
    // Two presses of Down go from Family at 0 past Friend to Work at 2.
    QCOMPARE(list("cmbGroup")->currentIndex(), 2);
    // The move and the record are written in one save, not one each.
    QCOMPARE(pressSaveAndCountSaves(), 1);
    QCOMPARE(m_pAlice->m_pGroup, storeGroup(2));
    QCOMPARE(storeGroup(2)->m_listMember, (chList<contactItem*>{m_pAlice}));
    QCOMPARE(storeGroup(0)->m_listMember.GetCount(), 1);
    // Family has one member left, and it must be Ann. Bob's group, passed on the way down, is
    // unchanged.
    QVERIFY(storeGroup(0)->m_listMember.front() != m_pAlice);
    QCOMPARE(storeGroup(1)->m_listMember, (chList<contactItem*>{m_pBob}));
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 3);
}

void tst_contacteditor::ringAndPictureStored_data()
{
    QTest::addColumn<QString>("storedRing");
    QTest::addColumn<QString>("storedImage");
    QTest::addColumn<int>("ringChoice");  // -1: left as shown
    QTest::addColumn<int>("pictureChoice");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("image");
    // Choosing entry 0 stores the words "Default Ring" and not the path of its file; the other
    // entries store their path.
    QTest::newRow("entry 0 is stored by name") << RING2 << "icon_friend_b.png" << 0 << 3 << "Default Ring"
                                               << "icon_family_b.png";
    QTest::newRow("offered ring by path") << "Default Ring" << "" << 3 << 2 << RING3 << "icon_blacklist_b.png";
    // An empty ring and picture are shown as entry 0 of each list, so saving without a change
    // fills in the default's names.
    QTest::newRow("unchanged default") << "" << "" << -1 << -1 << "Default Ring" << "icon_contact_b.png";
    // Shown without a current entry, saved as empty: both read back as entry 0.
    QTest::newRow("ring no longer offered") << "/phone/resource/wav/gone.wav" << "photo.png" << -1 << -1
                                            << QString() << QString();
}

void tst_contacteditor::ringAndPictureStored()
{
    QFETCH(QString, storedRing);
    QFETCH(QString, storedImage);
    QFETCH(int, ringChoice);
    QFETCH(int, pictureChoice);
    QFETCH(QString, ring);
    QFETCH(QString, image);
    m_pAlice->m_strRing = fromQString(storedRing);
    m_pAlice->m_strImage = fromQString(storedImage);
    open(m_pAlice, true);
    // With -1 the list is left alone, so the row tests what saving makes of the value as shown.
    if (ringChoice >= 0)
        list("cmbRing")->setCurrentIndex(ringChoice);
    if (pictureChoice >= 0)
        list("cmbImg")->setCurrentIndex(pictureChoice);
    QCOMPARE(pressSaveAndCountSaves(), 1);
    QCOMPARE(toQString(m_pAlice->m_strRing), ring);
    QCOMPARE(toQString(m_pAlice->m_strImage), image);
}

void tst_contacteditor::recordMadeElsewhereIsCopied()
{
    // As the remote phone book makes one: not in the store, no group.
    contactItem remote;
    // A record on the stack, outside the store. The editor has to notice that and add a new one
    // instead of writing into it.
    remote.m_strName = "Dave";
    remote.m_strMobileNumber = "400";
    remote.m_strEmail = "dave@example.org";
    dlgContactEditor* dlg = open(&remote, true);
    // The null group leads to the fallback, entry 1, so the copy is expected in Friend.
    dlg->selectGroupByData(nullptr);
    QCOMPARE(pressSaveAndCountSaves(), 1);
    QCOMPARE(storeContactNames(), (QStringList{"Alice", "Bob", "Dave"}));
    contactItem* stored = &getContactManager()->m_listContact.back();
    // contact() moves from the record passed in to the new one in the store.
    QCOMPARE(dlg->contact(), stored);
    QCOMPARE(stored->m_strMobileNumber, chStringA("400"));
    QCOMPARE(stored->m_pGroup, storeGroup(1));
    // The source is only read: it gets no group and keeps its name.
    QCOMPARE(remote.m_pGroup, static_cast<contactGroup*>(nullptr));
    QCOMPARE(remote.m_strName, chStringA("Dave"));

    // A second copy of the same entry meets the first one's name.
    hostControl::setPseudoTranslation(true);
    // The previous editor is deleted by this call, so dlg has to be assigned anew.
    dlg = open(&remote, true);
    dlg->selectGroupByData(nullptr);
    // The same values were accepted a moment ago; the only difference is that the store now holds
    // a "Dave", so the duplicate check refuses them.
    QCOMPARE(pressSaveAndCountSaves(), 0);
    QCOMPARE(boxesShown(), QStringList{notice("Note", QStringLiteral("The contact has already existed!"), -1)});
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 3);
}

void tst_contacteditor::saveWithoutGroupIsRefused_data()
{
    QTest::addColumn<int>("groupCount");
    QTest::newRow("one group, second entry asked for") << 1;
    QTest::newRow("no groups at all") << 0;
}

void tst_contacteditor::saveWithoutGroupIsRefused()
{
    QFETCH(int, groupCount);
    // Count 1 keeps "Family", count 0 leaves no group at all. Alice and Bob are gone in both
    // cases, so their pointers are not used below.
    resetContactStore(QStringList{QStringLiteral("Family")}.mid(0, groupCount));
    hostControl::setPseudoTranslation(true);
    dlgContactEditor* dlg = open(nullptr, true);
    // A null group asks for entry 1, which neither row has, so the list is left without a
    // selection.
    dlg->selectGroupByData(nullptr);
    typeInto("editName", QStringLiteral("Eve"));
    typeInto("editOfficeNumber", QStringLiteral("500"));
    QCOMPARE(pressSaveAndCountSaves(), 0);
    // Name and number are both valid here, which leaves the missing group as the only reason for
    // refusing.
    QCOMPARE(boxesShown(), QStringList{notice("Note", QStringLiteral("The contact group is invalid!"), -1)});
    QVERIFY(getContactManager()->m_listContact.empty());
    QVERIFY(dlg->isVisible());
    // The dialog was opened without a record and nothing was saved, so there is still none to
    // return.
    QCOMPARE(dlg->contact(), static_cast<contactItem*>(nullptr));

    if (groupCount == 1) {
        // Choosing the group is all it takes.
        list("cmbGroup")->setCurrentIndex(0);
        // The text typed before the refusal is still in place, so a group is all that has to be
        // added.
        QCOMPARE(pressSaveAndCountSaves(), 1);
        QCOMPARE(storeContactNames(), QStringList{"Eve"});
    }
}

void tst_contacteditor::backSavesNothing()
{
    dlgContactEditor* dlg = open(m_pAlice, true);
    QSignalSpy rejected(dlg, &QDialog::rejected);
    typeInto("editName", QStringLiteral("Changed"));
    // Name and group are both changed, to show that neither reaches the store before Save is
    // pressed.
    list("cmbGroup")->setCurrentIndex(2);
    hostControl::clearBroadcasts();
    QVERIFY(pressSoftKey(dlg, 3));
    // A save started by mistake would report only when its thread ends, so an empty list means
    // something only after the wait.
    hostControl::waitForThreads();
    QCOMPARE(rejected.count(), 1);
    QVERIFY(hostControl::broadcasts().isEmpty());
    // The record keeps both name and group, since the changes lived in the widgets alone.
    QCOMPARE(m_pAlice->m_strName, chStringA("Alice"));
    QCOMPARE(m_pAlice->m_pGroup, storeGroup(0));
}

QTEST_MAIN(tst_contacteditor)
#include "tst_contacteditor.moc"
