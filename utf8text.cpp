/*
 * Finds cuts that fall between whole characters. The byte functions walk forward from p and return
 * offsets, while shortenText walks UTF-16 units and returns a new string.
 */
#include "utf8text.h"

#include "kor_string.h"

#include <vector>

namespace utf8text {

int cutPoint(const char* p, int nBytes, int nMax)
{
    if (nBytes <= nMax)
        return nBytes;
    int at = 0;
    while (at < nMax) {
        const int step = KOR_StringHelper::utf8CharLength(p + at, nBytes - at);
        // With nMax 4 and two three-byte characters, the second step would reach 6, so the result
        // is 3.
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

QString shortenText(const QString& text, int nMaxChars, int nKeepChars)
{
    // Where each of the first nMaxChars + 1 characters starts.
    std::vector<int> starts;
    // One start beyond nMaxChars proves the text too long without walking the rest.
    for (int at = 0; at < text.size() && static_cast<int>(starts.size()) <= nMaxChars;) {
        starts.push_back(at);
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        at += pair ? 2 : 1;
    }
    if (static_cast<int>(starts.size()) <= nMaxChars)
        return text;
    auto codePoint = [&text, &starts](int index) {
        const int at = starts[static_cast<size_t>(index)];
        const QChar first = text.at(at);
        if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
            return QChar::surrogateToUcs4(first, text.at(at + 1));
        return static_cast<uint>(first.unicode());
    };
    // Index keep is the first character dropped, so nKeepChars must not exceed nMaxChars. Keeping
    // 3 of "abe", U+0301, "fg" finds the mark at index 3, steps back to 2 and gives "ab...".
    int keep = nKeepChars;
    while (keep > 0 && QChar::isMark(codePoint(keep)))
        --keep;
    return text.left(starts[static_cast<size_t>(keep)]) + QStringLiteral("...");
}

}  // namespace utf8text
