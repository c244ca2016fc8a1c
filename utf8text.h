// UTF-8 character steps over byte strings that may hold any bytes.
//
// A character is a complete, well-formed UTF-8 sequence; any other byte
// counts as a character of its own (KOR_StringHelper::utf8CharLength), so
// that malformed text from a server is still walked in bounded steps and
// never read past its end.
#pragma once

#include <QString>

namespace utf8text {

// The longest prefix of the nBytes at p that is at most nMax bytes long and
// ends on a character boundary.
int cutPoint(const char* p, int nBytes, int nMax);
// The byte offset nChars characters into the nBytes at p (nBytes at most).
int skipChars(const char* p, int nBytes, int nChars);

// Text already decoded, counted the same way: a character is a code point (a
// surrogate pair counts once, a lone surrogate on its own). Text of more than
// nMaxChars characters becomes its first nKeepChars characters and "...";
// when combining marks follow the cut, it moves back before the character
// they belong to, so that no mark is parted from it.
QString shortenText(const QString& text, int nMaxChars, int nKeepChars);

}  // namespace utf8text
