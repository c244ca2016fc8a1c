/*
 * Serves a download as a stream the caller pulls from, backed by one transfer whose presence is
 * what counts as open. A stream must be opened before Read gives bytes, and opening again drops
 * the previous transfer first. A body limit applies to streams opened after it is set.
 */
#include "network.h"

#include "hoststate.h"
#include "kor_trace.h"
#include "transfer.h"

#include <algorithm>

struct fileDownload::Private {
    std::unique_ptr<hostTransfer> transfer;  // while a stream is open
    qint64 bodyLimit = 0;  // 0: none
};

fileDownload::fileDownload() : d(new Private) {}

fileDownload::~fileDownload() = default;

bool fileDownload::IsOpen() const
{
    return d->transfer != nullptr;
}

void fileDownload::CloseDownloadStream()
{
    d->transfer.reset();
}

bool fileDownload::OpenDownloadStream(urlInfo& url)
{
    d->transfer.reset();
    m_nReceivedBytes = 0;
    if (!url.IsValidURL())
        return false;
    std::unique_ptr<hostTransfer> transfer = hostNewTransfer();
    if (!transfer || !transfer->open(url.url(), d->bodyLimit))
        return false;
    // Kept only once it is open, so a failed open leaves the stream closed.
    d->transfer = std::move(transfer);
    return true;
}

int fileDownload::Read(void* pBuffer, int nSize, int nCount)
{
    if (!IsOpen() || !pBuffer)
        return -1;
    if (nSize <= 0 || nCount <= 0)
        return 0;
    // Widened before multiplying: 65536 times 65536 would overflow an int.
    const qint64 wanted = std::min<qint64>(qint64(nSize) * nCount, 1 << 30);
    return d->transfer->read(static_cast<char*>(pBuffer), static_cast<int>(wanted));
}

void fileDownload::SetBodyLimit(int nMaxBytes)
{
    d->bodyLimit = std::max(nMaxBytes, 0);
}

void fileDownload::UpdateReceivedBytes(int nReceivedBytes)
{
    korTrace(3, "download: %d bytes received", nReceivedBytes);
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    keepRecord(state.downloadReports, nReceivedBytes);
}
