#include "kor_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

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
    m_pFile = std::fopen(QFile::encodeName(phonePath(lpszPath)).constData(), lpszMode);
    return m_pFile != nullptr;
}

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
    m_pFile = nullptr;
    return ok;
}
