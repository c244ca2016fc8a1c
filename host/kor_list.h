// Lists of the host support library.
//
// chList keeps every element at the address it was given for as long as the
// element is in the list: dialogs and list rows hold plain pointers to
// records that live inside such lists. Its nodes are allocated in blocks,
// each list from its own: the first block holds 16 nodes and each further
// one twice as many as the one before, up to 512, so that a page of
// thousands of entries makes a few dozen allocations rather than thousands
// and its nodes lie close together. Nodes freed go back to their list's
// blocks, which are released with the list. A list is used by one thread at
// a time.
#pragma once

#include <cstddef>
#include <list>
#include <new>
#include <type_traits>

namespace KOR_ListHelper {

// Blocks of nodes of one size (fixed by the first node taken); shared by
// the copies of an allocator, which hold a reference each.
class chNodeBlocks {
public:
    static constexpr size_t kFirstBlockNodes = 16;
    static constexpr size_t kMaxBlockNodes = 512;

    static chNodeBlocks* create();
    void hold() { ++m_nRefs; }
    // Drops a reference; the blocks go with the last one.
    static void release(chNodeBlocks* pBlocks);

    // True when nodes of this size and alignment come from these blocks
    // (blocks come at the heap's own alignment).
    bool serves(size_t nBytes, size_t nAlign)
    {
        if (nAlign > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return false;
        const size_t bytes = (nBytes + nAlign - 1) / nAlign * nAlign;
        if (m_nNodeBytes == 0) {
            m_nAlign = nAlign;
            m_nNodeBytes = bytes;
        }
        return m_nAlign == nAlign && m_nNodeBytes == bytes;
    }
    // A node given back first, else the next one of the newest block, whose
    // nodes are handed out in order and touched only when taken.
    void* take()
    {
        if (FreeNode* node = m_pFree) {
            m_pFree = node->next;
            return node;
        }
        if (m_pNext == m_pEnd)
            grow();
        void* node = m_pNext;
        m_pNext += m_nNodeBytes;
        return node;
    }
    void give(void* p)
    {
        auto* node = static_cast<FreeNode*>(p);
        node->next = m_pFree;
        m_pFree = node;
    }

private:
    struct FreeNode {
        FreeNode* next;
    };
    struct Block {
        Block* next;
    };
    chNodeBlocks() = default;
    ~chNodeBlocks();
    chNodeBlocks(const chNodeBlocks&) = delete;
    chNodeBlocks& operator=(const chNodeBlocks&) = delete;
    void grow();

    size_t m_nRefs = 1;
    size_t m_nNodeBytes = 0;
    size_t m_nAlign = 1;
    size_t m_nBlockNodes = kFirstBlockNodes;  // of the next block
    Block* m_pBlocks = nullptr;
    FreeNode* m_pFree = nullptr;
    unsigned char* m_pNext = nullptr;  // the newest block's first node not yet taken
    unsigned char* m_pEnd = nullptr;   // the newest block's end
};

// Allocates single nodes from its blocks (made at the first node unless
// given) and anything else from the heap. Copies share the blocks; a copied
// list gets blocks of its own. Many small lists that live and die together
// (the fields of a page's entries) share the blocks of one allocator made
// with shared().
template <typename T>
class chNodeAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::false_type;
    using is_always_equal = std::false_type;

    chNodeAllocator() noexcept = default;
    chNodeAllocator(const chNodeAllocator& other) noexcept : m_pBlocks(other.m_pBlocks) { hold(); }
    template <typename U>
    chNodeAllocator(const chNodeAllocator<U>& other) noexcept : m_pBlocks(other.m_pBlocks)
    {
        hold();
    }
    chNodeAllocator& operator=(chNodeAllocator other) noexcept
    {
        std::swap(m_pBlocks, other.m_pBlocks);
        return *this;
    }
    ~chNodeAllocator() { drop(); }

    static chNodeAllocator shared()
    {
        chNodeAllocator allocator;
        allocator.m_pBlocks = chNodeBlocks::create();
        return allocator;
    }
    chNodeAllocator select_on_container_copy_construction() const { return chNodeAllocator(); }

    T* allocate(size_t n)
    {
        if (!m_pBlocks && n == 1)
            m_pBlocks = chNodeBlocks::create();
        if (n != 1 || !m_pBlocks->serves(sizeof(T), alignof(T)))
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        return static_cast<T*>(m_pBlocks->take());
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n != 1 || !m_pBlocks->serves(sizeof(T), alignof(T)))
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            m_pBlocks->give(p);
    }

    template <typename U>
    bool operator==(const chNodeAllocator<U>& other) const noexcept
    {
        return m_pBlocks == other.m_pBlocks;
    }
    template <typename U>
    bool operator!=(const chNodeAllocator<U>& other) const noexcept
    {
        return m_pBlocks != other.m_pBlocks;
    }

private:
    template <typename U>
    friend class chNodeAllocator;

    void hold() noexcept
    {
        if (m_pBlocks)
            m_pBlocks->hold();
    }
    void drop() noexcept
    {
        if (m_pBlocks)
            chNodeBlocks::release(m_pBlocks);
        m_pBlocks = nullptr;
    }

    chNodeBlocks* m_pBlocks = nullptr;
};

template <typename T>
class chList : public std::list<T, chNodeAllocator<T>> {
public:
    using std::list<T, chNodeAllocator<T>>::list;
    int GetCount() const { return static_cast<int>(this->size()); }
};

}  // namespace KOR_ListHelper

using KOR_ListHelper::chList;
