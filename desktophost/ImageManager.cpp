#include "ImageManager.h"

#include "kor_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
const char* const THEME_FOLDER = "/phone/resource/theme/default/bmp/";
}  // namespace

QPixmap ImageManager::GetImage(const char* lpszName)
{
    const QString name = QString::fromUtf8(lpszName ? lpszName : "");
    // Only bare file names: a path could reach files outside the theme.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return QPixmap();

    const QString root = phoneRoot();
    // The index is built once per phone root: the theme does not change
    // while the phone runs. Tests that switch roots get a fresh index. An
    // empty index is made again only once the theme folder has changed (it
    // arrived late), not at every look-up; only then is the folder looked at.
    const bool newRoot = root != m_indexedRoot;
    QString folder;
    QDateTime stamp;
    if (newRoot || m_files.isEmpty()) {
        folder = phonePath(THEME_FOLDER);
        stamp = QFileInfo(folder).lastModified();
    }
    if (newRoot || (m_files.isEmpty() && stamp != m_indexedStamp)) {
        if (newRoot)
            m_cache.clear();
        m_indexedRoot = root;
        m_indexedStamp = stamp;
        m_files.clear();
        QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString fileName = it.fileName();
            // The same name in two folders: the one nearest the theme folder
            // wins, then the first in name order, whatever order the file
            // system lists them in.
            const auto known = m_files.constFind(fileName);
            if (known != m_files.constEnd()) {
                const int depth = path.count(QLatin1Char('/'));
                const int knownDepth = known->count(QLatin1Char('/'));
                if (knownDepth < depth || (knownDepth == depth && *known < path))
                    continue;
            }
            m_files.insert(fileName, path);
        }
    }

    const auto cached = m_cache.constFind(name);
    if (cached != m_cache.constEnd())
        return *cached;
    const auto file = m_files.constFind(name);
    if (file == m_files.constEnd())
        return QPixmap();
    const QPixmap pixmap(*file);
    if (!pixmap.isNull())
        m_cache.insert(name, pixmap);
    return pixmap;
}

ImageManager* GetImageManager()
{
    static ImageManager s_manager;
    return &s_manager;
}
