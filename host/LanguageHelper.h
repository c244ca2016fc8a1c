// Translation of the texts the phone shows.
#pragma once

#include <QString>

class CLanguageHelper {
public:
    // The text to show for an English source text: its translation in the
    // loaded language, or the source itself.
    static QString Translate(const char* lpszText);
    static QString Translate(const QString& text);

    // Loads "<name>.qm" from "/phone/resource/lang/"; false when missing.
    static bool LoadLanguage(const char* lpszName);

    // The phone's language: the code under "/rundata/config/user/user.ini"
    // [Language] Name ("de", "ru", ...), trimmed and in lower case, read anew
    // at every call; "en" when unset. A code the caller has nothing for
    // stands for English.
    static QString GetLanguageName();
};

CLanguageHelper* GetLanguageHelper();
