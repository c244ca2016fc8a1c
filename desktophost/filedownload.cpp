#include "network.h"

#include "directorysearch.h"
#include "hoststate.h"
#include "kor_registry.h"
#include "kor_trace.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace {

constexpr const char* kSettingsFile = "/rundata/config/network.ini";
constexpr const char* kSettingsSection = "Download";

int setting(const char* key, int nDefault, int nMin, int nMax)
{
    return std::clamp(korGetRegistryInt(kSettingsFile, kSettingsSection, key, nDefault), nMin, nMax);
}

void initCurlOnce()
{
    // curl_global_init is not thread-safe; doing it once here keeps the
    // first download from racing a save thread that might load libcurl too.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct fileDownload::Private {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool answered = false;  // the whole body is in pending (a directory search)
    QByteArray pending;  // received and not yet read
    int readPos = 0;
    bool finished = false;
    CURLcode result = CURLE_OK;
    char error[CURL_ERROR_SIZE] = {};
    qint64 bodyLimit = 0;  // 0: none
    qint64 bodyBytes = 0;  // decoded body bytes taken so far

    static size_t onBody(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Private*>(user);
        const size_t bytes = size * count;
        if (self->readPos >= self->pending.size()) {
            self->pending.clear();
            self->readPos = 0;
        }
        size_t taken = bytes;
        if (self->bodyLimit > 0)
            taken = static_cast<size_t>(std::min<qint64>(qint64(bytes), self->bodyLimit - self->bodyBytes));
        self->pending.append(data, static_cast<int>(taken));
        self->bodyBytes += qint64(taken);
        // Taking less than offered ends the transfer as failed: libcurl
        // decodes no further, so a small compressed body cannot grow past
        // the limit in memory.
        return taken;
    }

    bool hasPending() const { return readPos < pending.size(); }

    // Drives the transfer until body bytes are waiting or it has ended.
    // libcurl enforces the time-outs inside curl_multi_perform, so the loop
    // cannot outlive them.
    void pump()
    {
        while (!finished && !hasPending()) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                finished = true;
                result = CURLE_FAILED_INIT;
                break;
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    finished = true;
                    result = message->data.result;
                }
            }
            if (finished || hasPending())
                break;
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }

    void close()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        multi = nullptr;
        easy = nullptr;
        answered = false;
        pending.clear();
        readPos = 0;
        finished = false;
        result = CURLE_OK;
        bodyBytes = 0;
    }
};

fileDownload::fileDownload() : d(new Private) {}

fileDownload::~fileDownload()
{
    d->close();
}

bool fileDownload::IsOpen() const
{
    return d->easy != nullptr || d->answered;
}

void fileDownload::CloseDownloadStream()
{
    d->close();
}

bool fileDownload::OpenDownloadStream(urlInfo& url)
{
    d->close();
    m_nReceivedBytes = 0;
    if (!url.IsValidURL())
        return false;
    const int connectMs = setting("nConnectTimeoutMs", 5000, 100, 60000);
    const int totalMs = setting("nTotalTimeoutMs", 15000, 100, 120000);
    const QString scheme = url.url().scheme();
    if (scheme == QLatin1String("ldap") || scheme == QLatin1String("ldaps")) {
        if (!directorySearch(url.url(), connectMs, totalMs, d->pending)) {
            d->close();
            return false;
        }
        d->answered = true;
        d->finished = true;
        // The whole answer is at hand; past the body limit it ends there as
        // a failed transfer, as a download would.
        if (d->bodyLimit > 0 && d->pending.size() > d->bodyLimit) {
            d->pending.truncate(static_cast<int>(d->bodyLimit));
            d->result = CURLE_WRITE_ERROR;
        }
        return true;
    }

    initCurlOnce();
    d->multi = curl_multi_init();
    d->easy = curl_easy_init();
    if (!d->multi || !d->easy) {
        d->close();
        return false;
    }
    // The fragment is the client's; servers never see it.
    const QByteArray target = url.url().toEncoded(QUrl::RemoveFragment);
    CURL* easy = d->easy;
    curl_easy_setopt(easy, CURLOPT_URL, target.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(setting("nMaxRedirects", 5, 0, 5)));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalMs));
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "phonehost/1");
    // Every encoding this libcurl decodes is offered; the body is read decoded.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, d->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Private::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, d.get());
    d->error[0] = '\0';
    if (curl_multi_add_handle(d->multi, easy) != CURLM_OK) {
        d->close();
        return false;
    }

    d->pump();
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // A transfer that failed after body bytes arrived (a body past its
    // limit may end within the first read) still opens: Read gives the
    // bytes, then the failure.
    const bool failed = d->finished && d->result != CURLE_OK && !d->hasPending();
    // A 3xx without a usable Location ends as a "successful" transfer.
    if (failed || status < 200 || status > 299) {
        korTrace(1, "download of %s failed: %s (status %ld)", target.constData(),
                 d->error[0] ? d->error : curl_easy_strerror(d->result), status);
        d->close();
        return false;
    }
    return true;
}

int fileDownload::Read(void* pBuffer, int nSize, int nCount)
{
    if (!IsOpen() || !pBuffer)
        return -1;
    if (nSize <= 0 || nCount <= 0)
        return 0;
    const qint64 wanted = std::min<qint64>(qint64(nSize) * nCount, 1 << 30);
    d->pump();
    if (d->hasPending()) {
        const int bytes = static_cast<int>(std::min<qint64>(wanted, d->pending.size() - d->readPos));
        std::copy_n(d->pending.constData() + d->readPos, bytes, static_cast<char*>(pBuffer));
        d->readPos += bytes;
        return bytes;
    }
    return d->result == CURLE_OK ? 0 : -1;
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
