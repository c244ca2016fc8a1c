// Settings of the host support library, read from ini files.
#pragma once

#include "kor_string.h"

// The integer under [section] key of the ini file at the phone path file
// (resolved under the phone root). A missing file, section or key, or a value
// that is not a number, gives nDefault. A file changed since the last call
// is read anew.
int korGetRegistryInt(const char* file, const char* section, const char* key, int nDefault);

// The text under [section] key of the same file, as stored; lpszDefault when
// the file, the section or the key is missing.
chStringA korGetRegistryString(const char* file, const char* section, const char* key, const char* lpszDefault);
