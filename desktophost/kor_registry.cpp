#include "kor_registry.h"

#include "kor_file.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>

#include <map>

#include <sys/stat.h>

namespace {

// The files read, each kept with the state of the file it was read from:
// reading a setting costs one stat() while the file stays as it was
// (settings are read at every search keystroke), and a file that changed
// is read anew. Files are known by the phone root and the phone path they
// were asked for under.
struct ReadFile {
    QByteArray path;  // in the file system's encoding
    struct stat stamp {};
    bool read = false;
    // Every key ("section/key") with its value, as QSettings read them. The
    // values are kept rather than QSettings objects, which must not outlive
    // the application.
    QHash<QString, QVariant> values;
};

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
        && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The stored value, or an invalid one when the file, section or key is missing.
QVariant registryValue(const char* file, const char* section, const char* key)
{
    if (!file || !section || !key)
        return QVariant();
    static QMutex mutex;  // settings are read on any thread
    static std::map<std::pair<QByteArray, QByteArray>, ReadFile> files;
    std::pair<QByteArray, QByteArray> name(qgetenv("PHONE_ROOT"), QByteArray(file));
    QMutexLocker lock(&mutex);
    // A few files are read at most; a phone root switched (tests) leaves
    // files behind, which go here.
    if (files.size() > 32 && !files.count(name))
        files.clear();
    ReadFile& read = files[name];
    if (read.path.isEmpty())
        read.path = QFile::encodeName(phonePath(file));
    struct stat stamp {};
    if (::stat(read.path.constData(), &stamp) != 0 || !S_ISREG(stamp.st_mode)) {
        read.read = false;
        return QVariant();
    }
    if (!read.read || !sameFile(read.stamp, stamp)) {
        QSettings settings(QFile::decodeName(read.path), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        read.values.clear();
        const QStringList keys = settings.allKeys();
        for (const QString& name : keys)
            read.values.insert(name, settings.value(name));
        read.stamp = stamp;
        read.read = true;
    }
    return read.values.value(QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(key));
}

}  // namespace

int korGetRegistryInt(const char* file, const char* section, const char* key, int nDefault)
{
    const QVariant value = registryValue(file, section, key);
    if (!value.isValid())
        return nDefault;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 0);
    return ok ? number : nDefault;
}

chStringA korGetRegistryString(const char* file, const char* section, const char* key, const char* lpszDefault)
{
    const QVariant value = registryValue(file, section, key);
    return value.isValid() ? fromQString(value.toString()) : chStringA(lpszDefault);
}
