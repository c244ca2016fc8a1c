#include "xmlencoding.h"

#include "kor_string.h"

#include <QTextCodec>

#include <cstring>

namespace xmlencoding {

namespace {

// An XML declaration is short; one that does not end within this many
// bytes is not read for its encoding.
constexpr int kDeclarationBytes = 512;

// windows-1252 at 0x80 to 0x9F; its five unassigned bytes stay the C1
// controls of the same value. From 0xA0 on it is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A byte-order mark, or the zero bytes of UTF-16 and UTF-32 near the start.
bool tellsItsEncoding(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.left(kDeclarationBytes).contains('\0');
}

// The encoding named by the XML declaration, or empty. White space before
// the declaration is forgiven.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    int at = 0;
    while (at < bytes.size() && isSpace(bytes[at]))
        ++at;
    if (bytes.mid(at, 5) != "<?xml" || at + 5 >= bytes.size() || !isSpace(bytes[at + 5]))
        return QByteArray();
    const int end = bytes.indexOf("?>", at);
    if (end < 0 || end > at + kDeclarationBytes)
        return QByteArray();
    const QByteArray declaration = bytes.mid(at, end - at);
    int pos = declaration.indexOf("encoding");
    if (pos < 0)
        return QByteArray();
    pos += 8;
    while (pos < declaration.size() && isSpace(declaration[pos]))
        ++pos;
    if (pos >= declaration.size() || declaration[pos] != '=')
        return QByteArray();
    ++pos;
    while (pos < declaration.size() && isSpace(declaration[pos]))
        ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
        return QByteArray();
    const int close = declaration.indexOf(declaration[pos], pos + 1);
    return close < 0 ? QByteArray() : declaration.mid(pos + 1, close - pos - 1).trimmed();
}

void appendUtf8(QByteArray& out, char16_t c)
{
    if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
    }
    out += char(0x80 | (c & 0x3F));
}

// Valid UTF-8 sequences stay; every other byte is read as windows-1252.
QByteArray repairedUtf8(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const int size = bytes.size();
    QByteArray out;
    int copied = 0;  // bytes before this are in out
    for (int at = 0; at < size;) {
        const auto byte = static_cast<unsigned char>(data[at]);
        if (byte < 0x80) {
            ++at;
            // Most of a page is ASCII: its runs are stepped over eight
            // bytes at a time.
            for (quint64 word; size - at >= 8; at += 8) {
                std::memcpy(&word, data + at, sizeof word);
                if (word & 0x8080808080808080ULL)
                    break;
            }
            continue;
        }
        const int length = KOR_StringHelper::utf8CharLength(data + at, size - at);
        if (length > 1) {
            at += length;
            continue;
        }
        if (out.isEmpty())
            out.reserve(size + size / 4);
        out.append(data + copied, at - copied);
        appendUtf8(out, byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
        copied = ++at;
    }
    if (copied == 0)
        return bytes;
    out.append(data + copied, size - copied);
    return out;
}

// UTF-16 and UTF-32 declared on text without their zero bytes: the
// declaration is wrong, the text is 8-bit.
bool isWideName(const QByteArray& name)
{
    return name.startsWith("utf-16") || name.startsWith("utf-32") || name.startsWith("ucs-")
        || name.startsWith("iso-10646");
}

bool isWideMib(int mib)
{
    return (mib >= 1013 && mib <= 1015) || (mib >= 1017 && mib <= 1019) || mib == 1000 || mib == 1001;
}

}  // namespace

bool toUtf8(QByteArray& bytes)
{
    if (tellsItsEncoding(bytes))
        return false;
    const QByteArray declared = declaredEncoding(bytes).toLower();
    QTextCodec* codec = nullptr;
    if (!declared.isEmpty() && !isWideName(declared))
        codec = QTextCodec::codecForName(declared);
    const int mib = codec ? codec->mibEnum() : 0;
    if (mib == 106)  // UTF-8, by any of its names
        return true;
    if (mib == 3 || mib == 4)  // US-ASCII, ISO-8859-1
        codec = QTextCodec::codecForMib(2252);  // windows-1252
    if (!codec || isWideMib(mib)) {
        bytes = repairedUtf8(bytes);
        return true;
    }
    bytes = codec->toUnicode(bytes).toUtf8();
    return true;
}

}  // namespace xmlencoding
