// Remote pages over the network: the size-limited download into the page
// file, and the page stack with its failures, roll-backs and server
// searches, against an HTTP server on 127.0.0.1.
#include "hostcontrol.h"
#include "modRemotePhoneBook/MyFileStream.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "testhttpserver.h"
#include "testsupport.h"

#include <QDir>
#include <QTextCodec>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The title and names go in unescaped, so a "<" or "&" in them would make the page ill-formed. A
// name also ends its item's URL, so it should hold nothing a URL cannot carry.
QByteArray menuPage(const QByteArray& title, const QByteArrayList& names)
{
    QByteArray page = "<IPPhoneMenu><Title>" + title + "</Title>";
    for (const QByteArray& name : names)
        page += "<MenuItem><Name>" + name + "</Name><URL>http://h/" + name + "</URL></MenuItem>";
    return page + "</IPPhoneMenu>";
}

// A page file of exactly nBytes bytes: a valid page padded with a comment.
QByteArray pageOfSize(int nBytes)
{
    // With its one item the menu takes 101 bytes and "<!--" makes 105. The comment stands after
    // the closing root tag, where XML still allows one, so the padding adds no item and no text to
    // the page.
    const QByteArray head = menuPage("Big", {"A"}) + "<!--";
    const QByteArray tail = "-->";
    // Head and tail take 105 + 3 = 108 bytes. Below that the result is plain spaces, which has the
    // right size but is not a page, so such a body can serve for download checks but not for
    // parsing.
    if (nBytes < head.size() + tail.size())
        return QByteArray(nBytes, ' ');
    // For 10000 bytes the filler is 10000 - 105 - 3 = 9892 times "x". The filler must not contain
    // "--", which XML forbids inside a comment.
    return head + QByteArray(nBytes - head.size() - tail.size(), 'x') + tail;
}

// Joins message and title so that one comparison checks both. With no error set both are empty and
// the result is " / ", which the successful rows expect.
QByteArray errorOf(ErrorInfo& error)
{
    return QByteArray(error.GetErrorInfo()) + " / " + error.GetErrorTitle();
}

// Same form as for ErrorInfo, but read through the manager's getters, so that tests of a page and
// tests of the stack can expect the same strings.
QByteArray errorOf(RemoteBookManager& manager)
{
    return QByteArray(manager.GetErrorInfo()) + " / " + manager.GetErrorTitle();
}

// There is no range check: index must be below the number of items, or the iterator runs past the
// end. The pointer still belongs to the page's list and is good only as long as that page keeps
// its items.
RemoteBaseItem* itemAt(RemotePage* page, int index)
{
    auto it = page->m_listRemoteItem.begin();
    std::advance(it, index);
    return *it;
}

}  // namespace

// QtTest stores table cells by metatype, so addColumn and QFETCH need Reply registered. The macro
// has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(TestHttpServer::Reply)

class tst_remotebook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest calls init() and cleanup() around every test function and, for a test with a table,
    // around every row. Rows therefore start from the same routes and settings.
    void init();
    void cleanup();

    void downloadWritesThePageFile();
    // A slot ending in _data fills the table for the slot named without that ending, which then
    // runs once per row. Rename both together, or the test loses its rows.
    void downloadSizes_data();
    void downloadSizes();
    void downloadFailures_data();
    void downloadFailures();
    void invalidURLSendsNothing();
    void missingFolderSendsNothing();
    void longPageNameStillGivesAFile();
    void removeWithoutDownloadTouchesNothing();
    void pageTextsArriveAsUtf8_data();
    void pageTextsArriveAsUtf8();
    void pageFileNeverWritesThroughALink_data();
    void pageFileNeverWritesThroughALink();

    void enterAndRollBackKeepsFocusItems();
    void failedEntryLeavesTheStack_data();
    void failedEntryLeavesTheStack();
    void successKeepsTheLastFailure();
    void rollbackWithReload();
    void failedReloadShortensTheStack();
    void serverSearchFailures_data();
    void serverSearchFailures();
    void sameURLTwiceAndLoopCheck();
    void dataManagerOwnsTheManager();

private:
    // Declared outside the slots section, because QtTest would run a private slot as a test.
    QStringList pageFiles() const;

    // Folder and server last for the whole run, so files, routes and requests carry over from test
    // to test unless init() or cleanup() removes them.
    TestRoot m_root;
    TestHttpServer m_server;
};

void tst_remotebook::initTestCase()
{
    unsetProxies();
}

void tst_remotebook::init()
{
    // The tests compare the download reports as a whole and count matching traces, so entries left
    // by an earlier row would make them fail.
    hostControl::reset();
    // A stalled server must not hold a test for the default 15 seconds.
    hostControl::setSetting("/rundata/config/network.ini", "Download", "nTotalTimeoutMs", QStringLiteral("1000"));
    m_server.clearRoutes();
    m_server.clearRequests();
    // The number and order of the items matter: tests take items by index, up to 2 on this page
    // and up to 1 on /p2, and a reload expects three items here.
    m_server.route("/p1", TestHttpServer::page(menuPage("First", {"A", "B", "C"})));
    m_server.route("/p2", TestHttpServer::page(menuPage("Second", {"D", "E"})));
    m_server.route("/p3", TestHttpServer::page(menuPage("Third", {"F"})));
}

void tst_remotebook::cleanup()
{
    // The manager behind DataManager is static state and outlives a test. One left over would
    // break dataManagerOwnsTheManager(), which starts by expecting none. The call returns false
    // when there is none, which is fine here.
    DataManager::FreeManger();
    // A failed check must not leave its file to the next test.
    for (const QString& file : pageFiles())
        QFile::remove(m_root.file(QStringLiteral("/rundata/") + file));
}

QStringList tst_remotebook::pageFiles() const
{
    // Hidden is needed because a page name may start with a dot, as ".._Corp_Sales.xml" does. The
    // filter takes in links to existing files, but not FIFOs or dangling links, which Qt counts as
    // system files.
    return QDir(m_root.file(QStringLiteral("/rundata"))).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden);
}

// --- Download ----------------------------------------------------------------

void tst_remotebook::downloadWritesThePageFile()
{
    const QByteArray body = pageOfSize(10000);
    m_server.route("/dir.xml", TestHttpServer::page(body));
    RemotePage page;
    page.SetRemoteName("../Corp/Sales");
    // A stale error is planted first, so the ERR_NONE check below proves that a successful
    // download clears the page's earlier failure.
    page.m_errorInfo.SetError(ErrorInfo::ERR_LOAD_FAILED);
    QVERIFY(page.DownloadXmlFile(m_server.url("/dir.xml").constData()));
    QCOMPARE(page.m_errorInfo.GetErrorType(), ErrorInfo::ERR_NONE);
    // Every "/" goes, so the file lies directly in the folder.
    QCOMPARE(page.m_strFilePath.toByteArray(), QByteArray("/rundata/.._Corp_Sales.xml"));
    QCOMPARE(m_root.read(QStringLiteral("/rundata/.._Corp_Sales.xml")), body);
    // The reports are running totals, not block sizes: two steps of 4096 bytes, then the last 1808
    // bytes to reach 10000.
    QCOMPARE(hostControl::downloadReports(), (QList<int>{4096, 8192, 10000}));

    // Removal also clears the stored path, so the page no longer points to a file that is gone.
    page.RemoveXMLFile();
    QVERIFY(page.m_strFilePath.IsEmpty());
    QVERIFY(pageFiles().isEmpty());
}

void tst_remotebook::downloadSizes_data()
{
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<bool>("ok");
    // The error type travels as an int, which spares a metatype declaration for the enum; hence
    // the int() casts in the rows.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("error");
    // Bytes expected in the page file. The same number must be the last progress report, with 0
    // standing for no report at all.
    QTest::addColumn<int>("written");
    const QByteArray tooLarge = "The XML file must < 200K! / Note";
    const int tooLargeKind = ErrorInfo::ERR_FILE_TOO_LARGE;
    // A reply without a body counts as a failed load, although the server answered properly.
    QTest::newRow("empty") << TestHttpServer::page(QByteArray()) << false << int(ErrorInfo::ERR_LOAD_FAILED)
                           << QByteArray("Loading failed! / Error") << 0;
    // A single space is no page, yet the download succeeds: it judges the size, and the content is
    // left to the parser.
    QTest::newRow("one byte") << TestHttpServer::page(pageOfSize(1)) << true << int(ErrorInfo::ERR_NONE) << QByteArray(" / ") << 1;
    // 200 * 1024 = 204,800 bytes, and the limit is inclusive: this size still passes and the next
    // one up fails.
    QTest::newRow("exactly 204,800") << TestHttpServer::page(pageOfSize(204800)) << true << int(ErrorInfo::ERR_NONE)
                                     << QByteArray(" / ") << 204800;
    // The transfer stops at the byte past the limit; it is written as well.
    QTest::newRow("204,801") << TestHttpServer::page(pageOfSize(204801)) << false << tooLargeKind << tooLarge << 204801;
    // Of the 1,048,576 bytes sent, the file gets the same 204,801 as in the row above, so the size
    // of the excess makes no difference.
    QTest::newRow("a megabyte") << TestHttpServer::page(pageOfSize(1 << 20)) << false << tooLargeKind << tooLarge << 204801;
    // The limit counts the decoded bytes: a compressed body far below it can
    // decode far above it, and its decoding stops at the limit.
    QTest::newRow("204,800 decoded from gzip") << TestHttpServer::compressed(pageOfSize(204800), "gzip") << true
                                               << int(ErrorInfo::ERR_NONE) << QByteArray(" / ") << 204800;
    QTest::newRow("204,801 decoded from deflate") << TestHttpServer::compressed(pageOfSize(204801), "deflate") << false
                                                  << tooLargeKind << tooLarge << 204801;
    // A block of 1 MiB of spaces times 64 gives the 64 MiB. Spaces compress extremely well, so the
    // body sent is small, while the decoded data is still cut off at 204,801 bytes.
    QTest::newRow("compression bomb of 64 MiB")
        << TestHttpServer::compressed(QByteArray(1 << 20, ' '), "gzip", 64) << false << tooLargeKind << tooLarge << 204801;
}

void tst_remotebook::downloadSizes()
{
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(bool, ok);
    QFETCH(int, kind);
    QFETCH(QByteArray, error);
    QFETCH(int, written);
    m_server.route("/sized", reply);
    RemotePage page;
    page.SetRemoteName("sized");
    QCOMPARE(page.DownloadXmlFile(m_server.url("/sized").constData()), ok);
    QCOMPARE(int(page.m_errorInfo.GetErrorType()), kind);
    QCOMPARE(errorOf(page.m_errorInfo), error);
    // Checked for the failing rows too: an oversized download leaves its 204,801 bytes in place
    // until RemoveXMLFile() is called, unlike the failures in downloadFailures(), which leave no
    // file.
    QCOMPARE(m_root.read(QStringLiteral("/rundata/sized.xml")).size(), written);
    const QList<int> reports = hostControl::downloadReports();
    QCOMPARE(reports.isEmpty() ? 0 : reports.last(), written);
    // Keeps the one-byte row away from the parser, since its body is a space. The large rows hold
    // a real page with padding and must parse.
    if (ok && written > 100)
        QVERIFY(page.ParseXmlFile());
    page.RemoveXMLFile();
}

void tst_remotebook::pageFileNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link out of the phone root") << "outside";
    QTest::newRow("link inside the phone root") << "inside";
    QTest::newRow("FIFO") << "fifo";
}

// Something in the place of the page file: the download refuses it, writes
// nothing anywhere, and does not read what is there as the page.
void tst_remotebook::pageFileNeverWritesThroughALink()
{
    QFETCH(QString, kind);
    QTemporaryDir outside;
    // A different page from the one the server sends, so a write through the link would show when
    // the target is read back.
    const QByteArray kept = menuPage("Kept", {"K"});
    const QString pagePath = m_root.file(QStringLiteral("/rundata/Odd.xml"));
    // cleanup() cannot be relied on here: pageFiles() does not list a FIFO, nor a link left
    // dangling once the temporary folder of an earlier row is gone.
    QFile::remove(pagePath);  // what a failed row left
    QString target;
    if (kind == "fifo") {
        // A plain blocking open of a FIFO for writing waits until a reader appears, and none does
        // here, so a download that opened it that way would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(pagePath).constData(), 0600), 0);
    } else {
        // The inside target lies one folder deeper than the page files, so pageFiles(), which does
        // not descend, leaves it out.
        target = kind == "outside" ? outside.filePath(QStringLiteral("target.xml"))
                                   : m_root.file(QStringLiteral("/rundata/data/target.xml"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
        file.close();
        // The first argument is the existing file and the second the link to create. The target is
        // written beforehand, so the link resolves when the download meets it.
        QVERIFY(QFile::link(target, pagePath));
    }
    m_server.route("/odd", TestHttpServer::page(menuPage("Sent", {"S"})));
    RemotePage page;
    page.SetRemoteName("Odd");
    QVERIFY(!page.DownloadXmlFile(m_server.url("/odd").constData()));
    QCOMPARE(errorOf(page.m_errorInfo), QByteArray("Loading failed! / Error"));
    // The refusal has to be traced once, which also shows that the download failed for this reason
    // and not because of the network.
    QVERIFY(hostControl::traces().filter(QStringLiteral("not writing")).size() == 1);
    page.RemoveXMLFile();
    // The target is empty for the FIFO row, which has no second file to compare.
    if (!target.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
        // Needed for the inside target, which cleanup() does not find; the outside one would go
        // with its temporary folder anyway.
        QFile::remove(target);
    }
    // exists() follows links and reports false for a dangling one, and the target has just been
    // deleted. Without the isSymLink() check a leftover link would go unnoticed.
    QVERIFY(!QFileInfo::exists(pagePath) && !QFileInfo(pagePath).isSymLink());
}

void tst_remotebook::downloadFailures_data()
{
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::newRow("not found") << TestHttpServer::status(404);
    QTest::newRow("dropped connection") << TestHttpServer::dropped();
    // This row ends through the time-out of 1000 ms set in init(), so it takes about that long.
    QTest::newRow("stalled server") << TestHttpServer::stalled();
    // Following this redirect would put a file of the local machine into the page file, so a
    // redirect to a file URL has to count as a failed load.
    QTest::newRow("redirect to a local file") << TestHttpServer::redirect("file:///etc/passwd");
}

void tst_remotebook::downloadFailures()
{
    QFETCH(TestHttpServer::Reply, reply);
    m_server.route("/fails", reply);
    RemotePage page;
    page.SetRemoteName("fails");
    QVERIFY(!page.DownloadXmlFile(m_server.url("/fails").constData()));
    QCOMPARE(page.m_errorInfo.GetErrorType(), ErrorInfo::ERR_LOAD_FAILED);
    QCOMPARE(errorOf(page.m_errorInfo), QByteArray("Loading failed! / Error"));
    // After these failures the path is already cleared and the file gone when the call returns,
    // without a RemoveXMLFile() from the caller.
    QVERIFY(page.m_strFilePath.IsEmpty());
    QVERIFY(pageFiles().isEmpty());
}

void tst_remotebook::invalidURLSendsNothing()
{
    RemotePage page;
    page.SetRemoteName("x");
    // Host and path are plausible, so it is the scheme that makes the URL invalid. The error
    // differs from a failed load, which lets the user tell a wrong address from a dead server.
    QVERIFY(!page.DownloadXmlFile("ftp://127.0.0.1/p1"));
    QCOMPARE(page.m_errorInfo.GetErrorType(), ErrorInfo::ERR_INVALID_URL);
    QCOMPARE(errorOf(page.m_errorInfo), QByteArray("Invalid URL! / Error"));
    QVERIFY(page.m_strFilePath.IsEmpty());
    QVERIFY(pageFiles().isEmpty());
    QVERIFY(m_server.requests().isEmpty());
}

void tst_remotebook::missingFolderSendsNothing()
{
    const QString folder = m_root.file(QStringLiteral("/rundata"));
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
    RemotePage page;
    page.SetRemoteName("x");
    // The result is kept and checked only after the folder is back. A failing QVERIFY leaves the
    // function at once and would leave the folder renamed for the tests that follow.
    const bool downloaded = page.DownloadXmlFile(m_server.url("/p1").constData());
    QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
    QVERIFY(!downloaded);
    QCOMPARE(errorOf(page.m_errorInfo), QByteArray("Loading failed! / Error"));
    // The page file has to be opened before the request goes out: with no place to write, the
    // server is not contacted.
    QVERIFY(m_server.requests().isEmpty());
}

void tst_remotebook::longPageNameStillGivesAFile()
{
    // A search for 99 three-byte characters names a page of over 300 bytes,
    // more than a file name may hold.
    QByteArray name = "Search \"";
    for (int i = 0; i < 99; ++i)
        name += "\xe6\xa4\x9c";
    // 8 bytes of prefix, 99 * 3 = 297 bytes of text and the closing quote make 306 bytes, or 310
    // with ".xml". Common file systems stop at 255 bytes for a name.
    name += '"';
    RemotePage page;
    page.SetRemoteName(name.constData());
    QVERIFY(page.DownloadXmlFile(m_server.url("/p1").constData()));
    // Parsing has to find the file under its shortened name, not under one built anew from the
    // full page name.
    QVERIFY(page.ParseXmlFile());
    const QStringList files = pageFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().startsWith(QStringLiteral("Search \"")));
    QVERIFY(!files.first().contains(QChar::ReplacementCharacter));  // not cut inside a character
    page.RemoveXMLFile();
    QVERIFY(pageFiles().isEmpty());
}

void tst_remotebook::removeWithoutDownloadTouchesNothing()
{
    // This is the path that an empty page name would give. Removing a page that downloaded nothing
    // must not build that path and delete a file it does not own.
    m_root.write(QStringLiteral("/rundata/.xml"), "keep");
    RemotePage page;
    page.RemoveXMLFile();
    QVERIFY(page.m_strFilePath.IsEmpty());
    QCOMPARE(m_root.read(QStringLiteral("/rundata/.xml")), QByteArray("keep"));
    QFile::remove(m_root.file(QStringLiteral("/rundata/.xml")));
}

// --- Encodings and character references ---------------------------------------------

void tst_remotebook::pageTextsArriveAsUtf8_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("title");  // empty with an error
    QTest::addColumn<QString>("name");   // of the first menu item
    QTest::addColumn<QByteArray>("error");

    // The bytes go in as given, in whatever encoding the row wants. 0x80, 0x93 and 0x94 are the
    // euro sign and curly quotes in windows-1252 but control codes in ISO-8859-1, so they tell the
    // two readings apart.
    const auto page = [](const QByteArray& declaration, const QByteArray& title, const QByteArray& name) {
        return declaration + "<IPPhoneMenu><Title>" + title + "</Title><MenuItem><Name>" + name
            + "</Name><URL>http://h/a</URL></MenuItem></IPPhoneMenu>";
    };
    const auto declared = [](const QByteArray& encoding) {
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n";
    };
    // The page is put together as UTF-8 and then converted as a whole, declaration included. The
    // byte-order mark is passed separately, so that a row can leave it out and test detection by
    // the zero bytes.
    const auto wide = [&page](const char* codec, const QByteArray& byteOrderMark, const QByteArray& declaration) {
        const QString text = QString::fromUtf8(page(declaration, "M\xc3\xbcller", "\xe6\x97\xa5\xe6\x9c\xac"));
        return byteOrderMark + QTextCodec::codecForName(codec)->fromUnicode(text);
    };
    // An empty error marks a row that must succeed; the test branches on it.
    const QByteArray ok;
    // Expected for references to characters that XML forbids. The overflow row uses 4294967361 =
    // 2^32 + 65: held in 32 bits it would wrap round to 65, an "A", and pass as valid.
    const QByteArray illFormed = "Ill-formed XML file! / Error";
    // newRow() returns a reference to a row that cannot be copied, and a lambda with a deduced
    // return type would drop the reference. So it returns the address, and each row starts with
    // "*".
    auto row = [](const char* tag) { return &QTest::newRow(tag); };

    // Declared 8-bit encodings, converted by Qt's codecs.
    *row("windows-1252") << page(declared("windows-1252"), "M\xfcller \x80", "\x93Quote\x94")
                         << QStringLiteral(u"M\u00fcller \u20ac") << QStringLiteral(u"\u201cQuote\u201d") << ok;
    *row("ISO-8859-15") << page(declared("ISO-8859-15"), "\xa4uro", "c\xbdur") << QStringLiteral(u"\u20acuro")
                        << QStringLiteral(u"c\u0153ur") << ok;
    *row("windows-1251") << page(declared("windows-1251"), "\xcf\xf0\xe8\xe2\xe5\xf2", "\xc0")
                         << QStringLiteral(u"\u041f\u0440\u0438\u0432\u0435\u0442") << QStringLiteral(u"\u0410") << ok;
    *row("KOI8-R") << page(declared("KOI8-R"), "\xf0\xd2\xc9\xd7\xc5\xd4", "\xe1")
                   << QStringLiteral(u"\u041f\u0440\u0438\u0432\u0435\u0442") << QStringLiteral(u"\u0410") << ok;
    *row("KOI8-U") << page(declared("KOI8-U"), "\xa4", "\xa6") << QStringLiteral(u"\u0454") << QStringLiteral(u"\u0456") << ok;
    // Servers that declare ISO-8859-1 send windows-1252's quotes and euro.
    *row("ISO-8859-1 read as windows-1252") << page(declared("ISO-8859-1"), "caf\xe9", "\x93Zitat\x94 \x80")
                                            << QStringLiteral(u"caf\u00e9") << QStringLiteral(u"\u201cZitat\u201d \u20ac") << ok;
    *row("white space before the declaration") << page("\r\n " + declared("windows-1252"), "\xe9", "a")
                                               << QStringLiteral(u"\u00e9") << QStringLiteral("a") << ok;
    *row("declaration in single quotes and capitals") << page("<?xml version='1.0' encoding = 'WINDOWS-1252' ?>", "\xe9", "a")
                                                      << QStringLiteral(u"\u00e9") << QStringLiteral("a") << ok;

    // UTF-16, told by a byte-order mark or by its zero bytes.
    *row("UTF-16LE with byte-order mark") << wide("UTF-16LE", "\xff\xfe", QByteArray())
                                          << QStringLiteral(u"M\u00fcller") << QStringLiteral(u"\u65e5\u672c") << ok;
    *row("UTF-16BE declared, without byte-order mark") << wide("UTF-16BE", QByteArray(), declared("UTF-16"))
                                                       << QStringLiteral(u"M\u00fcller") << QStringLiteral(u"\u65e5\u672c") << ok;

    // Undeclared pages: their UTF-8 stays, every other byte is windows-1252.
    *row("UTF-8 mixed with stray Latin-1") << page(QByteArray(), "J\xc3\xbcrgen", "M\xfcller \x80")
                                           << QStringLiteral(u"J\u00fcrgen") << QStringLiteral(u"M\u00fcller \u20ac") << ok;
    *row("a cut UTF-8 sequence is bytes") << page(QByteArray(), "\xe2\x82x", "\xe2\x82\xac")
                                          << QStringLiteral(u"\u00e2\u201ax") << QStringLiteral(u"\u20ac") << ok;
    *row("UTF-16 declared on 8-bit text") << page(declared("UTF-16"), "J\xc3\xbcrgen", "M\xfcller")
                                          << QStringLiteral(u"J\u00fcrgen") << QStringLiteral(u"M\u00fcller") << ok;
    *row("an encoding Qt does not know") << page(declared("x-no-such-encoding"), "J\xc3\xbcrgen", "M\xfcller")
                                         << QStringLiteral(u"J\u00fcrgen") << QStringLiteral(u"M\u00fcller") << ok;

    // Character references.
    *row("references to characters") << page(QByteArray(), "&#x27;&#65;&#x1F4DE;", "&#233;")
                                     << QStringLiteral(u"'A\U0001F4DE") << QStringLiteral(u"\u00e9") << ok;
    *row("no references in CDATA and comments") << page("<!-- &#0; -->", "<![CDATA[&#0;]]>", "a<!-- &#xD800; -->")
                                                << QStringLiteral("&#0;") << QStringLiteral("a") << ok;
    *row("text after &# that is no reference") << page(QByteArray(), "&#x; &#12 &#X41;", "a")
                                               << QStringLiteral("&#x; &#12 &#X41;") << QStringLiteral("a") << ok;
    *row("&#0;") << page(QByteArray(), "A&#0;B", "a") << QString() << QString() << illFormed;
    *row("&#xD800;") << page(QByteArray(), "&#xD800;", "a") << QString() << QString() << illFormed;
    *row("&#x110000;") << page(QByteArray(), "a", "&#x110000;") << QString() << QString() << illFormed;
    *row("&#1;") << page(QByteArray(), "&#1;", "a") << QString() << QString() << illFormed;
    *row("&#xFFFE;") << page(QByteArray(), "&#xFFFE;", "a") << QString() << QString() << illFormed;
    *row("a reference that overflows 32 bits") << page(QByteArray(), "&#4294967361;", "a") << QString() << QString()
                                               << illFormed;
    *row("a forbidden reference in an attribute")
        << QByteArray("<IPPhoneMenu><MenuItem note=\"&#0;\"><Name>a</Name><URL>http://h/a</URL></MenuItem></IPPhoneMenu>")
        << QString() << QString() << illFormed;
    *row("a forbidden reference in a declared page") << page(declared("windows-1252"), "&#0;", "a") << QString()
                                                     << QString() << illFormed;
}

void tst_remotebook::pageTextsArriveAsUtf8()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QByteArray, error);
    m_server.route("/text", TestHttpServer::page(document));
    RemoteBookManager manager;
    RemotePage* page = manager.EnterPageFromURL(m_server.url("/text").constData(), "Given", nullptr);
    // Checked before the branch on purpose: the page file must be gone after an entry whether the
    // page parsed or not.
    QVERIFY(pageFiles().isEmpty());
    if (!error.isEmpty()) {
        QVERIFY(!page);
        QCOMPARE(errorOf(manager), error);
        return;
    }
    // Puts the manager's error message into the test log when a row fails unexpectedly.
    QVERIFY2(page, manager.GetErrorInfo());
    const QByteArray pageName = page->GetRemoteName();
    // The cast holds because the rows of this test use IPPhoneMenu pages; an item of another kind
    // of page would need another type.
    const QByteArray itemName = static_cast<RemoteMenuItem*>(itemAt(page, 0))->m_strName.toByteArray();
    QCOMPARE(QString::fromUtf8(pageName), title);
    QCOMPARE(QString::fromUtf8(itemName), name);
    // Nothing but UTF-8 reaches the screen.
    QCOMPARE(QString::fromUtf8(pageName).toUtf8(), pageName);
    // fromUtf8() replaces malformed sequences with U+FFFD, so converting back gives the same bytes
    // only if they were well-formed. Comparing the decoded texts alone would not show that.
    QCOMPARE(QString::fromUtf8(itemName).toUtf8(), itemName);
}

// --- The page stack -------------------------------------------------------------

void tst_remotebook::enterAndRollBackKeepsFocusItems()
{
    RemoteBookManager manager;
    RemotePage* first = manager.EnterPageFromURL(m_server.url("/p1").constData(), "Given", nullptr);
    QVERIFY(first);
    // The page's own title replaces the name "Given" that the caller passed in.
    QCOMPARE(QByteArray(first->GetRemoteName()), QByteArray("First"));
    QCOMPARE(QByteArray(first->GetURL()), m_server.url("/p1"));
    RemoteBaseItem* viaB = itemAt(first, 1);
    // The third argument is an item of the page being left. It is stored there as the focus item,
    // so that going back can select it again.
    RemotePage* second = manager.EnterPageFromURL(m_server.url("/p2").constData(), "B", viaB);
    QVERIFY(second);
    RemoteBaseItem* viaE = itemAt(second, 1);
    QVERIFY(manager.EnterPageFromURL(m_server.url("/p3").constData(), "E", viaE));
    QCOMPARE(manager.m_listPage.GetCount(), 3);
    // The first page is still at the same address with two more pages on top of it, so pointers to
    // pages and items survive further entries.
    QCOMPARE(first->m_pFocusItem, viaB);
    QVERIFY(pageFiles().isEmpty());

    m_server.clearRequests();
    // With 0 the top page is dropped and the one beneath returned as it was, with its focus item.
    QCOMPARE(manager.RollbackPage(0), second);
    QCOMPARE(second->m_pFocusItem, viaE);
    QCOMPARE(manager.RollbackPage(0), first);
    QCOMPARE(first->m_pFocusItem, viaB);
    QVERIFY(m_server.requests().isEmpty());  // going back downloads nothing
    // Rolling back the last page empties the stack and gives null, and so does a further call on
    // the empty stack. Callers have to check the result.
    QCOMPARE(manager.RollbackPage(0), static_cast<RemotePage*>(nullptr));
    QCOMPARE(manager.m_listPage.GetCount(), 0);
    QCOMPARE(manager.RollbackPage(0), static_cast<RemotePage*>(nullptr));
}

void tst_remotebook::failedEntryLeavesTheStack_data()
{
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<QByteArray>("target");  // empty: an invalid URL
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("not found") << TestHttpServer::status(404) << QByteArray("/bad") << QByteArray("Loading failed! / Error");
    // Well-formed but without items: a Note, while the unclosed page in the next row is an Error.
    QTest::newRow("title only") << TestHttpServer::page("<IPPhoneMenu><Title>T</Title></IPPhoneMenu>") << QByteArray("/bad")
                                << QByteArray("Empty file! / Note");
    QTest::newRow("broken XML") << TestHttpServer::page("<IPPhoneMenu><MenuItem>") << QByteArray("/bad")
                                << QByteArray("Ill-formed XML file! / Error");
    QTest::newRow("too large") << TestHttpServer::page(pageOfSize(204801)) << QByteArray("/bad")
                               << QByteArray("The XML file must < 200K! / Note");
    // The reply is a filler, because the test replaces the empty target with text that is no URL
    // and nothing is requested.
    QTest::newRow("invalid URL") << TestHttpServer::Reply() << QByteArray() << QByteArray("Invalid URL! / Error");

    // A transfer that fails is no page, whatever arrived before: part of a
    // page, or a whole one followed by less than its Content-Length.
    const QByteArray whole = menuPage("Whole", {"A", "B"});
    // Cut after whole.size() bytes, this body delivers a complete page that would parse, while the
    // announced length promises 2000 bytes more. Judging by the content alone would accept it.
    const QByteArray announced = whole + QByteArray(2000, ' ');
    const QByteArray loadingFailed = "Loading failed! / Error";
    using Reply = TestHttpServer::Reply;
    // 30 bytes end inside "</Title>", which starts after 25 bytes and ends at 33.
    QTest::newRow("closed part-way") << TestHttpServer::cut(whole, 30, Reply::Close) << QByteArray("/bad") << loadingFailed;
    QTest::newRow("reset part-way") << TestHttpServer::cut(whole, 30, Reply::Reset) << QByteArray("/bad") << loadingFailed;
    QTest::newRow("time-out part-way") << TestHttpServer::cut(whole, 30, Reply::Hang) << QByteArray("/bad") << loadingFailed;
    QTest::newRow("reset after the whole page") << TestHttpServer::cut(announced, whole.size(), Reply::Reset)
                                                << QByteArray("/bad") << loadingFailed;
    QTest::newRow("closed after the whole page") << TestHttpServer::cut(announced, whole.size(), Reply::Close)
                                                 << QByteArray("/bad") << loadingFailed;
    QTest::newRow("time-out after the whole page") << TestHttpServer::cut(announced, whole.size(), Reply::Hang)
                                                   << QByteArray("/bad") << loadingFailed;
    Reply broken = TestHttpServer::compressed(whole, "gzip");
    // The first 10 bytes are the gzip header, so decoding starts. "x" is 0x78, whose low bits
    // announce a stored block; its two length fields must be complements of each other, and 0x7878
    // twice is not, so the decoder fails.
    broken.body = broken.body.left(10) + QByteArray(40, 'x');
    QTest::newRow("broken compression") << broken << QByteArray("/bad") << loadingFailed;
}

void tst_remotebook::failedEntryLeavesTheStack()
{
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, error);
    m_server.route("/bad", reply);

    QVERIFY(DataManager::LoadManger(m_server.url("/p1").constData(), "Given", nullptr));
    RemotePage* first = DataManager::GetCurPage();
    QVERIFY(first);
    RemoteBaseItem* viaC = itemAt(first, 2);
    const QByteArray url = target.isEmpty() ? QByteArray("not a url") : m_server.url(target);
    QVERIFY(!DataManager::LoadManger(url.constData(), "C", viaC));

    // The failed page has been taken off the stack again and the page shown before is current, as
    // the same object and not a reloaded copy.
    QCOMPARE(DataManager::GetCurPage(), first);
    RemoteBookManager* manager = nullptr;
    QVERIFY(DataManager::GetManger(manager));
    QCOMPARE(manager->m_listPage.GetCount(), 1);
    QCOMPARE(&manager->m_listPage.back(), first);
    QCOMPARE(first->m_pFocusItem, viaC);  // recorded before the fetch, kept after its failure
    QCOMPARE(errorOf(*manager), error);
    QVERIFY(pageFiles().isEmpty());
}

void tst_remotebook::successKeepsTheLastFailure()
{
    RemoteBookManager manager;
    QVERIFY(!manager.EnterPageFromURL(m_server.url("/missing").constData(), "x", nullptr));
    QVERIFY(manager.EnterPageFromURL(m_server.url("/p1").constData(), "x", nullptr));
    // A successful entry does not clear the manager's error, so GetErrorType() does not tell
    // whether the last call worked; the returned pointer does. ClearData() resets the error
    // together with the stack.
    QCOMPARE(manager.GetErrorType(), ErrorInfo::ERR_LOAD_FAILED);
    QCOMPARE(errorOf(manager), QByteArray("Loading failed! / Error"));
    manager.ClearData();
    QCOMPARE(manager.GetErrorType(), ErrorInfo::ERR_NONE);
    QCOMPARE(manager.m_listPage.GetCount(), 0);
}

void tst_remotebook::rollbackWithReload()
{
    RemoteBookManager manager;
    RemotePage* first = manager.EnterPageFromURL(m_server.url("/p1").constData(), "Given", nullptr);
    QVERIFY(manager.EnterPageFromURL(m_server.url("/p2").constData(), "A", itemAt(first, 0)));
    m_server.clearRequests();
    // With 1 the page beneath is downloaded again. The test goes on with the returned pointer and
    // does not touch the earlier one, because the page's contents have been rebuilt.
    RemotePage* again = manager.RollbackPage(1);
    QVERIFY(again);
    QCOMPARE(m_server.requests(), QList<QByteArray>{"/p1"});
    QCOMPARE(manager.m_listPage.GetCount(), 1);
    QCOMPARE(QByteArray(again->GetRemoteName()), QByteArray("First"));
    QCOMPARE(again->m_listRemoteItem.GetCount(), 3);
    // The focus item pointed into the old list of items, so the reloaded page must start without
    // one.
    QCOMPARE(again->m_pFocusItem, static_cast<RemoteBaseItem*>(nullptr));
}

void tst_remotebook::failedReloadShortensTheStack()
{
    RemoteBookManager manager;
    QVERIFY(manager.EnterPageFromURL(m_server.url("/p1").constData(), "Given", nullptr));
    QVERIFY(manager.EnterPageFromURL(m_server.url("/p2").constData(), "A", nullptr));
    // The route changes after both entries, so that only the reload can fail.
    m_server.route("/p1", TestHttpServer::status(404));
    QCOMPARE(manager.RollbackPage(1), static_cast<RemotePage*>(nullptr));
    // Two pages become none: the top page is dropped by the roll-back, and the page beneath is
    // dropped too because its reload failed.
    QCOMPARE(manager.m_listPage.GetCount(), 0);
    QCOMPARE(errorOf(manager), QByteArray("Loading failed! / Error"));
}

void tst_remotebook::serverSearchFailures_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("error");
    const TestHttpServer::Reply titleOnly = TestHttpServer::page("<IPPhoneDirectory><Title>R</Title></IPPhoneDirectory>");
    // The message leaves out the first seven characters of the page name, "Search ", and keeps the
    // rest with its quotes. The title still tells an empty result (Note) from a broken one
    // (Error).
    QTest::newRow("no results") << QByteArray("/find?name=smith") << titleOnly << QByteArray("Search \"smith\"")
                                << QByteArray("\"smith\" doesn't exist! / Note");
    QTest::newRow("broken results") << QByteArray("/find?name=smith") << TestHttpServer::page("<IPPhoneDirectory>")
                                    << QByteArray("Search \"smith\"") << QByteArray("\"smith\" doesn't exist! / Error");
    // Regression: counting a lead byte and one trail byte as a character
    // cuts a name of three-byte characters in the middle of one.
    QTest::newRow("name of multi-byte characters")
        << QByteArray("/find?name=x") << titleOnly << QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xa7\xe6\xa4\x9c\xe7\xb4\xa2 \"\xe5\xb1\xb1\"")
        << QByteArray("\"\xe5\xb1\xb1\" doesn't exist! / Note");
    // Four characters are fewer than the seven to skip, so nothing is left of the name and the
    // message starts with its space.
    QTest::newRow("name shorter than the prefix") << QByteArray("/find?name=x") << titleOnly << QByteArray("Srch")
                                                  << QByteArray(" doesn't exist! / Note");
    // Once "#SEARCH" is replaced, only "name=" still marks a search URL.
    QTest::newRow("replaced search without name=") << QByteArray("/find?q=smith") << titleOnly
                                                   << QByteArray("Search \"smith\"") << QByteArray("Empty file! / Note");
    // The search wording replaces only errors in the content of a page; a failed transfer says
    // nothing about whether the name exists.
    QTest::newRow("download failure keeps its text") << QByteArray("/find?name=smith") << TestHttpServer::status(404)
                                                     << QByteArray("Search \"smith\"") << QByteArray("Loading failed! / Error");
}

void tst_remotebook::serverSearchFailures()
{
    QFETCH(QByteArray, target);
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, error);
    // The route includes the query string, so it has to match the requested target in full.
    m_server.route(target, reply);
    RemoteBookManager manager;
    QVERIFY(!manager.EnterPageFromURL(m_server.url(target).constData(), name.constData(), nullptr));
    QCOMPARE(errorOf(manager), error);
    QCOMPARE(manager.m_listPage.GetCount(), 0);
    QVERIFY(pageFiles().isEmpty());
}

void tst_remotebook::sameURLTwiceAndLoopCheck()
{
    RemoteBookManager manager;
    const QByteArray url = m_server.url("/p1");
    QVERIFY(manager.EnterPageFromURL(url.constData(), "a", nullptr));
    // Entering the same URL again is not refused by the stack itself; finding loops is left to a
    // separate call of CheckXMLLoop().
    QVERIFY(manager.EnterPageFromURL(url.constData(), "b", nullptr));
    QCOMPARE(manager.m_listPage.GetCount(), 2);
    // The URL is on the stack twice and the answer is still 1, so the result is a yes or no and
    // not a count. White space around the URL is ignored.
    QCOMPARE(manager.CheckXMLLoop((" \t" + url + "\n").constData()), 1);
    QCOMPARE(manager.CheckXMLLoop(m_server.url("/p2").constData()), 0);
    // "/p1x" begins with a URL on the stack but is not equal to it, so the comparison must cover
    // the whole URL.
    QCOMPARE(manager.CheckXMLLoop((url + "x").constData()), 0);
}

void tst_remotebook::dataManagerOwnsTheManager()
{
    // A marker address that is not dereferenced. It shows that a failing GetManger() leaves the
    // caller's pointer as it was instead of setting it to null.
    RemoteBookManager* manager = reinterpret_cast<RemoteBookManager*>(0x1);
    QVERIFY(!DataManager::GetManger(manager));
    QCOMPARE(manager, reinterpret_cast<RemoteBookManager*>(0x1));
    QVERIFY(!DataManager::EmptyManger());
    QVERIFY(!DataManager::FreeManger());

    QVERIFY(DataManager::LoadManger(m_server.url("/p1").constData(), "", nullptr));
    RemotePage* first = DataManager::GetCurPage();
    QVERIFY(first);
    QVERIFY(DataManager::GetManger(manager));
    RemoteBookManager other;
    RemoteBookManager* foreign = &other;
    // A manager that DataManager did not hand out is refused, and the caller's pointer stays
    // unchanged.
    QVERIFY(!DataManager::PutManger(foreign));
    QCOMPARE(foreign, &other);
    // PutManger() sets the pointer it is given to null. A copy is passed because manager is used
    // again below; handing it back does not destroy the object.
    RemoteBookManager* handed = manager;
    QVERIFY(DataManager::PutManger(handed));
    QCOMPARE(handed, static_cast<RemoteBookManager*>(nullptr));

    QVERIFY(DataManager::LoadManger(m_server.url("/p2").constData(), "", itemAt(first, 0)));
    QVERIFY(DataManager::GetCurPage() != first);
    // The page that was current has just been dropped by the roll-back, so the new top page is
    // made current before GetCurPage() is used again.
    QVERIFY(DataManager::SetCurPage(manager->RollbackPage(0)));
    QCOMPARE(DataManager::GetCurPage(), first);

    // Emptying removes the pages and the current page but keeps the manager, which can still be
    // fetched. FreeManger() below ends the manager itself.
    QVERIFY(DataManager::EmptyManger());
    QCOMPARE(DataManager::GetCurPage(), static_cast<RemotePage*>(nullptr));
    QVERIFY(DataManager::GetManger(manager));
    QCOMPARE(manager->m_listPage.GetCount(), 0);
    QVERIFY(DataManager::FreeManger());
    // The pointer is stale by now and serves merely as the output argument; it must not be
    // dereferenced after FreeManger().
    QVERIFY(!DataManager::GetManger(manager));
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc file has to be included
// after it, or its meta-object code is not compiled in.
QTEST_MAIN(tst_remotebook)
#include "tst_remotebook.moc"
