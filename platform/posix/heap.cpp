// Local and global heaps. Both hand out fixed blocks from the C library's
// heap, zero-filled; a block remembers its size for LocalSize.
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

}  // namespace

HLOCAL LocalAlloc(UINT, SIZE_T uBytes) { return allocateBlock(uBytes); }

HLOCAL LocalFree(HLOCAL hMem) {
    if (hMem != nullptr) std::free(headerOf(hMem));
    return nullptr;
}

SIZE_T LocalSize(HLOCAL hMem) { return hMem == nullptr ? 0 : headerOf(hMem)->size; }

HGLOBAL GlobalAlloc(UINT, SIZE_T dwBytes) { return allocateBlock(dwBytes); }

HGLOBAL GlobalFree(HGLOBAL hMem) { return LocalFree(hMem); }
