/*
 * Exercises PendingUserWrites, a record of file writes that failed and are tried again later.
 * writeOrOwe runs a writer at once and keeps it owed for its file if it fails; owe records a
 * writer without running it; retryAll runs each owed writer and returns the failures with file and
 * reason. The calls are static, so the record is shared by the tests, and each test uses file
 * names of its own.
 */
#include "library/PendingUserWrites.h"

#include <gtest/gtest.h>

namespace
{
    juce::File fileNamed (const char* name)
    {
        return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
    }

    // A writer whose outcome the test sets, counting its calls.
    struct ScriptedWriter
    {
        bool succeeds = false;
        int calls = 0;

        // The writer captures this, so the ScriptedWriter must outlive every owed copy of it.
        PendingUserWrites::Writer make()
        {
            return [this]
            {
                ++calls;
                return succeeds ? juce::Result::ok() : juce::Result::fail ("Permission denied");
            };
        }
    };
}

TEST (PendingUserWrites, AFailedWriteIsOwedUntilAWriteOfThatFileSucceeds)
{
    const auto favourites = fileNamed ("Favorites.dat");
    ScriptedWriter writer;

    const auto first = PendingUserWrites::writeOrOwe (favourites, writer.make());
    EXPECT_TRUE (first.failed());
    EXPECT_TRUE (PendingUserWrites::isOwed (favourites));

    // Quit's retry still fails: the file stays owed and is listed with the reason.
    const auto failures = PendingUserWrites::retryAll();
    ASSERT_EQ (failures.size(), 1);
    EXPECT_EQ (failures[0].file, favourites);
    EXPECT_EQ (failures[0].reason, "Permission denied");
    EXPECT_TRUE (PendingUserWrites::isOwed (favourites));

    writer.succeeds = true;
    EXPECT_TRUE (PendingUserWrites::retryAll().isEmpty());
    EXPECT_FALSE (PendingUserWrites::isOwed (favourites));
    // Three calls: the first write, the failing retry and the succeeding retry.
    EXPECT_EQ (writer.calls, 3);
}

TEST (PendingUserWrites, ANewerWriteReplacesTheOwedOneAndASuccessfulOneClearsIt)
{
    const auto library = fileNamed ("Library.v53xx_arrlib");
    ScriptedWriter older, newer;

    // The second write replaces the first as owed, so retryAll runs only newer, which writeOrOwe
    // had already run once.
    PendingUserWrites::writeOrOwe (library, older.make());
    PendingUserWrites::writeOrOwe (library, newer.make());
    PendingUserWrites::retryAll();
    EXPECT_EQ (older.calls, 1) << "only the newest content of a file is owed";
    EXPECT_EQ (newer.calls, 2);

    // succeeds is set to true, so this write clears what was owed for the file.
    ScriptedWriter good { true };
    EXPECT_TRUE (PendingUserWrites::writeOrOwe (library, good.make()).wasOk());
    EXPECT_FALSE (PendingUserWrites::isOwed (library));
    EXPECT_TRUE (PendingUserWrites::retryAll().isEmpty());
}

TEST (PendingUserWrites, RetriesRunInTheOrderOwedAndEachIsTriedOnce)
{
    juce::StringArray order;
    const auto recording = [&order] (const char* name)
    {
        return [&order, name] { order.add (name); return juce::Result::fail ("Disk full"); };
    };

    // owe runs nothing; b2 replaces b but keeps b's first place, so the retries run b2 and then a.
    PendingUserWrites::owe (fileNamed ("b"), recording ("b"));
    PendingUserWrites::owe (fileNamed ("a"), recording ("a"));
    PendingUserWrites::owe (fileNamed ("b"), recording ("b2"));

    const auto failures = PendingUserWrites::retryAll();
    EXPECT_EQ (order.joinIntoString (","), "b2,a");
    ASSERT_EQ (failures.size(), 2);
    EXPECT_EQ (failures[1].file, fileNamed ("a"));
}
