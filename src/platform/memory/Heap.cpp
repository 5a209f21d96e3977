/*
 * Tunes glibc's allocator so that freed memory goes back to the system; with other C libraries
 * both functions do nothing.
 */
#include "platform/memory/Heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qor::heap {

void mapBigBlocksApart()
{
#if defined(__GLIBC__)
    constexpr int threshold = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, threshold);
#endif
}

void giveBackFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace qor::heap
