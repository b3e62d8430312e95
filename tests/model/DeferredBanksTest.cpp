// A start-up that reads only the first screen's banks ahead defers the other
// banks: each is present, and exactly as a start-up that read it at once
// leaves it, when a page, a transfer or the writing at quit first needs it.
#include "ModelFixture.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "fixtures/SetupBuilder.h"
#include "library/BankPreload.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"
#include "library/UserBankWriter.h"
#include "link/ReceivedRecords.h"

namespace
{
    constexpr int programs = 138, setups = 155, fxChains = 156, setupInfo = 160, keyMaps = 133;
    const juce::Array<int> deferredKinds { 103, keyMaps, programs, setups, setupInfo, 163, 164, 168 };

    void writeUserBank (int typeCode, const std::map<int, juce::MemoryBlock>& records)
    {
        ObjBankHolder holder;
        loadFixtureBank (holder, typeCode, records);
        const auto file = FileMan::getUserBankFile (typeCode);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithData (holder.bank.data.getData(), holder.bank.data.getSize()));
    }

    juce::MemoryBlock setupNamed (const juce::String& name)
    {
        fixtures::SetupShape shape;
        shape.name = name;
        shape.zones = { fixtures::ZoneShape(), fixtures::ZoneShape() };
        return fixtures::buildSetup (shape).bytes;
    }

    // Every member a load sets, read through the waiting accessors.
    void expectSameBank (const ObjBankData& found, const ObjBankData& expected)
    {
        EXPECT_FALSE (found.isTextDeferred());
        EXPECT_EQ (found.getText(), expected.getText());
        EXPECT_EQ (found.offsets, expected.offsets);
        EXPECT_EQ (found.loadedSize, expected.loadedSize);
        EXPECT_EQ (found.searchTag, expected.searchTag);
        EXPECT_EQ (found.getChangeCount(), expected.getChangeCount());
    }

    juce::MemoryBlock programNamed (const juce::String& name)
    {
        fixtures::ProgramShape shape;
        shape.name = name;
        return fixtures::buildProgram (shape).bytes;
    }

    // User files for three deferred kinds (the rest come from the factory)
    // with a setup 1 and a program 1 of their own, so that the current setup
    // and the channels' programs show where they came from.
    class DeferredBanksTest : public ModelTest
    {
    protected:
        void SetUp() override
        {
            writeUserBank (setups, { { 1, setupNamed ("First Setup") }, { 2, setupNamed ("Second Setup") } });
            writeUserBank (keyMaps, { { 3, fixtures::makeNamedBody ("Stretch", 80) } });
            writeUserBank (programs, { { 1, programNamed ("First Program") }, { 2, programNamed ("Second Program") } });
        }

        void TearDown() override { BankPreload::finish(); }

        std::unique_ptr<MidiCntrState> startReadingAhead (bool readLateBanks)
        {
            MidiCntrState::startReadingStartupBanks (2);
            auto started = std::make_unique<MidiCntrState> (ports);

            if (readLateBanks)
                started->startReadingDeferredBanks (1);

            return started;
        }

        std::unique_ptr<MidiCntrState> startReadingAtOnce() { return std::make_unique<MidiCntrState> (ports); }

        static ObjBankData& bankOf (MidiCntrState& m, int typeCode) { return m.store.getBankHolder (typeCode)->bank; }
    };
}

TEST_F (DeferredBanksTest, FirstScreenIsBuiltFromTheBanksReadAheadAndSetupOneAlone)
{
    auto late = startReadingAhead (false);
    const auto atOnce = startReadingAtOnce();

    EXPECT_EQ (late->store.listDeferredBanks(), deferredKinds);
    expectSameBank (bankOf (*late, fxChains), bankOf (*atOnce, fxChains));

    EXPECT_EQ (late->store.multi->data, setupNamed ("First Setup"));
    EXPECT_EQ (late->store.multi->data, atOnce->store.multi->data);
    EXPECT_EQ (late->store.programEdits[0]->data, programNamed ("First Program"));
    for (int channel = 0; channel < 16; ++channel)
    {
        EXPECT_EQ (late->store.programEdits[channel]->data, atOnce->store.programEdits[channel]->data) << channel;
        EXPECT_EQ (late->store.programEdits[channel]->vptData->program.names,
                   atOnce->store.programEdits[channel]->vptData->program.names) << channel;
    }
    EXPECT_EQ (late->parameterTable.value.getAll(), atOnce->parameterTable.value.getAll());

    // The next model built without reading ahead defers nothing.
    EXPECT_TRUE (startReadingAtOnce()->store.listDeferredBanks().isEmpty());
}

// Each way a deferred bank is first needed, with the late banks read on a
// worker after the first screen or, without that, by their first reader.
TEST_F (DeferredBanksTest, DeferredBanksAreAsReadAtOnceWhenFirstNeeded)
{
    enum class Need { page, transfer, quitWrites };
    struct Case { const char* name; Need need; bool readLateBanks; };
    const Case cases[] = {
        { "a page, banks read late",           Need::page,       true },
        { "a page, read by the page",          Need::page,       false },
        { "a transfer, banks read late",       Need::transfer,   true },
        { "a transfer, read by the transfer",  Need::transfer,   false },
        { "quit writes, banks read late",      Need::quitWrites, true },
        { "quit writes, read by the writer",   Need::quitWrites, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome caseHome;
        SetUp();
        // Built first: a load takes any bank still being read ahead.
        auto atOnce = startReadingAtOnce();
        auto late = startReadingAhead (c.readLateBanks);

        switch (c.need)
        {
            case Need::page:
                EXPECT_EQ (late->store.setupBank->getSetupName (2).trimEnd(), "Second Setup");
                EXPECT_EQ (bankOf (*late, keyMaps).getRecordName (3).trimEnd(), "Stretch");
                EXPECT_EQ (late->store.setupInfoBank.getEntryName (1), atOnce->store.setupInfoBank.getEntryName (1));
                break;

            case Need::transfer:
                for (auto* m : { late.get(), atOnce.get() })
                {
                    ReceivedRecords received;
                    received.replace (bankOf (*m, setups), 2, setupNamed ("Received"));
                    received.replace (bankOf (*m, setups), 1, setupNamed ("Received First"));
                }
                EXPECT_EQ (late->store.setupBank->getSetupName (1).trimEnd(), "Received First");
                EXPECT_TRUE (bankOf (*late, setups).changedSinceWritten());
                break;

            case Need::quitWrites:
            {
                EXPECT_TRUE (UserBankWriter::writeChanged (late->store).isEmpty());

                // The factory banks are written where the user had none; the
                // user's own files, unchanged, stay as they were.
                for (auto typeCode : deferredKinds)
                {
                    SCOPED_TRACE (typeCode);
                    const auto file = FileMan::getUserBankFile (typeCode);
                    const bool written = typeCode != 168;
                    EXPECT_EQ (file.existsAsFile(), written);

                    juce::MemoryBlock bytes;
                    if (written && file.loadFileAsData (bytes))
                    {
                        EXPECT_EQ (bytes, bankOf (*atOnce, typeCode).getText());
                    }
                }
                break;
            }
        }

        late->store.loadDeferredBanks();
        EXPECT_TRUE (late->store.listDeferredBanks().isEmpty());

        for (auto typeCode : deferredKinds)
        {
            SCOPED_TRACE (typeCode);
            expectSameBank (bankOf (*late, typeCode), bankOf (*atOnce, typeCode));
        }
    }
}

// A user file that cannot be read is noted when its deferred bank is read, as
// a start-up that read it at once notes it; the bank is the factory's.
TEST_F (DeferredBanksTest, UnreadableUserFileIsNotedWhenItsDeferredBankIsRead)
{
    const auto file = FileMan::getUserBankFile (keyMaps);
    ASSERT_TRUE (file.deleteFile());
    ASSERT_TRUE (file.createDirectory().wasOk());

    auto late = startReadingAhead (true);
    late->store.loadDeferredBanks();
    EXPECT_TRUE (UnreadUserFiles::contains (file));

    UnreadUserFiles::forget (file);
    const auto atOnce = startReadingAtOnce();
    EXPECT_TRUE (UnreadUserFiles::contains (file));
    expectSameBank (bankOf (*late, keyMaps), bankOf (*atOnce, keyMaps));
    UnreadUserFiles::forget (file);
}
