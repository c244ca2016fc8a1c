// The contact file read in the form serialize() writes it, byte for byte,
// without building a document: the form every save leaves. The reader
// takes nothing on trust. Whatever differs from that form in any byte (a
// file edited by hand, another writer's spacing or attribute order, a text
// the writer would have escaped, a record the general reader would drop
// something of) makes it give up, and parse() reads the file in general.
// What it accepts, it reads to the records the general reader makes of it.
#include "contactfile.h"

#include "contactfileform.h"

#include <cstring>
#include <string>

namespace contactFile {

namespace {

// What a byte is inside a text between double quotes: what the writer
// writes as it is, the closing quote, the start of an entity, or a byte it
// never writes there ("<", control characters, NUL).
enum Class : unsigned char { kPlain, kQuote, kEntity, kNever };
struct Classes {
    Class table[256] = {};
    constexpr Classes()
    {
        for (int c = 0; c < 32; ++c)
            table[c] = kNever;
        table[int('<')] = kNever;
        table[int('"')] = kQuote;
        table[int('&')] = kEntity;
    }
    Class operator[](unsigned char c) const { return table[c]; }
};
constexpr Classes kClass;

class FormReader {
public:
    // The bytes must end with the root's end tag (checked by the caller):
    // its "<" stops every scan of a text, so a text never runs past them.
    FormReader(const char* p, const char* end) : m_p(p), m_end(end) {}

    bool literal(std::string_view text)
    {
        if (size_t(m_end - m_p) < text.size() || std::memcmp(m_p, text.data(), text.size()) != 0)
            return false;
        m_p += text.size();
        return true;
    }

    // The text of an attribute up to its closing quote, which is passed.
    // Texts equal to the one of the record before are shared with it.
    bool text(chStringA& out, const chStringA* previous = nullptr)
    {
        const char* start = m_p;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_p);
        while (kClass[*p] == kPlain)
            ++p;
        const char* stop = reinterpret_cast<const char*>(p);
        if (kClass[*p] == kEntity)
            return escapedText(out, start, stop);
        if (kClass[*p] != kQuote)
            return false;
        m_p = stop + 1;
        return keep(out, start, int(stop - start), previous);
    }

    // Decimal digits up to a closing quote, which is passed.
    bool number(long& value)
    {
        value = 0;
        int digits = 0;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
            if (++digits > 9)
                return false;
            value = value * 10 + (*m_p++ - '0');
        }
        return digits > 0 && literal("\"");
    }

    bool bit(int& value)
    {
        if (m_p == m_end || (*m_p != '0' && *m_p != '1'))
            return false;
        value = *m_p++ - '0';
        return true;
    }

    bool atEnd() const { return m_p == m_end; }

private:
    bool keep(chStringA& out, const char* bytes, int length, const chStringA* previous)
    {
        if (length > kMaxFieldBytes)
            return false;  // cut by the general reader, which counts it
        if (length == 0)
            return true;  // the record's text is empty already
        if (previous && previous->GetLength() == length && previous->c_str()[length - 1] == bytes[length - 1] &&
            std::memcmp(previous->c_str(), bytes, size_t(length)) == 0)
            out = *previous;
        else
            out = chStringA(bytes, length);
        return true;
    }

    // A text with entities, from start; the plain bytes up to stop are read.
    // Only the entities the writer writes are read here.
    bool escapedText(chStringA& out, const char* start, const char* stop)
    {
        std::string decoded(start, size_t(stop - start));
        const unsigned char* p = reinterpret_cast<const unsigned char*>(stop);
        for (;;) {
            const Class kind = kClass[*p];
            if (kind == kPlain) {
                decoded += char(*p++);
            } else if (kind == kQuote) {
                break;
            } else if (kind == kNever) {
                return false;
            } else {
                const char* entity = reinterpret_cast<const char*>(p);
                const char c = entityValue(entity);
                if (!c)
                    return false;
                decoded += c;
                p = reinterpret_cast<const unsigned char*>(entity);
            }
            if (decoded.size() > size_t(kMaxFieldBytes))
                return false;
        }
        m_p = reinterpret_cast<const char*>(p) + 1;
        return keep(out, decoded.data(), int(decoded.size()), nullptr);
    }

    // The character of the entity at p, which is passed; NUL for one the
    // writer does not write. Reads no further than a byte that cannot be
    // part of it, so never past the end tag.
    static char entityValue(const char*& p)
    {
        static constexpr struct {
            std::string_view name;
            char value;
        } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&quot;", '"'}, {"&gt;", '>'}, {"&apos;", '\''}};
        for (const auto& named : kNamed) {
            if (std::strncmp(p, named.name.data(), named.name.size()) == 0) {
                p += named.name.size();
                return named.value;
            }
        }
        // Control characters as the writer writes them: two digits.
        if (p[1] == '#' && p[2] >= '0' && p[2] <= '3' && p[3] >= '0' && p[3] <= '9' && p[4] == ';') {
            const int value = (p[2] - '0') * 10 + (p[3] - '0');
            if (value < 1 || value > 31)
                return 0;
            p += 5;
            return char(value);
        }
        return 0;
    }

    const char* m_p;
    const char* m_end;
};

bool readGroups(FormReader& in, Contents& read)
{
    if (in.literal("  <groups />\n"))
        return true;
    if (!in.literal("  <groups>\n"))
        return false;
    while (in.literal("    <group name=\"")) {
        read.groups.emplace_back();
        contactGroup& group = read.groups.back();
        if (!in.text(group.m_strName) || !in.literal(" ring=\"") || !in.text(group.m_strRing)
            || !in.literal(" editable=\"") || !in.bit(group.m_bEditable) || !in.literal("\" />\n"))
            return false;
    }
    return in.literal("  </groups>\n");
}

bool readContacts(FormReader& in, Contents& read, size_t nExpected)
{
    if (in.literal("  <contacts />\n"))
        return true;
    if (!in.literal("  <contacts>\n"))
        return false;
    read.groupOf.reserve(nExpected);
    const long nGroups = long(read.groups.size());
    const contactItem* previous = nullptr;
    while (in.literal("    <contact group=\"")) {
        long group = 0;
        if (!in.number(group) || group >= nGroups)
            return false;  // the general reader counts a contact without its group
        read.contacts.emplace_back();
        contactItem& contact = read.contacts.back();
        for (int i = 0; i < 11; ++i) {
            if (!in.literal(kFieldStarts[i]) || !in.text(contact.*kFields[i], previous ? &(previous->*kFields[i]) : nullptr))
                return false;
        }
        if (!in.literal(" />\n"))
            return false;
        read.groupOf.push_back(int(group));
        previous = &contact;
    }
    return in.literal("  </contacts>\n");
}

}  // namespace

bool readAsWritten(const QByteArray& bytes, Contents& contents)
{
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (size_t(bytes.size()) < kStart.size() + kEnd.size()
        || std::memcmp(end - kEnd.size(), kEnd.data(), kEnd.size()) != 0)
        return false;
    FormReader in(begin, end - kEnd.size());
    Contents read;
    if (!in.literal(kStart) || !readGroups(in, read) || !readContacts(in, read, size_t(bytes.size() / 200)) || !in.atEnd())
        return false;
    contents = std::move(read);
    return true;
}

}  // namespace contactFile
