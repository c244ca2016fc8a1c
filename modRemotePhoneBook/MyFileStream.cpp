#include "MyFileStream.h"

#include "dataRemoteContact.h"
#include "kor_file.h"
#include "kor_trace.h"
#include "utf8text.h"

#include <algorithm>

namespace {

constexpr int kMaxPageBytes = 204800;
constexpr int kChunkBytes = 4096;
constexpr const char* kPageFolder = "/rundata/";
// A file name holds at most 255 bytes; a long page name (a search for a
// long text) is shortened so that its file can still be made.
constexpr int kMaxFileNameBytes = 200;

chStringA temporaryFilePath(const chStringA& name)
{
    // Every "/" goes, so that whatever a server calls its page the file
    // lies directly in the folder.
    QByteArray base = name.toByteArray();
    base.replace('/', '_');
    base.truncate(utf8text::cutPoint(base.constData(), base.size(), kMaxFileNameBytes));
    return chStringA(kPageFolder) + chStringA(base) + ".xml";
}

}  // namespace

PHBKFileStream::PHBKFileStream() = default;

PHBKFileStream::~PHBKFileStream() = default;

int PHBKFileStream::DownloadToFileByMaxBytes(const char* lpszFile, int nMaxBytes)
{
    KOR_ASSERT(nMaxBytes > 0);
    if (nMaxBytes <= 0)
        return -1;

    // A file that cannot be made (the host refuses a link or an odd file in
    // its place) takes nothing: the page is not loaded, and nothing already
    // at that path is read as the page.
    chFileStdio file;
    if (!file.Open(lpszFile, "wb")) {
        korTrace(1, "cannot write the page file %s", lpszFile ? lpszFile : "");
        return 0;
    }

    char buffer[kChunkBytes];
    const int chunk = std::min(nMaxBytes, kChunkBytes);
    int total = 0;
    int count = 0;
    while (total <= nMaxBytes) {
        count = Read(buffer, 1, chunk);
        if (count <= 0)
            break;
        m_nReceivedBytes += count;
        UpdateReceivedBytes(m_nReceivedBytes);
        file.Write(buffer, static_cast<size_t>(count));
        total += count;
    }
    file.Close();
    if (total > nMaxBytes)
        return -1;
    // The bytes of a transfer that failed (a time-out, a reset, a body
    // shorter than announced) are no page, however much of one they hold.
    return count < 0 ? 0 : total;
}

bool RemotePage::DownloadXmlFile(const char* lpszURL)
{
    remotebookurlInfo url(lpszURL);
    if (!url.IsValidURL()) {
        m_errorInfo.SetError(ErrorInfo::ERR_INVALID_URL);
        return false;
    }
    // The folder is checked first so that a phone without it sends no request.
    if (!pathFileExist(kPageFolder)) {
        m_errorInfo.SetError(ErrorInfo::ERR_LOAD_FAILED);
        return false;
    }
    PHBKFileStream stream;
    // One byte past the page limit tells a page that is too large from one
    // that fits; the transfer (and a compressed body's decoding) stops there.
    stream.SetBodyLimit(kMaxPageBytes + 1);
    if (!stream.OpenDownloadStream(url)) {
        m_errorInfo.SetError(ErrorInfo::ERR_LOAD_FAILED);
        return false;
    }
    m_strFilePath = temporaryFilePath(m_strRemoteName);
    const int bytes = stream.DownloadToFileByMaxBytes(m_strFilePath.c_str(), kMaxPageBytes);
    if (bytes < 0) {
        m_errorInfo.SetError(ErrorInfo::ERR_FILE_TOO_LARGE);
        return false;
    }
    if (bytes == 0) {
        m_errorInfo.SetError(ErrorInfo::ERR_LOAD_FAILED);
        return false;
    }
    m_errorInfo.Clear();
    return true;
}

void RemotePage::RemoveXMLFile()
{
    if (!m_strFilePath.IsEmpty())
        pathRemoveFile(m_strFilePath.c_str());
    m_strFilePath.Empty();
}
