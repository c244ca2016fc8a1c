/*
 * Serves a made-up company directory over HTTP on the loopback address, for the remote phone book
 * to browse. People are computed from an index, PageWriter turns them into XML, and page() picks
 * the page for a request target. One thread owned by the server accepts a connection, reads the
 * request head, sends the answer and closes before it takes the next. The port is set before that
 * thread starts and the answer cache is used on it alone, so neither needs a lock; the destructor
 * wakes the thread through a pipe and joins it before closing the descriptors.
 */
#include "SimRemoteServer.h"

#include <QHash>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

namespace {

// Position matters: a person's name follows from the index, so inserting a name here renames
// people throughout the directory.
const char* const FIRST_NAMES[] = {
    "Ada", "Bela", "Cato", "Dara", "Elin", "Finn", "Gala", "Hugo", "Ines", "Joel",
    "Kira", "Lars", "Mila", "Nils", "Olga", "Piet", "Rosa", "Sven", "Tara", "Udo",
    "Vera", "Wim", "Xena", "Yves", "Zora", "Arne", "Bree", "Cleo", "Dirk", "Edda",
    "Falk", "Gert", "Hedy", "Ivo", "Jana", "Kai", "Lene", "Mats", "Nora", "Otto",
};
const char* const LAST_NAMES[] = {
    "Abel", "Brand", "Corr", "Dahl", "Eck", "Falk", "Gram", "Holm", "Iske", "Jung",
    "Kern", "Lind", "Mohr", "Nagel", "Ott", "Pohl", "Quast", "Rausch", "Sand", "Thal",
    "Ulm", "Voss", "Wald", "Xander", "Yorck", "Zell", "Amsel", "Birk", "Claus", "Dorn",
    "Eber", "Fink", "Gans", "Hahn", "Igel", "Jost", "Kranz", "Lerch", "Marx", "Nebel",
    "Orth", "Pape", "Quint", "Rehm", "Stahl", "Tietz", "Unger", "Vogt", "Wolf", "Zorn",
};
constexpr int FIRST_COUNT = int(sizeof(FIRST_NAMES) / sizeof(FIRST_NAMES[0]));
constexpr int LAST_COUNT = int(sizeof(LAST_NAMES) / sizeof(LAST_NAMES[0]));
constexpr int MAX_ENTRIES = FIRST_COUNT * LAST_COUNT;  // 2,000
// Uses the first nine last names with all the first names. As a multiple of the six departments it
// gives each of them 60 people.
constexpr int DIRECTORY_SIZE = 360;
constexpr int PAGE_SIZE = 32;

const char* const DEPARTMENTS[] = {"Sales", "Support", "Engineering", "Finance", "Reception", "Logistics"};
constexpr int DEPARTMENT_COUNT = int(sizeof(DEPARTMENTS) / sizeof(DEPARTMENTS[0]));

struct Person {
    QString name;
    QString office;
    QString mobile;  // every third person has one
    int department;
};

// Computes the same person for an index every time, so nothing is stored. The index must lie in 0
// to MAX_ENTRIES - 1, or the last-name lookup leaves its table. Index 81 takes first name 1 and
// last name 2 (81 = 2 * 40 + 1), office 10081, mobile 01705550081 since 81 divides by 3, and
// department 3.
Person person(int index)
{
    Person p;
    p.name = QStringLiteral("%1 %2").arg(QLatin1String(FIRST_NAMES[index % FIRST_COUNT]),
                                         QLatin1String(LAST_NAMES[index / FIRST_COUNT]));
    p.office = QString::number(10000 + index);
    if (index % 3 == 0)
        p.mobile = QStringLiteral("0170555%1").arg(index, 4, 10, QLatin1Char('0'));
    p.department = index % DEPARTMENT_COUNT;
    return p;
}

// Relies on the name being two plain words: the single space becomes the dot.
QString mailOf(const Person& p)
{
    QString mail = p.name.toLower();
    mail.replace(QLatin1Char(' '), QLatin1Char('.'));
    return mail + QStringLiteral("@example.org");
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Builds one XML page as text: the constructor opens the root element, the calls append in the
// order they are made, and finish() closes it. Names, titles and links are escaped on the way in;
// telephone numbers are not, as they hold digits only.
class PageWriter {
public:
    PageWriter(const char* root, const QByteArray& baseUrl) : m_root(QLatin1String(root)), m_base(baseUrl)
    {
        m_text = QLatin1Char('<') + m_root + QLatin1Char('>');
    }

    void title(const QString& text) { m_text += QStringLiteral("<Title>%1</Title>").arg(escaped(text)); }
    void menuItem(const QString& name, const QByteArray& target)
    {
        // Both texts go in with a single arg() call, so a percent sign in the name is not taken
        // for a place marker.
        m_text += QStringLiteral("<MenuItem><Name>%1</Name><URL>%2</URL></MenuItem>").arg(escaped(name), link(target));
    }
    void softKey(char key, const QString& tip, const QByteArray& target)
    {
        m_text += QStringLiteral("<SoftKeyItem><Name>%1</Name><Tip>%2</Tip><URL>%3</URL></SoftKeyItem>")
                      .arg(QString(QLatin1Char(key)), escaped(tip), link(target));
    }
    // A soft key as most directory servers write it: a label for a slot of
    // the soft-key bar.
    void placedSoftKey(const char* name, int position, const QByteArray& target)
    {
        m_text += QStringLiteral("<SoftKeyItem><Name>%1</Name><URL>%2</URL><Position>%3</Position></SoftKeyItem>")
                      .arg(QLatin1String(name), link(target))
                      .arg(position);
    }
    // The compact form: a name and one or two telephone numbers.
    void entry(const Person& p)
    {
        m_text += QStringLiteral("<DirectoryEntry><Name>%1</Name><Telephone>%2</Telephone>").arg(escaped(p.name), p.office);
        if (!p.mobile.isEmpty())
            m_text += QStringLiteral("<Telephone>%1</Telephone>").arg(p.mobile);
        m_text += QStringLiteral("</DirectoryEntry>");
    }
    // The labelled form, with an e-mail address as well.
    void labelledEntry(const Person& p)
    {
        m_text += QStringLiteral("<DirectoryEntry><Field name=\"Name\">%1</Field><Field name=\"Office\">%2</Field>")
                      .arg(escaped(p.name), p.office);
        if (!p.mobile.isEmpty())
            m_text += QStringLiteral("<Field name=\"Mobile\">%1</Field>").arg(p.mobile);
        m_text += QStringLiteral("<Field name=\"Email\">%1</Field></DirectoryEntry>").arg(mailOf(p));
    }
    // Closes the root on a copy and leaves the writer as it was; the length of the returned bytes
    // is what Content-Length needs.
    QByteArray finish() const { return (m_text + QStringLiteral("</") + m_root + QLatin1Char('>')).toUtf8(); }

private:
    // Templates keep their "#SEARCH" as it stands.
    QString link(const QByteArray& target) const { return escaped(QString::fromUtf8(m_base + target)); }

    QString m_root;
    QByteArray m_base;
    QString m_text;
};

// The keys shared by the directory pages; they use no bar position, so the paging keys can be
// added beside them.
void directoryKeys(PageWriter& page)
{
    page.softKey('0', QStringLiteral("Main Menu"), "/");
    page.softKey('#', QStringLiteral("Search"), "/search?name=#SEARCH");
}

// One page of a list of people, as paging directory servers serve them:
// PAGE_SIZE entries, and Previous and Next soft keys by position that lead
// to the neighbouring pages (target + "page=N").
struct PagedList {
    QString title;          // with " (page/pages)" when there is more than one
    bool titled = true;     // false: the page has no title (a first search page)
    bool labelled = false;  // entries as labelled fields
    QByteArray target;      // ends in "?" or "&"
};

// Takes the whole list as person indices and writes only the wanted page. A page number out of
// range is brought to the nearest real page rather than refused.
QByteArray pagedList(const QByteArray& base, const PagedList& list, const std::vector<int>& people, int nPage)
{
    // Rounds up: 360 people give (360 + 31) / 32 = 12 pages, the last with 8 entries. An empty
    // list still counts as one page, which keeps the bounds below valid.
    const int pages = qMax(1, int((people.size() + PAGE_SIZE - 1) / PAGE_SIZE));
    const int page = qBound(1, nPage, pages);
    PageWriter writer("IPPhoneDirectory", base);
    if (list.titled)
        writer.title(pages > 1 ? QStringLiteral("%1 (%2/%3)").arg(list.title).arg(page).arg(pages) : list.title);
    // Pages count from 1, entries from 0: page 2 starts at entry 32.
    const size_t first = static_cast<size_t>(page - 1) * PAGE_SIZE;
    for (size_t i = first; i < people.size() && i < first + PAGE_SIZE; ++i) {
        if (list.labelled)
            writer.labelledEntry(person(people[i]));
        else
            writer.entry(person(people[i]));
    }
    // An empty result is left without soft keys as well as without entries.
    if (people.empty())
        return writer.finish();
    directoryKeys(writer);
    // The first page gets no Previous key and the last no Next key, so a single page has neither.
    if (page > 1)
        writer.placedSoftKey("PreviousPage", 3, list.target + "page=" + QByteArray::number(page - 1));
    if (page < pages)
        writer.placedSoftKey("NextPage", 4, list.target + "page=" + QByteArray::number(page + 1));
    return writer.finish();
}

std::vector<int> everyone(int nCount)
{
    std::vector<int> people;
    for (int i = 0; i < nCount; ++i)
        people.push_back(i);
    return people;
}

QByteArray mainMenu(const QByteArray& base)
{
    PageWriter page("IPPhoneMenu", base);
    page.title(QStringLiteral("Demo Directory"));
    page.menuItem(QStringLiteral("Company Directory"), "/directory");
    page.menuItem(QStringLiteral("Departments"), "/departments");
    page.menuItem(QStringLiteral("Search by Name"), "/search?name=#SEARCH");
    page.softKey('1', QStringLiteral("Company Directory"), "/directory");
    page.softKey('2', QStringLiteral("Departments"), "/departments");
    page.softKey('#', QStringLiteral("Search by Name"), "/search?name=#SEARCH");
    return page.finish();
}

// One unpaged page of the first entries.
QByteArray directory(const QByteArray& base, int size)
{
    // Serves the "size" form of the directory, where the caller has already limited size to
    // MAX_ENTRIES. A size of 0 gives a page with title and keys but no entries.
    PageWriter page("IPPhoneDirectory", base);
    page.title(QStringLiteral("Company Directory"));
    for (int i = 0; i < size; ++i)
        page.entry(person(i));
    directoryKeys(page);
    return page.finish();
}

QByteArray departments(const QByteArray& base)
{
    PageWriter page("IPPhoneMenu", base);
    page.title(QStringLiteral("Departments"));
    // The table position is the id that department() expects back.
    for (int i = 0; i < DEPARTMENT_COUNT; ++i)
        page.menuItem(QLatin1String(DEPARTMENTS[i]), "/department?id=" + QByteArray::number(i));
    page.softKey('0', QStringLiteral("Main Menu"), "/");
    return page.finish();
}

// The id must be a valid index into DEPARTMENTS; page() checks it before calling.
QByteArray department(const QByteArray& base, int id, int nPage)
{
    std::vector<int> people;
    // Steps through exactly the indices for which person() yields this department: id 2 gives 2,
    // 8, 14 and so on, 60 people on two pages of 32 and 28.
    for (int i = id; i < DIRECTORY_SIZE; i += DEPARTMENT_COUNT)
        people.push_back(i);
    PagedList list;
    list.title = QLatin1String(DEPARTMENTS[id]);
    list.labelled = true;
    list.target = "/department?id=" + QByteArray::number(id) + "&";
    return pagedList(base, list, people, nPage);
}

// The first page has no title: the phone names the result after the search.
// No match gives a page without entries, which the phone reports as not found.
QByteArray search(const QByteArray& base, const QString& text, int nPage)
{
    const QString wanted = text.trimmed();
    std::vector<int> people;
    // A blank search matches nobody; without this test contains() would accept everyone, since
    // each name contains the empty string.
    for (int i = 0; i < DIRECTORY_SIZE && !wanted.isEmpty(); ++i) {
        if (person(i).name.contains(wanted, Qt::CaseInsensitive))
            people.push_back(i);
    }
    PagedList list;
    list.title = QStringLiteral("Search \"%1\"").arg(wanted);
    list.titled = nPage > 1;
    // The text is encoded again for the paging links, because it arrives decoded; a space or "&"
    // in it would otherwise break the target.
    list.target = "/search?name=" + QUrl::toPercentEncoding(wanted) + "&";
    return pagedList(base, list, people, nPage);
}

// An empty body stands for an unknown page and becomes a 404. The length counts bytes, so the body
// must already be UTF-8 here.
QByteArray httpAnswer(const QByteArray& body)
{
    const bool found = !body.isEmpty();
    const QByteArray content = found ? body : QByteArray("not found");
    return "HTTP/1.1 " + QByteArray(found ? "200 OK" : "404 Not Found") + "\r\nContent-Type: "
           + QByteArray(found ? "text/xml; charset=utf-8" : "text/plain") + "\r\nContent-Length: "
           + QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content;
}

}  // namespace

// The sockets, the thread and its cache. The descriptors start at -1 so that the destructor can
// tell which were opened.
struct SimRemoteServer::Private {
    int listener = -1;
    int wake[2] = {-1, -1};  // written to when the server stops
    // Stays 0 until listen() has fully succeeded, which is what isListening() tests.
    quint16 port = 0;
    std::thread thread;
    // Answers made once per target and kept (pages never change): a page of
    // 2,000 entries takes longer to make than to send. Used on the thread only.
    QHash<QByteArray, QByteArray> answers;
    static constexpr int kKeptAnswers = 64;
    // A request head larger than this is not one of ours.
    static constexpr int kMaxHead = 64 * 1024;

    // The returned reference points into the cache and holds only until the next call, which may
    // clear or rehash it; serve() is done with it by then. Unknown targets are kept too, as their
    // 404 answers.
    const QByteArray& answer(const QByteArray& target)
    {
        auto kept = answers.constFind(target);
        if (kept != answers.constEnd())
            return *kept;
        // Drops the whole cache rather than the oldest entry: the 65th target empties it and
        // becomes the only one kept.
        if (answers.size() >= kKeptAnswers)
            answers.clear();
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(port);
        return *answers.insert(target, httpAnswer(SimRemoteServer::page(target, base)));
    }

    // On failure the descriptors opened so far stay in their fields for the destructor to close.
    bool listen(quint16 nPort)
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0 || ::pipe2(wake, O_CLOEXEC) != 0)
            return false;
        const int on = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(nPort);
        // Bound to loopback, so other machines cannot connect.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // With nPort 0 the system chooses a free port, and getsockname() is the way to learn
        // which.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        port = ntohs(address.sin_port);
        return true;
    }

    // Connections are taken one at a time: each asks for one page and is
    // closed once it has it.
    void run()
    {
        for (;;) {
            pollfd waiting[2] = {{listener, POLLIN, 0}, {wake[0], POLLIN, 0}};
            // Waits without a time limit, using no processor time until a client or the stop byte
            // arrives.
            if (::poll(waiting, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // Checked before the listener, so a stop wins over clients still in the queue. It is
            // seen only between connections: a request in progress is finished first.
            if (waiting[1].revents)
                return;
            const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket >= 0) {
                serve(socket);
                ::close(socket);
            }
        }
    }

    void serve(int socket)
    {
        // A client that connects and says nothing does not hold the server.
        const timeval patience {5, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        QByteArray head;
        char buffer[4096];
        // The whole head is searched after each read, since the blank line that ends it may be
        // split across two reads.
        while (head.indexOf("\r\n\r\n") < 0) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            // Zero means the client closed, a negative value an error or the timeout; either way
            // the connection ends without an answer.
            if (got <= 0 || head.size() + got > kMaxHead)
                return;
            head.append(buffer, int(got));
        }
        // The second word of the request line: "GET /directory?page=2 HTTP/1.1" gives
        // "/directory?page=2". The method is not looked at. A line with no second word gives an
        // empty target, and so a 404.
        const QByteArray target = head.left(head.indexOf("\r\n")).split(' ').value(1);
        const QByteArray& bytes = answer(target);
        for (qsizetype sent = 0; sent < bytes.size();) {
            // send() may take only part of the bytes, so the loop goes on from what was sent.
            // MSG_NOSIGNAL turns a client that has gone into an error return instead of a SIGPIPE
            // that would end the process.
            const ssize_t put = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (put <= 0)
                return;
            sent += put;
        }
        // Closed once the client has read it all: closing with its bytes
        // still unread could reset the connection before they arrive.
        ::shutdown(socket, SHUT_WR);
        // Reads and discards until the client closes, fails or stays silent for the receive
        // timeout.
        while (::recv(socket, buffer, sizeof buffer, 0) > 0) {
        }
    }
};

SimRemoteServer::SimRemoteServer(quint16 nPort)
    : d(new Private)
{
    // The thread starts only after listen() has set the port and the descriptors it reads. If
    // listening fails there is no thread, and the object just reports that it is not listening.
    if (d->listen(nPort))
        d->thread = std::thread([this] { d->run(); });
}

SimRemoteServer::~SimRemoteServer()
{
    // Not joinable means the thread never started, and then only the descriptors are left to
    // close.
    if (d->thread.joinable()) {
        const char stop = 0;
        while (::write(d->wake[1], &stop, 1) < 0 && errno == EINTR) {
        }
        // They must stay open until the thread has ended: it still polls them, and a closed number
        // could be reused for another file.
        d->thread.join();
    }
    for (int fd : {d->listener, d->wake[0], d->wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool SimRemoteServer::isListening() const
{
    return d->port != 0;
}

QByteArray SimRemoteServer::url(const QByteArray& target) const
{
    return "http://127.0.0.1:" + QByteArray::number(d->port) + target;
}

int SimRemoteServer::directorySize()
{
    return DIRECTORY_SIZE;
}

int SimRemoteServer::pageSize()
{
    return PAGE_SIZE;
}

// Maps a request target to its page without needing a running server; an empty result means there
// is no such page. baseUrl goes in front of each link, so that the links are absolute.
QByteArray SimRemoteServer::page(const QByteArray& target, const QByteArray& baseUrl)
{
    // The placeholder host only makes the target a full URL that QUrl can split into path and
    // query.
    const QUrl url(QString::fromLatin1("http://h") + QString::fromLatin1(target));
    const QUrlQuery query(url);
    const QString path = url.path();
    // A missing, unreadable or negative page number becomes 1; too large a number is limited in
    // pagedList().
    const int page = qMax(1, query.queryItemValue(QStringLiteral("page")).toInt());
    if (path == QLatin1String("/"))
        return mainMenu(baseUrl);
    if (path == QLatin1String("/directory")) {
        bool ok = false;
        const int size = query.queryItemValue(QStringLiteral("size")).toInt(&ok);
        // Any readable "size" selects the unpaged form and "page" is then ignored; 5000 is cut to
        // 2,000 and -1 raised to 0.
        if (ok)
            return directory(baseUrl, qBound(0, size, MAX_ENTRIES));
        PagedList list;
        list.title = QStringLiteral("Company Directory");
        list.target = "/directory?";
        return pagedList(baseUrl, list, everyone(DIRECTORY_SIZE), page);
    }
    if (path == QLatin1String("/departments"))
        return departments(baseUrl);
    if (path == QLatin1String("/department")) {
        bool ok = false;
        const int id = query.queryItemValue(QStringLiteral("id")).toInt(&ok);
        // The ok test matters: a missing or unreadable id converts to 0, which would otherwise
        // show the first department.
        return ok && id >= 0 && id < DEPARTMENT_COUNT ? department(baseUrl, id, page) : QByteArray();
    }
    // Fully decoded, so that "%20" is compared as a space.
    if (path == QLatin1String("/search"))
        return search(baseUrl, query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), page);
    return QByteArray();
}

// Writes the same people as the pages do, as LDIF records below ou=people of the given base. The
// ou=people entry itself is not among them.
QByteArray SimRemoteServer::directoryLdif(const QByteArray& baseDn)
{
    const QByteArray people = "ou=people," + baseDn;
    QByteArray ldif;
    for (int i = 0; i < DIRECTORY_SIZE; ++i) {
        const Person p = person(i);
        // The index makes each uid, and with it each dn, unique. The name is split at its first
        // space into given name and surname.
        QByteArray entry = "dn: uid=p" + QByteArray::number(i) + "," + people + "\nobjectClass: inetOrgPerson\nuid: p"
                           + QByteArray::number(i) + "\ncn: " + p.name.toUtf8() + "\ngivenName: "
                           + p.name.section(QLatin1Char(' '), 0, 0).toUtf8() + "\nsn: "
                           + p.name.section(QLatin1Char(' '), 1).toUtf8() + "\nou: " + DEPARTMENTS[p.department]
                           + "\ntelephoneNumber: " + p.office.toUtf8() + "\n";
        if (!p.mobile.isEmpty())
            entry += "mobile: " + p.mobile.toUtf8() + "\n";
        // The empty line ends the record; without it the next dn would run into this entry.
        ldif += entry + "mail: " + mailOf(p).toUtf8() + "\n\n";
    }
    return ldif;
}
