// Byte strings of the host support library.
//
// chReferenceStringT<char> is the host's reference-counted 8-bit string. It
// holds UTF-8 text (or whatever bytes it was given), is never null and is
// empty when unset. Copies share their bytes (QByteArray's implicit sharing),
// so passing strings around and across threads is cheap and safe.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace KOR_StringHelper {

template <typename CharT>
class chReferenceStringT;

template <>
class chReferenceStringT<char> {
public:
    chReferenceStringT() = default;
    chReferenceStringT(const char* text) : m_data(text ? QByteArray(text) : QByteArray()) {}
    chReferenceStringT(const char* text, int length)
        : m_data(text && length > 0 ? QByteArray(text, length) : QByteArray()) {}
    explicit chReferenceStringT(const QByteArray& bytes) : m_data(bytes) {}

    // Never null: an empty string gives a pointer to "".
    const char* c_str() const { return m_data.constData(); }
    int GetLength() const { return m_data.size(); }
    int length() const { return m_data.size(); }
    bool IsEmpty() const { return m_data.isEmpty(); }
    void Empty() { m_data.clear(); }

    char operator[](int index) const { return m_data.at(index); }

    bool operator==(const chReferenceStringT& other) const { return m_data == other.m_data; }
    bool operator!=(const chReferenceStringT& other) const { return m_data != other.m_data; }
    bool operator==(const char* text) const { return m_data == QByteArray(text ? text : ""); }
    bool operator!=(const char* text) const { return !(*this == text); }

    chReferenceStringT& operator+=(const chReferenceStringT& other) { m_data += other.m_data; return *this; }
    chReferenceStringT& operator+=(const char* text) { if (text) m_data += text; return *this; }
    chReferenceStringT& operator+=(char c) { m_data += c; return *this; }
    friend chReferenceStringT operator+(chReferenceStringT a, const chReferenceStringT& b) { a += b; return a; }
    friend chReferenceStringT operator+(chReferenceStringT a, const char* b) { a += b; return a; }

    // Byte position of the first occurrence of text at or after from, or -1.
    int Find(const char* text, int from = 0) const { return m_data.indexOf(text ? text : "", from); }
    bool Contains(const char* text) const { return Find(text) >= 0; }
    chReferenceStringT Left(int bytes) const { return chReferenceStringT(m_data.left(bytes)); }
    chReferenceStringT Mid(int from, int bytes = -1) const { return chReferenceStringT(m_data.mid(from, bytes)); }

    // Letters A to Z become a to z; every other byte stays.
    void MakeLower();
    // Removes white space (as isspace() defines it) from both ends.
    void Trim();
    chReferenceStringT Trimmed() const { chReferenceStringT copy(*this); copy.Trim(); return copy; }

    const QByteArray& toByteArray() const { return m_data; }

private:
    QByteArray m_data;
};

// Bytes of the UTF-8 character at p, of which nLeft bytes (> 0) may be
// read: 2 to 4 for a complete, well-formed multi-byte sequence, else 1 (an
// ASCII byte, or a byte that begins no valid sequence, which text from
// outside may hold).
int utf8CharLength(const char* p, int nLeft);

}  // namespace KOR_StringHelper

using chStringA = KOR_StringHelper::chReferenceStringT<char>;
using KOR_StringHelper::chReferenceStringT;

// Registered under the meta-type name "chStringA" (the macro takes the name as written).
Q_DECLARE_METATYPE(chStringA)

// Byte string to and from QString, as UTF-8.
QString toQString(const chStringA& text);
QString toQString(const char* text);
chStringA fromQString(const QString& text);
