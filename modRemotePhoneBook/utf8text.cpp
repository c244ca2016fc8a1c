/*
 * Steps through UTF-8 a character at a time, so that text is cut or skipped at character
 * boundaries; a malformed or truncated sequence advances by one byte.
 */
#include "utf8text.h"

namespace utf8text {

namespace {

bool isTrail(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

}  // namespace

int charLength(const char* p, int nLeft)
{
    // nLeft must be at least 1: the lead byte is read unchecked.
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
            secondMin = 0x90;
        else if (lead == 0xF4)
            secondMax = 0x8F;  // beyond U+10FFFF
    } else {
        return 1;
    }
    // The length test comes first, so s[1] is read only when it lies within nLeft.
    if (nLeft < length || s[1] < secondMin || s[1] > secondMax)
        return 1;
    for (int i = 2; i < length; ++i) {
        if (!isTrail(s[i]))
            return 1;
    }
    return length;
}

int cutPoint(const char* p, int nBytes, int nMax)
{
    if (nBytes <= nMax)
        return nBytes;
    int at = 0;
    while (at < nMax) {
        const int step = charLength(p + at, nBytes - at);
        // With nMax 4, two three-byte characters give 3, as the second would end at 6.
        if (at + step > nMax)
            break;
        at += step;
    }
    return at;
}

int skipChars(const char* p, int nBytes, int nChars)
{
    // A text of fewer than nChars characters gives nBytes.
    int at = 0;
    for (int i = 0; i < nChars && at < nBytes; ++i)
        at += charLength(p + at, nBytes - at);
    return at;
}

}  // namespace utf8text
