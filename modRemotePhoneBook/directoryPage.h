// Pages of the remote phone book read from LDAP directories (ldap:// and
// ldaps:// URLs). The host's download stream runs the URL's search and
// gives the entries as LDIF; here they become a page of directory entries,
// sorted by name. A URL whose filter still holds "#SEARCH" is not fetched:
// it becomes the prompt that runs the search with the typed text.
#pragma once

#include "kor_string.h"

#include <QByteArray>
#include <QList>
#include <QPair>

class RemotePage;
class urlInfo;

namespace directoryPage {

// The entries a directory page shows at most. The host asks for one more,
// so that a page can tell the user there were more.
constexpr int kMaxEntries = 200;

// True for an ldap:// or ldaps:// URL.
bool isDirectoryURL(const urlInfo& url);

// text as a value of an LDAP search filter (RFC 4515): "*", "(", ")", "\"
// and NUL become "\2a", "\28", "\29", "\5c" and "\00", so that whatever the
// user types is matched literally and never read as filter syntax.
chStringA filterValue(const chStringA& text);

// One record of an LDIF text: its values in order, each under its
// attribute name in lower case (options after ";" dropped), decoded.
struct LdifRecord {
    QList<QPair<QByteArray, QByteArray>> values;
};
// The records of an LDIF text (RFC 2849) that begin with "dn:": folded
// lines joined, comments skipped, base64 values decoded. Values given by
// URL ("attr:< ...") are left out: nothing is ever fetched for them.
QList<LdifRecord> readLdif(const QByteArray& text);

// Fills page (named, with its URL) as the prompt of its search URL: one row,
// the translated "Search", leading to the URL, and the same as soft key "#".
void makeSearchPrompt(RemotePage& page);

// Reads the page's downloaded file as the LDIF of a directory search: one
// directory entry per LDAP entry that has a number, sorted by name, at most
// kMaxEntries of them; when the search found more, a last row says so and
// leads nowhere. False, with "Empty file!" in m_errorInfo, when no entry
// had a number.
bool readDirectoryFile(RemotePage& page);

}  // namespace directoryPage
