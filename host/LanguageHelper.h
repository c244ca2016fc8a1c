// Translation of the texts the phone shows.
#pragma once

#include <QString>

// The module's texts are English sources looked up in the context
// "PhoneBook"; each is marked where it stands, QT_TRANSLATE_NOOP("PhoneBook",
// "Back"), so that lupdate finds it (translations/). Designer forms look
// theirs up in the form's own context.
class CLanguageHelper {
public:
    // The text to show for an English source text: its translation in the
    // phone's language, or the source itself. The language is the one the
    // setting below names, as it is now: a change of the setting takes effect
    // from the next text translated, or the next window shown, whichever
    // comes first; the windows then get QEvent::LanguageChange. The host loads the catalogue
    // "phonebook_<code>.qm" of that language from the data folder it is
    // installed with (share/PhoneBook/translations); a code without one, or
    // none, is English.
    static QString Translate(const char* lpszText);
    static QString Translate(const QString& text);

    // Loads "<name>.qm" from "/phone/resource/lang/" in place of the
    // language's catalogue, until the setting changes; false when missing.
    static bool LoadLanguage(const char* lpszName);

    // The phone's language: the code under "/rundata/config/user/user.ini"
    // [Language] Name ("de", "ru", ...), trimmed and in lower case, read anew
    // at every call; "en" when unset. A code the caller has nothing for
    // stands for English.
    static QString GetLanguageName();
};

CLanguageHelper* GetLanguageHelper();
