#include "utf8text.h"

#include "kor_string.h"

namespace utf8text {

int cutPoint(const char* p, int nBytes, int nMax)
{
    if (nBytes <= nMax)
        return nBytes;
    int at = 0;
    while (at < nMax) {
        const int step = KOR_StringHelper::utf8CharLength(p + at, nBytes - at);
        if (at + step > nMax)
            break;
        at += step;
    }
    return at;
}

int skipChars(const char* p, int nBytes, int nChars)
{
    int at = 0;
    for (int i = 0; i < nChars && at < nBytes; ++i)
        at += KOR_StringHelper::utf8CharLength(p + at, nBytes - at);
    return at;
}

}  // namespace utf8text
