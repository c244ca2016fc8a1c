#include "network.h"

urlInfo::urlInfo(const char* lpszURL)
    // Tolerant parsing takes URLs as servers and users write them: spaces
    // and non-ASCII text are percent-encoded instead of rejected.
    : m_url(QString::fromUtf8(lpszURL ? lpszURL : ""), QUrl::TolerantMode)
{
}

urlInfo::~urlInfo() = default;

bool urlInfo::IsValidURL() const
{
    if (!m_url.isValid() || m_url.isRelative() || m_url.host().isEmpty())
        return false;
    const QString scheme = m_url.scheme();  // QUrl keeps schemes in lower case
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ldap")
           || scheme == QLatin1String("ldaps");
}

chStringA urlInfo::toString() const
{
    return fromQString(m_url.toString());
}
