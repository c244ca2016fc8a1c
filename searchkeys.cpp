#include "searchkeys.h"

#include "contactmodel.h"
#include "kor_registry.h"
#include "qIME.h"

#include <QHash>

#include <cstring>
#include <string_view>

namespace {

// Letters that keep their own shape after the marks are gone; applied after
// case folding, so lower case only.
struct PlainLetters {
    char16_t letter;
    const char16_t* plain;
};
const PlainLetters kPlainLetters[] = {
    {u'ø', u"o"}, {u'ł', u"l"}, {u'đ', u"d"}, {u'æ', u"ae"}, {u'œ', u"oe"}, {u'ß', u"ss"}, {u'ı', u"i"},
};

// What one character of a name gives: its folded form, its keypad digit (0:
// none) and whether it belongs to a word.
struct CharKeys {
    QString strFolded;
    char cDigit = 0;
    bool bWordChar = false;
};

CharKeys computeCharKeys(QChar c)
{
    CharKeys keys;
    keys.cDigit = qKeypadDigit(c);
    keys.bWordChar = c.isLetterOrNumber() || c.isMark();
    // Marks go whole: decomposing one character and dropping its marks gives
    // what decomposing the whole text would.
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    for (const QChar part : decomposed) {
        if (!part.isMark())
            keys.strFolded += part;
    }
    keys.strFolded = keys.strFolded.toCaseFolded();
    for (const PlainLetters& plain : kPlainLetters)
        keys.strFolded.replace(QChar(plain.letter), QString::fromUtf16(plain.plain));
    return keys;
}

// Worked out once per character for the program's run (GUI thread only).
const CharKeys& charKeys(QChar c)
{
    static const std::vector<CharKeys> s_ascii = [] {
        std::vector<CharKeys> table;
        for (char16_t code = 0; code < 0x80; ++code)
            table.push_back(computeCharKeys(QChar(code)));
        return table;
    }();
    if (c.unicode() < 0x80)
        return s_ascii[c.unicode()];
    static QHash<char16_t, CharKeys> s_others;
    auto found = s_others.find(c.unicode());
    if (found == s_others.end())
        found = s_others.insert(c.unicode(), computeCharKeys(c));
    return found.value();
}

// A number's digits: spaces, dashes, dots, parentheses and a leading "+" go.
void appendNumber(QByteArray& to, const chStringA& number)
{
    const QByteArray& bytes = number.toByteArray();
    if (bytes.isEmpty())
        return;
    int at = 0;
    while (at < bytes.size() && bytes.at(at) == ' ')
        ++at;
    if (at < bytes.size() && bytes.at(at) == '+')
        ++at;
    for (; at < bytes.size(); ++at) {
        const char c = bytes.at(at);
        if (!std::strchr(" -.()", c))
            to += c;
    }
    to += ' ';
}

}  // namespace

bool smartSearchEnabled()
{
    return korGetRegistryInt("/rundata/config/user/user.ini", "PhoneBook", "SmartSearch", 0) == 1;
}

QString foldForSearch(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text)
        folded += charKeys(c).strFolded;
    return folded;
}

contactSearchKeys makeSearchKeys(const QString& name, const contactItem& contact)
{
    contactSearchKeys keys;
    keys.strFoldedName.reserve(name.size());
    keys.strNameDigits.reserve(name.size());
    int wordStart = -1;  // in strNameDigits; -1 between words
    bool firstWord = true;
    auto endWord = [&] {
        if (wordStart < 0)
            return;
        const int length = keys.strNameDigits.size() - wordStart;
        if (!firstWord && length > 0)
            keys.listLaterWords.emplace_back(wordStart, length);
        firstWord = firstWord && length == 0;
        wordStart = -1;
    };
    for (const QChar c : name) {
        const CharKeys& charKey = charKeys(c);
        keys.strFoldedName += charKey.strFolded;
        if (!charKey.bWordChar) {
            endWord();
            continue;
        }
        if (wordStart < 0)
            wordStart = keys.strNameDigits.size();
        if (charKey.cDigit)
            keys.strNameDigits += charKey.cDigit;
    }
    endWord();

    for (const chStringA* number : {&contact.m_strOfficeNumber, &contact.m_strMobileNumber,
                                    &contact.m_strFamilyNumber, &contact.m_strOtherNumber})
        appendNumber(keys.strNumbers, *number);
    return keys;
}

smartSearchText::smartSearchText(const QString& text)
    : m_strFolded(foldForSearch(text))
{
    bool digitsOnly = !text.isEmpty();
    for (const QChar c : text)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (digitsOnly)
        m_strDigits = text.toLatin1();
}

bool smartSearchText::matches(const contactSearchKeys& keys) const
{
    // Each rule looks at the first character before it compares the rest:
    // most contacts fail there.
    if (!m_strFolded.isEmpty() && !keys.strFoldedName.isEmpty() && keys.strFoldedName.at(0) == m_strFolded.at(0)
        && keys.strFoldedName.startsWith(m_strFolded))
        return true;
    if (m_strDigits.isEmpty())
        return false;
    const char first = m_strDigits.at(0);
    if (!keys.strNameDigits.isEmpty() && keys.strNameDigits.at(0) == first && keys.strNameDigits.startsWith(m_strDigits))
        return true;
    const int length = m_strDigits.size();
    const char* digits = keys.strNameDigits.constData();
    for (const auto& word : keys.listLaterWords) {
        if (word.second >= length && digits[word.first] == first
            && std::memcmp(digits + word.first, m_strDigits.constData(), static_cast<size_t>(length)) == 0)
            return true;
    }
    // A first-byte scan beats QByteArray's rolling hash on these short texts.
    const std::string_view numbers(keys.strNumbers.constData(), static_cast<size_t>(keys.strNumbers.size()));
    return numbers.find(std::string_view(m_strDigits.constData(), static_cast<size_t>(length))) != std::string_view::npos;
}
