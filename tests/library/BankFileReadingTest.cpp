// A bank file is read whole, byte for byte, whatever its size; what is not a
// readable file gives an empty block.
#include "library/BankFileReading.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST (BankFileReading, ReadsEachFileWholeAndNothingElse)
{
    TempHome home;
    const auto folder = home.getFolder();

    juce::MemoryBlock large ((size_t) (5 << 20) + 12345);
    for (size_t i = 0; i < large.getSize(); ++i)
        large[i] = (char) (i * 7 + i / 4099);

    struct Case
    {
        const char* name;
        juce::MemoryBlock content;
    };

    const Case files[] = { { "empty.bank", {} }, { "small.bank", { "IntT*Dat*>0001", 14 } }, { "large.bank", large } };

    for (const auto& c : files)
    {
        SCOPED_TRACE (c.name);
        const auto file = folder.getChildFile (c.name);
        ASSERT_TRUE (file.replaceWithData (c.content.getData(), c.content.getSize()));
        const auto read = readBankFile (file);
        ASSERT_EQ (read.getSize(), c.content.getSize());

        // (The framework's comparison of two empty blocks hands memcmp null pointers.)
        if (! read.isEmpty())
            EXPECT_EQ (read, c.content);
    }

    EXPECT_TRUE (readBankFile (folder.getChildFile ("missing.bank")).isEmpty());
    EXPECT_TRUE (readBankFile (folder).isEmpty());
    EXPECT_TRUE (readBankFile ({}).isEmpty());
}
