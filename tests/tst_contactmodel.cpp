// The host contact model: its operations and the contact data file.
#include "contactfile.h"
#include "contactmodel.h"
#include "hostcontrol.h"
#include "kor_file.h"
#include "kor_xml.h"
#include "testsupport.h"

#include <QtTest>

#include <pugixml.hpp>

#include <algorithm>

#include <csignal>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Path as the phone sees it. The model gets it unchanged; Qt and POSIX calls in the tests go
// through m_root.file() to reach the same file under the test root.
const char* const kFile = "/rundata/data/contactData.xml";

// Adds a contact to the store and, if group is not null, to that group. Callers keep the returned
// pointer while they add more contacts, so the tests depend on the store's list leaving its
// elements where they are.
contactItem* addContact(contactManager& store, contactGroup* group, const char* name, const char* office = "100")
{
    // The record is created in its final place first, because the group keeps a pointer to it and
    // not a copy.
    store.m_listContact.emplace_back();
    contactItem* c = &store.m_listContact.back();
    c->m_strName = name;
    c->m_strOfficeNumber = office;
    if (group)
        group->AddContact(c);
    return c;
}

// Walks the list to the given position. There is no range check: index must be below the number of
// groups, or the iterator runs past the end.
contactGroup* groupAt(contactManager& store, int index)
{
    auto it = store.m_listGroup.begin();
    std::advance(it, index);
    return &*it;
}

// Names in the order of the member list, so a comparison checks the order as well as the
// membership.
QStringList memberNames(const contactGroup* group)
{
    QStringList names;
    for (const contactItem* c : group->m_listMember)
        names << toQString(c->m_strName);
    return names;
}

// Lists what an import kept aside. QDir::System is needed because the kept entry can be a FIFO, a
// socket, a device or a dangling link, which Qt leaves out of a listing otherwise.
QStringList asideFiles(const TestRoot& root)
{
    return QDir(root.file(QStringLiteral("/rundata/data")))
        .entryList({QStringLiteral("contactData.xml.broken-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// The six question marks match any six characters, which is wider than the names a start removes:
// contactData.xml.Ab-2Cd is listed here although it is not a save's leftover. Names with broken-
// and a time are longer and do not match.
QStringList unfinishedSaves(const TestRoot& root)
{
    return QDir(root.file(QStringLiteral("/rundata/data")))
        .entryList({QStringLiteral("contactData.xml.??????")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// A whole contact file: two groups and the contacts given as attribute
// lists (each gets the group index 0 unless it names one itself).
QByteArray contactFileWith(const QByteArrayList& contacts, const QByteArray& groups = QByteArray(), const QByteArray& extra = QByteArray())
{
    // Family is group 0 and Work is group 1, so groups passed by the caller count from 2. The
    // extra text lands after the contact list but still inside the root element.
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contactData version=\"1\"><groups>"
                      "<group name=\"Family\" ring=\"Default Ring\" editable=\"0\"/>"
                      "<group name=\"Work\" ring=\"\" editable=\"1\"/>" + groups + "</groups><contacts>";
    // A plain search for group= decides whether the index is added. For example, name="Ann"
    // office="1" becomes a contact element with group="0" in front of those two attributes.
    for (const QByteArray& attributes : contacts)
        file += "<contact " + (attributes.contains("group=") ? attributes : "group=\"0\" " + attributes) + "/>";
    return file + "</contacts>" + extra + "</contactData>\n";
}

// Ann and Bob belong to Family, Cy to Work. The rows of oddFilesAtStart_data() damage this text by
// replacing exact pieces of it, so a change of spelling or attribute order here can turn such a
// replacement into one that finds nothing.
const QByteArray kThreeContacts = contactFileWith({"name=\"Ann\" office=\"1\"", "name=\"Bob\" office=\"2\"",
                                                   "group=\"1\" name=\"Cy\" mobile=\"3\""});

using FileMaker = std::function<void(const TestRoot& root, const QString& path)>;

// The records a reader made, groups by their index.
QByteArrayList describe(const contactFile::Contents& contents)
{
    // Turns the records into lines of text, so that two results can be compared with one operator
    // and printed side by side when they differ.
    QByteArrayList lines;
    for (const contactGroup& g : contents.groups)
        lines << g.m_strName.toByteArray() + '|' + g.m_strRing.toByteArray() + '|' + QByteArray::number(g.m_bEditable);
    // groupOf runs parallel to contacts, one index for each contact in the same order. The
    // iterator moves on once per contact without a check, so a shorter groupOf would be read past
    // its end.
    auto group = contents.groupOf.begin();
    for (const contactItem& c : contents.contacts) {
        // The line is the group index and then eleven fields, each after a bar. Ann in group 0
        // with office number 1 and nothing else gives 0|Ann||||1||||||.
        QByteArray line = QByteArray::number(*group++);
        for (const chStringA* field : {&c.m_strName, &c.m_strReserved1, &c.m_strReserved2, &c.m_strReserved3,
                                       &c.m_strOfficeNumber, &c.m_strMobileNumber, &c.m_strFamilyNumber,
                                       &c.m_strOtherNumber, &c.m_strRing, &c.m_strImage, &c.m_strEmail})
            line += '|' + field->toByteArray();
        lines << line;
    }
    return lines;
}

// Whether the reader of the written form takes the file; when it does, it
// must make the records the XML parser makes, with nothing dropped.
bool readAsWrittenLikeTheParser(const QByteArray& file)
{
    contactFile::Contents asWritten;
    // A refusal is a normal answer here, and the caller compares it with what its row expects. The
    // parser is not asked about such a file.
    if (!contactFile::readAsWritten(file, asWritten))
        return false;
    // Building from pointer and length copies the bytes, where a plain QByteArray copy would share
    // them. Whatever the parser does to its buffer therefore cannot reach the caller's file.
    QByteArray copy(file.constData(), file.size());
    contactFile::Contents parsed;
    contactFile::Losses losses;
    QString reason;
    // False already means that the form's reader did not take the file, so a disagreement between
    // the two readers needs another way out: qFatal ends the whole run with the reason.
    if (!contactFile::parseDocument(copy, parsed, &reason, &losses))
        qFatal("the parser refuses a file the form's reader took: %s", qPrintable(reason));
    // Equal records are not enough. If the parser dropped something that the form's reader passed
    // over in silence, the user would lose it without the file being kept aside.
    if (losses.count != 0)
        qFatal("the parser drops from a file the form's reader took: %s", qPrintable(losses.summary()));
    if (describe(asWritten) != describe(parsed))
        qFatal("the readers disagree:\n%s\n---\n%s", describe(asWritten).join('\n').constData(), describe(parsed).join('\n').constData());
    return true;
}

// Wraps fixed content as a FileMaker. The content is captured by value because the row is run
// after the function that built it has returned. The path argument is unused, since root.write()
// takes the phone path.
FileMaker bytes(const QByteArray& content)
{
    return [content](const TestRoot& root, const QString&) { root.write(QString::fromLatin1(kFile), content); };
}

}  // namespace

// Lets a FileMaker be a test data column and be read back by QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FileMaker)

class tst_contactmodel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the contact file or the kept files of the one before.
    void init() { m_root.clearData(); }

    void missingFileGivesFactoryGroups();
    void everyFieldRoundTrips_data();
    void everyFieldRoundTrips();
    void readersAgreeNearTheWrittenForm_data();
    void readersAgreeNearTheWrittenForm();
    void groupsAndMembershipRoundTrip();
    void brokenFileIsKeptAside_data();
    void brokenFileIsKeptAside();
    void oddFilesAtStart_data();
    void oddFilesAtStart();
    void fifoInAReadOnlyFolderDoesNotBlock();
    void startRemovesUnfinishedSaves();
    void saveReplacesALinkAndStaysInTheRoot_data();
    void saveReplacesALinkAndStaysInTheRoot();
    void contactWithUnknownGroupJoinsBuiltInGroup();
    void memberOperations();
    void freeContactUnlinks();
    void freeGroupKeepsItsContactsReachable();
    void allocAndFindGroup();
    void killedSaveLoopLeavesReadableFile();

private:
    // One root serves all the tests. What a test creates outside the data folder, such as
    // /rundata/fifo or /rundata/target.xml, it has to clear away itself.
    TestRoot m_root;
};

// An import that finds no file returns false but still fills the store with the built-in groups.
// Many tests below count on this: they ignore the result and go straight to groupAt(store, 0).
void tst_contactmodel::missingFileGivesFactoryGroups()
{
    contactManager store;
    QVERIFY(!store.ImportContactData(kFile));
    QVERIFY(store.m_listContact.empty());
    // At least two, because other tests use the groups at index 0 and 1.
    QVERIFY(store.m_listGroup.size() >= 2);
    for (const contactGroup& g : store.m_listGroup) {
        QVERIFY(!g.m_strName.IsEmpty());
        QCOMPARE(g.m_bEditable, 0);
    }
    // An absent file is not a broken one, so nothing is kept aside.
    QVERIFY(asideFiles(m_root).isEmpty());
}

void tst_contactmodel::everyFieldRoundTrips_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("outer spaces") << QByteArray("  Ann  ");
    QTest::newRow("markup characters") << QByteArray("<Tom & \"Jerry\"> 'x'");
    // Has to come back letter for letter. Without escaping the ampersand on writing, the reader
    // would turn &#65; into A.
    QTest::newRow("entity lookalike") << QByteArray("&amp; &#65; &lt;");
    QTest::newRow("UTF-8") << QByteArray("Zoë 张伟 Ёлка 🙂");
    // XML readers may turn raw tabs and line breaks in an attribute into spaces, so these survive
    // a round trip as numeric references.
    QTest::newRow("control characters") << QByteArray("a\tb\nc\rd");
    QTest::newRow("only spaces") << QByteArray("   ");
    // The bytes 0xff and 0xfe do not occur in UTF-8. They must be kept as they are, not replaced
    // or dropped.
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe bytes");
    QByteArray every;
    // Starts at 1 because a zero byte would end the C string that c_str() hands to pugixml in the
    // reference document. The last value is 127.
    for (int c = 1; c < 128; ++c)
        every += char(c);
    QTest::newRow("every ASCII byte") << every;
}

namespace {

// The contact file as pugixml writes the store's document: the reference
// the file's own writer is held to, byte for byte.
QByteArray savedByPugixml(const contactManager& store)
{
    // Matched by index with the fields array further down, so both lists must keep the same order.
    // That order is also the order of the attributes in the file.
    static const char* const names[11] = {"name", "reserved1", "reserved2", "reserved3", "office", "mobile",
                                          "family", "other", "ring", "image", "email"};
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("contactData");
    root.append_attribute("version") = 1;
    pugi::xml_node groups = root.append_child("groups");
    // Group addresses in file order. The position of an address in this list is the index that the
    // contacts refer to.
    std::vector<const contactGroup*> order;
    for (const contactGroup& group : store.m_listGroup) {
        pugi::xml_node node = groups.append_child("group");
        node.append_attribute("name") = group.m_strName.c_str();
        node.append_attribute("ring") = group.m_strRing.c_str();
        // Any value other than zero is written as 1, so the file holds just 0 or 1 for this flag.
        node.append_attribute("editable") = group.m_bEditable != 0 ? 1 : 0;
        order.push_back(&group);
    }
    pugi::xml_node contacts = root.append_child("contacts");
    for (const contactItem& c : store.m_listContact) {
        pugi::xml_node node = contacts.append_child("contact");
        // Looks up the contact's group by address. For a contact without a group the search ends
        // at the end of the list, which gives the number of groups, an index one past the last.
        node.append_attribute("group") = int(std::find(order.begin(), order.end(), c.m_pGroup) - order.begin());
        const chStringA* fields[11] = {&c.m_strName, &c.m_strReserved1, &c.m_strReserved2, &c.m_strReserved3,
                                       &c.m_strOfficeNumber, &c.m_strMobileNumber, &c.m_strFamilyNumber,
                                       &c.m_strOtherNumber, &c.m_strRing, &c.m_strImage, &c.m_strEmail};
        for (int i = 0; i < 11; ++i)
            node.append_attribute(names[i]) = fields[i]->c_str();
    }
    std::ostringstream out;
    // Two spaces of indent and pugixml's default format, with its own escaping of attribute
    // values. The store's writer must give the same bytes, so a change of either shows up as a
    // difference in everyFieldRoundTrips().
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

}  // namespace

// Puts the row's text into each text field of a contact and a group, saves, and checks the file in
// three ways: against pugixml's output, with both readers, and by importing it into a second
// store.
void tst_contactmodel::everyFieldRoundTrips()
{
    QFETCH(QByteArray, text);
    contactManager store;
    // There is no file yet, so this returns false; the call is here for the built-in groups.
    store.ImportContactData(kFile);
    contactItem* c = addContact(store, groupAt(store, 0), "x");
    chStringA* fields[11] = {&c->m_strName, &c->m_strReserved1, &c->m_strReserved2, &c->m_strReserved3,
                             &c->m_strOfficeNumber, &c->m_strMobileNumber, &c->m_strFamilyNumber,
                             &c->m_strOtherNumber, &c->m_strRing, &c->m_strImage, &c->m_strEmail};
    // The number at the end makes each field different, so two fields swapped by the writer or the
    // reader are noticed. In the row "empty" the name is 0, the office number 4 and the email 10.
    for (int i = 0; i < 11; ++i)
        *fields[i] = chStringA(text + QByteArray::number(i));
    // The group's name takes the text without a number, which makes it the field that is really
    // empty in the row "empty" and really just spaces in "only spaces".
    groupAt(store, 1)->m_strName = chStringA(text);
    groupAt(store, 1)->m_strRing = chStringA(text + "ring");
    QVERIFY(store.ExportContactData(kFile));
    QFile file(m_root.file(QString::fromLatin1(kFile)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written, savedByPugixml(store));
    // Checks that the form's reader takes what the writer writes. Otherwise each start would fall
    // back to the XML parser and nothing else would show it.
    QVERIFY(readAsWrittenLikeTheParser(written));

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

// Files a byte away from the written form: the form's reader takes only
// what it reads as the XML parser does, and leaves the rest to it.
void tst_contactmodel::readersAgreeNearTheWrittenForm_data()
{
    // Each row replaces the first place where from occurs in a saved file by to, and says whether
    // the form's reader still takes the result. An empty from changes nothing, and two rows are
    // treated specially by the test: the line break and the left-out groups.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("taken");
    QTest::newRow("as written") << QByteArray() << QByteArray() << true;
    // Control characters are written as decimal references of two digits, so tab is &#09; and the
    // byte 1 is &#01;.
    QTest::newRow("entities the writer writes") << QByteArray("name=\"Ann\"") << QByteArray("name=\"&lt;A&amp;n&quot;n&#09;&#31;&#01;\"") << true;
    QTest::newRow("entities it does not write") << QByteArray("name=\"Ann\"") << QByteArray("name=\"&gt;&apos;\"") << true;
    QTest::newRow("hexadecimal reference") << QByteArray("name=\"Ann\"") << QByteArray("name=\"&#x41;\"") << false;
    // &#65; is plain A to an XML parser, but the writer would have written the letter itself. The
    // form's reader refuses it and leaves it to the parser.
    QTest::newRow("reference to a printable") << QByteArray("name=\"Ann\"") << QByteArray("name=\"&#65;\"") << false;
    QTest::newRow("reference to NUL") << QByteArray("name=\"Ann\"") << QByteArray("name=\"A&#00;\"") << false;
    QTest::newRow("unknown entity") << QByteArray("name=\"Ann\"") << QByteArray("name=\"&nbsp;\"") << false;
    QTest::newRow("bare ampersand") << QByteArray("name=\"Ann\"") << QByteArray("name=\"A & B\"") << false;
    QTest::newRow("raw tab") << QByteArray("name=\"Ann\"") << QByteArray("name=\"A\tB\"") << false;
    QTest::newRow("raw line break") << QByteArray("name=\"Ann\"") << QByteArray("name=\"A\r\nB\"") << false;
    QTest::newRow("raw <") << QByteArray("name=\"Ann\"") << QByteArray("name=\"A<B\"") << false;
    QTest::newRow("bytes over 127") << QByteArray("name=\"Ann\"") << QByteArray("name=\"Zo\xc3\xab \xff\"") << true;
    // The limit of 4,096 bytes is inclusive: this row is exactly at it, and the next has one byte
    // more.
    QTest::newRow("text at the limit") << QByteArray("name=\"Ann\"") << "name=\"" + QByteArray(4096, 'a') + '"' << true;
    QTest::newRow("text over the limit") << QByteArray("name=\"Ann\"") << "name=\"" + QByteArray(4097, 'a') + '"' << false;
    // Once decoded, this text is 4,097 bytes long: 4,096 letters and the ampersand. It is the last
    // character, an escaped one, that goes over the limit.
    QTest::newRow("escaped text over the limit") << QByteArray("name=\"Ann\"") << "name=\"" + QByteArray(4096, 'a') + "&amp;\"" << false;
    QTest::newRow("no group") << QByteArray("group=\"3\"") << QByteArray("group=\"-1\"") << false;
    // The saved file has four groups, three built in and one added, with the indices 0 to 3. So 4
    // is the first index that refers to nothing.
    QTest::newRow("group past the last") << QByteArray("group=\"3\"") << QByteArray("group=\"4\"") << false;
    QTest::newRow("group with a sign") << QByteArray("group=\"3\"") << QByteArray("group=\"+3\"") << false;
    QTest::newRow("group with a leading zero") << QByteArray("group=\"3\"") << QByteArray("group=\"03\"") << true;
    // The value is still 3, as in the row before, but ten digits are more than the reader accepts.
    QTest::newRow("group of many digits") << QByteArray("group=\"3\"") << QByteArray("group=\"0000000003\"") << false;
    // The built-in groups are saved with editable 0, so the text editable="1" is found at the
    // added group.
    QTest::newRow("editable other than 0 or 1") << QByteArray("editable=\"1\"") << QByteArray("editable=\"2\"") << false;
    QTest::newRow("attributes swapped") << QByteArray("office=\"2001\" mobile=\"\"") << QByteArray("mobile=\"\" office=\"2001\"") << false;
    QTest::newRow("attribute left out") << QByteArray(" reserved3=\"\"") << QByteArray() << false;
    QTest::newRow("attribute added") << QByteArray(" email=\"\"") << QByteArray(" email=\"\" note=\"x\"") << false;
    QTest::newRow("single quotes") << QByteArray("name=\"Ann\"") << QByteArray("name='Ann'") << false;
    QTest::newRow("element closed without a space") << QByteArray("email=\"\" />") << QByteArray("email=\"\"/>") << false;
    // The closing quote matters: the XML declaration has version="1.0", which does not match, so
    // the replacement hits the root element.
    QTest::newRow("another version") << QByteArray("version=\"1\"") << QByteArray("version=\"2\"") << false;
    QTest::newRow("another declaration") << QByteArray("encoding=\"UTF-8\"") << QByteArray("encoding=\"ISO-8859-1\"") << false;
    QTest::newRow("byte order mark") << QByteArray("<?xml") << QByteArray("\xef\xbb\xbf<?xml") << false;
    QTest::newRow("lines ended by CR LF") << QByteArray("\n") << QByteArray("\r\n") << false;
    QTest::newRow("comment") << QByteArray("  <contacts>\n") << QByteArray("  <contacts>\n<!-- x -->\n") << false;
    QTest::newRow("no last line break") << QByteArray("</contactData>\n") << QByteArray("</contactData>") << false;
    QTest::newRow("something after the root") << QByteArray("</contactData>\n") << QByteArray("</contactData>\n<x/>\n") << false;
    QTest::newRow("text cut off") << QByteArray("  </contacts>\n</contactData>\n") << QByteArray("</contactData>\n") << false;
    // Here to is a marker and not text to insert: the test sees it and cuts out the whole group
    // list.
    QTest::newRow("no groups") << QByteArray() << QByteArray("<groups>") << false;
}

// Saves a small store, changes the file as the row says and compares the answer of the form's
// reader with the expected one. Where it takes the file, readAsWrittenLikeTheParser() also
// compares its records with the parser's.
void tst_contactmodel::readersAgreeNearTheWrittenForm()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, taken);
    contactManager store;
    store.ImportContactData(kFile);
    contactGroup model;
    // The new group comes after the three built-in ones, so its index is 3, the value the group
    // rows look for.
    store.AllocGroup(&model)->m_strName = "Work";
    // Ann is added first and so comes first in the file. Rows that replace the first match, such
    // as the one for reserved3, therefore change her element and not Bob's.
    addContact(store, groupAt(store, 3), "Ann", "2001");
    addContact(store, groupAt(store, 0), "Bob")->m_strRing = "ring2.wav";
    QVERIFY(store.ExportContactData(kFile));
    QFile file(m_root.file(QString::fromLatin1(kFile)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    // Line ends are replaced throughout the file, where the other rows change one place.
    if (from == "\n") {
        text.replace(from, to);
    } else if (!from.isEmpty()) {
        const int at = text.indexOf(from);
        // Without this check a pattern that is no longer in the file would leave it unchanged, and
        // the row would test the plain written form under another name.
        QVERIFY2(at >= 0, from.constData());
        text.replace(at, from.size(), to);
    }
    // Cuts from the indent of the group list up to the indent of the contact list, so what is left
    // still has its lines and spaces in the written form.
    if (to == "<groups>")  // the groups left out altogether
        text.replace(text.indexOf("  <groups>"), text.indexOf("  <contacts>") - text.indexOf("  <groups>"), QByteArray());
    QCOMPARE(readAsWrittenLikeTheParser(text), taken);
}

void tst_contactmodel::groupsAndMembershipRoundTrip()
{
    contactManager store;
    store.ImportContactData(kFile);
    contactGroup model;
    contactGroup* work = store.AllocGroup(&model);
    work->m_strName = "Work";
    work->m_strRing = "/phone/resource/wav/ring2.wav";
    // The contacts go to Work, Family and Work again. The order in the store thus differs from the
    // order by group, and a writer that saved group by group would fail the last comparison.
    addContact(store, work, "Bea");
    addContact(store, groupAt(store, 0), "Al");
    addContact(store, work, "Cy");
    QVERIFY(store.ExportContactData(kFile));

    contactManager again;
    QVERIFY(again.ImportContactData(kFile));
    QCOMPARE(again.m_listGroup.size(), store.m_listGroup.size());
    // AllocGroup() puts a new group at the end and the file keeps the group order, so the last
    // group is the added one.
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
        // Membership is held twice, as the contact's pointer to its group and as an entry in the
        // group's list. Both must agree, and the contact must be in the list once and not twice.
        QVERIFY(std::count(c.m_pGroup->m_listMember.begin(), c.m_pGroup->m_listMember.end(), &c) == 1);
    }
    QCOMPARE(order, (QStringList{"Bea", "Al", "Cy"}));  // store order kept
}

void tst_contactmodel::brokenFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><contactData version=\"1\"><groups><gro");
    // The length is given because the text begins with a zero byte: taken as a C string it would
    // be empty and repeat the row "empty file".
    QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9);
    QTest::newRow("other root") << QByteArray("<phonebook version=\"1\"/>");
    // Well-formed XML, but of a version other than 1. It is kept aside like a damaged file rather
    // than read as if it were the known form.
    QTest::newRow("newer version") << QByteArray("<contactData version=\"2\"><groups/><contacts/></contactData>");
    // A file of no bytes counts as broken, unlike an absent file, and is kept aside too.
    QTest::newRow("empty file") << QByteArray();
}

// A file that cannot be read at all must not be lost: the import keeps it under another name,
// names it in the trace and starts with the built-in groups. A later save then writes a fresh file
// beside it.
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

void tst_contactmodel::oddFilesAtStart_data()
{
    // Puts the row's object at the path of the contact file. It may be something that is not a
    // file at all.
    QTest::addColumn<FileMaker>("make");
    QTest::addColumn<int>("contacts");     // loaded; -1: the factory groups and nothing else
    QTest::addColumn<QString>("aside");    // "none", "moved" (the file itself) or "copied"
    QTest::addColumn<QString>("traced");   // part of the trace that says why

    QTest::newRow("whole file") << bytes(kThreeContacts) << 3 << "none" << "";
    QByteArrayList more;
    // Makes the contacts C0 to C349, each with just a name. All 350 have to load with nothing kept
    // aside.
    for (int i = 0; i < 350; ++i)
        more << "name=\"C" + QByteArray::number(i) + "\"";
    QTest::newRow("more than 300 contacts") << bytes(contactFileWith(more)) << 350 << "none" << "";
    // Opening a FIFO for reading waits until somebody opens it for writing. An import that simply
    // opened the path would hang here, and the alarm in the test would end the run.
    QTest::newRow("FIFO") << FileMaker([](const TestRoot&, const QString& path) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }) << -1 << "moved" << "not a regular file";
    QTest::newRow("socket") << FileMaker([](const TestRoot&, const QString& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is an array of fixed size. The comparison is strict to leave room for the final
        // zero, which is already there because the address is zeroed.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // bind() creates the entry in the file system, and it stays there after the descriptor is
        // closed.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }) << -1 << "moved" << "not a regular file";
    QTest::newRow("device") << FileMaker([](const TestRoot&, const QString& path) {
        QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }) << -1 << "moved" << "not a regular file";
    QTest::newRow("folder") << FileMaker([](const TestRoot&, const QString& path) { QVERIFY(QDir().mkdir(path)); })
                            << -1 << "moved" << "a folder";
    QTest::newRow("link to a FIFO") << FileMaker([](const TestRoot& root, const QString& path) {
        // The FIFO lies beside the data folder, not in it, so one from an earlier run may still be
        // there. It is removed first because mkfifo() fails on an existing name.
        const QString fifo = root.file(QStringLiteral("/rundata/fifo"));
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, path));
    }) << -1 << "moved" << "not a regular file";
    QTest::newRow("larger than the size limit") << FileMaker([](const TestRoot&, const QString& path) {
        QFile file(path);
        // 64 * 1024 * 1024 is 67,108,864, the limit named in the expected trace; one byte more is
        // the smallest size that is refused.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024 + 1));  // sparse
    }) << -1 << "moved" << "larger than 67108864 bytes";

    // Read, but not whole: what was read is loaded, the file is copied aside.
    QTest::newRow("misnamed contact list") << bytes(QByteArray(kThreeContacts).replace("contacts>", "contactz>"))
                                           << 0 << "copied" << "element <contactz>";
    // Only Bob's element is renamed, so Ann and Cy load and the file is copied aside for the sake
    // of the one that did not.
    QTest::newRow("misnamed contact") << bytes(QByteArray(kThreeContacts).replace("<contact group=\"0\" name=\"Bob\"", "<contadt group=\"0\" name=\"Bob\""))
                                      << 2 << "copied" << "element <contadt>";
    // With Work not read as a group, Cy's index 1 no longer refers to it, yet he must still be
    // loaded: losing a group must not lose its contacts.
    QTest::newRow("misnamed group") << bytes(QByteArray(kThreeContacts).replace("<group name=\"Work\"", "<grouq name=\"Work\""))
                                    << 3 << "copied" << "element <grouq>";
    // Traces count contacts from 1, so Bob is contact 2. He is loaded without his office number.
    QTest::newRow("misnamed attribute") << bytes(QByteArray(kThreeContacts).replace("office=\"2\"", "offive=\"2\""))
                                        << 3 << "copied" << "attribute offive of contact 2";
    // Every attribute in the order a save writes them, and then one more or
    // one fewer.
    const QByteArray saved = "group=\"0\" name=\"Ann\" reserved1=\"\" reserved2=\"\" reserved3=\"\" office=\"1\" "
                             "mobile=\"\" family=\"\" other=\"\" ring=\"\" image=\"\" email=\"\"";
    QTest::newRow("attribute after a whole contact") << bytes(contactFileWith({saved, saved + " notes=\"x\""}))
                                                     << 2 << "copied" << "attribute notes of contact 2";
    // An attribute that is absent is no loss, since there is nothing in the file that would be
    // dropped. An unknown or repeated one, as in the neighbouring rows, is.
    QTest::newRow("whole contact but its last attribute") << bytes(contactFileWith({saved, QByteArray(saved).replace(" email=\"\"", "")}))
                                                          << 2 << "none" << "";
    QTest::newRow("repeated attribute") << bytes(QByteArray(kThreeContacts).replace("office=\"2\"", "office=\"2\" office=\"9\""))
                                        << 3 << "copied" << "attribute office of contact 2";
    // Removes Cy's group attribute. contactFileWith() does not put one back, because the
    // replacement is made in the finished text.
    QTest::newRow("contact without a group") << bytes(QByteArray(kThreeContacts).replace("group=\"1\" ", ""))
                                             << 3 << "copied" << "contact 3, whose group is missing";
    QTest::newRow("group index out of range") << bytes(QByteArray(kThreeContacts).replace("group=\"1\"", "group=\"7\""))
                                              << 3 << "copied" << "contact 3, whose group is missing";
    QTest::newRow("group without a name") << bytes(QByteArray(kThreeContacts).replace("<group name=\"Work\"", "<group"))
                                          << 3 << "copied" << "group 2, which has no name";
    // The value is the letter l where the digit 1 was.
    QTest::newRow("damaged editable flag") << bytes(QByteArray(kThreeContacts).replace("editable=\"1\"", "editable=\"l\""))
                                           << 3 << "copied" << "editable=\"l\" of group 2";
    QTest::newRow("text in the list") << bytes(QByteArray(kThreeContacts).replace("</contacts>", "stray</contacts>"))
                                      << 3 << "copied" << "text in <contacts>";
    QTest::newRow("unknown element") << bytes(contactFileWith({"name=\"Ann\""}, QByteArray(), "<notes>n</notes>"))
                                     << 1 << "copied" << "element <notes> in <contactData>";
    // Two root elements are not valid XML, but the first is still read whole and its three
    // contacts are loaded.
    QTest::newRow("second root") << bytes(kThreeContacts + "<contactData version=\"1\"/>")
                                 << 3 << "copied" << "element <contactData> in the document";
    // A name far longer than anything the editor types is cut to the limit,
    // on a character boundary (2-byte letters: 2,048 of them fit).
    QTest::newRow("over-long name") << bytes(contactFileWith({"name=\"" + QString(100000, QChar(0xe9)).toUtf8() + "\""}))
                                    << 1 << "copied" << "200000 bytes of name of contact 1";
}

// Start-up on every kind of file in the contact file's place: it returns,
// loads what it can, and keeps aside whatever it could not read whole.
void tst_contactmodel::oddFilesAtStart()
{
    QFETCH(FileMaker, make);
    QFETCH(int, contacts);
    QFETCH(QString, aside);
    QFETCH(QString, traced);
    const QString path = m_root.file(QString::fromLatin1(kFile));
    // Checked before the maker runs, because mknod() for a device would fail without root and the
    // row would count as failed instead of skipped.
    if (QTest::currentDataTag() == QLatin1String("device") && geteuid() != 0)
        QSKIP("making a device node needs root; this row runs where the tests run as root (CI)");
    make(m_root, path);
    // A failed QVERIFY or QCOMPARE inside a maker returns from that lambda and not from the test.
    // Without this check the test would go on with no object in place.
    if (QTest::currentTestFailed())
        return;
    // Read only what a read cannot block on.
    const QByteArray before = QFileInfo(path).isFile() ? m_root.read(QString::fromLatin1(kFile)) : QByteArray();
    hostControl::clearTraces();

    contactManager store;
    ::alarm(30);  // a start-up that blocks ends the test here
    const bool loaded = store.ImportContactData(kFile);
    ::alarm(0);
    // The import returns true when it read a file, even in part, and false when it fell back to
    // the built-in groups, which the rows mark with -1.
    QCOMPARE(loaded, contacts >= 0);
    QCOMPARE(store.m_listContact.GetCount(), std::max(contacts, 0));
    if (contacts < 0) {
        QCOMPARE(store.m_listGroup.GetCount(), 3);
        QCOMPARE(store.m_listGroup.front().m_strName.toByteArray(), QByteArray("Family"));
    }
    const QStringList kept = asideFiles(m_root);
    const QString trace = hostControl::traces().join('\n');
    if (aside == "none") {
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(' ')));
        // The filter looks at each trace separately, so the ^ means the start of a trace. A file
        // that was read whole must leave none that begins with 0.
        QVERIFY2(hostControl::traces().filter(QRegularExpression("^0: ")).isEmpty(), qPrintable(trace));
        return;
    }
    QCOMPARE(kept.size(), 1);
    // The trace must give both the reason and the name of the kept file, so that the user's data
    // can be found again.
    QVERIFY2(trace.contains(traced) && trace.contains(kept.first()), qPrintable(trace));
    const QString keptPath = m_root.file("/rundata/data/" + kept.first());
    if (aside == "moved") {
        // exists() follows links and is false for a dangling one, so the second test is needed to
        // show that no link is left at the path either.
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    } else {
        QCOMPARE(m_root.read(QString::fromLatin1(kFile)), before);  // still there until a save
        QCOMPARE(m_root.read("/rundata/data/" + kept.first()), before);
    }
    // The next save writes what was loaded and leaves the kept file alone.
    QVERIFY(store.ExportContactData(kFile));
    // In the row "link to a FIFO" it is the link that was moved, so a link counts as kept whether
    // or not its target can be reached.
    QVERIFY(QFileInfo::exists(keptPath) || QFileInfo(keptPath).isSymLink());
    if (aside == "copied")
        QCOMPARE(m_root.read("/rundata/data/" + kept.first()), before);
    contactManager again;
    QVERIFY(again.ImportContactData(kFile));
    QCOMPARE(again.m_listContact.GetCount(), std::max(contacts, 0));
    // The count is still 1 because the save wrote a file that reads whole, so the second import
    // has no reason to keep another.
    QCOMPARE(asideFiles(m_root).size(), 1);  // read whole this time
    for (const contactItem& c : again.m_listContact) {  // cut on a character boundary
        QVERIFY(c.m_strName.GetLength() <= 4096);
        // Converting to QString replaces half a character by a substitute, which does not convert
        // back to the same bytes. Equality therefore shows that the cut did not split a character.
        QCOMPARE(QString::fromUtf8(c.m_strName.toByteArray()).toUtf8(), c.m_strName.toByteArray());
    }
}

// A FIFO that cannot be moved aside (the folder is read-only) is left alone:
// start-up still returns, and no save replaces it.
void tst_contactmodel::fifoInAReadOnlyFolderDoesNotBlock()
{
    const QString folder = m_root.file(QStringLiteral("/rundata/data"));
    TinyDisk disk(folder, "size=64k");
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot mount a tiny file system here (") + disk.error() +
                         QStringLiteral("); this test runs where the tests run as root, as in CI")));
    const QString path = m_root.file(QString::fromLatin1(kFile));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The FIFO has to be made first, as nothing can be created once the file system is read-only.
    QVERIFY(disk.remount(true));
    hostControl::clearTraces();
    contactManager store;
    ::alarm(30);  // a start-up that blocks ends the test here
    // False, as for the other odd files, although here the object could not be moved out of the
    // way.
    QVERIFY(!store.ImportContactData(kFile));
    ::alarm(0);
    QCOMPARE(store.m_listGroup.GetCount(), 3);
    QVERIFY(hostControl::traces().join('\n').contains("could not be kept aside"));
    QVERIFY(QFileInfo(path).exists() && asideFiles(m_root).isEmpty());
    // Made writable again before the save, so the refusal that follows comes from the store and
    // not from the read-only disk.
    QVERIFY(disk.remount(false));
    QVERIFY(!store.ExportContactData(kFile));
    // The FIFO must still be in its place: a regular file here would mean that the save had
    // replaced something it was told to leave alone.
    QVERIFY(!QFileInfo(path).isFile());
}

void tst_contactmodel::startRemovesUnfinishedSaves()
{
    m_root.write(QString::fromLatin1(kFile), kThreeContacts);
    // Names with exactly six letters or digits after the last dot, the form a save gives its
    // temporary file.
    const QStringList leftovers{"contactData.xml.Ab12Cd", "contactData.xml.000000"};
    for (const QString& name : leftovers)
        m_root.write("/rundata/data/" + name, kThreeContacts.left(50));
    // A link whose target does not exist. It has to be removed as a link, without a test that
    // follows it and finds nothing there.
    QVERIFY(QFile::link(m_root.file(QStringLiteral("/rundata/data/target")),
                        m_root.file(QStringLiteral("/rundata/data/contactData.xml.LiNk00"))));
    // Not of the save's temporary name pattern: left alone.
    const QStringList others{"contactData.xml.broken-20240101-120000", "contactData.xml.Ab12C", "contactData.xml.Ab12Cde",
                             "contactData.xml.Ab-2Cd", "other.xml.Ab12Cd"};
    // The names miss the pattern in different ways: a kept file, five characters, seven
    // characters, a hyphen among the six, and another base name.
    for (const QString& name : others)
        m_root.write("/rundata/data/" + name, "keep");
    // The name fits, with six letters, but it is a folder. A start must not remove it.
    QVERIFY(QDir().mkdir(m_root.file(QStringLiteral("/rundata/data/contactData.xml.Folder"))));

    contactManager store;
    QVERIFY(store.ImportContactData(kFile));
    QCOMPARE(store.m_listContact.GetCount(), 3);
    // Two names remain that match the wide pattern of unfinishedSaves(): the one with the hyphen
    // and the folder.
    QCOMPARE(unfinishedSaves(m_root), (QStringList{"contactData.xml.Ab-2Cd", "contactData.xml.Folder"}));
    for (const QString& name : others)
        QCOMPARE(m_root.read("/rundata/data/" + name), QByteArray("keep"));
    // Three are the two cut-off files and the dangling link.
    QVERIFY(hostControl::traces().join('\n').contains("removed 3 unfinished save(s)"));
}

void tst_contactmodel::saveReplacesALinkAndStaysInTheRoot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::newRow("link out of the phone root") << "file outside" << true;
    QTest::newRow("link inside the phone root") << "file inside" << true;
    QTest::newRow("data folder is a link out of the root") << "folder outside" << false;
}

// Nothing a save writes follows a link out of the root: a link at the
// file's place is replaced by the file itself, a data folder that leads
// elsewhere is refused.
void tst_contactmodel::saveReplacesALinkAndStaysInTheRoot()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    QTemporaryDir outside;
    const QString path = m_root.file(QString::fromLatin1(kFile));
    const QString folder = m_root.file(QStringLiteral("/rundata/data"));
    QString target;
    if (kind == "folder outside") {
        // The real data folder has to go before a link can take its name.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(outside.path(), folder));
        target = outside.filePath(QStringLiteral("contactData.xml"));
    } else {
        target = kind == "file outside" ? outside.filePath(QStringLiteral("target.xml")) : m_root.file(QStringLiteral("/rundata/target.xml"));
        QVERIFY(QFile::link(target, path));
    }
    QFile file(target);
    // Written to the target itself, so the store reaches this content through the link.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kThreeContacts) == kThreeContacts.size());
    file.close();

    contactManager store;
    QVERIFY(store.ImportContactData(kFile));  // reading through a link is fine
    QCOMPARE(store.m_listContact.GetCount(), 3);
    addContact(store, groupAt(store, 0), "New");
    hostControl::clearTraces();
    QCOMPARE(store.ExportContactData(kFile), saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The target must be unchanged in all rows, whether the save replaced the link or was refused.
    QCOMPARE(file.readAll(), kThreeContacts);
    file.close();
    // The one entry allowed outside is the target that the test wrote. A temporary file left there
    // by a save would raise the count; the row with the target inside the root expects none.
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             kind == "file inside" ? 0 : 1);  // nothing new out there
    const QString trace = hostControl::traces().join('\n');
    if (saved) {
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QVERIFY2(trace.contains("replacing the link itself"), qPrintable(trace));
        contactManager again;
        QVERIFY(again.ImportContactData(kFile));
        // Three contacts read through the link and the new one, now from a regular file at the
        // path.
        QCOMPARE(again.m_listContact.GetCount(), 4);
    } else {
        QVERIFY2(trace.contains("0: cannot save contact file") && trace.contains("out of the phone root"), qPrintable(trace));
        // Removes the link and not the folder it leads to, so that the next row does not begin
        // with a data folder outside the root.
        QVERIFY(QFile::remove(folder));
    }
    // This target is beside the data folder and is cleared by hand. In the other rows it does not
    // exist, and the result is ignored.
    QFile::remove(m_root.file(QStringLiteral("/rundata/target.xml")));
}

// The first group here can be edited and the second is built in. Contacts with an unknown index or
// no index must go to the built-in one at index 1, not simply to the first in the list.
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

    // Imports into the same store a second time. The file has no group list, so the store must
    // supply groups itself, and Alone must be the sole member of the first, with no one left from
    // the first import.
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
    // Takes the contact out of the group but not out of the store: the same record is added to the
    // other group next.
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
    // Removes the contact from its group's list as well as from the store. An entry left in the
    // group would point to a record that no longer exists.
    store.FreeContact(two);
    QCOMPARE(memberNames(a), (QStringList{"One", "Three"}));
    QCOMPARE(store.m_listContact.GetCount(), 2);
    contactItem stranger;
    // This contact lives on the stack. The store must look for the address among its own records
    // before it frees anything.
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
    // Kept as a pointer so the test can see that freeing the group moves this very record to
    // another group and does not free or copy it.
    contactItem* kept = addContact(store, mine, "Kept");
    addContact(store, groupAt(store, 1), "Other");
    // The pointer mine is not used after this call. The contact's pointer to its group must be
    // changed by then, or it would refer to the freed group.
    store.FreeGroup(mine);

    contactGroup* heir = groupAt(store, 0);  // the first built-in group
    QCOMPARE(kept->m_pGroup, heir);
    QCOMPARE(memberNames(heir), QStringList{"Kept"});
    // Shows that the group is really gone and not just emptied.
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
    // The model says not editable, and the check further down expects the new group to be editable
    // all the same: AllocGroup() does not take this flag from the model.
    model.m_bEditable = 0;
    contactGroup* added = store.AllocGroup(&model);
    QCOMPARE(int(store.m_listGroup.size()), before + 1);
    // The returned pointer is the record in the store's list, so setting its name afterwards
    // changes the group that FindGroup() sees.
    QCOMPARE(&store.m_listGroup.back(), added);
    QVERIFY(added->m_bEditable != 0);
    added->m_strName = "Ünïcode";
    QCOMPARE(store.FindGroup("Ünïcode"), added);
    // The search distinguishes upper and lower case, here also for a letter that takes two bytes
    // in UTF-8.
    QVERIFY(!store.FindGroup("ünïcode"));
    QVERIFY(!store.FindGroup(""));
}

// A save loop in a child process, killed at random moments: the file left
// behind must always be a whole contact file.
void tst_contactmodel::killedSaveLoopLeavesReadableFile()
{
    {
        // There must be a whole file before the first child starts. If a child were killed before
        // its first save, the import that follows would otherwise find no file and return false.
        contactManager first;
        first.ImportContactData(kFile);
        QVERIFY(first.ExportContactData(kFile));
    }
    for (int round = 0; round < 8; ++round) {
        // The child stays in its endless loop until it is killed. It must not leave this block, or
        // a second copy of the test program would carry on with the remaining tests.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            contactManager store;
            // Starts from what the previous round left, so the file grows from round to round and
            // the saves take longer.
            store.ImportContactData(kFile);
            for (int i = 0;; ++i) {
                addContact(store, groupAt(store, 0), QByteArray::number(i).constData());
                store.ExportContactData(kFile);
            }
        }
        // Waits 30 ms in the first round and 149 ms in the last (30 + 17 * 7), so the kills fall
        // at different points of the loop.
        QThread::msleep(30 + 17 * round);
        // SIGKILL cannot be caught, so no code of the child gets to finish a save or clean up.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child has ended, so it cannot still be writing when the file is read,
        // and no dead process is left behind.
        waitpid(child, &status, 0);
        contactManager store;
        QVERIFY2(store.ImportContactData(kFile), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(asideFiles(m_root).isEmpty());
        // A kill in the middle of a save can leave its temporary file. The import just above must
        // have removed it.
        QVERIFY(unfinishedSaves(m_root).isEmpty());
    }
}

// Supplies main() and runs the test class. As the class is declared in this source file, the moc
// output is included after it.
QTEST_MAIN(tst_contactmodel)
#include "tst_contactmodel.moc"
