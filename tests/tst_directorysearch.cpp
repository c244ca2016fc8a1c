// Remote pages from LDAP directories: the host's directory search behind
// the download stream and the pages made from its entries, against a real
// slapd on 127.0.0.1; and the filter escaping and LDIF reading they rest on.
#include "contactmodel.h"
#include "hostcontrol.h"
#include "modRemotePhoneBook/dataRemoteContact.h"
#include "modRemotePhoneBook/directoryPage.h"
#include "network.h"
#include "testldapserver.h"
#include "testsupport.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// The path as the phone sees it. hostControl::setSetting() takes it as it is; to touch the file
// itself, a test goes through m_root.
const char* const NETWORK_INI = "/rundata/config/network.ini";

void setLdapSetting(const char* key, const QByteArray& value)
{
    hostControl::setSetting(NETWORK_INI, "LDAP", key, QString::fromUtf8(value));
}

// Info and title in one text, such as "Loading failed! / Error", so that one compare checks both.
// Useful right after an enter() that gave null.
QByteArray errorOf(RemoteBookManager& manager)
{
    return QByteArray(manager.GetErrorInfo()) + " / " + manager.GetErrorTitle();
}

// "kind label=value" for every field of an entry; a menu row is "-> URL".
QString describe(RemoteBaseItem* item)
{
    // The item's type tag alone decides the cast: a menu row has no field list, and whatever is
    // not a menu row is read as a directory entry.
    if (item->m_eItemType == RIT_MENUITEM) {
        auto* row = static_cast<RemoteMenuItem*>(item);
        return QString::fromUtf8(row->m_strName.toByteArray()) + QStringLiteral(" -> ")
               + QString::fromUtf8(row->m_strURL.toByteArray());
    }
    QStringList fields;
    // The kind is printed as its number: 0 name, 2 office, 3 mobile, 4 private, 5 email in the
    // pages expected below. Label and value go into one arg() call, so a "%3" inside a label would
    // not be taken for a place to fill.
    for (const RemoteDirectoryField& field : static_cast<RemoteDirectoryItem*>(item)->m_listField)
        fields << QStringLiteral("%1 %2=%3").arg(field.m_eFieldType).arg(QString::fromUtf8(field.m_strLabel.toByteArray()),
                                                                           QString::fromUtf8(field.m_strValue.toByteArray()));
    return fields.join(QStringLiteral(", "));
}

// A null page gives no rows, so a compare on it fails with a readable difference instead of a
// crash.
QStringList describe(RemotePage* page)
{
    QStringList rows;
    if (page) {
        for (RemoteBaseItem* item : page->m_listRemoteItem)
            rows << describe(item);
    }
    return rows;
}

// What describe() makes of an entry that has a name and an office number only: person("Bob Baker",
// "200") is "0 name=Bob Baker, 2 office=200".
QString person(const QString& name, const QString& office)
{
    return QStringLiteral("0 name=%1, 2 office=%2").arg(name, office);
}

// Longer than a page's name may be, in two-byte characters: the page is expected to hold 49 of
// them, 98 bytes. A cut at 99 bytes would split the 50th, so it is dropped whole.
const QByteArray LONG_NAME = QString(60, QChar(0xe9)).toUtf8();        // 120 bytes of "é"
// Expected on the page as its first 32 bytes, so the 47 here must stay above that.
const QByteArray LONG_NUMBER = "+49 30 " + QByteArray(40, '1');        // 47 bytes
// 132 bytes, expected on the page as the first 99: the domain is cut off altogether.
const QByteArray LONG_MAIL = QByteArray(120, 'm') + "@example.org";

// The shared people, a few more, and 250 numbered ones in ou=many.
QByteArray people()
{
    QByteArray ldif = ldifTestPeople();
    // A mobile number and no office number: the entry must still be listed, with the missing field
    // left out. A hex escape runs on while hex digits follow, so a letter from a to f straight
    // after one would be swallowed; "l" and "s" end it here.
    ldif += ldifPerson("\xc3\x96laf \xc3\x98stergaard", {{"mobile", "0171 2"}});
    ldif += ldifPerson("Long Values", {{"displayName", LONG_NAME}, {"telephoneNumber", LONG_NUMBER}, {"mail", LONG_MAIL}});
    // Outside ou=people, so the page of that unit does not show her. Anonymous readers must not
    // find her, the reader account must: two tests rest on this one entry.
    ldif += ldifEntry("cn=Pia Private,ou=private", {{"objectClass", "inetOrgPerson"}, {"cn", "Pia Private"},
                                                     {"sn", "Private"}, {"telephoneNumber", "900"}});
    return ldif + ldifNumberedPeople("many", 250);
}

}  // namespace

// One slapd, filled once from people(), serves the whole run, so a test must not change or stop
// it; those that need a server stopped or with TLS start their own. The manager is shared too, and
// emptied around each test.
class tst_directorysearch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row, not just around each function, so
    // no row sees the settings, traces or pages of the one before.
    void init();
    void cleanup();

    void filterValues_data();
    void filterValues();
    void ldifRecords_data();
    void ldifRecords();
    void searchURLIsAPromptWithoutRequest();

    void entriesBecomeASortedPage();
    void longResultsAreCut_data();
    void longResultsAreCut();
    void bodyLimitHoldsForDirectories();
    void noEntries_data();
    void noEntries();
    void failuresAreLoadFailures_data();
    void failuresAreLoadFailures();
    void stoppedServer();
    void silentServerTimesOut();
    void bindWithTheSettings();
    void ldapsChecksTheCertificate();

private:
    // An entry through the manager, as the dialog makes it.
    RemotePage* enter(const QByteArray& url, const char* name = "Book");
    QStringList pageFiles() const;

    TestRoot m_root;
    TestLdapServer m_ldap;
    // Why no slapd can be run here; empty when one can, and only then is m_ldap started.
    QString m_skip;
    RemoteBookManager m_manager;
};

void tst_directorysearch::initTestCase()
{
    // A machine whose LDAP client configuration checks no certificate: the
    // phone checks them all the same. Read once, at the library's first use.
    m_root.write(QStringLiteral("/lax-ldap.conf"), "TLS_REQCERT never\n");
    qputenv("LDAPCONF", QFile::encodeName(m_root.file(QStringLiteral("/lax-ldap.conf"))));
    // A machine without slapd is no failure: the reason is kept and the tests that need no server
    // still run. A slapd that is there but does not start fails the run here, before the first
    // test.
    m_skip = TestLdapServer::unavailable();
    if (m_skip.isEmpty() && !m_ldap.start(people()))
        QFAIL(qPrintable(m_ldap.error()));
}

void tst_directorysearch::init()
{
    hostControl::reset();
    // Bind and certificate settings of an earlier test must not reach the next one. The file goes
    // before the time-out is set; the other way round, the time-out could go with it.
    QFile::remove(m_root.file(QString::fromLatin1(NETWORK_INI)));
    hostControl::setSetting(NETWORK_INI, "Download", "nTotalTimeoutMs", QStringLiteral("3000"));
    // Translated texts come out in double brackets, so "[[Search]]" below proves that a text was
    // translated. The manager's error texts are expected without brackets.
    hostControl::setPseudoTranslation(true);
    m_manager.ClearData();
}

void tst_directorysearch::cleanup()
{
    // Emptied before the look at the files, so that a file still found belongs to no open page.
    m_manager.ClearData();
    QCOMPARE(pageFiles(), QStringList());
    // Whatever happened, the password went nowhere.
    for (const QString& trace : hostControl::traces())
        QVERIFY2(!trace.contains(QLatin1String(TestLdapServer::kReaderPassword)), qPrintable(trace));
    QCOMPARE(hostControl::assertions(), QStringList());
}

// Null when no page could be made; errorOf() then tells why. No test deletes the page it gets: it
// stays in the manager's m_listPage.
RemotePage* tst_directorysearch::enter(const QByteArray& url, const char* name)
{
    return m_manager.EnterPageFromURL(url.constData(), name, nullptr);
}

QStringList tst_directorysearch::pageFiles() const
{
    // Hidden files are asked for by name, since QDir leaves them out otherwise and a leftover
    // could go unnoticed. Directories such as config are not listed.
    return QDir(m_root.file(QStringLiteral("/rundata"))).entryList(QDir::Files | QDir::Hidden);
}

// --- Escaping and reading ------------------------------------------------------------

void tst_directorysearch::filterValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain") << QByteArray("smith") << QByteArray("smith");
    QTest::newRow("star") << QByteArray("*") << QByteArray("\\2a");
    QTest::newRow("parentheses") << QByteArray(")(") << QByteArray("\\29\\28");
    // The escape is a backslash and exactly two hex digits: the "b" after "\5c" is the text's own
    // letter, although it could be read as a hex digit.
    QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("a\\5cb");
    // The length is given because the constructor would stop at the NUL and leave just "a".
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\\00b");
    // Put into "(cn=...)" unescaped, this text would close the condition and open a second one on
    // uid. Escaped, it is one value to compare with.
    QTest::newRow("filter of its own") << QByteArray("*)(uid=*") << QByteArray("\\2a\\29\\28uid=\\2a");
    QTest::newRow("UTF-8 as it is") << QByteArray("J\xc3\xbcrgen") << QByteArray("J\xc3\xbcrgen");
}

void tst_directorysearch::filterValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, value);
    QCOMPARE(directoryPage::filterValue(chStringA(text)).toByteArray(), value);
}

void tst_directorysearch::ldifRecords_data()
{
    QTest::addColumn<QByteArray>("ldif");
    QTest::addColumn<QStringList>("records");  // "name=value;name=value" per record
    // The version line and the dn are not among a record's values. A blank line ends a record, and
    // so does the end of the input, as for the second one here.
    QTest::newRow("two records") << QByteArray("version: 1\ndn: cn=a\ncn: a\n\ndn: cn=b\ncn: b\nmail: b@x\n")
                                 << QStringList{"cn=a", "cn=b;mail=b@x"};
    // Two colons mark a base64 value; it must come out decoded.
    QTest::newRow("base64 value") << QByteArray("dn: cn=x\ncn:: SsO8cmdlbg==\n") << QStringList{QStringLiteral("cn=J\u00fcrgen")};
    // The line break and the one space after it both go, so "Ar" and "cher" join without a gap.
    QTest::newRow("folded line") << QByteArray("dn: cn=x\ncn: Ann Ar\n cher\n") << QStringList{"cn=Ann Archer"};
    // A comment can be folded too: " more comment" continues it and must not be read as data. The
    // name "CN" comes out in lower case.
    QTest::newRow("CRLF and comments") << QByteArray("# found\r\n#  more\r\n more comment\r\ndn: cn=x\r\nCN: Ann\r\n\r\n")
                                       << QStringList{"cn=Ann"};
    QTest::newRow("options dropped") << QByteArray("dn: cn=x\ncn;lang-de: Anna\n") << QStringList{"cn=Anna"};
    // A value by URL would make the reader fetch something: left out.
    QTest::newRow("URL value left out") << QByteArray("dn: cn=x\njpegPhoto:< file:///etc/passwd\ncn: a\n")
                                        << QStringList{"cn=a"};
    // A value ahead of the first dn belongs to no entry. The result is no record at all, not one
    // empty record.
    QTest::newRow("nothing before a dn") << QByteArray("version: 1\ncn: stray\n\n") << QStringList();
}

void tst_directorysearch::ldifRecords()
{
    QFETCH(QByteArray, ldif);
    QFETCH(QStringList, records);
    QStringList read;
    for (const directoryPage::LdifRecord& record : directoryPage::readLdif(ldif)) {
        QStringList values;
        for (const auto& value : record.values)
            values << QString::fromUtf8(value.first + "=" + value.second);
        read << values.join(QLatin1Char(';'));
    }
    QCOMPARE(read, records);
}

void tst_directorysearch::searchURLIsAPromptWithoutRequest()
{
    // Nobody listens there: the prompt needs no server.
    SilentServer silent;
    const QByteArray url = "ldap://127.0.0.1:" + QByteArray::number(silent.port()) + "/ou=people,dc=example,dc=org??sub?(cn=*#SEARCH*)";
    RemotePage* page = enter(url, "Directory");
    QVERIFY(page);
    // The row carries the URL unchanged, with #SEARCH still in it, and the soft key below does the
    // same: nothing has been filled in yet.
    QCOMPARE(describe(page), QStringList{QStringLiteral("[[Search]] -> ") + QString::fromUtf8(url)});
    QCOMPARE(page->m_listSoftKey.GetCount(), 1);
    QCOMPARE(page->m_listSoftKey.front().first, int('#'));
    QCOMPARE(page->m_listSoftKey.front().second.m_strTip.toByteArray(), QByteArray("[[Search]]"));
    QCOMPARE(page->m_listSoftKey.front().second.m_strURL.toByteArray(), url);
    QCOMPARE(QByteArray(page->GetRemoteName()), QByteArray("Directory"));
    // No download was reported, so the prompt came from the URL alone.
    QVERIFY(hostControl::downloadReports().isEmpty());
}

// --- Pages from the directory ------------------------------------------------------------

void tst_directorysearch::entriesBecomeASortedPage()
{
    REQUIRE_SERVER();
    // The parts of an LDAP URL between question marks are base, attributes, scope and filter. The
    // attributes are left empty here, and "one" takes the entries directly below the base.
    RemotePage* page = enter(m_ldap.url("ou=people,dc=example,dc=org??one?(objectClass=inetOrgPerson)"));
    QVERIFY2(page, errorOf(m_manager).constData());
    // Sorted as the local book sorts; no Carl (no number); the first value
    // of each attribute; texts cut on whole characters.
    QCOMPARE(describe(page), QStringList({
        "0 name=Ann Archer (Sales), 2 office=100, 3 mobile=0170 1, 4 private=030 1, 5 email=ann@example.org",
        person("Back \\ Slash", "403"),
        person("Bob Baker", "200"),
        person(QStringLiteral("J\u00fcrgen Wei\u00df"), "300"),
        person("Paren )( Person", "402"),
        person("Star * Person", "401"),
        QStringLiteral("0 name=\u00d6laf \u00d8stergaard, 3 mobile=0171 2"),
        QStringLiteral("0 name=%1, 2 office=%2, 5 email=%3")
            .arg(QString(49, QChar(0xe9)), QString::fromLatin1(LONG_NUMBER.left(32)), QString::fromLatin1(LONG_MAIL.left(99))),
        QStringLiteral("0 name=\u5c71\u7530 \u592a\u90ce, 4 private=03-1234"),
    }));
    QVERIFY(page->m_listSoftKey.empty());

    // The contact made from an entry has every number in its place.
    std::unique_ptr<contactItem> contact(static_cast<RemoteDirectoryItem*>(page->m_listRemoteItem.front())->MapRemoteToLocalInfo());
    QCOMPARE(contact->m_strName.toByteArray(), QByteArray("Ann Archer (Sales)"));
    QCOMPARE(contact->m_strOfficeNumber.toByteArray(), QByteArray("100"));
    QCOMPARE(contact->m_strMobileNumber.toByteArray(), QByteArray("0170 1"));
    // The page's "private" number, kind 4, is the contact's family number.
    QCOMPARE(contact->m_strFamilyNumber.toByteArray(), QByteArray("030 1"));
    QCOMPARE(contact->m_strEmail.toByteArray(), QByteArray("ann@example.org"));
}

void tst_directorysearch::longResultsAreCut_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("note");
    QTest::newRow("250 found") << QByteArray("(objectClass=inetOrgPerson)") << 200 << true;
    // One above the limit: "Many 0*" finds 001 to 099, "Many 1*" finds 100 to 199, and with 200
    // and 201 that makes 99 + 100 + 2 = 201.
    QTest::newRow("201 found") << QByteArray("(|(cn=Many 0*)(cn=Many 1*)(cn=Many 200)(cn=Many 201))") << 200 << true;
    // Exactly at the limit, 99 + 100 + 1 = 200: nothing is cut, so there must be no note.
    QTest::newRow("200 found") << QByteArray("(|(cn=Many 0*)(cn=Many 1*)(cn=Many 200))") << 200 << false;
}

void tst_directorysearch::longResultsAreCut()
{
    REQUIRE_SERVER();
    QFETCH(QByteArray, filter);
    QFETCH(int, entries);
    QFETCH(bool, note);
    RemotePage* page = enter(m_ldap.url("ou=many,dc=example,dc=org??one?" + filter));
    QVERIFY2(page, errorOf(m_manager).constData());
    QStringList rows = describe(page);
    QCOMPARE(rows.size(), entries + (note ? 1 : 0));
    // The first 200 by name, whatever order the server sent them in.
    QCOMPARE(rows.first(), person("Many 001", "5001"));
    QCOMPARE(rows.at(entries - 1), person("Many 200", "5200"));
    // The note is a menu row after the entries with an empty URL, hence nothing behind its arrow.
    if (note)
        QCOMPARE(rows.last(), QStringLiteral("[[More than 200 entries]] -> "));
}

void tst_directorysearch::bodyLimitHoldsForDirectories()
{
    REQUIRE_SERVER();
    // The answer is whole at once; the stream still ends at the limit, failed.
    urlInfo url(m_ldap.url("ou=many,dc=example,dc=org??one?(objectClass=inetOrgPerson)").constData());
    fileDownload download;
    download.SetBodyLimit(1000);
    QVERIFY(download.OpenDownloadStream(url));
    QByteArray body;
    char buffer[4096];
    int count = 0;
    while ((count = download.Read(buffer, 1, sizeof buffer)) > 0)
        body.append(buffer, count);
    // What fits under the limit is still handed out; only then does Read() give -1, which tells a
    // cut answer from one that simply ended.
    QCOMPARE(body.size(), 1000);
    QCOMPARE(count, -1);
    QVERIFY(body.startsWith("version: 1"));
}

void tst_directorysearch::noEntries_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("error");
    // A search that finds nothing names the text looked for, a plain list just says it is empty.
    // Both are titled "Note", unlike a failed load, which is an "Error".
    QTest::newRow("search") << QByteArray("(cn=*zzz*)") << QByteArray("Search \"zzz\"") << QByteArray("\"zzz\" doesn't exist! / Note");
    QTest::newRow("list") << QByteArray("(cn=zzz)") << QByteArray("Staff") << QByteArray("Empty file! / Note");
    // Carl is in the directory but has no number, so he makes no row. A page left without rows
    // counts as nothing found.
    QTest::newRow("only entries without numbers") << QByteArray("(cn=Carl*)") << QByteArray("Search \"Carl\"")
                                                  << QByteArray("\"Carl\" doesn't exist! / Note");
}

void tst_directorysearch::noEntries()
{
    REQUIRE_SERVER();
    QFETCH(QByteArray, filter);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, error);
    QVERIFY(!enter(m_ldap.url("ou=people,dc=example,dc=org??one?" + filter), name.constData()));
    QCOMPARE(errorOf(m_manager), error);
    QCOMPARE(m_manager.m_listPage.GetCount(), 0);
}

// --- Failures ------------------------------------------------------------------------------

void tst_directorysearch::failuresAreLoadFailures_data()
{
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QString>("reason");  // in the traces
    QTest::newRow("wrong base DN") << QByteArray("ou=nobody,dc=example,dc=org??one") << "No such object";
    QTest::newRow("broken filter") << QByteArray("ou=people,dc=example,dc=org??one?(cn=a") << "Bad search filter";
    QTest::newRow("unknown scope") << QByteArray("ou=people,dc=example,dc=org??deep?(cn=a)") << "not an LDAP URL";
    // The "!" makes the extension critical: a client that does not know it has to refuse the URL,
    // not ignore that part.
    QTest::newRow("critical extension") << QByteArray("ou=people,dc=example,dc=org??one?(cn=a)?!x-never") << "critical extension";
    // Entries kept from anonymous readers are not there for them.
    QTest::newRow("private part, anonymous") << QByteArray("ou=private,dc=example,dc=org??one") << "No such object";
}

void tst_directorysearch::failuresAreLoadFailures()
{
    REQUIRE_SERVER();
    QFETCH(QByteArray, rest);
    QFETCH(QString, reason);
    QVERIFY(!enter(m_ldap.url(rest)));
    // The user gets the same text whatever the cause; only the traces tell the causes apart, so
    // the reason is looked for there.
    QCOMPARE(errorOf(m_manager), QByteArray("Loading failed! / Error"));
    QVERIFY2(hostControl::traces().join('\n').contains(reason), qPrintable(hostControl::traces().join('\n')));
}

void tst_directorysearch::stoppedServer()
{
    REQUIRE_SERVER();
    TestLdapServer server;
    QVERIFY2(server.start(ldifPerson("Ann Archer", {{"telephoneNumber", "100"}})), qPrintable(server.error()));
    const QByteArray url = server.url("ou=people,dc=example,dc=org??one");
    // The same URL works first, so the failure after stop() can only come from the stopped server.
    QVERIFY(enter(url));
    server.stop();
    QVERIFY(!enter(url));
    QCOMPARE(errorOf(m_manager), QByteArray("Loading failed! / Error"));
    QVERIFY2(hostControl::traces().join('\n').contains(QLatin1String("Can't contact LDAP server")),
             qPrintable(hostControl::traces().join('\n')));
    // The page opened before is still there: a failed load adds none and takes none away.
    QCOMPARE(m_manager.m_listPage.GetCount(), 1);
}

void tst_directorysearch::silentServerTimesOut()
{
    // Without the total time-out the search would wait for ever.
    hostControl::setSetting(NETWORK_INI, "Download", "nTotalTimeoutMs", QStringLiteral("500"));
    SilentServer silent;
    QVERIFY(silent.port());
    // With "ldaps" the TLS handshake comes before any LDAP message, so the two schemes get stuck
    // at different points, and the time-out has to cover both.
    for (const char* scheme : {"ldap", "ldaps"}) {
        // Otherwise the second scheme could pass on the time-out traced for the first.
        hostControl::clearTraces();
        const QByteArray url = scheme + QByteArray("://127.0.0.1:") + QByteArray::number(silent.port()) + "/dc=example,dc=org??one";
        QVERIFY(!enter(url));
        QCOMPARE(errorOf(m_manager), QByteArray("Loading failed! / Error"));
        const QString traces = hostControl::traces().join('\n');
        QVERIFY2(traces.contains(QLatin1String("Timed out")) || traces.contains(QLatin1String("(time-out)")), qPrintable(traces));
    }
}

void tst_directorysearch::bindWithTheSettings()
{
    REQUIRE_SERVER();
    // The URL that fails for anonymous readers in failuresAreLoadFailures(), so a page from it
    // proves the bind. The settings file is written whole below, which is why the time-out stands
    // in it again.
    const QByteArray url = m_ldap.url("ou=private,dc=example,dc=org??one");
    // An unquoted DN reads back as a list in ini files; it is one DN.
    m_root.write(QString::fromLatin1(NETWORK_INI),
                 "[Download]\nnTotalTimeoutMs=3000\n[LDAP]\nstrBindDN=cn=reader,dc=example,dc=org\nstrBindPassword="
                     + QByteArray(TestLdapServer::kReaderPassword) + "\n");
    RemotePage* page = enter(url);
    QVERIFY2(page, qPrintable(hostControl::traces().join('\n')));
    QCOMPARE(describe(page), QStringList{person("Pia Private", "900")});

    // The manager is not emptied in between: the new password must count at the very next request.
    setLdapSetting("strBindPassword", "wrong-secret");
    QVERIFY(!enter(url));
    QCOMPARE(errorOf(m_manager), QByteArray("Loading failed! / Error"));
    const QString traces = hostControl::traces().join('\n');
    QVERIFY2(traces.contains(QLatin1String("Invalid credentials")), qPrintable(traces));
    // cleanup() looks for the right password only, so the refused one is checked here.
    QVERIFY(!traces.contains(QLatin1String("wrong-secret")));
}

void tst_directorysearch::ldapsChecksTheCertificate()
{
    REQUIRE_SERVER();
    TestLdapServer server;
    QVERIFY2(server.start(ldifPerson("Ann Archer", {{"telephoneNumber", "100"}}), true), qPrintable(server.error()));
    const QByteArray url = server.url("ou=people,dc=example,dc=org??one");
    // Makes sure the test runs over TLS; on a plain connection there would be no certificate to
    // refuse.
    QVERIFY(url.startsWith("ldaps://"));
    // Its certificate is nobody's the machine trusts (and the machine's own
    // configuration would not even look).
    QVERIFY(!enter(url));
    QCOMPARE(errorOf(m_manager), QByteArray("Loading failed! / Error"));

    // The certificate is copied below the test root because the setting names it by a path as the
    // phone sees it.
    QFile ca(server.caFile());
    QVERIFY(ca.open(QIODevice::ReadOnly));
    m_root.write(QStringLiteral("/rundata/config/ldap-ca.pem"), ca.readAll());
    setLdapSetting("strCACertFile", "/rundata/config/ldap-ca.pem");
    RemotePage* page = enter(url);
    QVERIFY2(page, qPrintable(hostControl::traces().join('\n')));
    // The URL refused above now gives its page, and the CA file is all that has changed.
    QCOMPARE(describe(page), QStringList{person("Ann Archer", "100")});
}

QTEST_MAIN(tst_directorysearch)
#include "tst_directorysearch.moc"
