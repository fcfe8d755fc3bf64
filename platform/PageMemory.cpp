#include "platform/PageMemory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace PageMemory {

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

std::size_t wholeHugePages(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

#if defined(__linux__)

void* allocate(std::size_t bytes) {
    // Twice the size mapped, then the ends cut off: what is left starts on a huge-page boundary.
    const std::size_t size = wholeHugePages(bytes);
    void* mapped = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~std::uintptr_t(HugePage - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::size_t tail = start + size + HugePage - (aligned + size); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    return reinterpret_cast<void*>(aligned);
}

void release(void* block, std::size_t bytes) {
    if (block != nullptr)
        munmap(block, wholeHugePages(bytes));
}

void preferHugePages(void* block, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    madvise(block, wholeHugePages(bytes), MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

#else

void* allocate(std::size_t bytes) {
    return std::calloc(1, bytes);
}

void release(void* block, std::size_t) {
    std::free(block);
}

void preferHugePages(void*, std::size_t) {}

#endif

void returnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace PageMemory
