// Searches of LDAP directories for the download stream (ldap:// and
// ldaps:// URLs). Internal to the host library.
#pragma once

#include <QByteArray>

class QUrl;

// The server is asked for no more entries than this (network.h).
constexpr int kDirectoryMaxEntries = 201;

// Runs the search the URL describes (RFC 4516: base DN, attributes, scope,
// filter) and appends the entries found to ldif as LDIF (RFC 2849), after a
// "version: 1" line. Binds anonymously, or simply with the DN and password
// of the settings. connectMs bounds the connection set-up, totalMs the whole
// search. False, with the reason traced, when the URL is not a directory URL
// the library accepts, the server cannot be reached, refuses the bind or the
// search, or does not answer in time.
bool directorySearch(const QUrl& url, int connectMs, int totalMs, QByteArray& ldif);
