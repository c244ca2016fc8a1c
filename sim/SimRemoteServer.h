// The simulator's own directory server: a small remote phone book served
// over HTTP on 127.0.0.1 only, so that the remote phone book can be tried
// without any server of one's own.
//
// Pages (all generated, nothing read from disk):
//   /                      the main menu, with soft keys
//   /directory             the company directory, a page of entries at a time
//   /directory?size=N      the first N entries (up to 2,000) on one page
//   /departments           a menu of departments
//   /department?id=N       the entries of one department (labelled numbers)
//   /search?name=TEXT      the entries whose name contains TEXT (any case)
// Lists longer than pageSize() come in pages ("&page=N", from 1), each with
// Previous and Next soft keys by position where there is such a page, as
// paging directory servers write them. Anything else gets 404.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class SimRemoteServer {
public:
    // Listens on 127.0.0.1 at nPort (0: a free port) on a thread of its own:
    // the phone's downloads block the GUI thread, so the answers must come
    // from elsewhere.
    explicit SimRemoteServer(quint16 nPort = 0);
    ~SimRemoteServer();
    SimRemoteServer(const SimRemoteServer&) = delete;
    SimRemoteServer& operator=(const SimRemoteServer&) = delete;

    bool isListening() const;
    // "http://127.0.0.1:<port>" + target.
    QByteArray url(const QByteArray& target = "/") const;

    // The page for a request target (path and query as sent); empty for an
    // unknown target. Pure, so the pages can be looked at without a server.
    static QByteArray page(const QByteArray& target, const QByteArray& baseUrl);
    // The number of entries of the company directory.
    static int directorySize();
    // The entries on one page of a list.
    static int pageSize();
    // The same people as LDIF for a directory server (scripts/demo-ldap.sh):
    // one inetOrgPerson each under "ou=people,<baseDn>" (which the server
    // must hold), with name, department, numbers and e-mail; all ASCII.
    static QByteArray directoryLdif(const QByteArray& baseDn);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
