#include "kor_registry.h"

#include "kor_file.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// The stored value, or an invalid one when the file, section or key is missing.
QVariant registryValue(const char* file, const char* section, const char* key)
{
    if (!file || !section || !key)
        return QVariant();
    const QString path = phonePath(file);
    if (!QFileInfo(path).isFile())
        return QVariant();
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(key));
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
