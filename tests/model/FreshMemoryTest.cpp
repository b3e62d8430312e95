// Mapping a block's pages ahead of filling it must leave whatever it holds:
// the advice only spares page faults.
#include "model/FreshMemory.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

TEST (FreshMemory, MappingOrAdvisingABlockKeepsItsBytesWhateverItsSizeAndPlace)
{
    // The sizes cover empty, one byte, either side of a 4096-byte page, and 3 MiB. Offsets 1 and
    // 4093 move the start off page alignment. The extra byte after each range shows that nothing
    // past it changes either.
    constexpr size_t sizes[] { 0, 1, 4095, 4096, 4097, 3 << 20 };

    for (auto size : sizes)
    {
        for (size_t offset : { (size_t) 0, (size_t) 1, (size_t) 4093 })
        {
            SCOPED_TRACE (juce::String ((int) size) + " bytes at " + juce::String ((int) offset));
            juce::MemoryBlock block (size + offset + 1);
            auto* bytes = static_cast<juce::uint8*> (block.getData());

            for (size_t i = 0; i < block.getSize(); ++i)
                bytes[i] = (juce::uint8) (i * 7 + 3);

            const juce::MemoryBlock before (block);
            FreshMemory::adviseHugePages (bytes + offset, size);
            FreshMemory::mapPages (bytes + offset, size);
            EXPECT_EQ (block, before);
        }
    }

    // A null pointer with size zero must be accepted by both calls.
    FreshMemory::mapPages (nullptr, 0);
    FreshMemory::adviseHugePages (nullptr, 0);
}
