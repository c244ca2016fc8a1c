// Network services of the host: URLs, downloads and the phone's own
// addresses.
//
// Downloads run on the calling thread and block it. Every content encoding
// libcurl decodes is offered to the server, and bodies are read decoded.
// Every transfer is bounded by time-outs so that a server that never answers
// fails the request within seconds. The limits are settings in
// "/rundata/config/network.ini", section "Download":
//   nConnectTimeoutMs  connection set-up            (default 5000)
//   nTotalTimeoutMs    whole transfer, redirects too (default 15000)
//   nMaxRedirects      redirects followed, 0 to 5    (default 5)
// Only http and https are ever fetched, on redirects as well.
//
// An ldap:// or ldaps:// URL (RFC 4516) is an LDAP directory search, run
// when the stream opens, under the same two time-outs: its base DN, scope,
// filter and attributes as the URL gives them (scope "base", filter
// "(objectClass=*)" when missing; without attributes: displayName, cn,
// telephoneNumber, mobile, homePhone and mail). The body is the entries
// found as LDIF (RFC 2849, one line per value, non-ASCII values in base64)
// after a "version: 1" line: at most 201 entries, the server is asked for no
// more, so that a reader showing 200 knows when there were more. Referrals
// are not followed. The bind is anonymous unless [LDAP] of the same file
// names a DN:
//   strBindDN          simple bind with this DN        (default: anonymous)
//   strBindPassword    and this password (never traced)
//   strCACertFile      phone path of the CA certificates that ldaps servers
//                      are checked against (default: the system's)
// ldaps:// always demands a certificate valid for the server's name. A
// failure (no server, refused bind, bad base DN or filter, time-out) fails
// the open with the directory's reason traced; no entries is an answer.
#pragma once

#include "kor_string.h"

#include <QUrl>

#include <memory>

// A URL parsed once from the text it was made from.
class urlInfo {
public:
    explicit urlInfo(const char* lpszURL);
    ~urlInfo();

    // An absolute http, https, ldap or ldaps URL with a host.
    bool IsValidURL() const;
    // The parsed URL written back as text. The query and the fragment are
    // kept as written (a "#" placeholder after the query survives), so a
    // template still reads as a template. Empty when the text did not parse.
    chStringA toString() const;
    const QUrl& url() const { return m_url; }

private:
    QUrl m_url;
};

// One download, read as a stream while the transfer goes on.
class fileDownload {
public:
    fileDownload();

    // Reads up to nSize * nCount bytes of the body into pBuffer. Returns the
    // number of bytes read, 0 at the end of the body, -1 when the transfer
    // failed (time-out, dropped connection, a body shorter than its
    // Content-Length, a broken encoding; after the bytes that did arrive) or
    // no stream is open.
    virtual int Read(void* pBuffer, int nSize, int nCount);
    // Reports the number of bytes received so far, for the host's progress
    // display; the reader keeps the count in m_nReceivedBytes.
    virtual void UpdateReceivedBytes(int nReceivedBytes);

    virtual ~fileDownload();
    fileDownload(const fileDownload&) = delete;
    fileDownload& operator=(const fileDownload&) = delete;

    // Starts the transfer and waits for the server's answer. True when the
    // body can be read: the final answer (after redirects) has a success
    // status. False for a URL that is not valid, a server that cannot be
    // reached or does not answer in time, an HTTP error status, too many
    // redirects or a redirect to another protocol. Resets the received-byte
    // count. An open stream is closed first.
    bool OpenDownloadStream(urlInfo& url);
    // Ends the transfer; the destructor does it too.
    void CloseDownloadStream();
    // Takes at most nMaxBytes bytes of the body (counted decoded, as Read
    // hands them out) from the next OpenDownloadStream on; a body that goes
    // on past them ends the transfer there as failed: Read gives those bytes,
    // then -1. 0 (the default): no limit.
    void SetBodyLimit(int nMaxBytes);
    bool IsOpen() const;

    int GetReceivedBytes() const { return m_nReceivedBytes; }

protected:
    int m_nReceivedBytes = 0;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The phone's IPv4 address in host byte order (192.168.1.2 is 0xC0A80102),
// taken from the first interface that is up, not a loopback and has one;
// 0 when there is none.
unsigned int netGetLocalIPv4();
// An IPv4 address in host byte order as dotted text ("192.168.1.2").
chStringA addr2String(unsigned int nIPv4);
// The phone's MAC address as upper-case hex bytes joined by lpszSeparator
// ("00:1B:54:A1:B2:C3" for ":"), or null when the phone has none. The text
// stays valid until the next call on the same thread.
const char* netGetMACText(const char* lpszSeparator);
