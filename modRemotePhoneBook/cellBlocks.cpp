#include "cellBlocks.h"

#include <sanitizer/asan_interface.h>

#include <new>

namespace cellBlocks {

namespace {

constexpr std::size_t BLOCK_BYTES = 32 * 1024;
constexpr std::size_t MAX_CELL_BYTES = 1024;

constexpr std::size_t aligned(std::size_t nBytes)
{
    return (nBytes + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
}

struct Block {
    std::size_t nLive = 0;  // cells not yet released
    std::size_t nUsed = 0;  // bytes taken, this header included
};

// Each cell is preceded by the address of its block.
constexpr std::size_t HEADER_BYTES = aligned(sizeof(Block*));
constexpr std::size_t FIRST_CELL = aligned(sizeof(Block));

Block* g_pFilling = nullptr;  // the block new cells are taken from

char* bytesOf(Block* block)
{
    return reinterpret_cast<char*>(block);
}

Block* newBlock()
{
    Block* block = new (::operator new(BLOCK_BYTES)) Block;
    block->nUsed = FIRST_CELL;
    ASAN_POISON_MEMORY_REGION(bytesOf(block) + FIRST_CELL, BLOCK_BYTES - FIRST_CELL);
    return block;
}

}  // namespace

void* allocate(std::size_t nBytes)
{
    if (nBytes > MAX_CELL_BYTES)
        throw std::bad_alloc();
    const std::size_t nSlot = HEADER_BYTES + aligned(nBytes);
    // A full block stays until its last cell goes.
    if (!g_pFilling || g_pFilling->nUsed + nSlot > BLOCK_BYTES)
        g_pFilling = newBlock();
    char* slot = bytesOf(g_pFilling) + g_pFilling->nUsed;
    ASAN_UNPOISON_MEMORY_REGION(slot, nSlot);
    g_pFilling->nUsed += nSlot;
    ++g_pFilling->nLive;
    *reinterpret_cast<Block**>(slot) = g_pFilling;
    return slot + HEADER_BYTES;
}

void release(void* pCell, std::size_t nBytes) noexcept
{
    if (!pCell)
        return;
    char* slot = static_cast<char*>(pCell) - HEADER_BYTES;
    Block* block = *reinterpret_cast<Block**>(slot);
    ASAN_POISON_MEMORY_REGION(slot, HEADER_BYTES + aligned(nBytes));
    if (--block->nLive > 0)
        return;
    if (block == g_pFilling) {
        block->nUsed = FIRST_CELL;
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(bytesOf(block), BLOCK_BYTES);
    block->~Block();
    ::operator delete(block);
}

}  // namespace cellBlocks
