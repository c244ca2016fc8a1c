/*
 * Maps digit keys to the characters they type, and characters back to their key. cycle() joins the
 * built-in letters a to z with a language's own, read from a text table in the program's
 * resources; digitOf() looks beyond ASCII in one map merged from all tables. What was read stays
 * in function-local statics, so a table is fixed once used, and tableFor() fills its cache without
 * a lock, which ties it to one thread.
 */
#include "keypadletters.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <array>
#include <cstring>

namespace {

// ITU E.161; keys 0 and 1 type no letters.
const char* const kLetters[10] = {"", "", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};
const char* const kPunctuation = ".,?!'-@:/";  // key 1

const QString kTableFolder = QStringLiteral(":/keypad/");
const QString kTableSuffix = QStringLiteral(".keys");
const QString kDefaultTable = QStringLiteral("default");

// A language's own letters per key, lower case.
using LetterTable = std::array<QString, 10>;

// A line reads "key = letters" and spaces between letters are dropped, so "2 = ä à" gives "äà" for
// key 2. Comments, lines without "=" and keys outside 0 to 9 are skipped, and a later line for a
// key replaces an earlier one. A file that cannot be opened gives ten empty entries.
LetterTable readTable(const QString& path)
{
    LetterTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        bool ok = false;
        const int key = line.left(equals).trimmed().toInt(&ok);
        if (ok && key >= 0 && key <= 9)
            table[static_cast<size_t>(key)] = line.mid(equals + 1).trimmed().remove(QLatin1Char(' '));
    }
    return table;
}

// Letters, "_" and "-" only: a code that names a table and nothing else.
bool isLanguageCode(const QString& name)
{
    for (const QChar c : name) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
              || c == QLatin1Char('_') || c == QLatin1Char('-')))
            return false;
    }
    return !name.isEmpty();
}

// Tables are read once, on first use.
const LetterTable& tableFor(const QString& language)
{
    static QHash<QString, LetterTable> s_tables;
    QString name = language.trimmed().toLower();
    // The check comes before the name becomes part of a path. A refused or unknown code turns into
    // the default name before the lookup, so all of them share one cache entry.
    if (!isLanguageCode(name) || !QFile::exists(kTableFolder + name + kTableSuffix))
        name = kDefaultTable;
    auto found = s_tables.find(name);
    if (found == s_tables.end())
        found = s_tables.insert(name, readTable(kTableFolder + name + kTableSuffix));
    return found.value();
}

QString upperCase(const QString& letters)
{
    QString upper;
    for (const QChar c : letters) {
        // A letter without an upper-case form of its own (ß) is left out.
        const QChar u = c.toUpper();
        if (u != c)
            upper += u;
    }
    return upper;
}

// Every table's letters, either case, with their keys.
const QHash<char16_t, char>& tableLetterKeys()
{
    static const QHash<char16_t, char> s_keys = [] {
        QHash<char16_t, char> keys;
        // Filtered here: name filters would compile a wildcard expression.
        QStringList names;
        for (const QString& name : QDir(kTableFolder).entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(kTableSuffix))
                names.append(name);
        }
        // The default table first: where two tables place a letter, it wins.
        names.removeAll(kDefaultTable + kTableSuffix);
        // The default table now stands first exactly once, and the others follow by name. Since
        // the first entry for a letter stays, "ä" on key 2 there is not moved by a later table
        // that has it on key 3.
        names.prepend(kDefaultTable + kTableSuffix);
        for (const QString& name : names) {
            const LetterTable table = readTable(kTableFolder + name);
            for (int key = 0; key <= 9; ++key) {
                const QString& lower = table[static_cast<size_t>(key)];
                for (const QString& letters : {lower, upperCase(lower)}) {
                    for (const QChar c : letters) {
                        if (!keys.contains(c.unicode()))
                            keys.insert(c.unicode(), static_cast<char>('0' + key));
                    }
                }
            }
        }
        return keys;
    }();
    return s_keys;
}

}  // namespace

namespace keypadLetters {

// With "ä" as the language's letter on key 2, "abc" gives "abcä2", "ABC" gives "ABCÄ2", "2aB"
// gives "2abcäABCÄ" and "123" gives "2".
QString cycle(const QString& method, int nKey, const QString& language)
{
    if (nKey < 0 || nKey > 9)
        return QString();
    const QString digit(QChar(u'0' + nKey));
    QString lower;
    if (nKey == 1)
        lower = QString::fromLatin1(kPunctuation);
    else if (nKey == 0)
        lower = QStringLiteral(" ");
    else
        lower = QString::fromLatin1(kLetters[nKey]) + tableFor(language)[static_cast<size_t>(nKey)];
    // Punctuation and the space have no case: "ABC" types them as "abc" does.
    const QString upper = nKey <= 1 ? lower : upperCase(lower);

    if (method == QLatin1String("abc"))
        return lower + digit;
    if (method == QLatin1String("ABC"))
        return upper + digit;
    // Keys 0 and 1 skip the upper part, which equals the lower one and would make each character
    // come up twice.
    if (method == QLatin1String("2aB"))
        return nKey <= 1 ? digit + lower : digit + lower + upper;
    if (method == QLatin1String("123"))
        return digit;
    return QString();
}

char digitOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9')
        return static_cast<char>(code);
    if (code < 0x80) {
        // Setting this bit turns "A" (0x41) into "a" (0x61). Other characters cannot land among
        // the letters: "@" becomes 0x60 and "[" becomes 0x7B, just outside the range.
        const char lower = static_cast<char>(code | 0x20);
        if (lower < 'a' || lower > 'z')
            return 0;
        for (int key = 2; key <= 9; ++key) {
            if (std::strchr(kLetters[key], lower))
                return static_cast<char>('0' + key);
        }
        return 0;
    }
    const QHash<char16_t, char>& keys = tableLetterKeys();
    const auto found = keys.constFind(code);
    if (found != keys.constEnd())
        return found.value();
    // An "é" that no table lists becomes "e" plus an accent, and "e" gives '3'. The comparison
    // with c keeps the recursion from repeating the same character.
    if (c.decompositionTag() == QChar::Canonical) {
        const QString base = c.decomposition();
        if (!base.isEmpty() && base.at(0) != c)
            return digitOf(base.at(0));
    }
    return 0;
}

}  // namespace keypadLetters
