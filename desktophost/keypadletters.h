// What the keypad's digit keys type under each input method: the letters of
// ITU E.161 and a language's own letters, read from the tables in keypad/
// (docs/keypad.md). Internal to the host library; GUI thread only.
#pragma once

#include <QChar>
#include <QString>

namespace keypadLetters {

// The characters key nKey (0 to 9) types under the method ("abc", "ABC",
// "2aB" or "123") with the letter table of the language (a language code
// such as "ru"; one without a table of its own gets the default table), in
// the order repeated presses cycle through them. Empty for another method.
QString cycle(const QString& method, int nKey, const QString& language);

// The key whose letters hold c: digits are their own key; letters of ITU
// E.161 and of every language table count in either case, and a letter
// found in none by its base letter (its canonical decomposition). 0 for any
// other character.
char digitOf(QChar c);

}  // namespace keypadLetters
