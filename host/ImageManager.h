// Theme pictures by file name.
#pragma once

#include <QBrush>
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>

class ImageManager {
public:
    // The picture of that file name in the theme folder
    // "/phone/resource/theme/default/bmp/" or one of its subfolders. A name
    // holding a path separator or "..", or one that is not there, gives a
    // null pixmap. The folder is indexed at the first look-up under a phone
    // root (pictures added later are not seen); of two files with the same
    // name the one nearer the theme folder wins.
    QPixmap GetImage(const char* lpszName);
    // The same picture as a brush for a window's background, drawing what
    // QBrush(GetImage(lpszName)) draws; NoBrush when GetImage gives a null
    // pixmap. A picture whose rows repeat after a few pixels (a gradient from
    // top to bottom, as a wallpaper often is) is kept as a narrow strip of
    // them: the 800 x 480 wallpaper of such a theme takes 120 KB, not 1.5 MB.
    QBrush GetBackgroundBrush(const char* lpszName);
    // The same for the picture at a phone path (a bar's band, say): drawn
    // at its own size, its rows kept as a strip when they repeat. NoBrush
    // when the file is not there or not a picture.
    QBrush GetBackgroundBrushAt(const char* lpszPath);

private:
    // The theme file of that name (its name in *pName), as GetImage looks it
    // up; empty when there is none or the name is refused.
    QString themeFile(const char* lpszName, QString* pName);

    QString m_indexedRoot;
    QDateTime m_indexedStamp;
    QHash<QString, QString> m_files;
    QHash<QString, QPixmap> m_cache;
    QHash<QString, QBrush> m_brushes;
    // By path, for the phone root they were read under.
    QString m_pathBrushesRoot;
    QHash<QString, QBrush> m_pathBrushes;
};

ImageManager* GetImageManager();
