#include "library/BankFileReading.h"

#if JUCE_LINUX
 #include <sys/mman.h>
#endif

namespace
{
    void adviseHugePages (void* data, size_t size)
    {
       #if JUCE_LINUX && defined (MADV_HUGEPAGE)
        constexpr size_t hugePage = (size_t) 2 << 20;
        const auto start = ((size_t) data + hugePage - 1) & ~(hugePage - 1);
        const auto end = ((size_t) data + size) & ~(hugePage - 1);

        if (end > start)
            madvise (reinterpret_cast<void*> (start), end - start, MADV_HUGEPAGE);
       #else
        juce::ignoreUnused (data, size);
       #endif
    }
}

juce::MemoryBlock readBankFile (const juce::File& file)
{
    juce::MemoryBlock block;

    if (! file.existsAsFile())
        return block;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return block;

    const auto size = stream.getTotalLength();

    if (size <= 0)
        return block;

    block.setSize ((size_t) size, false);
    adviseHugePages (block.getData(), block.getSize());

    size_t filled = 0;

    while (filled < block.getSize())
    {
        const auto chunk = (int) juce::jmin ((size_t) std::numeric_limits<int>::max(), block.getSize() - filled);
        const auto got = stream.read (static_cast<char*> (block.getData()) + filled, chunk);

        if (got <= 0)
            break;

        filled += (size_t) got;
    }

    block.setSize (filled, false);
    return block;
}
