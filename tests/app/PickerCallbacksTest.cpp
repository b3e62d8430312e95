// What the main component makes of the pickers' words: programs and setups
// loaded (and sent when confirmed), pages changed, the mixer's slot clicks,
// the setup editor's requests, and the program view end to end.
#include "app/PageFixture.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/subObjMltCommon.h"
#include "pickers/OrbGrid_Prg.h"
#include "program_editor/InfoDescClass.h"
#include "program_editor/WriteSnd.h"

namespace
{
    class PickerCallbacks : public PageTest
    {
    protected:
        // Reads a channel's program from its parameter row, channel * 16 + 11; for example,
        // channel 2 reads row 43.
        int channelProgram (int channel) const { return model->parameterTable.value[channel * 16 + 11]; }

        // The parameter rows posted since the last look.
        std::vector<std::pair<int, int>> takePostedRows()
        {
            // Draining the model's events empties its queue, so each call sees only what was
            // posted since the previous call.
            juce::Array<int> states;
            juce::Array<EventCode> codes;
            model->takeEvents (states, codes);
            std::vector<std::pair<int, int>> rows;

            // Only codes whose top 16 bits equal 1 are kept. Bits 32 to 47 give the row, and the
            // low 16 bits are read as a signed value, so 0xffff comes back as -1.
            for (auto code : codes)
                if ((code >> 48) == 1)
                    rows.push_back ({(int) ((code >> 32) & 0xffff), (int) (juce::int16) (code & 0xffff)});

            return rows;
        }

        // The program number is split into 7-bit halves; for example, 130 is sent as 1 then 2.
        static Bytes programSelect (int channel, int program)
        {
            return {0x20, (juce::uint8) channel, (juce::uint8) (program >> 7), (juce::uint8) (program & 0x7f), 0xf7};
        }
    };
} // namespace

TEST_F (PickerCallbacks, ProgramListWordsLoadSendOrChangePages)
{
    struct Case
    {
        const char* name;
        int type, aux, number, channel, value;
        // Every case starts with channel 2 at program 1, so 1 here means the word loaded nothing.
        int programAfter; // of the word's channel
        bool sends;
        const char* pagesAfter;
    };

    const Case cases[] = {
        {"confirmed program", 7, 11, 11, 2, 9, 9, true, "mixer programs"},
        {"highlighted program", 14, 11, 11, 2, 8, 8, false, "mixer programs"},
        {"confirmed other number", 7, 10, 10, 2, 5, 1, false, "mixer programs"},
        {"highlighted level", 14, 10, 10, 2, 5, 1, false, "mixer programs"},
        {"close", 13, 0, 0, 2, 4, 1, false, ""},
        {"parameters of the keyboard channel", 25, 0, 0, 9, 0, 1, false, "mixer programs programPage"},
        {"unknown type", 99, 11, 11, 2, 9, 1, false, "mixer programs"},
        {"edit", 15, 0, 0, 2, 0, 1, false, "programEditor"},
        {"setup favourite", 24, 0, 0, 2, 3, 1, false, "setups"},
    };

    // Each case rebuilds the same start: only the program page open, view mode 1, channel 2 on
    // program 1 and keyboard channel 3. The sent bytes are drained, so only the word's own output
    // is checked.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        main->closeCurrentPage();
        main->openProgramPage (false, 0, 1);
        main->setViewMode (1);
        main->selectProgram (2, 1, false);
        model->keyboardChannel = 3;
        ports.takeSentBytes();

        main->programListCallback (makeEventCode (c.type, c.aux, c.number, c.channel, c.value));

        EXPECT_EQ (channelProgram (2), c.programAfter);
        EXPECT_EQ (contains (ports.takeSentBytes(), programSelect (2, c.programAfter)), c.sends);
        EXPECT_EQ (openPages(), c.pagesAfter);
    }

    // The keyboard channel 3 maps to channel 2, one lower, the same offset the mixer test checks.
    // The word itself named channel 9.
    EXPECT_EQ (main->programPage->channel, 2) << "the page opened for the keyboard channel, not the word's";
    // Each case sets view mode 1, so only the last case's effect survives here.
    EXPECT_EQ (main->viewMode, 2);
}

TEST_F (PickerCallbacks, SelectingAProgramLoadsItPostsItAndRefreshesThePagesShown)
{
    main->openProgramPage (true, 4, 1);
    main->openProgramList (true, 4, 1);
    // Opening the page and the list posts rows of its own; they are drained so that the loop sees
    // only what selectProgram posts.
    takePostedRows();

    for (bool send : {false, true})
    {
        const int program = send ? 12 : 11;
        // The first pass keeps the program local (11) and the second also sends it (12), so a
        // program-select message is expected only on the second pass.
        main->selectProgram (4, program, send);

        EXPECT_EQ (channelProgram (4), program);
        EXPECT_EQ (model->channelPrograms[4], program);
        EXPECT_EQ (contains (ports.takeSentBytes(), programSelect (4, program)), send);
        // Exactly one row is posted per call, the channel's program row (4 * 16 + 11 = 75),
        // whether or not anything was sent.
        EXPECT_EQ (takePostedRows(), (std::vector<std::pair<int, int>>{{4 * 16 + 11, program}}));
        // The shown program page is not redrawn at once; it records what to show and restarts a 50
        // ms timer to refresh.
        EXPECT_EQ (main->programPage->pendingProgram, program);
        EXPECT_EQ (main->programPage->pendingChannel, 4);
        EXPECT_TRUE (main->programPage->refreshPending);
        EXPECT_TRUE (main->programPage->isTimerRunning());
        EXPECT_EQ (main->programPage->getTimerInterval(), 50);
    }
}

TEST_F (PickerCallbacks, SelectingASetupCopiesItAndSendsOnlyWhenConfirmed)
{
    auto& setups = *model->store.setupBank;
    const auto nameOf = [&] (int id) { return setups.bank.getRecordName (id); };
    ASSERT_NE (nameOf (2), nameOf (3));

    struct Case
    {
        int setup;
        bool send;
        Bytes sent;
        juce::String currentName;
    };

    const auto before = model->store.multi->common->getName();
    const Case cases[] = {
        {0, false, {}, before},
        {0, true, {0x11, 0, 0, 0xf7}, before},
        {2, false, {}, nameOf (2)},
        {3, true, {0x11, 0, 3, 0xf7}, nameOf (3)},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.setup) + (c.send ? " sent" : ""));
        // The setup row is reset to 1 before every case, so a change to it can only come from this
        // selectSetup call.
        model->parameterTable.setValue (MainComp::currentSetupRow, 1);
        takePostedRows();

        main->selectSetup (c.setup, c.send);

        const auto sent = ports.takeSentBytes();
        // An empty expectation demands that nothing at all was sent. Otherwise the expected
        // message must appear somewhere in the sent bytes.
        EXPECT_EQ (c.sent.empty() ? sent.empty() : contains (sent, c.sent), true);
        EXPECT_EQ (model->parameterTable.value[MainComp::currentSetupRow], c.send ? c.setup : 1);
        EXPECT_EQ (takePostedRows(), (std::vector<std::pair<int, int>>{{MainComp::currentSetupRow, c.setup}}));
        // Names are trimmed because the stored name and the bank's record name may differ in
        // padding.
        EXPECT_EQ (model->store.multi->common->getName().trim(), c.currentName.trim());
    }
}

TEST_F (PickerCallbacks, MixerSlotClicksOpenTheProgramListAndObjectListsButFxSlotsOnlyMoveTheChannel)
{
    struct Case
    {
        int deviceMode, number, channel;
        bool sendsSlotMessage;
        const char* pagesAfter;
    };

    const Case cases[] = {
        {1, 11, 3, true, "mixer programs"}, {2, 11, 3, false, "mixer programs"}, {1, 0, 5, false, "mixer"},
        {1, 3, 5, false, "mixer"},          {1, 6, 5, false, "mixer"},     {1, 133, 6, false, "keyMaps"},
        {1, 103, 6, false, "intonation"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.deviceMode) + " / " + juce::String (c.number));
        main->closeCurrentPage();
        main->openMixer (true);
        model->store.deviceMode = c.deviceMode;
        model->parameterTable.setValue (c.channel * 16 + 11, 0);
        ports.takeSentBytes();

        // The mixer's requests reach the main component only through its change callback, which
        // must empty the queue.
        main->mixer->requests.add (makeEventCode (12, 0, c.number, c.channel, 0));
        main->changeListenerCallback (main->mixer);

        // Every slot click moves the keyboard to the clicked channel, stored one higher; for
        // example, channel 3 becomes 4.
        EXPECT_EQ (model->keyboardChannel, c.channel + 1);
        EXPECT_EQ (contains (ports.takeSentBytes(), {0x40, (juce::uint8) c.channel, 0xf7}), c.sendsSlotMessage);
        EXPECT_EQ (openPages(), c.pagesAfter);
        EXPECT_TRUE (main->mixer->requests.isEmpty());

        // With the program row set to 0 beforehand, the list opens with id 1 selected.
        if (c.number == 11)
        {
            EXPECT_EQ (main->programList->channel, c.channel);
            EXPECT_EQ (main->programList->getGrid().getSelectedId(), 1) << "program 0 opens the list at 1";
        }
    }
}

TEST_F (PickerCallbacks, SetupEditorWordsCloseItOrOpenTheWriteDialog)
{
    main->openSetupEditor (true, 2);
    auto& editor = *main->setupEditor;

    // A write word of the setup kind opens the write dialog. Closing that dialog then also closes
    // the editor, as the next assertion checks.
    editor.events.add (makeEventCode (20, 0, WriteSnd::setupKind, 0, 6));
    main->changeListenerCallback (&editor);
    ASSERT_NE (main->writeDialog, nullptr);
    EXPECT_EQ (main->writeDialog->kind, WriteSnd::setupKind);
    main->openWriteDialog (false, 0, 0, 0, 0);
    EXPECT_FALSE (main->setupEditorShown) << "a written setup closes the editor";
    main->openSetupEditor (true, 2);

    // The close is handled, the rest of the queue too, and the queue emptied.
    editor.events.add (makeEventCode (13, 0, 0, 0, 0));
    // A word of an unknown type must not stop the queue; the close before it is still handled and
    // every entry is removed.
    editor.events.add (makeEventCode (99, 0, 0, 0, 0));
    main->changeListenerCallback (&editor);
    EXPECT_TRUE (editor.events.isEmpty());
    EXPECT_EQ (openPages(), "");
    // A closed editor is parked off screen at a fixed spot rather than hidden.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));

    // A parked editor's words are not taken.
    editor.events.add (makeEventCode (20, 0, WriteSnd::setupKind, 0, 6));
    // Once the editor is parked, its words are not taken, so no write dialog opens even though the
    // same word did so above.
    main->changeListenerCallback (&editor);
    EXPECT_EQ (main->writeDialog, nullptr);
}

TEST_F (PickerCallbacks, TemplateListWordsAreDroppedWhileItIsShown)
{
    main->openKeyMapList (true, 0, 1);
    auto& list = *main->keyMapList;
    // A close request arriving while the list shows is dropped, but the queue is still emptied.
    list.events.add (TemplateSelClass::closeRequest);

    main->changeListenerCallback (&list);

    EXPECT_TRUE (list.events.isEmpty());
    EXPECT_EQ (openPages(), "keyMaps");
}

TEST_F (PickerCallbacks, ProgramViewEndToEndConfirmsAProgramOnTheInstrument)
{
    connectInstrument();
    instrument.startThread();
    // Keyboard channel 2 means channel 1 in the parameter table, which is the row polled below.
    model->keyboardChannel = 2;

    main->handleAppBarCommand (301);
    ASSERT_EQ (openPages(), "mixer programs");
    instrument.clearRequests();

    main->programList->getGrid().selectByValue (17, true);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return channelProgram (1) == 17; }, 3000));
    // Waiting for the instrument to go idle makes sure a late duplicate request would be counted
    // too.
    ASSERT_TRUE (instrument.waitUntilIdle (3000));

    // Exactly one program-select request must reach the instrument for one confirmed selection.
    EXPECT_EQ (instrument.countRequests ([] (const Bytes& m) { return contains (m, programSelect (1, 17)); }), 1);
    EXPECT_EQ (openPages(), "mixer programs");
}

TEST_F (PickerCallbacks, ProgramWindowFollowsProgramChangesOfItsOwnChannelOnly)
{
    model->store.deviceMode = 2;
    main->openProgramList (true, 3, 1);
    auto& infoLine = main->programList->getInfoLine();

    struct Case
    {
        int row, value, numberAfter;
    };

    // The window's program row; another channel's; the same channel's level row.
    for (const auto& c : {Case {3 * 16 + 11, 6, 6}, Case {4 * 16 + 11, 9, 6}, Case {3 * 16 + 10, 12, 6}})
    {
        // Each row is posted and then delivered by handleAsyncUpdate. Only row 59, channel 3's
        // program, changes the info line; the other channel's row 75 and level row 58 leave it at
        // 6.
        model->postParameterEvent (c.row, c.value);
        main->handleAsyncUpdate();
        EXPECT_EQ (infoLine.objectNumber, c.numberAfter) << c.row;
    }
}
