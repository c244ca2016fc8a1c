// Theme pictures by file name.
#pragma once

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

private:
    QString m_indexedRoot;
    QDateTime m_indexedStamp;
    QHash<QString, QString> m_files;
    QHash<QString, QPixmap> m_cache;
};

ImageManager* GetImageManager();
