#include "contactfile.h"

#include "fileio.h"
#include "hoststate.h"
#include "kor_trace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>

namespace {

const char* const kContactAttributes[11] = {
    "name", "reserved1", "reserved2", "reserved3", "office", "mobile",
    "family", "other", "ring", "image", "email",
};
const char* const kGroupAttributes[3] = {"name", "ring", "editable"};
constexpr int kLossExamples = 5;

struct Writes {
    std::mutex mutex;  // held for every write and for the clean-up before a read
    std::map<QString, unsigned long> lastWritten;
    QSet<QString> blocked;  // files that could not be kept aside when last read
};

Writes& writes()
{
    static Writes* w = new Writes;  // used by save threads until exit
    return *w;
}

QString elementName(const pugi::xml_node& node)
{
    return QStringLiteral("<%1>").arg(QString::fromUtf8(node.name()));
}

// The longest prefix of at most nMax bytes that ends on a character boundary.
int cutPoint(const char* p, int nBytes, int nMax)
{
    int at = 0;
    while (at < nBytes) {
        const int step = KOR_StringHelper::utf8CharLength(p + at, nBytes - at);
        if (at + step > nMax)
            break;
        at += step;
    }
    return at;
}

// The attributes of an element as the format knows them (index into names),
// every other attribute, repeated one or child node counted as lost.
class Reader {
public:
    explicit Reader(contactFile::Losses& losses) : m_losses(losses) {}

    template <int N>
    void attributes(const pugi::xml_node& node, const char* const (&names)[N], const char* values[N], const QString& where)
    {
        for (int i = 0; i < N; ++i)
            values[i] = nullptr;
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            int known = -1;
            for (int i = 0; i < N && known < 0; ++i) {
                if (std::strcmp(attribute.name(), names[i]) == 0)
                    known = i;
            }
            if (known < 0 || values[known]) {
                m_losses.add(QStringLiteral("attribute %1 of %2").arg(QString::fromUtf8(attribute.name()), where));
                continue;
            }
            values[known] = attribute.value();
        }
        if (node.first_child())
            m_losses.add(QStringLiteral("the content of %1").arg(where));
    }

    chStringA field(const char* value, const char* name, const QString& where)
    {
        if (!value)
            return chStringA();
        const int length = static_cast<int>(std::strlen(value));
        if (length <= contactFile::kMaxFieldBytes)
            return chStringA(value, length);
        m_losses.add(QStringLiteral("%1 bytes of %2 of %3").arg(length).arg(QString::fromLatin1(name), where));
        return chStringA(value, cutPoint(value, length, contactFile::kMaxFieldBytes));
    }

    // The elements of that name under the list element; anything else in it is lost.
    template <typename Read>
    void list(const pugi::xml_node& parent, const char* name, Read read)
    {
        for (const pugi::xml_node& node : parent.children()) {
            if (node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0)
                read(node);
            else
                lost(node, elementName(parent));
        }
        for (const pugi::xml_attribute& attribute : parent.attributes())
            m_losses.add(QStringLiteral("attribute %1 of %2").arg(QString::fromUtf8(attribute.name()), elementName(parent)));
    }

    void lost(const pugi::xml_node& node, const QString& where)
    {
        if (node.type() == pugi::node_element)
            m_losses.add(QStringLiteral("element %1 in %2").arg(elementName(node), where));
        else
            m_losses.add(QStringLiteral("text in %1").arg(where));
    }

    contactFile::Losses& losses() { return m_losses; }

private:
    contactFile::Losses& m_losses;
};

// A new name beside path for a file kept aside.
QString asideName(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".broken-") + stamp + QStringLiteral("-%1").arg(n);
    return aside;
}

// Keeps the file at path aside: moved when bytes is null, else a copy of
// the bytes read from it. If that fails, no later write replaces the file.
// Returns the new name or an empty string. The caller holds the writes lock.
QString keepAside(Writes& w, const QString& path, const QByteArray* bytes)
{
    const QString aside = asideName(path);
    QString reason;
    // rename(2) itself: QFile::rename falls back to copying, which would
    // block on a FIFO.
    const bool kept = bytes ? hostFile::replace(aside, *bytes, &reason)
                            : ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
    if (kept)
        return aside;
    w.blocked.insert(path);
    return QString();
}

QString describeAside(const QString& aside)
{
    return aside.isEmpty() ? QStringLiteral("it could not be kept aside, so it will not be overwritten") : QStringLiteral("kept as ") + aside;
}

}  // namespace

namespace contactFile {

void Losses::add(const QString& what)
{
    if (count++ < kLossExamples)
        examples << what;
}

QString Losses::summary() const
{
    QString text = QStringLiteral("%1 item(s) dropped: ").arg(count) + examples.join(QStringLiteral("; "));
    if (count > examples.size())
        text += QStringLiteral("; ...");
    return text;
}

QByteArray serialize(const contactSnapshot& snapshot)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";

    pugi::xml_node root = document.append_child("contactData");
    root.append_attribute("version") = kFormatVersion;
    pugi::xml_node groups = root.append_child("groups");
    for (const contactSnapshot::Group& group : snapshot.groups) {
        pugi::xml_node node = groups.append_child("group");
        node.append_attribute("name") = group.name.c_str();
        node.append_attribute("ring") = group.ring.c_str();
        node.append_attribute("editable") = group.editable != 0 ? 1 : 0;
    }
    pugi::xml_node contacts = root.append_child("contacts");
    for (const contactSnapshot::Contact& contact : snapshot.contacts) {
        pugi::xml_node node = contacts.append_child("contact");
        node.append_attribute("group") = contact.group;
        for (int i = 0; i < 11; ++i)
            node.append_attribute(kContactAttributes[i]) = contact.fields[i].c_str();
    }

    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string text = out.str();
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

bool parse(const QByteArray& bytes, contactSnapshot& snapshot, QString* reason, Losses* losses)
{
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return fail(QStringLiteral("not well-formed XML at byte %1: %2").arg(result.offset).arg(QString::fromUtf8(result.description())));
    const pugi::xml_node root = document.child("contactData");
    if (!root)
        return fail(QStringLiteral("no contactData root"));
    if (root.attribute("version").as_int(-1) != kFormatVersion)
        return fail(QStringLiteral("unsupported version \"%1\"").arg(QString::fromUtf8(root.attribute("version").value())));

    Losses ignored;
    Reader reader(losses ? *losses : ignored);
    for (const pugi::xml_node& node : document.children()) {
        if (node != root)
            reader.lost(node, QStringLiteral("the document"));
    }
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        if (std::strcmp(attribute.name(), "version") != 0 || attribute != root.attribute("version"))
            reader.losses().add(QStringLiteral("attribute %1 of <contactData>").arg(QString::fromUtf8(attribute.name())));
    }
    // Groups first: contacts name them by their index.
    contactSnapshot read;
    std::vector<pugi::xml_node> contactLists;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), "groups") == 0) {
            reader.list(node, "group", [&](const pugi::xml_node& element) {
                const QString where = QStringLiteral("group %1").arg(read.groups.size() + 1);
                const char* values[3];
                reader.attributes(element, kGroupAttributes, values, where);
                contactSnapshot::Group group;
                if (!values[0])
                    reader.losses().add(where + QStringLiteral(", which has no name"));
                group.name = reader.field(values[0], "name", where);
                group.ring = reader.field(values[1], "ring", where);
                if (values[2] && std::strcmp(values[2], "0") != 0 && std::strcmp(values[2], "1") != 0)
                    reader.losses().add(QStringLiteral("editable=\"%1\" of %2").arg(QString::fromUtf8(values[2]), where));
                group.editable = values[2] && std::strcmp(values[2], "0") == 0 ? 0 : 1;
                read.groups.push_back(group);
            });
        } else if (node.type() == pugi::node_element && std::strcmp(node.name(), "contacts") == 0) {
            contactLists.push_back(node);
        } else {
            reader.lost(node, QStringLiteral("<contactData>"));
        }
    }
    static const char* const kContactWithGroup[12] = {
        "name", "reserved1", "reserved2", "reserved3", "office", "mobile",
        "family", "other", "ring", "image", "email", "group",
    };
    for (const pugi::xml_node& list : contactLists) {
        reader.list(list, "contact", [&](const pugi::xml_node& element) {
            const QString where = QStringLiteral("contact %1").arg(read.contacts.size() + 1);
            const char* values[12];
            reader.attributes(element, kContactWithGroup, values, where);
            contactSnapshot::Contact contact;
            for (int i = 0; i < 11; ++i)
                contact.fields[i] = reader.field(values[i], kContactAttributes[i], where);
            char* end = nullptr;
            const long group = values[11] && *values[11] ? std::strtol(values[11], &end, 10) : -1;
            if (!end || *end || group < 0 || group >= static_cast<long>(read.groups.size()))
                reader.losses().add(where + QStringLiteral(", whose group is missing or not one of the groups"));
            else
                contact.group = static_cast<int>(group);
            read.contacts.push_back(std::move(contact));
        });
    }
    snapshot = std::move(read);
    return true;
}

LoadResult load(const QString& path, contactSnapshot& snapshot)
{
    Writes& w = writes();
    std::lock_guard<std::mutex> lock(w.mutex);
    w.blocked.remove(path);  // judged again below
    if (const int removed = hostFile::removeLeftovers(path))
        korTrace(2, "removed %d unfinished save(s) of %s", removed, qPrintable(path));

    QByteArray bytes;
    QString reason;
    const hostFile::ReadResult result = hostFile::readRegular(path, kMaxFileBytes, &bytes, &reason);
    if (result == hostFile::ReadResult::Missing) {
        if (QFileInfo(path).isSymLink())
            korTrace(1, "contact file %s is a link to nothing", qPrintable(path));
        return LoadResult::Missing;
    }
    Losses losses;
    if (result == hostFile::ReadResult::Read && parse(bytes, snapshot, &reason, &losses)) {
        if (losses.count == 0)
            return LoadResult::Whole;
        korTrace(0, "contact file %s read in part, %s; %s", qPrintable(path), qPrintable(losses.summary()),
                 qPrintable(describeAside(keepAside(w, path, &bytes))));
        return LoadResult::Partly;
    }
    korTrace(0, "contact file %s cannot be read (%s); %s", qPrintable(path), qPrintable(reason),
             qPrintable(describeAside(keepAside(w, path, nullptr))));
    return LoadResult::Unreadable;
}

bool write(const contactSnapshot& snapshot, const QString& path)
{
    hostFile::Faults faults;
    {
        HostState& state = hostState();
        QMutexLocker lock(&state.mutex);
        faults = state.fileFaults;
    }
    Writes& w = writes();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.blocked.contains(path)) {
        korTrace(0, "contact file %s could not be kept aside; not overwriting it", qPrintable(path));
        return false;
    }
    const auto last = w.lastWritten.find(path);
    if (last != w.lastWritten.end() && last->second > snapshot.sequence)
        return true;  // a newer state is already on disk

    {
        HostState& state = hostState();
        QMutexLocker stateLock(&state.mutex);
        ++state.contactFileWrites;
    }
    if (QFileInfo(path).isSymLink())
        korTrace(1, "contact file %s is a link; replacing the link itself", qPrintable(path));
    QString reason;
    if (!hostFile::replace(path, serialize(snapshot), &reason, faults)) {
        korTrace(0, "cannot save contact file %s: %s", qPrintable(path), qPrintable(reason));
        return false;
    }
    w.lastWritten[path] = snapshot.sequence;
    return true;
}

}  // namespace contactFile
