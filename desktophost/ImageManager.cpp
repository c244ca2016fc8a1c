#include "ImageManager.h"

#include "kor_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>

#include <cstring>

namespace {
const char* const THEME_FOLDER = "/phone/resource/theme/default/bmp/";
}  // namespace

namespace {

// Only bare file names: a path could reach files outside the theme.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String(".."));
}

// The least number of pixels after which every row of the picture repeats
// (1: each row is one colour), among the powers of two up to 32 that divide
// its width; 0 when there is none.
int rowPeriod(const QImage& picture)
{
    const int bytesPerPixel = picture.depth() / 8;
    for (int period = 1; period <= 32 && period < picture.width(); period *= 2) {
        if (picture.width() % period != 0)
            return 0;
        const size_t repeated = size_t(picture.width() - period) * bytesPerPixel;
        bool repeats = true;
        for (int y = 0; y < picture.height() && repeats; ++y) {
            const uchar* row = picture.constScanLine(y);
            repeats = std::memcmp(row, row + period * bytesPerPixel, repeated) == 0;
        }
        if (repeats)
            return period;
    }
    return 0;
}

// The picture in that file as a background brush; NoBrush when it is none.
QBrush brushOfFile(const QString& file)
{
    QImage picture = QImageReader(file).read();
    if (picture.isNull())
        return QBrush();
    // Kept 64 pixels wide, whole periods: tiled, it gives the picture's own
    // pixels at every offset, in runs wide enough to be copied quickly
    // (32 pixels took a third more instructions to paint the background).
    // Any picture of whole bytes per pixel: a PNG of few colours reads as
    // one byte per pixel, an index into its colours, and is made 32 bits
    // deep only as a pixmap, from the strip.
    if (picture.depth() % 8 == 0 && rowPeriod(picture) > 0)
        picture = picture.copy(0, 0, qMin(picture.width(), 64), picture.height());
    return QBrush(QPixmap::fromImage(std::move(picture)));
}

// The brush kept under that key, made from the file the first time; a
// file that gives none is tried again at the next look-up.
QBrush cachedBrush(QHash<QString, QBrush>& brushes, const QString& key, const QString& file)
{
    const auto cached = brushes.constFind(key);
    if (cached != brushes.constEnd())
        return *cached;
    const QBrush brush = brushOfFile(file);
    if (brush.style() != Qt::NoBrush)
        brushes.insert(key, brush);
    return brush;
}

}  // namespace

QString ImageManager::themeFile(const char* lpszName, QString* pName)
{
    *pName = QString::fromUtf8(lpszName ? lpszName : "");
    if (!isBareName(*pName))
        return QString();
    const QString& name = *pName;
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
        if (newRoot) {
            m_cache.clear();
            m_brushes.clear();
        }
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
    return m_files.value(name);
}

QPixmap ImageManager::GetImage(const char* lpszName)
{
    QString name;
    const QString file = themeFile(lpszName, &name);
    if (file.isEmpty())
        return QPixmap();
    const auto cached = m_cache.constFind(name);
    if (cached != m_cache.constEnd())
        return *cached;
    const QPixmap pixmap(file);
    if (!pixmap.isNull())
        m_cache.insert(name, pixmap);
    return pixmap;
}

QBrush ImageManager::GetBackgroundBrush(const char* lpszName)
{
    QString name;
    const QString file = themeFile(lpszName, &name);
    if (file.isEmpty())
        return QBrush();
    return cachedBrush(m_brushes, name, file);
}

QBrush ImageManager::GetBackgroundBrushAt(const char* lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return QBrush();
    const QString root = phoneRoot();
    if (root != m_pathBrushesRoot) {
        m_pathBrushes.clear();
        m_pathBrushesRoot = root;
    }
    const QString file = phonePath(lpszPath);
    return cachedBrush(m_pathBrushes, file, file);
}

ImageManager* GetImageManager()
{
    static ImageManager s_manager;
    return &s_manager;
}
