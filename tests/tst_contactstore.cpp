// The contact store: one import, background saves with their broadcast,
// look-ups by number, bulk removal and the change hooks.
#include "contactstore.h"
#include "hostcontrol.h"
#include "testsupport.h"

#include <QtTest>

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

contactGroup* groupNamed(const char* name)
{
    return getContactManager()->FindGroup(name);
}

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

}  // namespace

class tst_contactstore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { hostControl::reset(); }

    void importsOnceOnFirstUse();
    void displayNumber_data();
    void displayNumber();
    void nameByNumber_data();
    void nameByNumber();
    void hooksWithoutDialogDoNothing();
    void saveWritesAndBroadcasts();
    void overlappingSavesEndWithLatestState();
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
    m_root.write(QString::fromLatin1(kFile), "<contactData version=\"1\"/>");
    QCOMPARE(getContactManager(), store);
    QCOMPARE(store->m_listContact.GetCount(), 4);  // not read again
    m_root.write(QString::fromLatin1(kFile), kInitialFile);
}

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
    contactItem* boss = work->m_listMember.front();
    afterGroupAdded(work);
    afterGroupEdited(work);
    beforeGroupRemoved(work);
    afterContactAdded(boss);
    afterContactEdited(boss);
    beforeContactRemoved(boss);
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 4);
    QVERIFY(hostControl::assertions().isEmpty());
}

void tst_contactstore::saveWritesAndBroadcasts()
{
    contactItem* added = addContact(groupNamed("Work"), "Saved", "555");
    saveContactManager();
    added->m_strName = "Changed after the save";  // the save wrote the state at the call
    QVERIFY(hostControl::waitForThreads());
    QVERIFY(namesInFile().contains("Saved"));
    QCOMPARE(hostControl::broadcasts().size(), 1);
    QCOMPARE(hostControl::broadcasts().first().message, MSG_CONTACT_DATA_SAVED);
    QCOMPARE(hostControl::broadcasts().first().wParam, 8ul);
    QCOMPARE(hostControl::broadcasts().first().lParam, 1ul);
    getContactManager()->FreeContact(added);
    saveContactManager();
    QVERIFY(hostControl::waitForThreads());
}

void tst_contactstore::overlappingSavesEndWithLatestState()
{
    contactGroup* work = groupNamed("Work");
    QStringList expected;
    for (const contactItem& c : getContactManager()->m_listContact)
        expected << toQString(c.m_strName);
    for (int i = 0; i < 60; ++i) {
        const QByteArray name = "Burst " + QByteArray::number(i);
        addContact(work, name.constData(), "9");
        expected << QString::fromLatin1(name);
        if (i % 3 == 0) {  // the store also shrinks while saves run
            contactItem* first = work->m_listMember.back();
            expected.removeAll(toQString(first->m_strName));
            getContactManager()->FreeContact(first);
        }
        saveContactManager();
    }
    QVERIFY(hostControl::waitForThreads());
    QCOMPARE(namesInFile(), expected);
    QCOMPARE(hostControl::broadcasts().size(), 60);
}

void tst_contactstore::updateAllContactsReloads()
{
    QVERIFY(hostControl::waitForThreads());
    m_root.write(QString::fromLatin1(kFile), kInitialFile);
    updateAllContacts();
    QCOMPARE(getContactManager()->m_listContact.GetCount(), 4);
    QCOMPARE(getContactDisplayNameByNum("123"), QStringLiteral("Mum"));
}

void tst_contactstore::removeContactsFromGroupFreesMembers()
{
    contactGroup* work = groupNamed("Work");
    QList<contactItem*> members(work->m_listMember.begin(), work->m_listMember.end());
    removeContactsFromGroup(work);
    QVERIFY(work->m_listMember.empty());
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
    const int groups = int(store->m_listGroup.size());
    removeAllContacts();
    QCOMPARE(store->m_listContact.GetCount(), 0);
    QCOMPARE(int(store->m_listGroup.size()), groups);
    for (const contactGroup& g : store->m_listGroup)
        QVERIFY(g.m_listMember.empty());
    QCOMPARE(family->m_strRing.toByteArray(), QByteArray("Default Ring"));
}

QTEST_MAIN(tst_contactstore)
#include "tst_contactstore.moc"
