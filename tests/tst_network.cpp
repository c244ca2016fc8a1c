// The host's network services: URL parsing, downloads against a real HTTP
// server on 127.0.0.1, and the phone's own addresses.
#include "hostcontrol.h"
#include "network.h"
#include "testhttpserver.h"
#include "testsupport.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QtTest>

// Tests URL checks, downloads and address texts, the downloads against an HTTP server the test
// itself controls. A download test gives m_server a route with a canned reply, builds a urlInfo
// from the server's address, opens a fileDownload on it and reads until Read() gives 0 or less: 0
// is the end of the body, -1 a failure. init() clears routes, recorded requests and the settings
// file, so each data row starts from the defaults. The test of library loading has to run before
// the other downloads. This macro lets a canned reply be a test column.
Q_DECLARE_METATYPE(TestHttpServer::Reply)

namespace {

// Reads the whole body the way the module does: small chunks until <= 0.
QByteArray readAll(fileDownload& download, int* pLast = nullptr)
{
    QByteArray body;
    char buffer[4096];
    int count = 0;
    // A call may give fewer than the 4096 bytes asked for; the loop ends at 0 or less. Bytes read
    // before a failure stay in the body, and *pLast tells a failure from a normal end.
    while ((count = download.Read(buffer, 1, sizeof buffer)) > 0)
        body.append(buffer, count);
    if (pLast)
        *pLast = count;
    return body;
}

// Whether a shared library whose file name starts with the name is mapped
// into this process.
bool libraryMapped(const char* lpszName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable map counts as not mapped. The check for libcurl after the first download would
    // then fail, so this does not pass unnoticed.
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // The slash ties the name to the start of a path component: "libcurl" finds "/libcurl.so.4"
    // but not "/mylibcurl.so".
    const QByteArray file = QByteArray("/") + lpszName;
    return maps.readAll().contains(file);
}

void setDownloadSetting(const char* key, int value)
{
    hostControl::setSetting("/rundata/config/network.ini", "Download", key, QString::number(value));
}

}  // namespace

class tst_network : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // First: no download has run in this process yet.
    void transfersComeWithTheFirstDownload();

    void urlValidity_data();
    void urlValidity();
    void urlTextKeepsTemplates_data();
    void urlTextKeepsTemplates();

    void downloadReadsTheBody();
    void downloadSendsAnEncodedTargetWithoutFragment();
    void emptyBodyOpensAndEndsAtOnce();
    void slowAnswerWithinTheTimeOutArrives();
    void downloadFailures_data();
    void downloadFailures();
    void redirectLimit_data();
    void redirectLimit();
    void readWithoutStreamFails();
    void compressedBodiesAreReadDecoded_data();
    void compressedBodiesAreReadDecoded();
    void bodyLimitEndsTheTransfer_data();
    void bodyLimitEndsTheTransfer();

    void addressTexts_data();
    void addressTexts();
    void macTextSeparators_data();
    void macTextSeparators();
    void machineAddressesComeFromRealInterfaces();

private:
    TestRoot m_root;
    TestHttpServer m_server;
};

void tst_network::initTestCase()
{
    unsetProxies();
}

void tst_network::init()
{
    hostControl::reset();
    // A time-out or redirect limit set by one row would otherwise apply to the next, which may
    // count on the defaults.
    QFile::remove(m_root.file(QStringLiteral("/rundata/config/network.ini")));
    m_server.clearRoutes();
    // downloadSendsAnEncodedTargetWithoutFragment() compares the whole list of requests, so none
    // of an earlier test may remain.
    m_server.clearRequests();
}

void tst_network::urlValidity_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("http") << QByteArray("http://10.0.0.1/dir.xml") << true;
    QTest::newRow("https with port and query") << QByteArray("https://book.example.org:8443/d?x=1") << true;
    QTest::newRow("scheme in capitals") << QByteArray("HTTP://Book.Example.org/") << true;
    QTest::newRow("space in path") << QByteArray("http://h/a b.xml") << true;
    QTest::newRow("directory") << QByteArray("ldap://10.0.0.1/ou=people,dc=example,dc=org??sub?(cn=*)") << true;
    QTest::newRow("directory over TLS") << QByteArray("LDAPS://dir.example.org:636/dc=example,dc=org") << true;
    QTest::newRow("directory without host") << QByteArray("ldap:///dc=example,dc=org") << false;
    QTest::newRow("ftp") << QByteArray("ftp://h/dir.xml") << false;
    QTest::newRow("local file") << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
    QTest::newRow("no host") << QByteArray("http:///dir.xml") << false;
    QTest::newRow("relative") << QByteArray("/dir.xml") << false;
    // Ports have 16 bits, so the highest is 65535.
    QTest::newRow("bad port") << QByteArray("http://h:99999/") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void tst_network::urlValidity()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QCOMPARE(urlInfo(text.constData()).IsValidURL(), valid);
}

void tst_network::urlTextKeepsTemplates_data()
{
    // The text has to come back unchanged. In the row with two placeholders the fragment is
    // "MAC&q=#SEARCH"; strict encoding would turn its inner "#" into %23, and "#SEARCH" could no
    // longer be found in the text.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("search last") << QByteArray("http://h/d?q=#SEARCH") << QByteArray("http://h/d?q=#SEARCH");
    // The fragment starts at the first "#"; a later placeholder must survive too.
    QTest::newRow("search after another placeholder")
        << QByteArray("http://h/d?mac=#MAC&q=#SEARCH") << QByteArray("http://h/d?mac=#MAC&q=#SEARCH");
    QTest::newRow("query kept") << QByteArray("http://h/d?name=a&page=2") << QByteArray("http://h/d?name=a&page=2");
    QTest::newRow("null") << QByteArray() << QByteArray();
}

void tst_network::urlTextKeepsTemplates()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // constData() of a null QByteArray still points to an empty string, so the null row needs an
    // explicit nullptr.
    const urlInfo url(text.isNull() ? nullptr : text.constData());
    QCOMPARE(url.toString().toByteArray(), expected);
}

// A program that downloads nothing never loads libcurl (nor OpenLDAP's
// library, nor what they bring): the host loads them with the first stream.
void tst_network::transfersComeWithTheFirstDownload()
{
    // Qt Test runs the slots in the order of their declaration, so this test has to stay ahead of
    // the others that download: an earlier transfer would have loaded libcurl already.
    QVERIFY(!libraryMapped("libcurl"));
    QVERIFY(!libraryMapped("libldap"));
    m_server.route("/first.xml", TestHttpServer::page("first"));
    urlInfo url(m_server.url("/first.xml").constData());
    fileDownload download;
    QVERIFY(download.OpenDownloadStream(url));
    QCOMPARE(readAll(download), QByteArray("first"));
    // Also shows that libraryMapped() can see the library at all, without which the two checks at
    // the start would prove nothing.
    QVERIFY(libraryMapped("libcurl"));
}

void tst_network::downloadReadsTheBody()
{
    QByteArray body;
    // The numbers make a lost, repeated or swapped piece visible, and 50000 bytes take at least 13
    // reads of 4096.
    for (int i = 0; body.size() < 50000; ++i)
        body += "<MenuItem><Name>" + QByteArray::number(i) + "</Name></MenuItem>\n";
    m_server.route("/big.xml", TestHttpServer::page(body));
    urlInfo url(m_server.url("/big.xml").constData());
    fileDownload download;
    QVERIFY(download.OpenDownloadStream(url));
    QVERIFY(download.IsOpen());
    // Starts at a value other than the expected 0, so the check below proves that readAll() stored
    // the last result.
    int last = 1;
    QCOMPARE(readAll(download, &last), body);
    QCOMPARE(last, 0);
}

void tst_network::downloadSendsAnEncodedTargetWithoutFragment()
{
    m_server.route("/a%20b?x=%C3%A9", TestHttpServer::page("ok"));
    // The space becomes %20, the two UTF-8 bytes of é become %C3%A9, and "#frag" is not sent. In
    // the literal, "#" also ends the escape \xa9; a hex digit in its place would be taken into the
    // escape.
    urlInfo url((m_server.url("/a b?x=\xc3\xa9#frag")).constData());
    fileDownload download;
    QVERIFY(download.OpenDownloadStream(url));
    QCOMPARE(readAll(download), QByteArray("ok"));
    QCOMPARE(m_server.requests(), QList<QByteArray>{"/a%20b?x=%C3%A9"});
}

void tst_network::emptyBodyOpensAndEndsAtOnce()
{
    m_server.route("/empty", TestHttpServer::page(QByteArray()));
    urlInfo url(m_server.url("/empty").constData());
    fileDownload download;
    QVERIFY(download.OpenDownloadStream(url));
    char byte;
    // 0 and not -1: an empty document is a success, and the caller can tell it from a failed
    // download.
    QCOMPARE(download.Read(&byte, 1, 1), 0);
}

void tst_network::slowAnswerWithinTheTimeOutArrives()
{
    TestHttpServer::Reply reply = TestHttpServer::page("late");
    // No time-out is set in this test, so the default has to be longer than these 400 ms.
    reply.delayMs = 400;
    m_server.route("/slow", reply);
    urlInfo url(m_server.url("/slow").constData());
    fileDownload download;
    QVERIFY(download.OpenDownloadStream(url));
    QCOMPARE(readAll(download), QByteArray("late"));
}

void tst_network::downloadFailures_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::newRow("not found") << QByteArray("/x") << TestHttpServer::status(404);
    QTest::newRow("server error") << QByteArray("/x") << TestHttpServer::status(500);
    QTest::newRow("dropped connection") << QByteArray("/x") << TestHttpServer::dropped();
    // Without the total time-out this would wait for the server forever.
    QTest::newRow("stalled server") << QByteArray("/x") << TestHttpServer::stalled();
    QTest::newRow("redirect to a local file") << QByteArray("/x") << TestHttpServer::redirect("file:///etc/passwd");
    QTest::newRow("redirect to ftp") << QByteArray("/x") << TestHttpServer::redirect("ftp://127.0.0.1/x");
    // The target leads back to itself, so a limit has to end the chase, either that on redirects
    // or the total time-out.
    QTest::newRow("redirect loop") << QByteArray("/x") << TestHttpServer::redirect("/x");
    TestHttpServer::Reply noLocation;
    // A redirect status with a body but no target: "moved" must not be handed out as the document.
    noLocation.status = 302;
    noLocation.body = "moved";
    QTest::newRow("redirect without location") << QByteArray("/x") << noLocation;
}

void tst_network::downloadFailures()
{
    QFETCH(QByteArray, target);
    QFETCH(TestHttpServer::Reply, reply);
    // Set before the open, because that is where the stalled row waits; it ends after about a
    // second.
    setDownloadSetting("nTotalTimeoutMs", 1000);
    m_server.route(target, reply);
    urlInfo url(m_server.url(target).constData());
    fileDownload download;
    // These failures show at the open, so a caller learns of them without reading. A Read() all
    // the same gives -1, as on a stream that was not opened.
    QVERIFY(!download.OpenDownloadStream(url));
    QVERIFY(!download.IsOpen());
    char byte;
    QCOMPARE(download.Read(&byte, 1, 1), -1);
}

void tst_network::redirectLimit_data()
{
    // The number of hops before the page: with 5, /r0 to /r4 redirect and /r5 answers with "end".
    QTest::addColumn<int>("redirects");
    QTest::addColumn<int>("setting");  // -1: the default
    QTest::addColumn<bool>("arrives");
    QTest::newRow("one") << 1 << -1 << true;
    QTest::newRow("five by default") << 5 << -1 << true;
    QTest::newRow("six by default") << 6 << -1 << false;
    QTest::newRow("one when none allowed") << 1 << 0 << false;
    // A setting of 50 does not lift the limit: six hops fail as they do by default.
    QTest::newRow("setting above the cap") << 6 << 50 << false;
}

void tst_network::redirectLimit()
{
    QFETCH(int, redirects);
    QFETCH(int, setting);
    QFETCH(bool, arrives);
    // For -1 nothing is written, so the key is missing from the file and the default of five hops
    // applies.
    if (setting >= 0)
        setDownloadSetting("nMaxRedirects", setting);
    for (int i = 0; i < redirects; ++i)
        m_server.route("/r" + QByteArray::number(i), TestHttpServer::redirect("/r" + QByteArray::number(i + 1)));
    m_server.route("/r" + QByteArray::number(redirects), TestHttpServer::page("end"));
    urlInfo url(m_server.url("/r0").constData());
    fileDownload download;
    QCOMPARE(download.OpenDownloadStream(url), arrives);
    if (arrives)
        QCOMPARE(readAll(download), QByteArray("end"));
}

void tst_network::readWithoutStreamFails()
{
    fileDownload download;
    char buffer[16];
    // A stream that was not opened reads as a failure, not as an empty body.
    QCOMPARE(download.Read(buffer, 1, sizeof buffer), -1);
    urlInfo invalid("ftp://127.0.0.1/x");
    QVERIFY(!download.OpenDownloadStream(invalid));
    QVERIFY(m_server.requests().isEmpty());
}

void tst_network::compressedBodiesAreReadDecoded_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("gzip") << QByteArray("gzip");
    QTest::newRow("deflate") << QByteArray("deflate");
}

void tst_network::compressedBodiesAreReadDecoded()
{
    QFETCH(QByteArray, encoding);
    QByteArray body;
    // Text this repetitive packs well, so Read() has to give out far more than came over the wire,
    // in order and with a normal end.
    for (int i = 0; body.size() < 100000; ++i)
        body += "<MenuItem><Name>" + QByteArray::number(i) + "</Name></MenuItem>\n";
    m_server.route("/packed", TestHttpServer::compressed(body, encoding));
    urlInfo url(m_server.url("/packed").constData());
    fileDownload download;
    QVERIFY(download.OpenDownloadStream(url));
    int last = 1;
    QCOMPARE(readAll(download, &last), body);
    QCOMPARE(last, 0);
}

void tst_network::bodyLimitEndsTheTransfer_data()
{
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<int>("bytes");  // read before the end
    QTest::addColumn<int>("last");   // what Read gives then
    QTest::newRow("body at the limit") << TestHttpServer::page(QByteArray(5000, 'a')) << 5000 << 0;
    QTest::newRow("body past the limit") << TestHttpServer::page(QByteArray(50000, 'a')) << 5000 << -1;
    // About 64 KiB on the wire that would decode to 64 MiB.
    QTest::newRow("compression bomb") << TestHttpServer::compressed(QByteArray(1 << 20, 'a'), "gzip", 64) << 5000 << -1;
}

void tst_network::bodyLimitEndsTheTransfer()
{
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(int, bytes);
    QFETCH(int, last);
    m_server.route("/limited", reply);
    urlInfo url(m_server.url("/limited").constData());
    fileDownload download;
    // Set before the open, so it holds from the first byte. It counts decoded data: the packed
    // row, too, yields 5000 bytes of the unpacked text.
    download.SetBodyLimit(5000);
    // The open succeeds even for a body that is too long. The caller gets the first 5000 bytes and
    // learns of the cut from the final -1, so that value has to be checked.
    QVERIFY(download.OpenDownloadStream(url));
    int end = 1;
    QCOMPARE(readAll(download, &end).size(), bytes);
    QCOMPARE(end, last);
}

void tst_network::addressTexts_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<QByteArray>("text");
    // The highest byte comes first: 0xC0, 0xA8, 0x01 and 0x02 are 192, 168, 1 and 2.
    QTest::newRow("private") << 0xC0A80102u << QByteArray("192.168.1.2");
    QTest::newRow("none") << 0u << QByteArray("0.0.0.0");
    // Each byte has its top bit set, so parts handled as signed numbers would come out negative.
    QTest::newRow("high bytes") << 0xFFFEFDFCu << QByteArray("255.254.253.252");
}

void tst_network::addressTexts()
{
    QFETCH(uint, address);
    QFETCH(QByteArray, text);
    QCOMPARE(addr2String(address).toByteArray(), text);
}

void tst_network::macTextSeparators_data()
{
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("text");  // null: no MAC text
    const QByteArray mac = QByteArray::fromHex("001b54a1b2c3");
    QTest::newRow("colon") << mac << QByteArray(":") << QByteArray("00:1B:54:A1:B2:C3");
    QTest::newRow("two bytes") << mac << QByteArray("::") << QByteArray("00::1B::54::A1::B2::C3");
    QTest::newRow("none between") << mac << QByteArray("") << QByteArray("001B54A1B2C3");
    QTest::newRow("no MAC") << QByteArray() << QByteArray(":") << QByteArray();
}

void tst_network::macTextSeparators()
{
    QFETCH(QByteArray, mac);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, text);
    hostControl::setNetworkIdentity(0x0A000002u, mac);
    QCOMPARE(netGetLocalIPv4(), 0x0A000002u);
    const char* answer = netGetMACText(separator.constData());
    // Without a MAC the answer is a null pointer, not an empty text; the null "text" of the row
    // stands for that.
    QCOMPARE(answer == nullptr, text.isNull());
    if (answer)
        QCOMPARE(QByteArray(answer), text);
}

void tst_network::machineAddressesComeFromRealInterfaces()
{
    // Works out from Qt's interface list what this machine has to report. Where there is no
    // network, both stay false, and the test then expects address 0 and a null MAC.
    bool hasAddress = false;
    bool hasMac = false;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries())
            hasAddress = hasAddress || entry.ip().protocol() == QAbstractSocket::IPv4Protocol;
        // fromHex() skips the colons, so a usual MAC gives six bytes. Missing, longer and all-zero
        // addresses do not count.
        const QByteArray mac = QByteArray::fromHex(face.hardwareAddress().toLatin1());
        hasMac = hasMac || (mac.size() == 6 && mac.count('\0') != 6);
    }

    const unsigned int address = netGetLocalIPv4();
    QCOMPARE(address != 0, hasAddress);
    if (address != 0) {
        QVERIFY(!QHostAddress(address).isLoopback());
        // QHostAddress takes the number in host byte order, so this also checks the order of the
        // bytes.
        QVERIFY(QNetworkInterface::allAddresses().contains(QHostAddress(address)));
    }
    const char* mac = netGetMACText(":");
    QCOMPARE(mac != nullptr, hasMac);
    if (mac)
        QVERIFY2(QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(QString::fromLatin1(mac)).hasMatch(), mac);
}

QTEST_MAIN(tst_network)
#include "tst_network.moc"
