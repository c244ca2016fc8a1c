/*
 * Edits byte strings in place, measures UTF-8 characters and converts between chStringA and
 * QString. Both conversions treat the narrow text as UTF-8, and the measuring function tells how
 * many bytes at a position belong together.
 */
#include "kor_string.h"

#include <cctype>

namespace KOR_StringHelper {

void chReferenceStringT<char>::MakeLower()
{
    for (int i = 0; i < m_data.size(); ++i) {
        const char c = m_data.at(i);
        // Only ASCII capitals change, so the bytes of multi-byte UTF-8 characters, which are 0x80
        // or above, pass through.
        if (c >= 'A' && c <= 'Z')
            m_data[i] = static_cast<char>(c - 'A' + 'a');
    }
}

void chReferenceStringT<char>::Trim()
{
    int begin = 0;
    int end = m_data.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(m_data.at(begin))))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(m_data.at(end - 1))))
        --end;
    if (begin != 0 || end != m_data.size())
        m_data = m_data.mid(begin, end - begin);
}

// Malformed or cut-off sequences count as 1, so a caller stepping by the result always advances.
// At least one byte must be readable. E2 82 AC gives 3 with nLeft 3, but 1 with nLeft 2.
int utf8CharLength(const char* p, int nLeft)
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    const unsigned char lead = s[0];
    int length = 1;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondMin = 0xA0;  // overlong forms
        else if (lead == 0xED)
            secondMax = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondMin = 0x90;  // overlong forms
        else if (lead == 0xF4)
            secondMax = 0x8F;  // beyond U+10FFFF
    } else {
        return 1;
    }
    // The length test comes first, so that s[1] is not read past the end.
    if (nLeft < length || s[1] < secondMin || s[1] > secondMax)
        return 1;
    for (int i = 2; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

}  // namespace KOR_StringHelper

QString toQString(const chStringA& text)
{
    return QString::fromUtf8(text.toByteArray());
}

QString toQString(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

chStringA fromQString(const QString& text)
{
    return chStringA(text.toUtf8());
}
