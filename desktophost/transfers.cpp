// The library of the transfers (transfer.h): libcurl's and the directory's.
#include "transfer.h"

#include "directorysearch.h"
#include "kor_registry.h"
#include "kor_trace.h"

#include <QUrl>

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

class curlTransfer : public hostTransfer {
public:
    ~curlTransfer() override { close(); }

    bool open(const QUrl& url, qint64 nBodyLimit) override;
    int read(char* pBuffer, int nBytes) override;

private:
    static size_t onBody(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<curlTransfer*>(user);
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
    }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    QByteArray pending;  // received and not yet read
    int readPos = 0;
    bool finished = false;
    CURLcode result = CURLE_OK;
    char error[CURL_ERROR_SIZE] = {};
    qint64 bodyLimit = 0;  // 0: none
    qint64 bodyBytes = 0;  // decoded body bytes taken so far
};

bool curlTransfer::open(const QUrl& url, qint64 nBodyLimit)
{
    bodyLimit = nBodyLimit;
    const int connectMs = setting("nConnectTimeoutMs", 5000, 100, 60000);
    const int totalMs = setting("nTotalTimeoutMs", 15000, 100, 120000);
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("ldap") || scheme == QLatin1String("ldaps")) {
        if (!directorySearch(url, connectMs, totalMs, pending))
            return false;
        finished = true;
        // The whole answer is at hand; past the body limit it ends there as
        // a failed transfer, as a download would.
        if (bodyLimit > 0 && pending.size() > bodyLimit) {
            pending.truncate(static_cast<int>(bodyLimit));
            result = CURLE_WRITE_ERROR;
        }
        return true;
    }

    initCurlOnce();
    multi = curl_multi_init();
    easy = curl_easy_init();
    if (!multi || !easy)
        return false;
    // The fragment is the client's; servers never see it.
    const QByteArray target = url.toEncoded(QUrl::RemoveFragment);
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
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &curlTransfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    error[0] = '\0';
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return false;

    pump();
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // A transfer that failed after body bytes arrived (a body past its
    // limit may end within the first read) still opens: read gives the
    // bytes, then the failure.
    const bool failed = finished && result != CURLE_OK && !hasPending();
    // A 3xx without a usable Location ends as a "successful" transfer.
    if (failed || status < 200 || status > 299) {
        korTrace(1, "download of %s failed: %s (status %ld)", target.constData(),
                 error[0] ? error : curl_easy_strerror(result), status);
        return false;
    }
    return true;
}

int curlTransfer::read(char* pBuffer, int nBytes)
{
    if (easy)
        pump();
    if (hasPending()) {
        const int bytes = std::min(nBytes, pending.size() - readPos);
        std::copy_n(pending.constData() + readPos, bytes, pBuffer);
        readPos += bytes;
        return bytes;
    }
    return result == CURLE_OK ? 0 : -1;
}

}  // namespace

extern "C" Q_DECL_EXPORT hostTransfer* phonehostNewTransfer()
{
    return new curlTransfer;
}
