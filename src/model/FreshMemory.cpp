/*
 * Pre-faults freshly allocated blocks on Linux, and does nothing on other platforms. Both calls
 * advise only the whole aligned units inside the block, and ignore the madvise result: a refusal
 * only means the pages fault in as they are first touched.
 */
#include "model/FreshMemory.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
 #include <sys/mman.h>
 #include <unistd.h>

 #ifndef MADV_POPULATE_WRITE
  #define MADV_POPULATE_WRITE 23
 #endif
#endif

namespace
{
    // Advises the whole units of unitSize inside the block.
    void adviseWholeUnits (void* data, size_t size, size_t unitSize, int advice)
    {
       #if JUCE_LINUX
        // Rounds the start up and the end down to a unit boundary; the mask needs unitSize to be a
        // power of two. With data at 0x1100, size 0x3000 and unit 0x1000, the range is 0x2000 to
        // 0x4000.
        const auto start = ((size_t) data + unitSize - 1) & ~(unitSize - 1);
        const auto end = ((size_t) data + size) & ~(unitSize - 1);

        // A block smaller than one aligned unit advises nothing.
        if (end > start)
            madvise (reinterpret_cast<void*> (start), end - start, advice);
       #else
        juce::ignoreUnused (data, size, unitSize, advice);
       #endif
    }
}

namespace FreshMemory
{
    void adviseHugePages (void* data, size_t size)
    {
       #if JUCE_LINUX && defined (MADV_HUGEPAGE)
        adviseWholeUnits (data, size, (size_t) 2 << 20, MADV_HUGEPAGE);
       #else
        juce::ignoreUnused (data, size);
       #endif
    }

    void mapPages (void* data, size_t size)
    {
       #if JUCE_LINUX
        adviseWholeUnits (data, size, (size_t) sysconf (_SC_PAGESIZE), MADV_POPULATE_WRITE);
       #else
        juce::ignoreUnused (data, size);
       #endif
    }
}
