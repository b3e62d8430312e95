// A user file is read whole, byte for byte, when it is a regular file no
// larger than the bound; anything else is found unreadable at once, without
// waiting and without allocating what the file claims to hold. Reading only
// a file's first bytes gives the same outcome for every file.
#include "library/BankFileReading.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
    using Outcome = UserFileRead::Outcome;

    juce::MemoryBlock patterned (size_t size)
    {
        juce::MemoryBlock block (size);

        for (size_t i = 0; i < size; ++i)
            block[i] = (char) (i * 7 + i / 4099);

        return block;
    }
}

TEST (BankFileReading, RegularFilesUpToTheBoundAreReadWholeAndNothingElseIsRead)
{
    TempHome home;
    const auto folder = home.getFolder();
    constexpr juce::int64 bound = ((juce::int64) 5 << 20) + 12345;

    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> make;
        Outcome outcome;
        size_t size;
    };

    const auto withSize = [] (size_t size)
    {
        return [size] (const juce::File& file)
        {
            // (The framework deletes a file replaced with no data.)
            const auto content = patterned (size);
            ASSERT_TRUE (file.create().wasOk());
            ASSERT_TRUE (size == 0 || file.replaceWithData (content.getData(), content.getSize()));
        };
    };

    const Case cases[] = {
        { "missing", [] (const juce::File&) {}, Outcome::missing, 0 },
        { "empty", withSize (0), Outcome::read, 0 },
        { "small", withSize (14), Outcome::read, 14 },
        { "at the bound", withSize ((size_t) bound), Outcome::read, (size_t) bound },
        { "one byte over", withSize ((size_t) bound + 1), Outcome::unreadable, 0 },
        { "sparse, far over", [] (const juce::File& file)
          {
              ASSERT_TRUE (file.create().wasOk());
              ASSERT_EQ (truncate (file.getFullPathName().toRawUTF8(), (off_t) 40 << 30), 0);
          },
          Outcome::unreadable, 0 },
        { "fifo", [] (const juce::File& file) { ASSERT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0); },
          Outcome::unreadable, 0 },
        { "folder", [] (const juce::File& file) { ASSERT_TRUE (file.createDirectory().wasOk()); },
          Outcome::unreadable, 0 },
        { "unreadable to its owner", [&withSize] (const juce::File& file)
          {
              withSize (100) (file);
              file.setReadOnly (true);
              ASSERT_EQ (chmod (file.getFullPathName().toRawUTF8(), 0), 0);
          },
          geteuid() == 0 ? Outcome::read : Outcome::unreadable, geteuid() == 0 ? (size_t) 100 : 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = folder.getChildFile (juce::String (c.name).replaceCharacter (' ', '_'));
        c.make (file);

        // Whole; its head when no head is enough (so whole as well); its
        // head read until at least 100000 bytes are enough: the first two
        // pieces of 64 KiB.
        const std::pair<UserFileRead, size_t> reads[] = {
            { readUserFile (file, bound), c.size },
            { readUserFileHead (file, bound, [] (const juce::MemoryBlock&) { return false; }), c.size },
            { readUserFileHead (file, bound, [] (const juce::MemoryBlock& head) { return head.getSize() >= 100000; }),
              std::min (c.size, (size_t) 131072) },
        };

        for (const auto& [read, size] : reads)
        {
            EXPECT_EQ (read.outcome, c.outcome);
            ASSERT_EQ (read.data.getSize(), size);

            // (The framework's comparison of two empty blocks hands memcmp null pointers.)
            if (size > 0)
            {
                EXPECT_EQ (read.data, patterned (size));
            }
        }
    }

    // A file standing where its folder should be: nothing there.
    EXPECT_EQ (readUserFile (folder.getChildFile ("small").getChildFile ("x.bank"), bound).outcome, Outcome::missing);
    EXPECT_EQ (readUserFile ({}, bound).outcome, Outcome::missing);
}
