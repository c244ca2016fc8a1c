// The contact store: one import, background saves with their broadcast,
// look-ups by number, bulk removal and the change hooks.
#include "contactstore.h"
#include "hostcontrol.h"
#include "testsupport.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

const char* const kFile = "/rundata/data/contactData.xml";

// Two groups, four contacts; one contact is in no member list of the file's
// groups (its group index is invalid) and joins the first built-in group.
const QByteArray kInitialFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<contactData version=\"1\"><groups>"
    "<group name=\"Family\" ring=\"Default Ring\" editable=\"0\"/>"
    "<group name=\"Work\" ring=\"\" editable=\"1\"/>"
    "</groups><contacts>"
    "<contact group=\"0\" name=\"Mum\" office=\"\" mobile=\"123\" family=\"456\"/>"
    "<contact group=\"1\" name=\"Boss\" office=\"123\"/>"
    "<contact group=\"1\" name=\"Other\" other=\"789\"/>"
    "<contact group=\"0\" name=\"Nobody\"/>"
    "</contacts></contactData>\n";

// Looks the group up at each call. A reload replaces the store's records, so a pointer from here
// must not be kept across updateAllContacts(). Callers use the result unchecked and so need a
// group that exists.
contactGroup* groupNamed(const char* name)
{
    return getContactManager()->FindGroup(name);
}

// The record is created inside the store's list and only then linked to the group, because the
// group keeps a pointer to it. The store owns the returned contact; a test that wants it gone
// passes it to FreeContact().
contactItem* addContact(contactGroup* group, const char* name, const char* office)
{
    contactManager* store = getContactManager();
    store->m_listContact.emplace_back();
    contactItem* c = &store->m_listContact.back();
    c->m_strName = name;
    c->m_strOfficeNumber = office;
    group->AddContact(c);
    return c;
}

QStringList storeNames()
{
    QStringList names;
    for (const contactItem& c : getContactManager()->m_listContact)
        names << toQString(c.m_strName);
    return names;
}

// Reads the file through a second contactManager, so the shared store stays as it is and what is
// compared is really the disk. A failed import gives a list with one odd name, which shows up in a
// failed comparison where an empty list could pass for an empty file.
QStringList namesInFile()
{
    contactManager copy;
    if (!copy.ImportContactData(kFile))
        return {QStringLiteral("<unreadable>")};
    QStringList names;
    for (const contactItem& c : copy.m_listContact)
        names << toQString(c.m_strName);
    return names;
}


// Writes to a new file in the folder until the disk refuses, then gives
// back one page, so that the next file fails part-way through.
void fillUp(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered, so that each write reaches the file system at once and a refusal shows in the
    // return value. The loop below ends on a short write as well as on -1.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The max() keeps the new size from going negative when not even one block fitted.
    QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - 4096)));
}

// Makes empty files in the folder until no inode is left.
void useAllInodes(const QString& folder)
{
    // Failing to open is the wanted result here. Each file is closed at the end of its turn, so
    // the process does not run out of descriptors first. The limit ends the loop if the folder is
    // on an ordinary file system.
    for (int i = 0; i < 10000; ++i) {
        QFile file(folder + QStringLiteral("/inode%1").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
    QFAIL("the file system had more inodes than asked for");
}

QStringList unfinishedSaves(const QString& folder)
{
    // Exactly six characters must follow the last dot, so the contact file itself is not matched,
    // only files left beside it by a save that did not finish.
    return QDir(folder).entryList({QStringLiteral("contactData.xml.??????")}, QDir::Files | QDir::System | QDir::Hidden);
}

// The first three faults are made on a real small mount and need the right to mount; the last two
// are injected through hostControl and run anywhere.
enum class DiskFault { FullDisk, NoInodes, ReadOnly, WriteFails, SyncFails };

}  // namespace

// Lets the test's data table hold a DiskFault in a column. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(DiskFault)

class tst_contactstore : public QObject {
    Q_OBJECT
private slots:
    // The tests run in the order declared and share one store. The import test must be first, as
    // any earlier use of the store would trigger the import. Later tests count on the four
    // contacts of kInitialFile, so a test that adds contacts frees them again or is followed by
    // the reload test. The one that empties the store comes last.
    void initTestCase();
    // Runs before each data row too. A save started at the end of the previous test may still be
    // running at this point, so tests that count or touch the file first wait for the threads.
    void init() { hostControl::reset(); }

    void importsOnceOnFirstUse();
    void displayNumber_data();
    void displayNumber();
    void nameByNumber_data();
    void nameByNumber();
    void hooksWithoutDialogDoNothing();
    void saveWritesAndBroadcasts();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void burstOfSavesHasOneWriterAndEndsWithTheLatest();
    void exitWaitsForTheLatestSaveOnASlowDisk();
    void updateAllContactsReloads();
    void removeContactsFromGroupFreesMembers();
    void removeAllContactsKeepsGroups();

private:
    TestRoot m_root;
};

void tst_contactstore::initTestCase()
{
    m_root.write(QString::fromLatin1(kFile), kInitialFile);
}

void tst_contactstore::importsOnceOnFirstUse()
{
    contactManager* store = getContactManager();
    QCOMPARE(store->m_listContact.GetCount(), 4);
    // With no contacts in the file, a second import would bring the count down from 4 to 0.
    m_root.write(QString::fromLatin1(kFile), "<contactData version=\"1\"/>");
    QCOMPARE(getContactManager(), store);
    QCOMPARE(store->m_listContact.GetCount(), 4);  // not read again
    m_root.write(QString::fromLatin1(kFile), kInitialFile);
}

// Together the rows fix the order office, mobile, other, family, which is not the order of the
// columns: with family "3" and other "4" the number shown is "4".
void tst_contactstore::displayNumber_data()
{
    QTest::addColumn<QByteArray>("office");
    QTest::addColumn<QByteArray>("mobile");
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<QString>("shown");
    QTest::newRow("office first") << QByteArray("1") << QByteArray("2") << QByteArray("3") << QByteArray("4") << "1";
    QTest::newRow("mobile over family") << QByteArray() << QByteArray("123") << QByteArray("456") << QByteArray() << "123";
    QTest::newRow("other over family") << QByteArray() << QByteArray() << QByteArray("3") << QByteArray("4") << "4";
    QTest::newRow("only family") << QByteArray() << QByteArray() << QByteArray("3") << QByteArray() << "3";
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << "";
}

void tst_contactstore::displayNumber()
{
    QFETCH(QByteArray, office);
    QFETCH(QByteArray, mobile);
    QFETCH(QByteArray, family);
    QFETCH(QByteArray, other);
    QFETCH(QString, shown);
    contactItem c;
    c.m_strOfficeNumber = chStringA(office);
    c.m_strMobileNumber = chStringA(mobile);
    c.m_strFamilyNumber = chStringA(family);
    c.m_strOtherNumber = chStringA(other);
    QCOMPARE(getContactNumber(&c), shown);
}

// The look-up is narrower than the number shown for a contact: "789" is the only number of Other
// and would be displayed, yet it finds no name. The empty number must not match Nobody, who has no
// number at all, and "12" must not match "123".
void tst_contactstore::nameByNumber_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("primary mobile") << QByteArray("123") << "Mum";  // Mum comes before Boss
    QTest::newRow("family is not primary") << QByteArray("456") << "";
    QTest::newRow("other never") << QByteArray("789") << "";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("prefix") << QByteArray("12") << "";
}

void tst_contactstore::nameByNumber()
{
    QFETCH(QByteArray, number);
    QFETCH(QString, name);
    QCOMPARE(getContactDisplayNameByNum(number.constData()), name);
}

void tst_contactstore::hooksWithoutDialogDoNothing()
{
    contactGroup* work = groupNamed("Work");
    // The front member of Work is Boss, the first contact the file puts into that group.
    contactItem* boss = work->m_listMember.front();
    afterGroupAdded(work);
    afterGroupEdited(work);
    beforeGroupRemoved(work);
    afterContactAdded(boss);
    afterContactEdited(boss);
    beforeContactRemoved(boss);
    // The two "before removed" hooks only announce a removal; the records must still be there.
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 4);
    QVERIFY(hostControl::assertions().isEmpty());
}

void tst_contactstore::saveWritesAndBroadcasts()
{
    contactItem* added = addContact(groupNamed("Work"), "Saved", "555");
    saveContactManager();
    added->m_strName = "Changed after the save";  // the save wrote the state at the call
    // The save runs in the background, so neither the file nor the list of broadcasts may be
    // checked before its thread has ended.
    QVERIFY(hostControl::waitForThreads());
    QVERIFY(namesInFile().contains("Saved"));
    QCOMPARE(hostControl::broadcasts().size(), 1);
    QCOMPARE(hostControl::broadcasts().first().message, MSG_CONTACT_DATA_SAVED);
    QCOMPARE(hostControl::broadcasts().first().wParam, 8ul);
    QCOMPARE(hostControl::broadcasts().first().lParam, 1ul);
    // Takes the extra contact out of both the store and the file, so that the next tests find four
    // again.
    getContactManager()->FreeContact(added);
    saveContactManager();
    QVERIFY(hostControl::waitForThreads());
}

void tst_contactstore::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<DiskFault>("fault");
    QTest::newRow("full file system") << DiskFault::FullDisk;
    QTest::newRow("no inode left") << DiskFault::NoInodes;
    QTest::newRow("read-only file system") << DiskFault::ReadOnly;
    // What a mount cannot show: the disk gives up in the middle of the
    // file, or when the file is synced.
    QTest::newRow("write fails part-way") << DiskFault::WriteFails;
    QTest::newRow("sync fails") << DiskFault::SyncFails;
}

// A save that cannot write the whole file leaves the old one as it was,
// says so at error level, still broadcasts, and the next save writes the
// whole state.
void tst_contactstore::failedSaveKeepsTheOldFile()
{
    QFETCH(DiskFault, fault);
    // The previous row ends with a save it does not wait for. That save must be finished before
    // the folder is mounted over or a fault is set.
    QVERIFY(hostControl::waitForThreads());
    const QString folder = m_root.file(QStringLiteral("/rundata/data"));
    std::unique_ptr<TinyDisk> disk;
    if (fault == DiskFault::FullDisk || fault == DiskFault::NoInodes || fault == DiskFault::ReadOnly) {
        // With 8 inodes in 256k the inodes run out long before the space does; the other two
        // mounts are small so that filling them is quick.
        disk.reset(new TinyDisk(folder, fault == DiskFault::NoInodes ? "size=256k,nr_inodes=8" : "size=64k"));
        if (!disk->error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot mount a tiny file system here (") + disk->error() +
                             QStringLiteral("); this row runs where the tests run as root, as in CI")));
    }
    contactGroup* work = groupNamed("Work");
    addContact(work, "Before the fault", "1");
    // This save puts a good file on the disk under test, which is the old file that the failing
    // save must leave alone.
    saveContactManager();
    QVERIFY(hostControl::waitForThreads());
    const QByteArray before = m_root.read(QString::fromLatin1(kFile));
    QVERIFY(namesInFile().contains("Before the fault"));

    switch (fault) {
    case DiskFault::FullDisk:
        fillUp(folder);
        break;
    case DiskFault::NoInodes:
        useAllInodes(folder);
        break;
    case DiskFault::ReadOnly:
        QVERIFY(disk->remount(true));
        break;
    case DiskFault::WriteFails:
        // The limit is half the size of the old file. The new state has 40 more contacts, so its
        // file is longer and the failure surely falls inside it: an old file of 600 bytes would
        // stop the write at 300.
        hostControl::setContactFileFaults({before.size() / 2, false, 0});
        break;
    case DiskFault::SyncFails:
        hostControl::setContactFileFaults({-1, true, 0});
        break;
    }
    for (int i = 0; i < 40; ++i)  // more than the space the old file took
        addContact(work, QByteArray("Lost for now " + QByteArray::number(i)).constData(), "2");
    // The good save above has broadcast too; without clearing, the counts of exactly one below
    // would include it.
    hostControl::clearTraces();
    hostControl::clearBroadcasts();
    saveContactManager();
    QVERIFY(hostControl::waitForThreads());
    QCOMPARE(m_root.read(QString::fromLatin1(kFile)), before);
    QVERIFY(unfinishedSaves(folder).isEmpty());
    const QStringList errors = hostControl::traces().filter(QRegularExpression("^0: cannot save contact file"));
    QVERIFY2(errors.size() == 1, qPrintable(hostControl::traces().join('\n')));
    QCOMPARE(hostControl::broadcasts().size(), 1);
    QCOMPARE(hostControl::broadcasts().first().message, MSG_CONTACT_DATA_SAVED);

    // The disk works again: the next save writes everything.
    hostControl::setContactFileFaults({});
    if (fault == DiskFault::ReadOnly)
        QVERIFY(disk->remount(false));
    // Frees the space or inodes taken above. For the other faults nothing matches and the loop
    // does nothing.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("filler"), QStringLiteral("inode*")}))
        QVERIFY(QFile::remove(folder + QLatin1Char('/') + name));
    saveContactManager();
    QVERIFY(hostControl::waitForThreads());
    QCOMPARE(namesInFile(), storeNames());
    QVERIFY(storeNames().contains("Lost for now 39"));
    // The small disk goes only after the last writer on it has ended, and before the final save,
    // which thus writes to the ordinary folder.
    disk.reset();
    // FreeContact() also takes the contact out of its group, so back() moves on by one each time:
    // first the 40 lost ones, then "Before the fault".
    for (int i = 0; i < 40; ++i)
        getContactManager()->FreeContact(work->m_listMember.back());
    getContactManager()->FreeContact(groupNamed("Work")->m_listMember.back());
    saveContactManager();
}

// A slow disk and a burst of saves: one thread writes at a time, the file
// ends with the latest state, and each write that ran was announced once.
void tst_contactstore::burstOfSavesHasOneWriterAndEndsWithTheLatest()
{
    QVERIFY(hostControl::waitForThreads());
    hostControl::reset();  // counts from here, after the saves of earlier tests
    // The delay makes requests pile up behind a running write; on a fast disk each of them might
    // get a write of its own.
    hostControl::setContactFileFaults({-1, false, 20});
    contactGroup* work = groupNamed("Work");
    QStringList expected = storeNames();
    for (int i = 0; i < 200; ++i) {
        const QByteArray name = "Burst " + QByteArray::number(i);
        addContact(work, name.constData(), "9");
        expected << QString::fromLatin1(name);
        if (i % 3 == 0) {  // the store also shrinks while saves run
            contactItem* first = work->m_listMember.back();
            // The name is read before FreeContact(), after which the record is gone. This happens
            // for i = 0, 3 and so on up to 198, 67 times in 200, so the store ends 133 contacts
            // larger.
            expected.removeAll(toQString(first->m_strName));
            getContactManager()->FreeContact(first);
        }
        saveContactManager();
    }
    QVERIFY(hostControl::waitForThreads());
    QCOMPARE(namesInFile(), expected);
    QCOMPARE(hostControl::threadsAtOnce(), 1);
    const int writes = hostControl::contactFileWrites();
    // Fewer writes than requests shows that waiting saves were merged, while the file comparison
    // above shows that the merging did not lose the last one.
    QVERIFY2(writes >= 1 && writes < 200, qPrintable(QString::number(writes)));
    QCOMPARE(hostControl::broadcasts().size(), writes);
}

// 200 quick saves on a disk that takes 100 ms for each sync, then a normal
// exit: the file holds the state of the last save.
void tst_contactstore::exitWaitsForTheLatestSaveOnASlowDisk()
{
    QVERIFY(hostControl::waitForThreads());
    // Written only after this process has no save running, which could otherwise overwrite the
    // four contacts the child process starts from.
    m_root.write(QString::fromLatin1(kFile), kInitialFile);
    QProcess saver;
    saver.start(QStringLiteral(CONTACT_SAVER), {QStringLiteral("200"), QStringLiteral("100")});
    // Even if each of the 200 saves were synced by itself, that would take about 20 seconds, well
    // inside the two minutes allowed.
    QVERIFY(saver.waitForFinished(120000));
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0);
    QStringList expected{"Mum", "Boss", "Other", "Nobody"};
    for (int i = 1; i <= 200; ++i)
        expected << QStringLiteral("Saved %1").arg(i);
    QCOMPARE(namesInFile(), expected);
}

void tst_contactstore::updateAllContactsReloads()
{
    QVERIFY(hostControl::waitForThreads());
    m_root.write(QString::fromLatin1(kFile), kInitialFile);
    updateAllContacts();
    // The store still held the contacts of the burst, so a count of 4 shows that the reload
    // replaces the records and does not add to them.
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 4);
    QCOMPARE(getContactDisplayNameByNum("123"), QStringLiteral("Mum"));
}

void tst_contactstore::removeContactsFromGroupFreesMembers()
{
    contactGroup* work = groupNamed("Work");
    // Copied because the group's own list is emptied. After the removal these pointers are only
    // compared with those the host was told of, not followed.
    QList<contactItem*> members(work->m_listMember.begin(), work->m_listMember.end());
    removeContactsFromGroup(work);
    QVERIFY(work->m_listMember.empty());
    // Boss and Other were the members of Work; Mum and Nobody remain.
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 2);
    QVERIFY(groupNamed("Work"));
    QList<QPair<contactItem*, bool>> told;
    for (contactItem* c : members)
        told << qMakePair(c, true);
    QCOMPARE(hostControl::callHistoryUpdates(), told);
}

void tst_contactstore::removeAllContactsKeepsGroups()
{
    contactManager* store = getContactManager();
    contactGroup* family = groupNamed("Family");
    // A record that no member list holds goes as well.
    store->m_listContact.emplace_back();
    store->m_listContact.back().m_strName = "Stray";
    // Counted beforehand because the store has built-in groups besides the two in the file.
    const int groups = int(store->m_listGroup.size());
    removeAllContacts();
    QCOMPARE(store->m_listContact.GetCount(), 0);
    QCOMPARE(int(store->m_listGroup.size()), groups);
    for (const contactGroup& g : store->m_listGroup)
        QVERIFY(g.m_listMember.empty());
    // The pointer was taken before the removal, so this also shows that the group's record was
    // kept with its settings and only its members went.
    QCOMPARE(family->m_strRing.toByteArray(), QByteArray("Default Ring"));
}

QTEST_MAIN(tst_contactstore)
#include "tst_contactstore.moc"
