// Local and global heaps. Both hand out fixed, zero-filled blocks; a block
// remembers its size for LocalSize. A run takes a few small blocks (the
// 81-byte text buffer, the console layer's 512 and 520 bytes), so they come
// from an arena in the program's own zero-filled data, which costs no
// system call and no start of the C library's allocator; what does not fit
// there comes from calloc.
#include "base.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Each block starts with its size; the header keeps the caller's bytes
// aligned as malloc's are.
union BlockHeader {
    SIZE_T size;
    std::max_align_t alignment;
};

constexpr std::size_t arenaSize = 4096;  // bytes; a run uses about 1.3 KB
alignas(std::max_align_t) unsigned char arena[arenaSize];
std::size_t arenaUsed = 0;  // bytes handed out, headers included

bool inArena(const void* block) {
    const unsigned char* at = static_cast<const unsigned char*>(block);
    return at >= arena && at < arena + arenaSize;
}

// Arena bytes of a block: its header and whole headers' worth of bytes, so
// that every block in the arena stays aligned.
std::size_t spanOf(SIZE_T bytes) {
    return (bytes + sizeof(BlockHeader) - 1) / sizeof(BlockHeader) * sizeof(BlockHeader) +
           sizeof(BlockHeader);
}

void* allocateBlock(SIZE_T bytes) {
    if (faultFailAllocation() || bytes > static_cast<SIZE_T>(-1) - 2 * sizeof(BlockHeader)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const std::size_t span = spanOf(bytes);
    BlockHeader* header = nullptr;
    if (span <= arenaSize - arenaUsed) {
        header = reinterpret_cast<BlockHeader*>(arena + arenaUsed);
        arenaUsed += span;
        std::memset(header + 1, 0, bytes);  // a freed last block may be handed out again
    } else {
        header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + bytes));
        if (header == nullptr) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    header->size = bytes;
    return header + 1;
}

BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void freeBlock(void* block) {
    if (block == nullptr) return;
    BlockHeader* header = headerOf(block);
    if (!inArena(header)) {
        std::free(header);
        return;
    }
    // The arena gives back only its last block; the others stay until the
    // run ends, which is soon.
    const std::size_t span = spanOf(header->size);
    if (reinterpret_cast<unsigned char*>(header) + span == arena + arenaUsed) arenaUsed -= span;
}

}  // namespace

HLOCAL LocalAlloc(UINT, SIZE_T uBytes) { return allocateBlock(uBytes); }

HLOCAL LocalFree(HLOCAL hMem) {
    freeBlock(hMem);
    return nullptr;
}

SIZE_T LocalSize(HLOCAL hMem) { return hMem == nullptr ? 0 : headerOf(hMem)->size; }

HGLOBAL GlobalAlloc(UINT, SIZE_T dwBytes) { return allocateBlock(dwBytes); }

HGLOBAL GlobalFree(HGLOBAL hMem) {
    freeBlock(hMem);
    return nullptr;
}
