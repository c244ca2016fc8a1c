#include "contactfile.h"

#include "contactfileform.h"
#include "fileio.h"
#include "hoststate.h"
#include "kor_trace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

// The attributes of a contact as the file lists them after its group.
constexpr std::string_view kContactAttributes[12] = {
    "name", "reserved1", "reserved2", "reserved3", "office", "mobile",
    "family", "other", "ring", "image", "email", "group",
};
constexpr std::string_view kGroupAttributes[3] = {"name", "ring", "editable"};
using contactFile::kFields;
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

// The text of a contact file as it is written: a buffer filled at its end,
// grown by doubling. (GCC takes the buffer for Qt's empty array when it
// sees a copy of a constant size into it; room() always makes room first.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
class FileText {
public:
    explicit FileText(size_t nExpected) { grow(std::min<size_t>(std::max<size_t>(nExpected, 256), INT_MAX / 4)); }

    void put(const char* bytes, size_t n)
    {
        std::memcpy(room(n), bytes, n);
        m_at += n;
    }
    template <size_t N>
    void put(const char (&literal)[N])
    {
        put(literal, N - 1);
    }
    // A piece of at most 16 bytes: all 16 are copied (a copy of a constant
    // size, made without a call), those past its length are written over
    // by what follows or cut by take().
    struct Piece {
        char bytes[16] = {};
        size_t n = 0;
    };
    void put(const Piece& piece)
    {
        std::memcpy(room(sizeof piece.bytes), piece.bytes, sizeof piece.bytes);
        m_at += piece.n;
    }
    void putNumber(int value)
    {
        Piece digits;
        digits.n = size_t(std::to_chars(digits.bytes, digits.bytes + sizeof digits.bytes, value).ptr - digits.bytes);
        put(digits);
    }
    // A text as pugixml writes an attribute's between double quotes: "&",
    // "<" and '"' as entities, control characters as character references
    // of two digits; a NUL ends the text.
    void putEscaped(const char* text, int nBytes)
    {
        static const struct Special {
            bool table[256] = {};
            Special()
            {
                for (int c = 0; c < 32; ++c)
                    table[c] = true;
                table[int('&')] = table[int('<')] = table[int('"')] = true;
            }
        } special;
        const char* end = text + nBytes;
        // Copied as it is scanned, with room for what is left kept ahead.
        char* out = room(size_t(nBytes));
        for (const char* at = text; at < end; ++at) {
            const unsigned char c = static_cast<unsigned char>(*at);
            if (!special.table[c]) {
                *out++ = char(c);
                continue;
            }
            m_at = out;
            if (c == 0)
                return;
            if (c == '&') {
                put("&amp;");
            } else if (c == '<') {
                put("&lt;");
            } else if (c == '"') {
                put("&quot;");
            } else {
                const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
                put(reference, sizeof reference);
            }
            out = room(size_t(end - at - 1));
        }
        m_at = out;
    }
    QByteArray take()
    {
        m_text.resize(int(m_at - m_begin));
        return std::move(m_text);
    }

private:
    // Where n more bytes may be written.
    char* room(size_t n)
    {
        if (size_t(m_end - m_at) < n)
            grow(n);
        return m_at;
    }
    void grow(size_t n)
    {
        const size_t used = size_t(m_at - m_begin);
        m_text.resize(int(std::max<size_t>(size_t(m_text.size()) * 2, used + n)));
        m_begin = m_text.data();
        m_at = m_begin + used;
        m_end = m_begin + m_text.size();
    }

    QByteArray m_text;
    char* m_begin = nullptr;
    char* m_at = nullptr;  // the end of what is written
    char* m_end = nullptr;
};
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The closing quote of an attribute and the start of the next.
constexpr FileText::Piece quoteAndStart(std::string_view start)
{
    FileText::Piece piece;
    piece.bytes[0] = '"';
    for (size_t i = 0; i < start.size(); ++i)
        piece.bytes[i + 1] = start[i];
    piece.n = start.size() + 1;
    return piece;
}

// What comes before each text of a contact: the closing quote of the
// attribute before it (the group's, for the first) and its own start.
constexpr std::array<FileText::Piece, 11> contactPieces()
{
    std::array<FileText::Piece, 11> pieces{};
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = quoteAndStart(contactFile::kFieldStarts[i]);
    return pieces;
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
// every other attribute, repeated one or child node counted as lost. Where
// a loss was found is told only when there is one (where() makes the text).
class Reader {
public:
    explicit Reader(contactFile::Losses& losses) : m_losses(losses) {}

    template <int N, typename Where>
    void attributes(const pugi::xml_node& node, const std::string_view (&names)[N], const char* values[N], Where where)
    {
        if (inOrder(node, names, values))
            return;
        for (int i = 0; i < N; ++i)
            values[i] = nullptr;
        // Files list the attributes in the order they are written: each name
        // is looked for first where the one before it was found, the first
        // where the first of the element before was.
        int next = m_nFirstHint < N ? m_nFirstHint : 0;
        bool first = true;
        // first_attribute() and next_attribute() cost less than the range.
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            const char* name = attribute.name();
            int known = -1;
            if (sameName(name, names[next])) {
                known = next;
            } else {
                for (int i = 0; i < N; ++i) {
                    if (i != next && sameName(name, names[i])) {
                        known = i;
                        break;
                    }
                }
            }
            if (first && known >= 0)
                m_nFirstHint = known;
            first = false;
            if (known < 0 || values[known]) {
                m_losses.add(QStringLiteral("attribute %1 of %2").arg(QString::fromUtf8(name), where()));
                continue;
            }
            values[known] = attribute.value();
            next = known + 1 < N ? known + 1 : 0;
        }
        if (node.first_child())
            m_losses.add(QStringLiteral("the content of %1").arg(where()));
    }

    // The usual element: each known attribute once, in the order of the
    // element before (from where its first one was found), and no content.
    template <int N>
    bool inOrder(const pugi::xml_node& node, const std::string_view (&names)[N], const char* values[N])
    {
        int i = m_nFirstHint < N ? m_nFirstHint : 0;
        // Not asked whether each attribute is there: past the last one, an
        // empty attribute's name is "", which no known name matches.
        pugi::xml_attribute attribute = node.first_attribute();
        for (int count = 0; count < N; ++count) {
            if (!sameName(attribute.name(), names[i]))
                return false;
            values[i] = attribute.value();
            i = i + 1 < N ? i + 1 : 0;
            attribute = attribute.next_attribute();
        }
        return !attribute && !node.first_child();
    }

    // The text of an attribute. Texts that repeat from one record to the
    // next (rings, pictures) are shared with the record before rather than
    // copied again; empty ones take no memory.
    template <typename Where>
    chStringA field(const char* value, const char* name, Where where, const chStringA* previous = nullptr)
    {
        if (!value || !*value)
            return chStringA();
        const int length = static_cast<int>(std::strlen(value));
        if (length <= contactFile::kMaxFieldBytes) {
            // Numbers and names that differ from the record before mostly
            // differ in their last byte: asked first.
            if (previous && previous->GetLength() == length && previous->c_str()[length - 1] == value[length - 1] &&
                std::memcmp(previous->c_str(), value, size_t(length)) == 0)
                return *previous;
            return chStringA(value, length);
        }
        m_losses.add(QStringLiteral("%1 bytes of %2 of %3").arg(length).arg(QString::fromLatin1(name), where()));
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
    // The name of an attribute as the parsed buffer holds it, ended by a
    // NUL. Every attribute lies inside the root element, whose end tag
    // follows it in the buffer, so comparing the few bytes of a known name
    // and its NUL never reads past the buffer, even after a shorter name.
    // The first byte is compared alone first: the name of an empty
    // attribute ("", not in the buffer) is read no further. The lengths of
    // the known names are spelt out, so that each comparison is a few loads
    // rather than a call to memcmp.
    static bool sameName(const char* name, std::string_view known)
    {
        const char* k = known.data();
        if (name[0] != k[0])
            return false;
        switch (known.size()) {
        case 4: return std::memcmp(name, k, 5) == 0;
        case 5: return std::memcmp(name, k, 6) == 0;
        case 6: return std::memcmp(name, k, 7) == 0;
        case 7: return std::memcmp(name, k, 8) == 0;
        case 8: return std::memcmp(name, k, 9) == 0;
        case 9: return std::memcmp(name, k, 10) == 0;
        default: return std::memcmp(name, k, known.size() + 1) == 0;
        }
    }

    contactFile::Losses& m_losses;
    int m_nFirstHint = 0;
};

// The group number of a contact: decimal digits as strtol reads them, -1
// when there is none or anything follows them. Files hold plain digits,
// read here without the call.
long groupIndex(const char* value)
{
    if (!value || !*value)
        return -1;
    long group = 0;
    int digits = 0;
    for (const char* at = value; *at; ++at, ++digits) {
        if (*at < '0' || *at > '9' || digits == 9) {
            char* end = nullptr;
            group = std::strtol(value, &end, 10);
            return *end ? -1 : group;
        }
        group = group * 10 + (*at - '0');
    }
    return group;
}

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

QByteArray serialize(const contactManager& store)
{
    // Written directly, byte for byte as pugixml saves the same document
    // (indented by two spaces, empty elements closed with " />", attribute
    // texts escaped as it escapes them); building a document only to write
    // it out took twice as long as writing it.
    static constexpr std::array<FileText::Piece, 11> kContactPieces = contactPieces();
    // Contacts name their group by its place in the list.
    std::unordered_map<const contactGroup*, int> indexOf;
    indexOf.reserve(store.m_listGroup.size());
    size_t expected = 160 + store.m_listGroup.size() * 80;
    for (const contactGroup& group : store.m_listGroup)
        indexOf.emplace(&group, static_cast<int>(indexOf.size()));
    for (const contactItem& contact : store.m_listContact) {
        expected += 180;
        for (chStringA contactItem::* field : kFields)
            expected += size_t((contact.*field).GetLength());
    }
    FileText text(expected + expected / 8);
    const auto value = [&text](const chStringA& field) {
        text.putEscaped(field.c_str(), field.GetLength());
        text.put("\"");
    };
    text.put(kStart.data(), kStart.size());
    if (store.m_listGroup.empty()) {
        text.put("  <groups />\n");
    } else {
        text.put("  <groups>\n");
        for (const contactGroup& group : store.m_listGroup) {
            text.put("    <group name=\"");
            value(group.m_strName);
            text.put(" ring=\"");
            value(group.m_strRing);
            text.put(group.m_bEditable != 0 ? " editable=\"1\" />\n" : " editable=\"0\" />\n");
        }
        text.put("  </groups>\n");
    }
    if (store.m_listContact.empty()) {
        text.put("  <contacts />\n");
    } else {
        text.put("  <contacts>\n");
        for (const contactItem& contact : store.m_listContact) {
            const auto found = indexOf.find(contact.m_pGroup);
            text.put("    <contact group=\"");
            text.putNumber(found != indexOf.end() ? found->second : -1);
            for (int i = 0; i < 11; ++i) {
                text.put(kContactPieces[i]);
                const chStringA& field = contact.*kFields[i];
                text.putEscaped(field.c_str(), field.GetLength());
            }
            text.put("\" />\n");
        }
        text.put("  </contacts>\n");
    }
    text.put(kEnd.data(), kEnd.size());
    return text.take();
}

bool parse(QByteArray& bytes, Contents& contents, QString* reason, Losses* losses)
{
    return readAsWritten(bytes, contents) || parseDocument(bytes, contents, reason, losses);
}

bool parseDocument(QByteArray& bytes, Contents& contents, QString* reason, Losses* losses)
{
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(bytes.data(), static_cast<size_t>(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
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
    Contents read;
    std::vector<pugi::xml_node> contactLists;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), "groups") == 0) {
            reader.list(node, "group", [&](const pugi::xml_node& element) {
                const size_t number = read.groups.size() + 1;
                const auto where = [number] { return QStringLiteral("group %1").arg(number); };
                const char* values[3];
                reader.attributes(element, kGroupAttributes, values, where);
                read.groups.emplace_back();
                contactGroup& group = read.groups.back();
                if (!values[0])
                    reader.losses().add(where() + QStringLiteral(", which has no name"));
                group.m_strName = reader.field(values[0], "name", where);
                group.m_strRing = reader.field(values[1], "ring", where);
                if (values[2] && std::strcmp(values[2], "0") != 0 && std::strcmp(values[2], "1") != 0)
                    reader.losses().add(QStringLiteral("editable=\"%1\" of %2").arg(QString::fromUtf8(values[2]), where()));
                group.m_bEditable = values[2] && std::strcmp(values[2], "0") == 0 ? 0 : 1;
            });
        } else if (node.type() == pugi::node_element && std::strcmp(node.name(), "contacts") == 0) {
            contactLists.push_back(node);
        } else {
            reader.lost(node, QStringLiteral("<contactData>"));
        }
    }
    size_t elements = 0;
    for (const pugi::xml_node& list : contactLists) {
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling())
            ++elements;
    }
    read.groupOf.reserve(elements);
    const contactItem* previous = nullptr;
    for (const pugi::xml_node& list : contactLists) {
        reader.list(list, "contact", [&](const pugi::xml_node& element) {
            const size_t number = read.groupOf.size() + 1;
            const auto where = [number] { return QStringLiteral("contact %1").arg(number); };
            const char* values[12];
            reader.attributes(element, kContactAttributes, values, where);
            read.contacts.emplace_back();
            contactItem& contact = read.contacts.back();
            // A new record's texts are empty: only the others are set.
            for (int i = 0; i < 11; ++i) {
                if (values[i] && *values[i])
                    contact.*kFields[i] = reader.field(values[i], kContactAttributes[i].data(), where, previous ? &(previous->*kFields[i]) : nullptr);
            }
            previous = &contact;
            const long group = groupIndex(values[11]);
            const bool known = group >= 0 && group < static_cast<long>(read.groups.size());
            if (!known)
                reader.losses().add(where() + QStringLiteral(", whose group is missing or not one of the groups"));
            read.groupOf.push_back(known ? static_cast<int>(group) : -1);
        });
    }
    contents = std::move(read);
    return true;
}

LoadResult load(const QString& path, Contents& contents)
{
    Writes& w = writes();
    std::lock_guard<std::mutex> lock(w.mutex);
    w.blocked.remove(path);  // judged again below
    bool listedRegular = false;
    if (const int removed = hostFile::removeLeftovers(path, &listedRegular))
        korTrace(2, "removed %d unfinished save(s) of %s", removed, qPrintable(path));

    QByteArray bytes;
    QString reason;
    const hostFile::ReadResult result = hostFile::readRegular(path, kMaxFileBytes, &bytes, &reason, listedRegular);
    if (result == hostFile::ReadResult::Missing) {
        if (QFileInfo(path).isSymLink())
            korTrace(1, "contact file %s is a link to nothing", qPrintable(path));
        return LoadResult::Missing;
    }
    Losses losses;
    if (result == hostFile::ReadResult::Read && parse(bytes, contents, &reason, &losses)) {
        if (losses.count == 0)
            return LoadResult::Whole;
        // The bytes were parsed in place: the copy kept aside is read anew
        // (no save can come between, the writes lock is held).
        QByteArray original;
        QString aside;
        if (hostFile::readRegular(path, kMaxFileBytes, &original, &reason) == hostFile::ReadResult::Read)
            aside = keepAside(w, path, &original);
        else
            w.blocked.insert(path);
        korTrace(0, "contact file %s read in part, %s; %s", qPrintable(path), qPrintable(losses.summary()),
                 qPrintable(describeAside(aside)));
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
    if (!hostFile::replace(path, snapshot.text, &reason, faults)) {
        korTrace(0, "cannot save contact file %s: %s", qPrintable(path), qPrintable(reason));
        return false;
    }
    w.lastWritten[path] = snapshot.sequence;
    return true;
}

}  // namespace contactFile
