#pragma once

#include <cstddef>

// Memory straight from the system in whole pages: zero-filled, and taking memory only where it is
// written. Used for the diary table, which is allocated once at its full size.
namespace PageMemory {

// At least `bytes` of zero pages, aligned so that the block may be given as huge pages; nullptr when
// the system has no memory to give.
void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes);

// Asks the system to back the block with huge pages where it can: one page fault then fills 2 MiB
// at once instead of one per 4 kB. Only worth it for a block that will be written nearly whole,
// since a huge page takes all its memory at once. Harmless where the system has no huge pages.
void preferHugePages(void* block, std::size_t bytes);

// Gives the pages of the heap that hold nothing back to the system. The heap keeps what a burst of
// work allocated and freed; after a one-off burst (the folders' work at start) that memory would
// otherwise stay with the program for as long as it runs.
void returnFreedHeap();

} // namespace PageMemory
