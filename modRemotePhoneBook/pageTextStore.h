// The texts of one remote page, kept in a few large blocks the page owns
// rather than one allocation per text: a page of 2,000 entries holds some
// 4,000 texts.
//
// The byte strings handed out refer to the blocks without counting
// references (as string literals do): copying one is free and it stays
// valid while the store keeps its texts. Whatever keeps a text beyond its
// page (a contact made from an entry, a name remembered across a reload)
// must copy its bytes with detached(). Changing a string in place (such as
// MakeLower) gives it bytes of its own first, as for any shared string.
#pragma once

#include "kor_string.h"

#include <memory>
#include <vector>

class pageTextStore {
public:
    pageTextStore() = default;
    pageTextStore(const pageTextStore&) = delete;
    pageTextStore& operator=(const pageTextStore&) = delete;

    // The nBytes at lpszText as a string of this store; "" when nBytes <= 0.
    chStringA make(const char* lpszText, int nBytes);
    // Releases every text; the strings made before must be gone.
    void clear();

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_nUsed = 0;  // bytes of the last block in use
    size_t m_nSize = 0;  // bytes of the last block
};

// A string with bytes of its own (a copy of text's bytes).
chStringA detached(const chStringA& text);
