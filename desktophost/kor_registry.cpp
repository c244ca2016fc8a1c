#include "kor_registry.h"

#include "kor_file.h"

#include <QFileInfo>
#include <QSettings>

int korGetRegistryInt(const char* file, const char* section, const char* key, int nDefault)
{
    if (!file || !section || !key)
        return nDefault;
    const QString path = phonePath(file);
    if (!QFileInfo(path).isFile())
        return nDefault;
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(key));
    if (!value.isValid())
        return nDefault;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 0);
    return ok ? number : nDefault;
}
