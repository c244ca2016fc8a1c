#include "pageTextStore.h"

#include <QArrayData>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// A block holds the texts of a few hundred entries.
constexpr size_t kBlockBytes = 16 * 1024;

}  // namespace

chStringA pageTextStore::make(const char* lpszText, int nBytes)
{
    if (!lpszText || nBytes <= 0)
        return chStringA();
    // Each text is a string header as Qt lays out its literals (a reference
    // count that never drops to zero, the size, the offset of the bytes),
    // followed by the bytes and a NUL.
    constexpr size_t kAlign = alignof(QByteArrayData);
    const size_t need = (sizeof(QByteArrayData) + size_t(nBytes) + 1 + kAlign - 1) / kAlign * kAlign;
    if (m_blocks.empty() || m_nSize - m_nUsed < need) {
        m_nSize = std::max(kBlockBytes, need);
        m_blocks.emplace_back(new char[m_nSize]);
        m_nUsed = 0;
    }
    char* at = m_blocks.back().get() + m_nUsed;
    m_nUsed += need;
    auto* header = new (at) QByteArrayData{Q_REFCOUNT_INITIALIZE_STATIC, nBytes, 0, 0, sizeof(QByteArrayData)};
    char* bytes = at + sizeof(QByteArrayData);
    std::memcpy(bytes, lpszText, size_t(nBytes));
    bytes[nBytes] = '\0';
    return chStringA(QByteArray(QByteArrayDataPtr{header}));
}

void pageTextStore::clear()
{
    m_blocks.clear();
    m_nUsed = 0;
    m_nSize = 0;
}

chStringA detached(const chStringA& text)
{
    return chStringA(text.c_str(), text.GetLength());
}
