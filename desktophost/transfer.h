// The transfers behind the download stream (network.h): HTTP and HTTPS
// through libcurl, directory searches through OpenLDAP's client library.
// Internal to the host. They are built into a library of their own, loaded
// when the first stream opens: both libraries and the two dozen they bring
// (TLS, Kerberos, SASL...) cost a program that downloads nothing a good part
// of its start-up to load and relocate.
#pragma once

#include <QtGlobal>

#include <memory>

class QUrl;

class hostTransfer {
public:
    virtual ~hostTransfer();

    // Starts the transfer of a valid URL and waits for the answer, as
    // fileDownload::OpenDownloadStream does; a body past nBodyLimit bytes
    // (0: no limit) ends the transfer as failed.
    virtual bool open(const QUrl& url, qint64 nBodyLimit) = 0;
    // Copies up to nBytes of the body: the number copied, 0 at its end, -1
    // once the transfer failed (after the bytes that arrived).
    virtual int read(char* pBuffer, int nBytes) = 0;
};

// A new transfer; null, traced, when the transfers' library cannot be loaded.
std::unique_ptr<hostTransfer> hostNewTransfer();

// The transfers' library makes them with this function.
extern "C" hostTransfer* phonehostNewTransfer();
