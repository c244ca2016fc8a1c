// The smart search of the local phone book ([PhoneBook] SmartSearch = 1 in
// the user settings): besides the name prefix, a contact matches when its
// name starts with the text compared without letter case and accents, and,
// for a text of digits only, when the keypad-digit form of its name or of a
// word of its name starts with the text or one of its numbers holds the
// digits once spaces, dashes, dots, parentheses and a leading "+" are gone.
//
// contactSearchKeys holds what a contact is compared with, worked out once
// per list row; smartSearchText holds the typed text, worked out once per
// keystroke, so that a keystroke compares ready-made strings only.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class contactItem;

// "/rundata/config/user/user.ini" [PhoneBook] SmartSearch: 1 turns the smart
// search on; 0 (the default) and any other value leave the name prefix
// only. Read anew at every call, so each search follows the setting.
bool smartSearchEnabled();

struct contactSearchKeys {
    // The name without letter case and accents (foldForSearch).
    QString strFoldedName;
    // The keypad digits of the name's letters and digits, other characters
    // left out (qKeypadDigit).
    QByteArray strNameDigits;
    // Start and length in strNameDigits of the digits of each word after the
    // first (a word: letters and digits between other characters).
    std::vector<std::pair<int, int>> listLaterWords;
    // Every number's digits, each followed by a space.
    QByteArray strNumbers;
};

// The keys of the contact as it is now; name is its decoded m_strName.
contactSearchKeys makeSearchKeys(const QString& name, const contactItem& contact);

// The text in lower case (full case folding) with accents and other
// combining marks removed; letters with a stroke or a ligature become their
// plain letters (ø o, ł l, đ d, æ ae, œ oe, ß ss).
QString foldForSearch(const QString& text);

class smartSearchText {
public:
    explicit smartSearchText(const QString& text);

    // Whether a contact with these keys matches beyond the plain name
    // prefix, which the caller tests first.
    bool matches(const contactSearchKeys& keys) const;

private:
    QString m_strFolded;
    QByteArray m_strDigits;  // the text when it holds only digits, else empty
};
