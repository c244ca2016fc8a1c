// A directory server for tests: Debian's slapd on 127.0.0.1, with its own
// configuration and database in a temporary folder, filled from LDIF.
//
// The server is a child process that cannot outlive the test: it is killed
// when the fixture goes and, should the test program die first, by the
// kernel (parent-death signal).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class TestLdapServer {
public:
    // The suffix of the directory; its entry and those of "ou=people" and
    // "ou=private" below it come with every server.
    static const char* const kBase;
    // An entry that may bind with kReaderPassword and read "ou=private",
    // which nobody else sees.
    static const char* const kReaderDn;
    static const char* const kReaderPassword;

    // Empty when a server can be started here, else why not (for QSKIP).
    static QString unavailable();

    TestLdapServer();
    ~TestLdapServer();
    TestLdapServer(const TestLdapServer&) = delete;
    TestLdapServer& operator=(const TestLdapServer&) = delete;

    // Loads the entries (LDIF, under kBase) and starts the server on a free
    // port; with bTls it listens for ldaps:// with a certificate for
    // 127.0.0.1 made for it (caFile() holds it). False, with error(), when
    // it did not come up.
    bool start(const QByteArray& ldif, bool bTls = false);
    // Kills the server and waits until it is gone; the port is free again.
    void stop();
    bool isRunning() const { return m_pid > 0; }

    // "ldap://127.0.0.1:<port>/" (or ldaps) + rest.
    QByteArray url(const QByteArray& rest) const;
    quint16 port() const { return m_port; }
    QString caFile() const;
    QString error() const { return m_error; }

private:
    bool writeFiles(const QByteArray& ldif, bool bTls);
    bool run(const QStringList& arguments, const QString& log);
    bool launch();

    QTemporaryDir m_dir;
    QString m_error;
    pid_t m_pid = -1;
    quint16 m_port = 0;
    bool m_bTls = false;
};

// An LDIF entry under TestLdapServer::kBase: "dn: <rdn>,<base>" and the
// lines given ("cn: Ann", "objectClass: inetOrgPerson", ...). Values that
// are not plain ASCII are written in base64, as LDIF wants them.
QByteArray ldifEntry(const QByteArray& rdn, const QList<QPair<QByteArray, QByteArray>>& values);
// A person in "ou=people": inetOrgPerson with cn and sn, plus the values given.
QByteArray ldifPerson(const QByteArray& cn, const QList<QPair<QByteArray, QByteArray>>& values = {});

// The people the directory tests share, in "ou=people": one with every
// attribute the phone reads (two office numbers), one with no number, names
// in several scripts, and names holding filter syntax ("*", ")(", "\").
QByteArray ldifTestPeople();
// The entry "ou=<ou>" and nCount people in it, "Many 001" on, each with one
// office number, 5001 on.
QByteArray ldifNumberedPeople(const QByteArray& ou, int nCount);

// A TCP port on 127.0.0.1 that accepts connections (the kernel completes
// them) but never answers: a server that has hung.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// In a test function of a fixture whose member m_skip holds why no directory
// server could be started (empty when one runs): skip with that reason.
#define REQUIRE_SERVER()                   \
    do {                                   \
        if (!m_skip.isEmpty())             \
            QSKIP(qPrintable(m_skip));     \
    } while (false)
