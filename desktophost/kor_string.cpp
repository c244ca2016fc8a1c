#include "kor_string.h"

#include <cctype>

namespace KOR_StringHelper {

void chReferenceStringT<char>::MakeLower()
{
    for (int i = 0; i < m_data.size(); ++i) {
        const char c = m_data.at(i);
        if (c >= 'A' && c <= 'Z')
            m_data[i] = static_cast<char>(c - 'A' + 'a');
    }
}

void chReferenceStringT<char>::Trim()
{
    int begin = 0;
    int end = m_data.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(m_data.at(begin))))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(m_data.at(end - 1))))
        --end;
    if (begin != 0 || end != m_data.size())
        m_data = m_data.mid(begin, end - begin);
}

}  // namespace KOR_StringHelper

QString toQString(const chStringA& text)
{
    return QString::fromUtf8(text.toByteArray());
}

QString toQString(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

chStringA fromQString(const QString& text)
{
    return chStringA(text.toUtf8());
}
