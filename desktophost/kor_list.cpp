#include "kor_list.h"

#include <algorithm>
#include <new>

namespace KOR_ListHelper {

chNodeBlocks* chNodeBlocks::create()
{
    return new chNodeBlocks;
}

void chNodeBlocks::release(chNodeBlocks* pBlocks)
{
    if (--pBlocks->m_nRefs == 0)
        delete pBlocks;
}

chNodeBlocks::~chNodeBlocks()
{
    while (m_pBlocks) {
        Block* next = m_pBlocks->next;
        ::operator delete(m_pBlocks);
        m_pBlocks = next;
    }
}

void chNodeBlocks::grow()
{
    // The nodes follow the block's link, at their own alignment (never more
    // than the heap's own for the types kept in lists).
    const size_t header = (sizeof(Block) + m_nAlign - 1) / m_nAlign * m_nAlign;
    auto* block = static_cast<Block*>(::operator new(header + m_nBlockNodes * m_nNodeBytes));
    block->next = m_pBlocks;
    m_pBlocks = block;
    m_pNext = reinterpret_cast<unsigned char*>(block) + header;
    m_pEnd = m_pNext + m_nBlockNodes * m_nNodeBytes;
    m_nBlockNodes = std::min(2 * m_nBlockNodes, kMaxBlockNodes);
}

}  // namespace KOR_ListHelper
