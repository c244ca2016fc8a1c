// Remote pages without the network: URL templates, the page parser with its
// items and soft keys, the entry-to-contact mapping, hostile pages and the
// collection of real third-party pages.
#include "contactmodel.h"
#include "hostcontrol.h"
#include "modRemotePhoneBook/MyFileStream.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

using Action = std::function<void()>;
// Lets QtTest keep a function in a data column: addColumn and QFETCH need the type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Action)

namespace {

// The path as the tested code names it. TestRoot maps it to a real file below its own folder, and
// each parse overwrites the same page.
const char* const kPagePath = "/rundata/page.xml";

// Children go in as raw markup, so a test can pass broken or nested XML. The parser accepts a root
// whose name contains IPPhone, which this one does.
QByteArray book(const QByteArray& children)
{
    return "<IPPhoneDirectory>" + children + "</IPPhoneDirectory>";
}

// Both texts are inserted unescaped, so an ampersand in a URL has to be written as an entity by
// the caller.
QByteArray menu(const QByteArray& name, const QByteArray& url)
{
    return "<MenuItem><Name>" + name + "</Name><URL>" + url + "</URL></MenuItem>";
}

// Makes a keypad soft key: the name is the key itself, such as 5 or #, and the label is in Tip.
// Keys that go by position come from placedKey, which has no Tip.
QByteArray softKey(const QByteArray& key, const QByteArray& tip, const QByteArray& url)
{
    return "<SoftKeyItem><Name>" + key + "</Name><URL>" + url + "</URL><Tip>" + tip + "</Tip></SoftKeyItem>";
}

QByteArray entry(const QByteArray& children)
{
    return "<DirectoryEntry>" + children + "</DirectoryEntry>";
}

// "M[name|url]" per menu item, "D[kind:label=value,...]" per entry.
QByteArray describeItems(RemotePage& page)
{
    // The type tag of an item decides which class it is cast to, so whatever is not a menu item is
    // read as a directory entry.
    QByteArrayList parts;
    for (RemoteBaseItem* item : page.m_listRemoteItem) {
        if (item->m_eItemType == RIT_MENUITEM) {
            auto* menuItem = static_cast<RemoteMenuItem*>(item);
            parts << "M[" + menuItem->m_strName.toByteArray() + '|' + menuItem->m_strURL.toByteArray() + ']';
            continue;
        }
        // The kind is printed as its enum number: a field Name with the text Ann becomes
        // 0:name=Ann, and a Telephone 100 becomes 1:number=100.
        QByteArrayList fields;
        for (const RemoteDirectoryField& field : static_cast<RemoteDirectoryItem*>(item)->m_listField)
            fields << QByteArray::number(field.m_eFieldType) + ':' + field.m_strLabel.toByteArray() + '='
                    + field.m_strValue.toByteArray();
        parts << "D[" + fields.join(',') + ']';
    }
    return parts.join(' ');
}

// "code[tip|url]" per soft key, in list order.
QByteArray describeKeys(RemotePage& page)
{
    // The code is that of the key's character, so key 1 prints as 49 and # as 35.
    QByteArrayList parts;
    for (const SoftKeyPair& pair : page.m_listSoftKey)
        parts << QByteArray::number(pair.first) + '[' + pair.second.m_strTip.toByteArray() + '|'
                + pair.second.m_strURL.toByteArray() + ']';
    return parts.join(' ');
}

// "position[label|url]" per soft key placed by position, in list order
// ("-" for none given).
QByteArray describePositionKeys(RemotePage& page)
{
    QByteArrayList parts;
    for (const PositionSoftKey& placed : page.m_listPositionSoftKey) {
        // INT_MAX stands for a position that was missing or not a number. Being the largest value,
        // it sorts such keys behind the others.
        const QByteArray position = placed.m_nPosition == INT_MAX ? QByteArray("-") : QByteArray::number(placed.m_nPosition);
        parts << position + '[' + placed.m_softKey.second.m_strTip.toByteArray() + '|'
                + placed.m_softKey.second.m_strURL.toByteArray() + ']';
    }
    return parts.join(' ');
}

// Pass a null QByteArray to leave the Position element out. An empty but non-null one writes an
// empty element, which is a different document.
QByteArray placedKey(const QByteArray& name, const QByteArray& url, const QByteArray& position)
{
    // No Tip is written. The parser stores the name as the label of a placed key, and
    // describePositionKeys reads it from there.
    QByteArray key = "<SoftKeyItem><Name>" + name + "</Name><URL>" + url + "</URL>";
    if (!position.isNull())
        key += "<Position>" + position + "</Position>";
    return key + "</SoftKeyItem>";
}

// "name|office|mobile|family|other|email|ring|image".
QByteArray describeContact(const contactItem& c)
{
    // All eight slots are printed, empty ones too, so a contact with name N and office number 1
    // reads N|1 followed by six more bars.
    return QByteArrayList{c.m_strName.toByteArray(),        c.m_strOfficeNumber.toByteArray(),
                          c.m_strMobileNumber.toByteArray(), c.m_strFamilyNumber.toByteArray(),
                          c.m_strOtherNumber.toByteArray(),  c.m_strEmail.toByteArray(),
                          c.m_strRing.toByteArray(),         c.m_strImage.toByteArray()}
        .join('|');
}

// What one known page must give. The numbers are compared for files whose hash is in the table of
// corpusPagesParseSensibly; other files are just logged.
struct CorpusExpectation {
    // False for a page the parser refuses. The counts beside it are then 0, since a refused page
    // keeps no items.
    bool ok;
    int menuItems;
    int entries;
    int softKeys;
    int placedSoftKeys;  // by position, leading to a page
    // SHA-256 (first 12 hex digits) of the page name after the parse, a
    // line break and the name of the first item: the texts are checked
    // without copying them here.
    const char* texts;
};

#ifdef REMOTE_PAGE_CORPUS
// An entry has no name of its own, so its first name field is taken, and an entry without one
// gives an empty text. The function is compiled under the same condition as the test that calls
// it.
QByteArray itemName(RemoteBaseItem* item)
{
    if (item->m_eItemType == RIT_MENUITEM)
        return static_cast<RemoteMenuItem*>(item)->m_strName.toByteArray();
    for (const RemoteDirectoryField& field : static_cast<RemoteDirectoryItem*>(item)->m_listField) {
        if (field.m_eFieldType == RFT_NAME)
            return field.m_strValue.toByteArray();
    }
    return QByteArray();
}
#endif

}  // namespace

// Page tests write a document below m_root, let a RemotePage parse it, and compare the page as one
// line of text from the describe functions, so that order and content are checked together. Data
// rows sit in the _data function beside each test, and QFETCH finds their columns by name.
// Assertions of the tested code are collected by hostControl and compared at the end of a test.
class tst_remotepage : public QObject {
    Q_OBJECT
private slots:
    void init();

    void serverSearch_data();
    void serverSearch();
    void replaceInfo_data();
    void replaceInfo();
    void baseDescribesTheTemplateAfterReplacing();
    void getURLPutsInThePhonesAddresses_data();
    void getURLPutsInThePhonesAddresses();
    void errorRecordFields();

    void parse_data();
    void parse();
    void peekValueTakesOnlyPlainText_data();
    void peekValueTakesOnlyPlainText();
    void softKeyLookupAndFocus();
    void softKeysByPosition_data();
    void softKeysByPosition();
    void pagesLoadNothingExternal();
    void deepMarkupIsHarmless();
    void pageNameIsKeptUntilItHasNone();

    void mapToContact_data();
    void mapToContact();

    void assertionsReportTheirCondition_data();
    void assertionsReportTheirCondition();

    void corpusPagesParseSensibly();

private:
    // Not a slot, so QtTest does not run it as a test. It shares its name with the slot parse and
    // is told apart by its arguments.
    bool parse(RemotePage& page, const QByteArray& document);

    TestRoot m_root;
};

// QtTest calls this before each data row as well, which clears the recorded assertions. Tests that
// expect exactly one assertion rely on that.
void tst_remotepage::init()
{
    hostControl::reset();
}

// The file and its path must be in place before ParseXmlFile runs, because an empty path raises an
// assertion. The return value is the parser's own verdict, and the reason for a refusal is in the
// page's error record.
bool tst_remotepage::parse(RemotePage& page, const QByteArray& document)
{
    m_root.write(QString::fromLatin1(kPagePath), document);
    page.m_strFilePath = kPagePath;
    return page.ParseXmlFile();
}

// --- URL templates -----------------------------------------------------------

void tst_remotepage::serverSearch_data()
{
    QTest::addColumn<QByteArray>("url");
    // An int and not a bool, since IsServerSearch returns a number and QCOMPARE wants the same
    // type on both sides.
    QTest::addColumn<int>("search");
    QTest::newRow("search placeholder") << QByteArray("http://h/find?q=#SEARCH") << 1;
    // A name parameter left without a value counts as a search although the URL has no
    // placeholder.
    QTest::newRow("name parameter") << QByteArray("http://h/find?name=") << 1;
    QTest::newRow("search after another placeholder") << QByteArray("http://h/find?mac=#MAC&q=#SEARCH") << 1;
    // Placeholders are matched in upper case, so this URL is an ordinary page.
    QTest::newRow("lower-case placeholder") << QByteArray("http://h/find?q=#search") << 0;
    QTest::newRow("plain page") << QByteArray("http://h/dir.xml?page=2") << 0;
}

void tst_remotepage::serverSearch()
{
    QFETCH(QByteArray, url);
    QFETCH(int, search);
    QCOMPARE(remotebookurlInfo(url.constData()).IsServerSearch(), search);
}

void tst_remotepage::replaceInfo_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("placeholder");
    QTest::addColumn<QByteArray>("text");
    // The expected return value: whether the placeholder was found, whatever the text put in its
    // place.
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("every occurrence") << QByteArray("http://h/f?a=#SEARCH&b=#SEARCH") << QByteArray("#SEARCH")
                                      << QByteArray("smith") << true << QByteArray("http://h/f?a=smith&b=smith");
    QTest::newRow("lower case is no placeholder") << QByteArray("http://h/f?q=#search") << QByteArray("#SEARCH")
                                                  << QByteArray("smith") << false << QByteArray("http://h/f?q=#search");
    QTest::newRow("absent") << QByteArray("http://h/f") << QByteArray("#SEARCH") << QByteArray("x") << false
                            << QByteArray("http://h/f");
    // An empty text is a valid replacement. The placeholder disappears and the call still reports
    // success.
    QTest::newRow("empty text removes it") << QByteArray("http://h/f?q=#SEARCH") << QByteArray("#SEARCH")
                                           << QByteArray("") << true << QByteArray("http://h/f?q=");
    // The new text contains the placeholder itself. Scanning it again would replace without end,
    // so the search has to go on behind the inserted text.
    QTest::newRow("replacement not scanned again") << QByteArray("http://h/f?q=#SEARCH") << QByteArray("#SEARCH")
                                                   << QByteArray("#SEARCH#SEARCH") << true
                                                   << QByteArray("http://h/f?q=#SEARCH#SEARCH");
    // Regression: a scan that steps two bytes over every non-ASCII byte
    // jumps over the placeholder behind a three- or four-byte character.
    QTest::newRow("after a three-byte character") << QByteArray("http://h/f?cur=\xe2\x82\xac#SEARCH") << QByteArray("#SEARCH")
                                                  << QByteArray("x") << true << QByteArray("http://h/f?cur=\xe2\x82\xacx");
    // All four bytes of the character must survive in the result. The replacement is an x because
    // a letter from a to f would be read as part of the hex escape before it.
    QTest::newRow("after a four-byte character") << QByteArray("http://h/f?e=\xf0\x9f\x93\x9e#SEARCH") << QByteArray("#SEARCH")
                                                 << QByteArray("x") << true << QByteArray("http://h/f?e=\xf0\x9f\x93\x9ex");
    // The bytes go in as they are. ReplaceInfo does no percent-encoding of UTF-8 text.
    QTest::newRow("multi-byte search text") << QByteArray("http://h/f?q=#SEARCH") << QByteArray("#SEARCH")
                                            << QByteArray("J\xc3\xb6rg") << true << QByteArray("http://h/f?q=J\xc3\xb6rg");
}

void tst_remotepage::replaceInfo()
{
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, placeholder);
    QFETCH(QByteArray, text);
    QFETCH(bool, replaced);
    QFETCH(QByteArray, result);
    remotebookurlInfo info(url.constData());
    QCOMPARE(info.ReplaceInfo(placeholder.constData(), text.constData()), replaced);
    // m_strURL is the working copy that ReplaceInfo changes. When nothing was found it must still
    // equal the URL given.
    QCOMPARE(info.m_strURL.toByteArray(), result);
    QVERIFY(hostControl::assertions().isEmpty());
}

// The object keeps the template beside the working URL. After a replacement, IsServerSearch and
// toString still answer from the template, so a filled-in search is still recognised as one, while
// GetURL gives the text with smith in it.
void tst_remotepage::baseDescribesTheTemplateAfterReplacing()
{
    remotebookurlInfo search("http://h/find?q=#SEARCH");
    QVERIFY(search.ReplaceInfo("#SEARCH", "smith"));
    QCOMPARE(search.IsServerSearch(), 1);
    QCOMPARE(search.toString().toByteArray(), QByteArray("http://h/find?q=#SEARCH"));

    // Without a scheme the URL is not valid, yet replacing and GetURL work on it as usual. Callers
    // have to ask IsValidURL for themselves.
    remotebookurlInfo broken("h/find?q=#SEARCH");
    QVERIFY(broken.ReplaceInfo("#SEARCH", "x"));
    QCOMPARE(QByteArray(broken.GetURL()), QByteArray("h/find?q=x"));
    QVERIFY(!broken.IsValidURL());
}

void tst_remotepage::getURLPutsInThePhonesAddresses_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QByteArray>("result");
    // The address is given as six raw bytes. GetURL writes it in upper-case hex with colons, so
    // 001b54 begins 00:1B:54.
    const QByteArray mac = QByteArray::fromHex("001b54a1b2c3");
    QTest::newRow("both") << QByteArray("http://h/d?ip=#IP&mac=#MAC&x=#IP") << mac
                          << QByteArray("http://h/d?ip=10.1.2.3&mac=00:1B:54:A1:B2:C3&x=10.1.2.3");
    // GetURL fills in the phone's own addresses and leaves the search placeholder for ReplaceInfo.
    QTest::newRow("no placeholders") << QByteArray("http://h/d?q=#SEARCH") << mac << QByteArray("http://h/d?q=#SEARCH");
    // A phone without a MAC address gets an empty value in the URL. The placeholder must not be
    // sent as it stands.
    QTest::newRow("phone without MAC") << QByteArray("http://h/d?mac=#MAC&ip=#IP") << QByteArray()
                                       << QByteArray("http://h/d?mac=&ip=10.1.2.3");
}

void tst_remotepage::getURLPutsInThePhonesAddresses()
{
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, mac);
    QFETCH(QByteArray, result);
    // The IP address is one number with the first part in the highest byte: 0x0A010203 is
    // 10.1.2.3. It has to be set before GetURL is called, which reads it.
    hostControl::setNetworkIdentity(0x0A010203u, mac);
    remotebookurlInfo info(url.constData());
    QCOMPARE(QByteArray(info.GetURL()), result);
}

void tst_remotepage::errorRecordFields()
{
    ErrorInfo error;
    // A null title is allowed and reads back as an empty string, so GetErrorTitle can be used
    // without a null check.
    error.SetError(ErrorInfo::ERR_XML_FORMAT, "Ill-formed XML file!", nullptr);
    QCOMPARE(error.GetErrorType(), ErrorInfo::ERR_XML_FORMAT);
    QCOMPARE(QByteArray(error.GetErrorInfo()), QByteArray("Ill-formed XML file!"));
    QCOMPARE(QByteArray(error.GetErrorTitle()), QByteArray(""));
    // The title is set here so that Clear has something to remove in each of the three fields.
    error.SetErrorTitle("Error");
    error.Clear();
    QCOMPARE(error.GetErrorType(), ErrorInfo::ERR_NONE);
    QCOMPARE(QByteArray(error.GetErrorInfo()), QByteArray(""));
    QCOMPARE(QByteArray(error.GetErrorTitle()), QByteArray(""));
}

// --- The parser ----------------------------------------------------------------

void tst_remotepage::parse_data()
{
    // The rows hold whole documents, since most rules of the parser show only in the finished
    // page: which roots count, what is skipped, and where texts are cut.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("given");  // the name set before the parse
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("error");  // "text / title" of a failure
    // The name of the page after the parse, at most 99 bytes and cut between characters. With 97
    // letters before a three-byte character the total is 100, so the character is dropped; with 96
    // it ends at byte 99 and stays.
    QTest::addColumn<QByteArray>("name");
    // Written as describeItems prints it. The kinds seen in the rows are 0 name, 1 number, 2
    // office, 3 mobile, 4 private, 5 email, 6 address, 7 ring, 8 image and 9 for anything else.
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QByteArray>("keys");

    // A harmless item to fill a page. Without an item or a keypad soft key the parse fails as
    // empty, which would hide what a row about titles is after.
    const QByteArray a = menu("A", "http://h/a");
    // Well-formed XML with nothing to show ends in this error: a wrong root name, a title alone or
    // unknown elements.
    const QByteArray empty = "Empty file! / Note";
    // Broken markup gives this one, and so does a file of zero bytes, which is not XML and
    // therefore does not count as an empty page.
    const QByteArray illFormed = "Ill-formed XML file! / Error";
    // newRow returns a reference to an object that cannot be copied, and a lambda with a deduced
    // return type would try to copy it. Returning the address avoids that, so the rows begin with
    // *row.
    auto row = [](const char* tag) { return &QTest::newRow(tag); };

    // Roots.
    *row("IPPhone inside a longer root name") << ("<XIPPhoneMenuX>" + a + "</XIPPhoneMenuX>") << QByteArray() << true
        << QByteArray() << QByteArray() << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("root in other letter case") << ("<IpPhoneMenu>" + a + "</IpPhoneMenu>") << QByteArray("Given") << false << empty
        << QByteArray("Given") << QByteArray() << QByteArray();
    *row("first matching top-level element") << ("<Other>" + menu("X", "x") + "</Other><IPPhoneA>" + a
                                                 + "</IPPhoneA><IPPhoneB>" + menu("B", "b") + "</IPPhoneB>")
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("root without children") << QByteArray("<IPPhoneMenu/>") << QByteArray() << false << empty << QByteArray()
        << QByteArray() << QByteArray();
    *row("title only") << book("<Title>T</Title>") << QByteArray() << false << empty << QByteArray("T") << QByteArray()
        << QByteArray();
    *row("only other elements") << book("<Prompt>p</Prompt><InputItem/>") << QByteArray() << false << empty
        << QByteArray() << QByteArray() << QByteArray();
    *row("soft keys only") << book(softKey("1", "Dial", "http://h/1")) << QByteArray() << true << QByteArray()
        << QByteArray() << QByteArray() << QByteArray("49[Dial|http://h/1]");
    *row("ill-formed") << QByteArray("<IPPhoneMenu><MenuItem></IPPhoneMenu>") << QByteArray("Given") << false
        << illFormed << QByteArray("Given") << QByteArray() << QByteArray();
    *row("empty file") << QByteArray() << QByteArray() << false << illFormed << QByteArray() << QByteArray()
        << QByteArray();

    // Titles.
    *row("title replaces the given name") << book("<Title>Mine</Title>" + a) << QByteArray("Given") << true
        << QByteArray() << QByteArray("Mine") << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("title of 100 bytes") << book("<Title>" + QByteArray(100, 't') + "</Title>" + a) << QByteArray() << true
        << QByteArray() << QByteArray(99, 't') << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("cut before a two-byte character") << book("<Title>" + QByteArray(98, 't') + "\xc3\xa9</Title>" + a)
        << QByteArray() << true << QByteArray() << QByteArray(98, 't') << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("cut before a three-byte character") << book("<Title>" + QByteArray(97, 't') + "\xe2\x82\xac</Title>" + a)
        << QByteArray() << true << QByteArray() << QByteArray(97, 't') << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("character ending at the limit stays") << book("<Title>" + QByteArray(96, 't') + "\xe2\x82\xacz</Title>" + a)
        << QByteArray() << true << QByteArray() << (QByteArray(96, 't') + "\xe2\x82\xac") << QByteArray("M[A|http://h/a]")
        << QByteArray();
    *row("malformed bytes count one each") << ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + book("<Title>" + QByteArray(98, 't') + "\xff\xfe\xfd</Title>" + a))
        << QByteArray() << true << QByteArray() << (QByteArray(98, 't') + "\xff") << QByteArray("M[A|http://h/a]")
        << QByteArray();
    *row("title without text repeats the last with text") << book("<Title>First</Title>" + a + "<Title><b/></Title>")
        << QByteArray() << true << QByteArray() << QByteArray("First") << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("title without text empties the name") << book("<Title></Title>" + a) << QByteArray("Given") << true
        << QByteArray() << QByteArray() << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("Latin-1 page without declaration") << book("<Title>Pr\xe9nom</Title>" + a) << QByteArray() << true
        << QByteArray() << QByteArray("Pr\xc3\xa9nom") << QByteArray("M[A|http://h/a]") << QByteArray();

    // Menu items.
    *row("menu item without URL or Name is skipped")
        << book("<MenuItem><Name>X</Name></MenuItem><MenuItem><URL>http://h/x</URL></MenuItem>" + a) << QByteArray()
        << true << QByteArray() << QByteArray() << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("menu item with empty name is kept") << book("<MenuItem><Name></Name><URL>http://h/e</URL></MenuItem>")
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[|http://h/e]") << QByteArray();
    *row("menu name cut, URL whole") << book(menu(QByteArray(120, 'n'), "http://h/" + QByteArray(300, 'u')))
        << QByteArray() << true << QByteArray() << QByteArray()
        << ("M[" + QByteArray(99, 'n') + "|http://h/" + QByteArray(300, 'u') + "]") << QByteArray();
    *row("texts need exactly one text child") << book("<MenuItem><Name>a<b/>c</Name><URL><u>x</u></URL></MenuItem>")
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[|]") << QByteArray();
    *row("CDATA and entities") << book("<MenuItem><Name><![CDATA[<A&B>]]></Name><URL>http://h/?a=1&amp;b=2</URL></MenuItem>")
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[<A&B>|http://h/?a=1&b=2]")
        << QByteArray();

    // Soft keys.
    *row("key codes ascending, a repeated key replaced")
        << book(softKey("5", "Five", "u5") + softKey("#", "Hash", "uh") + softKey("*", "Star", "us")
                + softKey("0", "Zero", "u0") + softKey("5", "Again", "u5b"))
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray()
        << QByteArray("35[Hash|uh] 42[Star|us] 48[Zero|u0] 53[Again|u5b]");
    *row("bad keys are skipped")
        << book(softKey("12", "t", "u") + softKey("a", "t", "u") + softKey("", "t", "u") + softKey(" 1", "t", "u")
                + "<SoftKeyItem><Name>2</Name></SoftKeyItem><SoftKeyItem><URL>u</URL></SoftKeyItem>" + a)
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[A|http://h/a]") << QByteArray();
    *row("tip cut, missing tip empty")
        << book(softKey("8", QByteArray(120, 'p'), "u8") + "<SoftKeyItem><Name>7</Name><URL>u7</URL></SoftKeyItem>")
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray()
        << ("55[|u7] 56[" + QByteArray(99, 'p') + "|u8]");

    // Directory entries, element form.
    *row("element form") << book(entry("<Name>Ann</Name><Telephone>100</Telephone><Email>a@x</Email>")) << QByteArray()
        << true << QByteArray() << QByteArray() << QByteArray("D[0:name=Ann,1:number=100,9:=]") << QByteArray();
    *row("name or telephone alone is skipped")
        << book(entry("<Name>Solo</Name>") + entry("<Telephone>1</Telephone>") + entry("<Name>B</Name><Telephone>2</Telephone>"))
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("D[0:name=B,1:number=2]") << QByteArray();
    *row("two telephones") << book(entry("<Name>Bo</Name><Telephone>1</Telephone><Telephone>2</Telephone>"))
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("D[0:name=Bo,1:number=1,1:number=2]")
        << QByteArray();
    *row("number cut to 32, name to 99")
        << book(entry("<Name>" + QByteArray(120, 'n') + "</Name><Telephone>" + QByteArray(40, '7') + "</Telephone>"))
        << QByteArray() << true << QByteArray() << QByteArray()
        << ("D[0:name=" + QByteArray(99, 'n') + ",1:number=" + QByteArray(32, '7') + "]") << QByteArray();
    *row("stray text in an entry") << book(entry("note<Name>A</Name><Telephone>1</Telephone>")) << QByteArray() << true
        << QByteArray() << QByteArray() << QByteArray("D[9:=,0:name=A,1:number=1]") << QByteArray();

    // Directory entries, attribute form.
    *row("attribute form, labels in any case")
        << book(entry("<F name=\"Name\">Ann</F><F name=\"OFFICE\">1</F><F name=\"Number\">2</F><F name=\"mobile\">"
                      + QByteArray(40, '3') + "</F><F name=\"Email\">e</F><F name=\"Address\">ad</F><F name=\"Ring\">r.wav</F>"
                      "<F name=\"Image\">i.png</F><F>x</F><F name=\"Private\">4</F>"))
        << QByteArray() << true << QByteArray() << QByteArray()
        << ("D[0:name=Ann,2:office=1,9:number=2,3:mobile=" + QByteArray(32, '3')
            + ",5:email=e,6:address=ad,7:ring=r.wav,8:image=i.png,9:=x,4:private=4]")
        << QByteArray();
    *row("attribute form needs Mobile, Office or Private")
        << book(entry("<F name=\"Name\">A</F><F name=\"email\">e</F>") + entry("<F name=\"Name\">B</F><F name=\"mobile\">1</F>")
                + entry("<F name=\"Mobile\">2</F>") + entry("") + a)
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[A|http://h/a]") << QByteArray();

    *row("items in document order") << book(menu("A", "a") + entry("<Name>E</Name><Telephone>1</Telephone>") + menu("B", "b"))
        << QByteArray() << true << QByteArray() << QByteArray() << QByteArray("M[A|a] D[0:name=E,1:number=1] M[B|b]")
        << QByteArray();
}

void tst_remotepage::parse()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, given);
    QFETCH(bool, ok);
    QFETCH(QByteArray, error);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, items);
    QFETCH(QByteArray, keys);

    RemotePage page;
    // The name is set before the parse, as a title in the document may replace it. A null
    // QByteArray still gives an empty C string here, so the null check in SetRemoteName is not
    // triggered.
    page.SetRemoteName(given.constData());
    page.m_errorInfo.SetError(ErrorInfo::ERR_LOAD_FAILED);  // a success must clear an earlier failure
    QCOMPARE(parse(page, document), ok);
    // Text and title are joined as in the error column. After a success both must be empty, which
    // leaves just the separator.
    QCOMPARE(QByteArray(page.m_errorInfo.GetErrorInfo()) + " / " + page.m_errorInfo.GetErrorTitle(), ok ? QByteArray(" / ") : error);
    QCOMPARE(QByteArray(page.GetRemoteName()), name);
    QCOMPARE(describeItems(page), items);
    QCOMPARE(describeKeys(page), keys);
    // Each printed key has one opening bracket, so counting brackets gives the number of keys. Do
    // not put that character into a tip or URL of a row.
    QCOMPARE(page.m_listSoftKey.GetCount(), keys.isEmpty() ? 0 : int(keys.count('[')));
    QVERIFY(hostControl::assertions().isEmpty());
}

void tst_remotepage::peekValueTakesOnlyPlainText_data()
{
    QTest::addColumn<QByteArray>("element");
    // Whether PeekValue returned true. When it returns false, the variable must keep the text it
    // had before.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("text") << QByteArray("<a>x y</a>") << true << QByteArray("x y");
    QTest::newRow("CDATA") << QByteArray("<a><![CDATA[<b>]]></a>") << true << QByteArray("<b>");
    // An element without a child has no text to take, so the result is false and not an empty
    // text.
    QTest::newRow("empty") << QByteArray("<a/>") << false << QByteArray("old");
    QTest::newRow("markup") << QByteArray("<a><b>x</b></a>") << false << QByteArray("old");
    QTest::newRow("mixed") << QByteArray("<a>x<b/></a>") << false << QByteArray("old");
}

void tst_remotepage::peekValueTakesOnlyPlainText()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, taken);
    QFETCH(QByteArray, text);
    // The file owns the elements, so it must live for as long as the pointer from FirstChild is in
    // use.
    KOR_FileHelper::xmlFile file;
    QVERIFY(file.LoadFromBuffer(element.constData(), size_t(element.size())));
    // The starting text shows whether a refused element left the variable alone.
    chStringA value("old");
    QCOMPARE(PeekValue(file.FirstChild(), value), taken);
    QCOMPARE(value.toByteArray(), text);
    // A null node is an accepted argument and counts as having no text.
    QVERIFY(!PeekValue(nullptr, value));
}

void tst_remotepage::softKeyLookupAndFocus()
{
    RemotePage page;
    // The soft keys are given as 5, then 1, while the page keeps them in ascending order of their
    // codes.
    QVERIFY(parse(page, book(menu("A", "a") + menu("B", "b") + softKey("5", "Five", "u5") + softKey("1", "One", "u1"))));
    // The argument is the character code, so key 5 is asked for as '5', which is 53, and not as
    // the number 5.
    QCOMPARE(QByteArray(page.SeekURLBySoftkey('5')), QByteArray("u5"));
    QCOMPARE(QByteArray(page.SeekURLBySoftkey('1')), QByteArray("u1"));
    // The three misses lie at different places of the list with codes 49 and 53: 9 is behind its
    // end, 3 is between the two and # is before its start. The result is a null pointer, not an
    // empty URL.
    QCOMPARE(page.SeekURLBySoftkey('9'), static_cast<const char*>(nullptr));
    QCOMPARE(page.SeekURLBySoftkey('3'), static_cast<const char*>(nullptr));
    QCOMPARE(page.SeekURLBySoftkey('#'), static_cast<const char*>(nullptr));

    RemoteBaseItem* second = page.m_listRemoteItem.back();
    page.SetFocusRemoteItem(second);
    QCOMPARE(page.m_pFocusItem, second);
    // Null is the regular way to drop the focus and raises no assertion.
    page.SetFocusRemoteItem(nullptr);
    QCOMPARE(page.m_pFocusItem, static_cast<RemoteBaseItem*>(nullptr));
    QVERIFY(hostControl::assertions().isEmpty());

    // An item of another page would dangle once that page is gone.
    page.SetFocusRemoteItem(second);
    {
        RemotePage other;
        QVERIFY(parse(other, book(menu("C", "c"))));
        // The assertion is announced before the call that raises it. The text is the asserted
        // expression as written in the tested source and has to change with it.
        expectAssertion(QStringLiteral("it != m_listRemoteItem.end()"));
        page.SetFocusRemoteItem(other.m_listRemoteItem.front());
    }
    // The refused call also drops the earlier focus on the second item. It does not stay on the
    // old one.
    QCOMPARE(page.m_pFocusItem, static_cast<RemoteBaseItem*>(nullptr));
    QCOMPARE(hostControl::assertions(), QStringList{QStringLiteral("it != m_listRemoteItem.end()")});
}

void tst_remotepage::softKeysByPosition_data()
{
    // Keypad keys and placed keys use the same element. A name that is one key, such as 5, goes to
    // the keypad list; other names are placed by position if they have a visible label and an http
    // or https URL, with or without a Position.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("keys");    // the keypad soft keys
    QTest::addColumn<QByteArray>("placed");  // the soft keys placed by position
    const QByteArray a = menu("A", "http://h/a");
    auto row = [](const char* tag) { return &QTest::newRow(tag); };

    *row("a paged directory") << book(a + placedKey("Dial", "SoftKey:Dial", "1") + placedKey("Exit", "SoftKey:Exit", "3")
                                      + placedKey("NextPage", "http://h/d?offset=20", "4")
                                      + placedKey("PrevPage", "https://h/d?offset=0", "2") + softKey("5", "Five", "u5"))
        << true << QByteArray("53[Five|u5]")
        << QByteArray("2[PrevPage|https://h/d?offset=0] 4[NextPage|http://h/d?offset=20]");
    *row("by position, then document order, none given last")
        << book(a + placedKey("C", "http://h/c", QByteArray()) + placedKey("B2", "http://h/b2", "2")
                + placedKey("A", "http://h/a", " 1 ") + placedKey("B", "http://h/b", "2")
                + placedKey("D", "http://h/d", "x"))
        << true << QByteArray()
        << QByteArray("1[A|http://h/a] 2[B2|http://h/b2] 2[B|http://h/b] -[C|http://h/c] -[D|http://h/d]");
    // The keys are written from 10 down to 1, so the ascending result shows that sorting comes
    // first and the cut to eight afterwards. Cutting in document order would have kept 10 to 3.
    QByteArray many;
    for (int i = 10; i >= 1; --i)
        many += placedKey("K" + QByteArray::number(i), "http://h/" + QByteArray::number(i), QByteArray::number(i));
    *row("the eight first positions") << book(a + many) << true << QByteArray()
        << QByteArray("1[K1|http://h/1] 2[K2|http://h/2] 3[K3|http://h/3] 4[K4|http://h/4] 5[K5|http://h/5] "
                      "6[K6|http://h/6] 7[K7|http://h/7] 8[K8|http://h/8]");
    // Only what leads to a page, with a label to show.
    *row("only http and https URLs with a label")
        << book(a + placedKey("Rel", "/d?page=2", "1") + placedKey("Ftp", "ftp://h/d", "1")
                + placedKey("Ldap", "ldap://h/o=corp??sub", "1")
                + placedKey("Param", "QueryStringParam:button=submit", "1") + placedKey("Init", "Init:Directories", "1")
                + placedKey("  ", "http://h/blank", "1") + placedKey("Spaced", " http://h/s ", "2")
                + "<SoftKeyItem><Name>NoURL</Name><Position>1</Position></SoftKeyItem>")
        << true << QByteArray() << QByteArray("2[Spaced| http://h/s ]");
    *row("a search soft key") << book(a + placedKey("Find", "http://h/f?q=#SEARCH", "1")) << true << QByteArray()
        << QByteArray("1[Find|http://h/f?q=#SEARCH]");
    *row("label cut to 99 bytes") << book(a + placedKey(QByteArray(120, 'n'), "http://h/n", "1")) << true << QByteArray()
        << ("1[" + QByteArray(99, 'n') + "|http://h/n]");
    // They make no page of their own: an empty result stays "Empty file!".
    *row("no page of their own") << book(placedKey("Exit", "http://h/exit", "1")) << false << QByteArray() << QByteArray();
}

void tst_remotepage::softKeysByPosition()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, ok);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, placed);
    RemotePage page;
    QCOMPARE(parse(page, document), ok);
    if (!ok) {
        // Without a usable item or keypad key there is no page, so the error text is the one thing
        // left to compare.
        QCOMPARE(QByteArray(page.m_errorInfo.GetErrorInfo()), QByteArray("Empty file!"));
        return;
    }
    QCOMPARE(describeKeys(page), keys);
    QCOMPARE(describePositionKeys(page), placed);
    // The total covers both lists, so code that sizes something by it has room for placed keys
    // too.
    QCOMPARE(page.GetHotKeyCount(), page.m_listSoftKey.GetCount() + page.m_listPositionSoftKey.GetCount());
    // Placed keys carry code 0, which is no key of the keypad, so they cannot be mistaken for an
    // answer to a key press.
    for (const PositionSoftKey& key : page.m_listPositionSoftKey)
        QCOMPARE(key.m_softKey.first, 0);
}

void tst_remotepage::pagesLoadNothingExternal()
{
    // The file really exists, so a parser that did follow the external entity would find the text
    // and the test would notice.
    m_root.write(QStringLiteral("/rundata/data/secret.txt"), "SECRET");
    // An XML library would open this URL itself, without the mapping of the test root, so it needs
    // the real path on disk.
    const QByteArray secretUrl = "file://" + m_root.file(QStringLiteral("/rundata/data/secret.txt")).toUtf8();
    // Two dangers in one page: ext points to a local file, and the nested entities grow tenfold
    // per level. Here a has 20 letters, b has 200 and c has 2000; a further level or two would
    // already be large.
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE IPPhoneMenu [\n"
                                "  <!ENTITY ext SYSTEM \"" + secretUrl + "\">\n"
                                "  <!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">\n"
                                "  <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                                "  <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n"
                                "<IPPhoneMenu><Title>&c;</Title>" + menu("&ext;", "&ext;") + "</IPPhoneMenu>";
    RemotePage page;
    // Such a page is still accepted. The entities are left unresolved and do not count as an
    // error.
    QVERIFY(parse(page, document));
    QVERIFY(!describeItems(page).contains("SECRET"));
    QVERIFY(!QByteArray(page.GetRemoteName()).contains("aaaa"));
}

void tst_remotepage::deepMarkupIsHarmless()
{
    // Deep enough that code which calls itself once per level, in reading or in freeing the tree,
    // would risk running out of stack.
    const int depth = 30000;
    QByteArray nested;
    for (int i = 0; i < depth; ++i)
        nested += "<n>";
    for (int i = 0; i < depth; ++i)
        nested += "</n>";
    RemotePage page;
    QVERIFY(parse(page, book("<MenuItem><Name>" + nested + "</Name><URL>u</URL></MenuItem>")));
    // The name holds an element instead of a text, so it comes out empty. The item stays, since
    // Name and URL are both present.
    QCOMPARE(describeItems(page), QByteArray("M[|u]"));
}

// SetRemoteName takes effect while the page has no name: the empty text leaves it open, First
// fills it, and Second is ignored. SetURL has no such rule and overwrites, even with an empty
// text.
void tst_remotepage::pageNameIsKeptUntilItHasNone()
{
    RemotePage page;
    page.SetRemoteName("");
    page.SetRemoteName("First");
    page.SetRemoteName("Second");
    QCOMPARE(QByteArray(page.GetRemoteName()), QByteArray("First"));
    page.SetURL("http://h/a");
    page.SetURL("");
    QCOMPARE(QByteArray(page.GetURL()), QByteArray(""));
}

// --- Entries as contacts -----------------------------------------------------------

void tst_remotepage::mapToContact_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("contact");  // name|office|mobile|family|other|email|ring|image
    // Builds an entry with the telephones 1 to count, so the number found in a slot tells which
    // element it came from.
    const auto phones = [](int count) {
        QByteArray children = "<Name>N</Name>";
        for (int i = 1; i <= count; ++i)
            children += "<Telephone>" + QByteArray::number(i) + "</Telephone>";
        return entry(children);
    };
    QTest::newRow("one telephone is the office number") << phones(1) << QByteArray("N|1||||||");
    // The first three numbers fill office, mobile and family. The other slot ends up with the
    // fifth, and the fourth is not kept.
    QTest::newRow("five telephones") << phones(5) << QByteArray("N|1|2|3|5|||");
    QTest::newRow("labelled numbers go to their slots")
        << entry("<F name=\"Name\">N</F><F name=\"Mobile\">m1</F><F name=\"office\">o</F><F name=\"mobile\">m2</F>"
                 "<F name=\"private\">p</F>")
        << QByteArray("N|o|m2|p||||");
    // Fields are taken in document order, and a later one of the same kind replaces the earlier
    // one.
    QTest::newRow("the later name wins") << entry("<Name>First</Name><Telephone>1</Telephone><Name>Second</Name>")
                                         << QByteArray("Second|1||||||");
    QTest::newRow("address and other labels are ignored")
        << entry("<F name=\"Name\">N</F><F name=\"Office\">1</F><F name=\"address\">Street 1</F><F name=\"fax\">9</F>"
                 "<F name=\"email\">n@x</F><F name=\"ring\">r.wav</F><F name=\"image\">i.png</F>")
        << QByteArray("N|1||||n@x|r.wav|i.png");
    // The later office field is empty and still wins, which removes the number 1 that came before
    // it.
    QTest::newRow("an empty value still overwrites")
        << entry("<F name=\"Name\">N</F><F name=\"Office\">1</F><F name=\"office\"></F>") << QByteArray("N|||||||");
}

void tst_remotepage::mapToContact()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, contact);
    // The page lives on the heap so that it can be destroyed in the middle of the test, before the
    // contact is looked at.
    auto page = std::make_unique<RemotePage>();
    QVERIFY(parse(*page, book(document)));
    // Checked before front is used, as an empty list has no first item.
    QCOMPARE(page->m_listRemoteItem.GetCount(), 1);
    auto* item = static_cast<RemoteDirectoryItem*>(page->m_listRemoteItem.front());
    // Taken before the mapping to show that it only reads the entry: the page must look the same
    // afterwards.
    const QByteArray before = describeItems(*page);
    // The caller owns the contact that comes back, and here the smart pointer frees it.
    std::unique_ptr<contactItem> mapped(item->MapRemoteToLocalInfo());
    QCOMPARE(describeItems(*page), before);
    // The contact goes into the local book: it outlives the page and the
    // texts the page keeps.
    page.reset();
    // Parsing other texts now makes it likely that freed memory is used again, so a contact that
    // still pointed into the old page would show it.
    RemotePage other;
    QVERIFY(parse(other, book(entry("<Name>Someone else entirely</Name><Telephone>999999999</Telephone>"))));
    QCOMPARE(describeContact(*mapped), contact);
    QVERIFY(mapped->m_strReserved1.IsEmpty() && mapped->m_strReserved2.IsEmpty() && mapped->m_strReserved3.IsEmpty());
    // A mapped contact belongs to no group yet.
    QCOMPARE(mapped->m_pGroup, static_cast<contactGroup*>(nullptr));
}

// --- Assertions -----------------------------------------------------------------------

void tst_remotepage::assertionsReportTheirCondition_data()
{
    QTest::addColumn<Action>("action");
    // The asserted expression, character for character as in the tested source. Whoever rewrites
    // that condition has to change it here too.
    QTest::addColumn<QString>("condition");
    // A QVERIFY inside an action leaves the lambda and not the test function. The failure is still
    // recorded, and the comparison of the assertions still runs.
    QTest::newRow("placeholder null") << Action([] {
        remotebookurlInfo url("http://h/");
        QVERIFY(!url.ReplaceInfo(nullptr, "x"));
    }) << QStringLiteral("lpszOld != NULL && lpszNew != NULL && lpszOld[0] == '#'");
    QTest::newRow("placeholder without #") << Action([] {
        remotebookurlInfo url("http://h/SEARCH");
        QVERIFY(!url.ReplaceInfo("SEARCH", "x"));
        // A placeholder must begin with #. The text occurs in the URL here, so an unchanged URL
        // proves that the call was refused and not merely without a match.
        QCOMPARE(url.m_strURL.toByteArray(), QByteArray("http://h/SEARCH"));
    }) << QStringLiteral("lpszOld != NULL && lpszNew != NULL && lpszOld[0] == '#'");
    QTest::newRow("null page name") << Action([] { RemotePage().SetRemoteName(nullptr); }) << QStringLiteral("lpcsText != NULL");
    QTest::newRow("null page URL") << Action([] { RemotePage().SetURL(nullptr); }) << QStringLiteral("lpcsText != NULL");
    QTest::newRow("parse without a file") << Action([] {
        RemotePage page;
        QVERIFY(!page.ParseXmlFile());
    }) << QStringLiteral("!m_strFilePath.IsEmpty()");
    QTest::newRow("null root") << Action([] { RemotePage().ParseXMLSubNode(nullptr); }) << QStringLiteral("pRoot != NULL");
    QTest::newRow("null menu item") << Action([] { RemotePage().ParseXMLMenuItemNode(nullptr); }) << QStringLiteral("pNode != NULL");
    QTest::newRow("null entry") << Action([] { RemotePage().ParseXMLDirectoryEntryNode(nullptr); }) << QStringLiteral("pNode != NULL");
    QTest::newRow("null soft key") << Action([] { RemotePage().ParseXMLSoftKeyItemNode(nullptr); }) << QStringLiteral("pNode != NULL");
    // 256 is the first value beyond the range of a key code, which runs from 0 to 255. The row
    // below tries the other side with -1.
    QTest::newRow("key code too large") << Action([] { QVERIFY(!RemotePage().SeekURLBySoftkey(256)); })
                                        << QStringLiteral("nKey >= 0 && nKey < 256");
    QTest::newRow("key code negative") << Action([] { QVERIFY(!RemotePage().SeekURLBySoftkey(-1)); })
                                       << QStringLiteral("nKey >= 0 && nKey < 256");
    QTest::newRow("mapping an item of another kind") << Action([] {
        RemoteDirectoryItem item;
        item.m_eItemType = RIT_MENUITEM;
        delete item.MapRemoteToLocalInfo();
        // The real kind is put back before the item is destroyed, so that its clean-up does not
        // see a directory entry labelled as a menu item.
        item.m_eItemType = RIT_DIRECTORY;
    }) << QStringLiteral("m_eItemType == RIT_DIRECTORY");
    QTest::newRow("download limit of 0") << Action([] {
        PHBKFileStream stream;
        // The limit must be above 0. A refused call answers -1.
        QCOMPARE(stream.DownloadToFileByMaxBytes("/rundata/zero.xml", 0), -1);
    }) << QStringLiteral("nMaxBytes > 0");
    QTest::newRow("entering a null URL") << Action([] {
        RemoteBookManager manager;
        QVERIFY(!manager.EnterPageFromURL(nullptr, "n", nullptr));
        // The refused URL must leave no half-made page behind in the manager's list.
        QCOMPARE(manager.m_listPage.GetCount(), 0);
    }) << QStringLiteral("lpszURL != NULL && lpcsName != NULL");
    QTest::newRow("loading a null URL") << Action([] {
        // Loading reports success even without a URL: the manager is created and just has no page.
        // It therefore has to be freed again below, or it would still be there for the next test.
        QVERIFY(DataManager::LoadManger(nullptr, "n", nullptr));
        RemoteBookManager* manager = nullptr;
        QVERIFY(DataManager::GetManger(manager));
        QCOMPARE(manager->m_listPage.GetCount(), 0);
        QVERIFY(DataManager::FreeManger());
    }) << QStringLiteral("lpcsURL != NULL");
}

// The condition is announced first, then the action runs. Comparing the whole list also fails when
// the action raises a second assertion on its way.
void tst_remotepage::assertionsReportTheirCondition()
{
    QFETCH(Action, action);
    QFETCH(QString, condition);
    expectAssertion(condition);
    action();
    QCOMPARE(hostControl::assertions(), QStringList{condition});
}

// --- Real pages ------------------------------------------------------------------------

void tst_remotepage::corpusPagesParseSensibly()
{
#ifndef REMOTE_PAGE_CORPUS
    QSKIP("the collection of third-party pages is not beside the sources");
#else
    // The macro has to be a string literal, because QStringLiteral works at compile time.
    const QDir folder(QStringLiteral(REMOTE_PAGE_CORPUS));
    // Sorted by name so that the log and the first failure come in the same order from run to run.
    const QStringList files = folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        QSKIP("the collection of third-party pages is empty");

    // Keyed by the first 16 hex digits of each file's SHA-256, so that the
    // expectations hold whatever the files are called. Counted by hand from
    // the files, the texts read by eye; pages added later are only parsed.
    const QHash<QByteArray, CorpusExpectation> expected = {
        {"4ba343c5bdc4021f", {true, 0, 2, 0, 0, "9968cf50fc1b"}},
        {"51c64d47ce4b0b44", {true, 0, 2, 0, 0, "f5ee825f631a"}},
        {"377f97dee15754b4", {true, 2, 0, 0, 0, "095030b28db8"}},
        {"c7e07873464e38c2", {true, 0, 33, 0, 1, "03ae3a7594b9"}},
        {"324e6a0ecc0f488e", {true, 4, 0, 0, 0, "746800e9f7a8"}},
        {"4f42c35bfb19f563", {true, 0, 6, 0, 0, "e2b30991af34"}},
        {"b6e49ccbbee09e63", {true, 4, 0, 0, 0, "896c0008bbe3"}},
        {"d13bfcc9475fd727", {true, 7, 0, 0, 0, "2c2292690c07"}},
        {"76a85cd351f7e6dd", {true, 0, 32, 0, 0, "9368bf832743"}},
        {"8ec63830c7d9ef05", {true, 0, 65, 0, 0, "13bae0ac0781"}},
        {"e707301ac8298ccd", {false, 0, 0, 0, 0, "ab446c8543a7"}},
        {"e84f22abadfdeb61", {true, 0, 3, 0, 0, "e3562e8c05de"}},
        {"bc843c4a32ec6b45", {true, 3, 0, 0, 2, "baea18d5aec0"}},
        {"0b0389bc267e7c30", {true, 3, 0, 0, 0, "d2d779500a0b"}},
        {"b5a3314820ef6089", {false, 0, 0, 0, 0, "b6954ebd7c72"}},
        {"464a78e5559f6a50", {false, 0, 0, 0, 0, "ab446c8543a7"}},
        {"2340b54fc44a4239", {true, 0, 12, 0, 0, "185458c67bf1"}},
        {"682562c59d8faae7", {true, 10, 0, 0, 1, "26749d574426"}},
        {"644c2cbe6d770352", {true, 0, 10, 0, 3, "fbb1225d5eb7"}},
        {"a32dec3dcdcd90d4", {true, 0, 1, 0, 2, "e8b5b84164df"}},
        {"c5d048dbadb45dfd", {true, 0, 1, 0, 0, "910c0f1afef7"}},
        {"be02e649aca54099", {true, 8, 0, 0, 1, "8327f91900fb"}},
        {"f773dd638563e70b", {true, 5, 0, 0, 3, "7bceef98a154"}},
    };

    // Counts the files that have an expectation and met it. Files that are merely parsed do not
    // add to it.
    int checked = 0;
    for (const QString& name : files) {
        QFile source(folder.filePath(name));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        // Taken from the raw bytes of the file, so a page that was edited, even in its white
        // space, no longer matches its entry.
        const QByteArray key = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);

        RemotePage page;
        // A page without a title keeps this name, and the name is part of the text hash. Changing
        // it would invalidate the expectations of such pages.
        page.SetRemoteName("Corpus");
        const bool ok = parse(page, bytes);
        int menuItems = 0;
        int entries = 0;
        for (RemoteBaseItem* item : page.m_listRemoteItem) {
            // The conditional picks one of the two counters and the increment applies to it;
            // whatever is not a menu item counts as an entry.
            ++(item->m_eItemType == RIT_MENUITEM ? menuItems : entries);
            if (item->m_eItemType == RIT_DIRECTORY)
                QVERIFY(!static_cast<RemoteDirectoryItem*>(item)->m_listField.empty());
        }
        // A refused page must not leave items behind that could still be shown or opened.
        QVERIFY2(ok || page.m_listRemoteItem.empty(), qPrintable(name));
        QVERIFY2(hostControl::assertions().isEmpty(), qPrintable(name));
        const QByteArray pageName = page.GetRemoteName();
        // A refused page has no first item, so its name is an empty text and the hash covers the
        // page name and the line break alone.
        const QByteArray firstName = page.m_listRemoteItem.empty() ? QByteArray() : itemName(page.m_listRemoteItem.front());
        // Whatever the page's encoding, the texts reach the screen as UTF-8.
        for (const QByteArray& text : {pageName, firstName})
            QVERIFY2(!QString::fromUtf8(text).contains(QChar::ReplacementCharacter), qPrintable(name));
        // The line break marks where the page name ends, so moving a letter from one text to the
        // other changes the hash.
        const QByteArray texts = QCryptographicHash::hash(pageName + '\n' + firstName, QCryptographicHash::Sha256).toHex().left(12);
        // Found and expected values are written in the same form and compared as a whole, so one
        // failure message shows each count side by side with the others.
        const QByteArray seen = QByteArray(ok ? "ok" : "failed") + " menu " + QByteArray::number(menuItems)
            + " entries " + QByteArray::number(entries) + " keys " + QByteArray::number(page.m_listSoftKey.GetCount())
            + " placed " + QByteArray::number(page.m_listPositionSoftKey.GetCount()) + " texts " + texts;
        // A file without an expectation has still passed the general checks above. Its key and
        // values are logged in the order of the table, for an entry to be made once the page has
        // been read by eye.
        if (!expected.contains(key)) {
            qInfo("%s (%s): %s", qPrintable(name), key.constData(), seen.constData());
            continue;
        }
        // value returns a copy, which the reference keeps alive until the end of this pass of the
        // loop.
        const CorpusExpectation& want = expected.value(key);
        const QByteArray wanted = QByteArray(want.ok ? "ok" : "failed") + " menu " + QByteArray::number(want.menuItems)
            + " entries " + QByteArray::number(want.entries) + " keys " + QByteArray::number(want.softKeys)
            + " placed " + QByteArray::number(want.placedSoftKeys) + " texts " + want.texts;
        // The message adds the two texts in clear, as a differing hash alone would not tell which
        // of them changed.
        QVERIFY2(seen == wanted, qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(seen + " name " + pageName + " first " + firstName)));
        ++checked;
    }
    // If no file matched the table, for example because the collection was replaced, the test
    // would otherwise pass without comparing anything.
    QVERIFY(checked > 0);
#endif
}

QTEST_MAIN(tst_remotepage)
#include "tst_remotepage.moc"
