// Settings of the host support library, read from ini files.
#pragma once

// The integer under [section] key of the ini file at the phone path file
// (resolved under the phone root). A missing file, section or key, or a value
// that is not a number, gives nDefault. Read anew at every call.
int korGetRegistryInt(const char* file, const char* section, const char* key, int nDefault);
