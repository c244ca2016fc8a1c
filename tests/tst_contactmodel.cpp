// The host contact model: its operations and the contact data file.
#include "contactmodel.h"
#include "hostcontrol.h"
#include "kor_file.h"
#include "kor_xml.h"
#include "testsupport.h"

#include <QtTest>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kFile = "/rundata/data/contactData.xml";

contactItem* addContact(contactManager& store, contactGroup* group, const char* name, const char* office = "100")
{
    store.m_listContact.emplace_back();
    contactItem* c = &store.m_listContact.back();
    c->m_strName = name;
    c->m_strOfficeNumber = office;
    if (group)
        group->AddContact(c);
    return c;
}

contactGroup* groupAt(contactManager& store, int index)
{
    auto it = store.m_listGroup.begin();
    std::advance(it, index);
    return &*it;
}

QStringList memberNames(const contactGroup* group)
{
    QStringList names;
    for (const contactItem* c : group->m_listMember)
        names << toQString(c->m_strName);
    return names;
}

QStringList asideFiles(const TestRoot& root)
{
    return QDir(root.file(QStringLiteral("/rundata/data"))).entryList({QStringLiteral("contactData.xml.broken-*")});
}

}  // namespace

class tst_contactmodel : public QObject {
    Q_OBJECT
private slots:
    void init() { m_root.clearData(); }

    void missingFileGivesFactoryGroups();
    void everyFieldRoundTrips_data();
    void everyFieldRoundTrips();
    void groupsAndMembershipRoundTrip();
    void brokenFileIsKeptAside_data();
    void brokenFileIsKeptAside();
    void contactWithUnknownGroupJoinsBuiltInGroup();
    void memberOperations();
    void freeContactUnlinks();
    void freeGroupKeepsItsContactsReachable();
    void allocAndFindGroup();
    void killedSaveLoopLeavesReadableFile();

private:
    TestRoot m_root;
};

void tst_contactmodel::missingFileGivesFactoryGroups()
{
    contactManager store;
    QVERIFY(!store.ImportContactData(kFile));
    QVERIFY(store.m_listContact.empty());
    QVERIFY(store.m_listGroup.size() >= 2);
    for (const contactGroup& g : store.m_listGroup) {
        QVERIFY(!g.m_strName.IsEmpty());
        QCOMPARE(g.m_bEditable, 0);
    }
    QVERIFY(asideFiles(m_root).isEmpty());
}

void tst_contactmodel::everyFieldRoundTrips_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("outer spaces") << QByteArray("  Ann  ");
    QTest::newRow("markup characters") << QByteArray("<Tom & \"Jerry\"> 'x'");
    QTest::newRow("entity lookalike") << QByteArray("&amp; &#65; &lt;");
    QTest::newRow("UTF-8") << QByteArray("Zoë 张伟 Ёлка 🙂");
    QTest::newRow("control characters") << QByteArray("a\tb\nc\rd");
    QTest::newRow("only spaces") << QByteArray("   ");
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe bytes");
}

void tst_contactmodel::everyFieldRoundTrips()
{
    QFETCH(QByteArray, text);
    contactManager store;
    store.ImportContactData(kFile);
    contactItem* c = addContact(store, groupAt(store, 0), "x");
    chStringA* fields[11] = {&c->m_strName, &c->m_strReserved1, &c->m_strReserved2, &c->m_strReserved3,
                             &c->m_strOfficeNumber, &c->m_strMobileNumber, &c->m_strFamilyNumber,
                             &c->m_strOtherNumber, &c->m_strRing, &c->m_strImage, &c->m_strEmail};
    for (int i = 0; i < 11; ++i)
        *fields[i] = chStringA(text + QByteArray::number(i));
    groupAt(store, 1)->m_strName = chStringA(text);
    groupAt(store, 1)->m_strRing = chStringA(text + "ring");
    QVERIFY(store.ExportContactData(kFile));

    contactManager again;
    QVERIFY(again.ImportContactData(kFile));
    QCOMPARE(int(again.m_listContact.size()), 1);
    contactItem& back = again.m_listContact.front();
    const chStringA* read[11] = {&back.m_strName, &back.m_strReserved1, &back.m_strReserved2, &back.m_strReserved3,
                                 &back.m_strOfficeNumber, &back.m_strMobileNumber, &back.m_strFamilyNumber,
                                 &back.m_strOtherNumber, &back.m_strRing, &back.m_strImage, &back.m_strEmail};
    for (int i = 0; i < 11; ++i)
        QCOMPARE(read[i]->toByteArray(), text + QByteArray::number(i));
    QCOMPARE(groupAt(again, 1)->m_strName.toByteArray(), text);
    QCOMPARE(groupAt(again, 1)->m_strRing.toByteArray(), text + "ring");
}

void tst_contactmodel::groupsAndMembershipRoundTrip()
{
    contactManager store;
    store.ImportContactData(kFile);
    contactGroup model;
    contactGroup* work = store.AllocGroup(&model);
    work->m_strName = "Work";
    work->m_strRing = "/phone/resource/wav/ring2.wav";
    addContact(store, work, "Bea");
    addContact(store, groupAt(store, 0), "Al");
    addContact(store, work, "Cy");
    QVERIFY(store.ExportContactData(kFile));

    contactManager again;
    QVERIFY(again.ImportContactData(kFile));
    QCOMPARE(again.m_listGroup.size(), store.m_listGroup.size());
    contactGroup* workAgain = &again.m_listGroup.back();
    QCOMPARE(workAgain->m_strName.toByteArray(), QByteArray("Work"));
    QCOMPARE(workAgain->m_bEditable, 1);
    QCOMPARE(groupAt(again, 0)->m_bEditable, 0);
    QCOMPARE(memberNames(workAgain), (QStringList{"Bea", "Cy"}));
    QCOMPARE(memberNames(groupAt(again, 0)), QStringList{"Al"});
    QStringList order;
    for (contactItem& c : again.m_listContact) {
        order << toQString(c.m_strName);
        QVERIFY(c.m_pGroup);
        QVERIFY(std::count(c.m_pGroup->m_listMember.begin(), c.m_pGroup->m_listMember.end(), &c) == 1);
    }
    QCOMPARE(order, (QStringList{"Bea", "Al", "Cy"}));  // store order kept
}

void tst_contactmodel::brokenFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><contactData version=\"1\"><groups><gro");
    QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9);
    QTest::newRow("other root") << QByteArray("<phonebook version=\"1\"/>");
    QTest::newRow("newer version") << QByteArray("<contactData version=\"2\"><groups/><contacts/></contactData>");
    QTest::newRow("empty file") << QByteArray();
}

void tst_contactmodel::brokenFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    m_root.write(QString::fromLatin1(kFile), bytes);
    contactManager store;
    QVERIFY(!store.ImportContactData(kFile));
    QVERIFY(!store.m_listGroup.empty());  // factory groups: the phone stays usable
    const QStringList aside = asideFiles(m_root);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(m_root.read("/rundata/data/" + aside.first()), bytes);
    QVERIFY(hostControl::traces().join('\n').contains(aside.first()));

    addContact(store, groupAt(store, 0), "New");
    QVERIFY(store.ExportContactData(kFile));
    QCOMPARE(m_root.read("/rundata/data/" + asideFiles(m_root).first()), bytes);  // not overwritten
    contactManager again;
    QVERIFY(again.ImportContactData(kFile));
    QCOMPARE(int(again.m_listContact.size()), 1);
}

void tst_contactmodel::contactWithUnknownGroupJoinsBuiltInGroup()
{
    m_root.write(QString::fromLatin1(kFile),
                 "<contactData version=\"1\"><groups>"
                 "<group name=\"Mine\" ring=\"\" editable=\"1\"/><group name=\"Family\" ring=\"\" editable=\"0\"/>"
                 "</groups><contacts><contact group=\"7\" name=\"Lost\" office=\"1\"/>"
                 "<contact name=\"NoGroup\" office=\"2\"/></contacts></contactData>");
    contactManager store;
    QVERIFY(store.ImportContactData(kFile));
    QCOMPARE(memberNames(groupAt(store, 1)), (QStringList{"Lost", "NoGroup"}));

    m_root.write(QString::fromLatin1(kFile), "<contactData version=\"1\"><contacts><contact name=\"Alone\"/></contacts></contactData>");
    QVERIFY(store.ImportContactData(kFile));
    QVERIFY(!store.m_listGroup.empty());
    QCOMPARE(memberNames(groupAt(store, 0)), QStringList{"Alone"});
}

void tst_contactmodel::memberOperations()
{
    contactManager store;
    store.ImportContactData(kFile);
    contactGroup* a = groupAt(store, 0);
    contactGroup* b = groupAt(store, 1);
    contactItem* c = addContact(store, a, "Mover");
    QCOMPARE(c->m_pGroup, a);
    a->DeleteContact(c);
    QVERIFY(a->m_listMember.empty());
    b->AddContact(c);
    b->AddContact(c);  // no double membership
    QCOMPARE(c->m_pGroup, b);
    QCOMPARE(memberNames(b), QStringList{"Mover"});
}

void tst_contactmodel::freeContactUnlinks()
{
    contactManager store;
    store.ImportContactData(kFile);
    contactGroup* a = groupAt(store, 0);
    addContact(store, a, "One");
    contactItem* two = addContact(store, a, "Two");
    addContact(store, a, "Three");
    store.FreeContact(two);
    QCOMPARE(memberNames(a), (QStringList{"One", "Three"}));
    QCOMPARE(store.m_listContact.GetCount(), 2);
    contactItem stranger;
    store.FreeContact(&stranger);  // not a record of the store: nothing happens
    QCOMPARE(store.m_listContact.GetCount(), 2);
}

void tst_contactmodel::freeGroupKeepsItsContactsReachable()
{
    contactManager store;
    store.ImportContactData(kFile);
    contactGroup model;
    contactGroup* mine = store.AllocGroup(&model);
    mine->m_strName = "Mine";
    contactItem* kept = addContact(store, mine, "Kept");
    addContact(store, groupAt(store, 1), "Other");
    store.FreeGroup(mine);

    contactGroup* heir = groupAt(store, 0);  // the first built-in group
    QCOMPARE(kept->m_pGroup, heir);
    QCOMPARE(memberNames(heir), QStringList{"Kept"});
    QVERIFY(!store.FindGroup("Mine"));

    QVERIFY(store.ExportContactData(kFile));
    contactManager again;
    QVERIFY(again.ImportContactData(kFile));
    QCOMPARE(memberNames(groupAt(again, 0)), QStringList{"Kept"});
}

void tst_contactmodel::allocAndFindGroup()
{
    contactManager store;
    store.ImportContactData(kFile);
    const int before = int(store.m_listGroup.size());
    contactGroup model;
    model.m_bEditable = 0;
    contactGroup* added = store.AllocGroup(&model);
    QCOMPARE(int(store.m_listGroup.size()), before + 1);
    QCOMPARE(&store.m_listGroup.back(), added);
    QVERIFY(added->m_bEditable != 0);
    added->m_strName = "Ünïcode";
    QCOMPARE(store.FindGroup("Ünïcode"), added);
    QVERIFY(!store.FindGroup("ünïcode"));
    QVERIFY(!store.FindGroup(""));
}

// A save loop in a child process, killed at random moments: the file left
// behind must always be a whole contact file.
void tst_contactmodel::killedSaveLoopLeavesReadableFile()
{
    {
        contactManager first;
        first.ImportContactData(kFile);
        QVERIFY(first.ExportContactData(kFile));
    }
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            contactManager store;
            store.ImportContactData(kFile);
            for (int i = 0;; ++i) {
                addContact(store, groupAt(store, 0), QByteArray::number(i).constData());
                store.ExportContactData(kFile);
            }
        }
        QThread::msleep(30 + 17 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        contactManager store;
        QVERIFY2(store.ImportContactData(kFile), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(asideFiles(m_root).isEmpty());
    }
}

QTEST_MAIN(tst_contactmodel)
#include "tst_contactmodel.moc"
