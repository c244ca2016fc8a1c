// Storage for the cells of the remote book's lists. A page of 2,000 entries
// has 4,000 cells; one heap allocation each took a quarter of the time its
// rows took to make. Cells come from blocks of 32 KB instead, and a block
// is freed when the last of its cells is deleted (the block cells are being
// taken from stays, to be filled again). Under AddressSanitizer a cell is
// out of bounds from its release until its slot is handed out again.
//
// For the GUI thread only, as the lists themselves are.
#pragma once

#include <cstddef>

namespace cellBlocks {

// The most any cell needs its address aligned to.
constexpr std::size_t ALIGNMENT = alignof(void*);

// nBytes for a cell (at most 1 KB), aligned to ALIGNMENT.
void* allocate(std::size_t nBytes);
// Gives back the nBytes allocate() gave at pCell; null does nothing.
void release(void* pCell, std::size_t nBytes) noexcept;

}  // namespace cellBlocks
