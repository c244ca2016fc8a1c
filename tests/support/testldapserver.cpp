/*
 * Runs a real slapd for the directory tests and builds the LDIF it is filled with. A start writes
 * the configuration and data into the fixture's temporary folder, makes a certificate if TLS is
 * wanted, loads the data with slapadd, then forks slapd and polls its port until it accepts a
 * connection. The child's process id is the running state: above zero means there is a process to
 * kill and reap. The LDIF helpers return text that can be joined and passed to a start, and a
 * separate small class provides a port that never answers.
 */
#include "testldapserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

const char* const SLAPD = "/usr/sbin/slapd";
const char* const SLAPADD = "/usr/sbin/slapadd";
const char* const SCHEMA_DIR = "/etc/ldap/schema";

// A port nobody listens on right now (the server may still lose it to
// another program before it binds; start() then tries again).
quint16 freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    // Port 0 in the address makes the kernel pick a free one, which getsockname() then reads back.
    // Closing the socket gives the port up again. A result of 0 means failure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Connects and hangs up at once; nothing is sent, so this shows only that somebody listens on the
// port.
bool accepts(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// LDIF's SAFE-STRING: printable ASCII, not starting with a space, ":" or "<",
// not ending with a space.
bool isSafe(const QByteArray& value)
{
    // Must come first, as front() and back() need at least one byte.
    if (value.isEmpty())
        return true;
    if (value.front() == ' ' || value.front() == ':' || value.front() == '<' || value.back() == ' ')
        return false;
    for (const char c : value) {
        // Bytes of UTF-8 sequences fail here whether char is signed (below 0x20) or unsigned
        // (above 0x7e). Tabs and line breaks fail as well.
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The flush brings a failed write to light here, before another program reads the file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

const char* const TestLdapServer::kBase = "dc=example,dc=org";
const char* const TestLdapServer::kReaderDn = "cn=reader,dc=example,dc=org";
const char* const TestLdapServer::kReaderPassword = "reader-secret";

QString TestLdapServer::unavailable()
{
    for (const char* program : {SLAPD, SLAPADD}) {
        if (!QFileInfo(QLatin1String(program)).isExecutable())
            return QStringLiteral("%1 not found: install slapd (scripts/install-deps.sh)").arg(QLatin1String(program));
    }
    if (!QFileInfo(QStringLiteral("%1/inetorgperson.schema").arg(QLatin1String(SCHEMA_DIR))).isFile())
        return QStringLiteral("the OpenLDAP schema files are missing in %1").arg(QLatin1String(SCHEMA_DIR));
    return QString();
}

TestLdapServer::TestLdapServer() = default;

TestLdapServer::~TestLdapServer()
{
    // Runs before the members are destroyed, so slapd is gone by the time its temporary folder is
    // removed.
    stop();
}

QByteArray TestLdapServer::url(const QByteArray& rest) const
{
    return (m_bTls ? "ldaps" : "ldap") + QByteArray("://127.0.0.1:") + QByteArray::number(m_port) + "/" + rest;
}

QString TestLdapServer::caFile() const
{
    // The certificate is self-signed, so the same file serves as the server's certificate and as
    // the authority a client checks it against.
    return m_dir.filePath(QStringLiteral("cert.pem"));
}

bool TestLdapServer::writeFiles(const QByteArray& ldif, bool bTls)
{
    const QString dir = m_dir.path();
    QDir(dir).mkpath(QStringLiteral("db"));
    QByteArray config;
    for (const char* schema : {"core", "cosine", "inetorgperson"})
        config += "include " + QByteArray(SCHEMA_DIR) + "/" + schema + ".schema\n";
    // slapd reads this file in order: the backend module has to be loaded before the database line
    // that uses it, and the lines after that line belong to the database.
    config += "pidfile " + QFile::encodeName(dir) + "/slapd.pid\n"
              "modulepath /usr/lib/ldap\n"
              "moduleload back_mdb\n";
    if (bTls) {
        config += "TLSCertificateFile " + QFile::encodeName(caFile()) + "\n"
                  "TLSCertificateKeyFile " + QFile::encodeName(m_dir.filePath(QStringLiteral("key.pem"))) + "\n";
    }
    // The first access rule that matches decides, so the two narrow ones must stay above the
    // general one. Passwords can be used to bind but not read, "ou=private" needs a bound user,
    // and the rest is open to everyone. The size limit is 32 * 1024 * 1024 bytes.
    config += "database mdb\n"
              "maxsize 33554432\n"
              "suffix \"" + QByteArray(kBase) + "\"\n"
              "rootdn \"cn=admin," + QByteArray(kBase) + "\"\n"
              "directory " + QFile::encodeName(dir) + "/db\n"
              "access to attrs=userPassword by anonymous auth by * none\n"
              "access to dn.subtree=\"ou=private," + QByteArray(kBase) + "\" by users read by * none\n"
              "access to * by * read\n";

    // Parents come before their children, and the caller's entries come last, so they can sit
    // directly under the base or in either unit.
    QByteArray data = ldifEntry("", {{"objectClass", "dcObject"}, {"objectClass", "organization"}, {"dc", "example"},
                                     {"o", "Example"}});
    data += ldifEntry("ou=people", {{"objectClass", "organizationalUnit"}, {"ou", "people"}});
    data += ldifEntry("ou=private", {{"objectClass", "organizationalUnit"}, {"ou", "private"}});
    data += ldifEntry("cn=reader", {{"objectClass", "organizationalRole"}, {"objectClass", "simpleSecurityObject"},
                                    {"cn", "reader"}, {"userPassword", kReaderPassword}});
    data += ldif;
    if (!writeFile(m_dir.filePath(QStringLiteral("slapd.conf")), config)
        || !writeFile(m_dir.filePath(QStringLiteral("data.ldif")), data)) {
        m_error = QStringLiteral("cannot write the server's files");
        return false;
    }
    if (bTls
        && !run({QStringLiteral("openssl"), QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                 QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                 QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                 QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), caFile()},
                QStringLiteral("openssl.log")))
        return false;
    // slapadd writes the database files directly, so this has to happen while no slapd is using
    // them.
    return run({QLatin1String(SLAPADD), QStringLiteral("-q"), QStringLiteral("-f"),
                m_dir.filePath(QStringLiteral("slapd.conf")), QStringLiteral("-l"), m_dir.filePath(QStringLiteral("data.ldif"))},
               QStringLiteral("slapadd.log"));
}

// Runs the first argument as the program with the rest as its arguments, without a shell. Both
// output channels go to the log, which becomes the error text on failure.
bool TestLdapServer::run(const QStringList& arguments, const QString& log)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(m_dir.filePath(log));
    process.start(arguments.first(), arguments.mid(1));
    // False from the wait covers a program that could not be started as well as one still running
    // after 30 seconds; the latter is killed below.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QFile output(m_dir.filePath(log));
        output.open(QIODevice::ReadOnly);
        m_error = arguments.first() + QStringLiteral(" failed: ") + QString::fromLocal8Bit(output.readAll());
        if (process.state() != QProcess::NotRunning)
            process.kill();
        process.waitForFinished();
        return false;
    }
    return true;
}

bool TestLdapServer::start(const QByteArray& ldif, bool bTls)
{
    // A fixture that is already running is stopped first, so one object never has two servers.
    stop();
    m_error.clear();
    // Set before launching, because url() takes the scheme from it and slapd is told to listen on
    // that address.
    m_bTls = bTls;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!writeFiles(ldif, bTls))
        return false;
    // Another program may take the port between its choice and the bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Only the port and the process are new in each attempt; the files are written once. A
        // port of 0 uses up an attempt without launching.
        m_port = freePort();
        if (m_port && launch())
            return true;
    }
    if (m_error.isEmpty())
        m_error = QStringLiteral("slapd did not come up");
    return false;
}

bool TestLdapServer::launch()
{
    // All strings are prepared before the fork, since allocating memory in the child is not
    // async-signal-safe.
    const QByteArray config = QFile::encodeName(m_dir.filePath(QStringLiteral("slapd.conf")));
    const QByteArray listen = url("");
    const QByteArray log = QFile::encodeName(m_dir.filePath(QStringLiteral("slapd.log")));
    // Taken before the fork so that the child can tell whether its parent is still the same
    // process.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        m_error = QStringLiteral("fork failed");
        return false;
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent died before prctl() took effect, no signal would follow; the changed
        // parent id reveals that case.
        if (::getppid() != parent)
            ::_exit(1);
        const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        // With "-d" slapd stays in the foreground, so the forked process id remains that of the
        // server itself. Should execv() return, the child exits with 127 and the loop below sees
        // it end.
        const char* const argv[] = {SLAPD, "-f", config.constData(), "-h", listen.constData(), "-d", "0", nullptr};
        ::execv(SLAPD, const_cast<char* const*>(argv));
        ::_exit(127);
    }
    m_pid = pid;
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        int status = 0;
        // Looking at the child first means an early exit is reported at once, with the end of its
        // log, instead of after the full 15 seconds. This call also reaps it, so the id is
        // cleared.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            QFile output(QFile::decodeName(log));
            output.open(QIODevice::ReadOnly);
            m_error = QStringLiteral("slapd exited: ") + QString::fromLocal8Bit(output.readAll().right(2000));
            return false;
        }
        if (accepts(m_port))
            return true;
        QThread::msleep(20);
    }
    // Kills the child that is still running but not listening, so that a further attempt starts
    // with none left over.
    stop();
    m_error = QStringLiteral("slapd did not listen within 15 s");
    return false;
}

void TestLdapServer::stop()
{
    // The guard matters: kill() with 0 or -1 would signal a whole group of processes rather than
    // one.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    // Waits for the killed child to be reaped, starting over when a signal interrupts the call.
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

QByteArray ldifEntry(const QByteArray& rdn, const QList<QPair<QByteArray, QByteArray>>& values)
{
    // An empty rdn gives the base entry itself, "dn: dc=example,dc=org"; otherwise a comma joins
    // the two.
    QByteArray entry = "dn: " + (rdn.isEmpty() ? QByteArray() : rdn + ",") + TestLdapServer::kBase + "\n";
    for (const auto& value : values) {
        if (isSafe(value.second))
            entry += value.first + ": " + value.second + "\n";
        else
            entry += value.first + ":: " + value.second.toBase64() + "\n";
    }
    // The blank line ends the entry, which is why entries can simply be appended to one another.
    return entry + "\n";
}

QByteArray ldifPerson(const QByteArray& cn, const QList<QPair<QByteArray, QByteArray>>& values)
{
    // The surname is the last word of cn: "Ann Archer" gives "Archer", and a single word is used
    // whole.
    QList<QPair<QByteArray, QByteArray>> all{{"objectClass", "inetOrgPerson"}, {"cn", cn}, {"sn", cn.split(' ').last()}};
    all += values;
    // An RDN names the entry: its special characters are escaped (RFC 4514).
    QByteArray rdn;
    for (const char c : cn) {
        if (QByteArray(",+\"\\<>;=#").contains(c))
            rdn += '\\';
        rdn += c;
    }
    return ldifEntry("cn=" + rdn + ",ou=people", all);
}

QByteArray ldifTestPeople()
{
    QByteArray ldif;
    // A repeated attribute name gives one line per value, so this entry has two office numbers.
    // Its displayName differs from its cn, which lets a test tell which of them was used.
    ldif += ldifPerson("Ann Archer", {{"displayName", "Ann Archer (Sales)"}, {"telephoneNumber", "100"},
                                      {"telephoneNumber", "101"}, {"mobile", "0170 1"}, {"homePhone", "030 1"},
                                      {"mail", "ann@example.org"}, {"title", "Sales"}});
    ldif += ldifPerson("Bob Baker", {{"telephoneNumber", "200"}});
    ldif += ldifPerson("Carl Nonumber", {{"mail", "carl@example.org"}});
    // The names given as UTF-8 bytes are not safe strings, so their cn and sn lines are written in
    // base64.
    ldif += ldifPerson("J\xc3\xbcrgen Wei\xc3\x9f", {{"telephoneNumber", "300"}});
    ldif += ldifPerson("\xe5\xb1\xb1\xe7\x94\xb0 \xe5\xa4\xaa\xe9\x83\x8e", {{"homePhone", "03-1234"}});
    ldif += ldifPerson("Star * Person", {{"telephoneNumber", "401"}});
    ldif += ldifPerson("Paren )( Person", {{"telephoneNumber", "402"}});
    ldif += ldifPerson("Back \\ Slash", {{"telephoneNumber", "403"}});
    return ldif;
}

QByteArray ldifNumberedPeople(const QByteArray& ou, int nCount)
{
    QByteArray ldif = ldifEntry("ou=" + ou, {{"objectClass", "organizationalUnit"}, {"ou", ou}});
    for (int i = 1; i <= nCount; ++i) {
        // Padding keeps text order equal to number order up to 999: the seventh is "Many 007" with
        // number 5007. Larger numbers are not cut, so 1000 gives "Many 1000".
        const QByteArray cn = "Many " + QByteArray::number(i).rightJustified(3, '0');
        ldif += ldifEntry("cn=" + cn + ",ou=" + ou, {{"objectClass", "inetOrgPerson"}, {"cn", cn}, {"sn", "Many"},
                                                      {"telephoneNumber", QByteArray::number(5000 + i)}});
    }
    return ldif;
}

SilentServer::SilentServer()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // There is no accept() call: connections wait in the listen queue, so a client can connect and
    // send but gets no reply. If a step fails, the port stays 0.
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_fd, 16) == 0
        && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        m_port = ntohs(address.sin_port);
}

SilentServer::~SilentServer()
{
    // Closing the listening socket also ends the connections still waiting in its queue.
    if (m_fd >= 0)
        ::close(m_fd);
}
