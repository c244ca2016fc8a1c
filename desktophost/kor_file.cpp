/*
 * Maps paths of the phone into a host folder named by PHONE_ROOT and does the phone's file work
 * there. phonePath() resolves the path text alone; symbolic links are dealt with in
 * openForWriting(), which chFileStdio::Open() uses for modes that write. An open chFileStdio owns
 * its stream until Close() or its destructor.
 */
#include "kor_file.h"

#include "fileio.h"
#include "kor_trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

QString phoneRoot()
{
    const QByteArray root = qgetenv("PHONE_ROOT");
    if (root.isEmpty())
        return QStringLiteral("/");
    return QDir::cleanPath(QFile::decodeName(root));
}

QString phonePath(const QString& path)
{
    // Resolve "." and ".." against the phone's own "/" first, so that no
    // path can climb above the root.
    QStringList inside;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        // With the root "/srv/phone", "/a/../../etc/x" gives "/srv/phone/etc/x": the second ".."
        // finds nothing left to remove.
        if (part == QLatin1String("..")) {
            if (!inside.isEmpty())
                inside.removeLast();
            continue;
        }
        inside << part;
    }
    const QString root = phoneRoot();
    const QString rest = inside.join(QLatin1Char('/'));
    if (root == QLatin1String("/"))
        return QLatin1Char('/') + rest;
    return rest.isEmpty() ? root : root + QLatin1Char('/') + rest;
}

QString phonePath(const char* lpszPhonePath)
{
    return phonePath(QString::fromUtf8(lpszPhonePath ? lpszPhonePath : ""));
}

bool pathFileExist(const char* lpszPath)
{
    return lpszPath && *lpszPath && QFileInfo::exists(phonePath(lpszPath));
}

bool pathRemoveFile(const char* lpszPath)
{
    // An empty path would map to the root folder itself, which std::remove() would delete if it
    // were empty. Further down, a file already missing counts as removed.
    if (!lpszPath || !*lpszPath)
        return true;
    const QByteArray path = QFile::encodeName(phonePath(lpszPath));
    return std::remove(path.constData()) == 0 || errno == ENOENT;
}

chFileStdio::~chFileStdio()
{
    Close();
}

bool chFileStdio::Open(const char* lpszPath, const char* lpszMode)
{
    Close();
    if (!lpszPath || !*lpszPath || !lpszMode)
        return false;
    const QString path = phonePath(lpszPath);
    const bool writes = std::strpbrk(lpszMode, "wa+") != nullptr;
    if (!writes) {
        m_pFile = std::fopen(QFile::encodeName(path).constData(), lpszMode);
        return m_pFile != nullptr;
    }
    // Writing never follows a link or opens an odd file, so that nothing
    // written lands outside the phone root or blocks on a FIFO.
    int flags = std::strchr(lpszMode, '+') ? O_RDWR : O_WRONLY;
    // fdopen() neither creates nor truncates a file, so the flags must do both here.
    if (std::strchr(lpszMode, 'w'))
        flags |= O_CREAT | O_TRUNC;
    if (std::strchr(lpszMode, 'a'))
        flags |= O_CREAT | O_APPEND;
    if (std::strchr(lpszMode, 'x'))
        flags |= O_EXCL;
    QString reason;
    const int fd = hostFile::openForWriting(path, flags, &reason);
    if (fd < 0) {
        korTrace(1, "not writing %s: %s", qPrintable(path), qPrintable(reason));
        return false;
    }
    m_pFile = ::fdopen(fd, lpszMode);
    // Until fdopen() succeeds nothing else owns the descriptor; afterwards fclose() closes it.
    if (!m_pFile)
        ::close(fd);
    return m_pFile != nullptr;
}

// Counts the bytes taken into the stream's buffer; a full disk may show only when Close() flushes
// them, so check both results.
size_t chFileStdio::Write(const void* pData, size_t nBytes)
{
    return m_pFile && pData ? std::fwrite(pData, 1, nBytes, m_pFile) : 0;
}

size_t chFileStdio::Read(void* pData, size_t nBytes)
{
    return m_pFile && pData ? std::fread(pData, 1, nBytes, m_pFile) : 0;
}

bool chFileStdio::Close()
{
    if (!m_pFile)
        return true;
    const bool ok = std::fclose(m_pFile) == 0;
    // fclose() ends the stream even when it fails, so the pointer must not be used or closed
    // again.
    m_pFile = nullptr;
    return ok;
}
