// Local and global heaps. Both hand out zero-filled blocks from the C
// library's allocator; a block remembers its size for LocalSize.
#include "base.h"

#include <cstddef>
#include <cstdlib>

namespace {

// Each block starts with its size; the header keeps the caller's bytes
// aligned as malloc's are.
union BlockHeader {
    SIZE_T size;
    std::max_align_t alignment;
};

void* allocateBlock(SIZE_T bytes) {
    if (faultFailAllocation() || bytes > static_cast<SIZE_T>(-1) - sizeof(BlockHeader)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    BlockHeader* header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + bytes));
    if (header == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    header->size = bytes;
    return header + 1;
}

BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void freeBlock(void* block) {
    if (block != nullptr) std::free(headerOf(block));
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
