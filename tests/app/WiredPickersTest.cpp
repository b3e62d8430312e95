// The setup list, the FX-chain list and the value-entry panel in the main
// component: their openers, their words and the way back to the page below.
#include "app/PageFixture.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"
#include "pickers/FavoriteCont.h"
#include "pickers/FxcSelClass.h"
#include "pickers/StpSelClass.h"
#include "pickers/i_Control.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/OrbResor.h"
#include "widgets/TesCont.h"

namespace
{
    class WiredPickers : public PageTest
    {
    protected:
        int chainBytes (int channel, int position) const
        {
            const auto& data = model->store.programEdits[channel]->data;
            return ((juce::uint8) data[(size_t) position] << 8) | (juce::uint8) data[(size_t) position + 1];
        }

        static Bytes setupSelect (int setup) { return {0x11, 0, (juce::uint8) setup, 0xf7}; }
    };
} // namespace

TEST_F (WiredPickers, ValueEntryPanelCoversTheWindowForAControlAndParksOnLayout)
{
    main->showValueEntryPanel (nullptr);
    EXPECT_EQ (main->valueEntryPanel, nullptr) << "no control, no panel";

    OrbResor images;
    TesCont control (model, images);
    control.setRange (0, 127);
    control.setValue (64);
    main->showValueEntryPanel (&control);

    auto* panel = main->valueEntryPanel;
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getControl(), &control);
    EXPECT_EQ (panel->getBounds(), main->getLocalBounds());
    EXPECT_TRUE (panel->isVisible());
    EXPECT_TRUE (panel->isAlwaysOnTop());

    main->showValueEntryPanel (&control);
    EXPECT_EQ (main->valueEntryPanel, panel) << "made once";

    main->setSize (1100, 800);
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (-500, -500, 50, 50));
    EXPECT_FALSE (panel->isVisible());

    // The setup editor's request opens it for the control it holds.
    main->openSetupEditor (true, 1);
    main->setupEditor->pendingControl = &control;
    main->setupEditor->events.add (makeEventCode (19, 0, 0, 0, 0));
    main->changeListenerCallback (main->setupEditor);
    EXPECT_TRUE (panel->isVisible());
    main->setupEditor->pendingControl = nullptr;
}

TEST_F (WiredPickers, FxChainListIsANewListPerShowAndClosesBackToThePageBelow)
{
    main->openMixer (true);
    main->openPanel (0, true, FxcSelClass::aux1Slot, 4, 2);

    auto* list = main->fxChainList;
    ASSERT_NE (list, nullptr);
    EXPECT_EQ (openPages(), "fxChains");
    EXPECT_EQ (list->getBounds(), juce::Rectangle<int> (0, 64, width(), height() - 84));
    EXPECT_EQ (list->getSlotKind(), FxcSelClass::aux1Slot);
    EXPECT_EQ (list->getChannel(), 4);
    EXPECT_EQ (list->getGrid()->gridId, FxcSelClass::aux1Slot);
    EXPECT_EQ (model->screenId, FxcSelClass::screenId);
    EXPECT_EQ (model->previousScreenId, 113);

    // A relayout keeps the list and the way back.
    main->setSize (1100, 800);
    EXPECT_EQ (list->getBounds(), juce::Rectangle<int> (0, 64, 1100, 800 - 84));
    EXPECT_EQ (model->previousScreenId, 113);

    main->closeCurrentPage();
    EXPECT_EQ (main->fxChainList, nullptr);
    EXPECT_EQ (openPages(), "mixer") << "the mixer below came back";

    main->closeCurrentPage();
    main->openFxChainList (false, 0, 0, 0); // no list: nothing to close
    EXPECT_EQ (openPages(), "");
}

TEST_F (WiredPickers, FxChainWordsStoreTheChainAndACloseEndsTheQueue)
{
    constexpr int channel = 2;
    struct Case
    {
        const char* name;
        int type, slot, value;
        int position; // of the slot's chain id in the program buffer; 0: none written
        bool sends;
    };

    const Case cases[] = {
        {"highlighted insert", 14, FxcSelClass::insertSlot, 0x0123, 109, false},
        {"chosen AUX 1", 7, FxcSelClass::aux1Slot, 0x0205, 121, true},
        {"select none on AUX 2", 7, FxcSelClass::aux2Slot, 0, 133, true},
        {"chosen other number", 7, 11, 9, 0, false},
        {"unknown type", 99, FxcSelClass::insertSlot, 9, 0, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        main->openPanel (0, true, FxcSelClass::insertSlot, channel, 1);
        auto& list = *main->fxChainList;
        auto& data = model->store.programEdits[channel]->data;
        ASSERT_GT (data.getSize(), 135u);
        data.fillWith (0x55);
        ports.takeSentBytes();

        // As the list's grid words them: the slot in both number fields.
        list.events.add (makeEventCode (c.type, c.slot, c.slot, channel, c.value));
        main->changeListenerCallback (&list);

        if (c.position != 0)
        {
            EXPECT_EQ (chainBytes (channel, c.position), c.value);
        }

        if (c.sends)
        {
            EXPECT_EQ (model->parameterTable.value[channel * 16 + c.slot], c.value);
        }

        for (int position : {109, 121, 133})
            if (position != c.position)
            {
                EXPECT_EQ (chainBytes (channel, position), 0x5555);
            }

        EXPECT_EQ (ports.takeSentBytes().empty(), !c.sends);
        EXPECT_TRUE (list.events.isEmpty());
        main->closeCurrentPage();
    }

    // A close deletes the list mid-queue; the words behind it are dropped.
    main->openPanel (0, true, FxcSelClass::insertSlot, channel, 1);
    model->store.programEdits[channel]->data.fillWith (0x55);
    main->fxChainList->events.add (FxcSelClass::closeRequest);
    main->fxChainList->events.add (makeEventCode (7, FxcSelClass::insertSlot, FxcSelClass::insertSlot, channel, 7));
    main->changeListenerCallback (main->fxChainList);
    EXPECT_EQ (main->fxChainList, nullptr);
    EXPECT_EQ (chainBytes (channel, 109), 0x5555);
}

TEST_F (WiredPickers, FxChainEditWordParksTheListUntilTheEditPageCloses)
{
    main->openMixer (true);
    main->openPanel (0, true, FxcSelClass::insertSlot, 1, 1);
    auto* list = main->fxChainList;
    list->events.add (makeEventCode (15, 0, FxcSelClass::insertSlot, 1, 5));
    main->changeListenerCallback (list);

    EXPECT_EQ (main->fxChainList, list);
    EXPECT_TRUE (main->fxChainListShown);
    EXPECT_EQ (list->getBounds(), juce::Rectangle<int> (-3200, -3000, 50, 50));
    ASSERT_NE (main->fxEditor, nullptr);
    EXPECT_EQ (main->fxEditor->value, 5);

    // EXIT closes the edit page and then the list of its slot.
    main->fxEditor->events.add ((EventCode) FxEditClass::closeWord << 48);
    main->changeListenerCallback (main->fxEditor);
    EXPECT_EQ (main->fxEditor, nullptr);
    EXPECT_EQ (main->fxChainList, nullptr);
    EXPECT_FALSE (main->fxChainListShown);
}

TEST_F (WiredPickers, SetupListWordsSelectSetupsAndMoveBetweenListAndEditor)
{
    main->setViewMode (2);
    auto& setups = *main->setupList;
    const auto& bank = model->store.setupBank->bank;

    for (bool send : {false, true})
    {
        const int setup = send ? 3 : 2;
        main->setupListCallback (makeEventCode (send ? 7 : 14, 0, 114, 0, setup));

        EXPECT_EQ (model->store.currentSetup, setup);
        EXPECT_EQ (model->store.multi->common->getName(), bank.getRecordName (setup));
        EXPECT_EQ (setups.getInfo().objectNumber, setup);
        EXPECT_EQ (contains (ports.takeSentBytes(), setupSelect (setup)), send);
    }

    main->setupListCallback (makeEventCode (15, 0, 99, 0, 0));
    EXPECT_EQ (openPages(), "setups") << "an edit word of another list";

    main->setupListCallback (makeEventCode (15, 0, 114, 0, 0));
    EXPECT_EQ (openPages(), "setupEditor");

    main->setupListCallback (makeEventCode (15, 0, 114, 0, 0));
    EXPECT_EQ (openPages(), "setups") << "EDIT again goes back";
    EXPECT_EQ (model->screenId, 123);

    // A program favourite: program view, the row written unsent, the
    // favourites panel pressing the slot a moment later.
    model->keyboardChannel = 4;
    ports.takeSentBytes();
    main->setupListCallback (makeEventCode (24, 6, 0, 0, 21));
    EXPECT_EQ (model->parameterTable.value[3 * 16 + 11], 21);
    EXPECT_EQ (main->viewMode, 1);
    EXPECT_EQ (openPages(), "mixer programs");
    auto* favorites = main->programList->getFavorites();
    ASSERT_NE (favorites, nullptr);
    EXPECT_EQ (favorites->pendingSlot, 6);
    EXPECT_TRUE (favorites->isTimerRunning());
    EXPECT_FALSE (contains (ports.takeSentBytes(), Bytes{0x20, 3, 0, 21, 0xf7})) << "not sent yet";
    favorites->stopTimer();
}

TEST_F (WiredPickers, MultiViewEndToEndSelectsASetupOnTheInstrument)
{
    connectInstrument();
    instrument.startThread();

    main->handleAppBarCommand (302);
    ASSERT_EQ (openPages(), "setups");
    instrument.clearRequests();

    main->setupList->getGrid().selectByValue (4, true);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model->store.currentSetup == 4; }, 3000));
    ASSERT_TRUE (instrument.waitUntilIdle (3000));

    EXPECT_EQ (instrument.countRequests ([] (const Bytes& m) { return contains (m, setupSelect (4)); }), 1);
    EXPECT_EQ (model->parameterTable.value[2304], 4);
    EXPECT_EQ (openPages(), "setups");
}

TEST_F (WiredPickers, ProgramEditorsOpenFromTheProgramListAndCloseBackToIt)
{
    model->keyboardChannel = 3;
    main->setViewMode (1);
    main->programListCallback (makeEventCode (15, 0, 11, 2, 0));

    ASSERT_NE (main->programEditor, nullptr);
    EXPECT_EQ (openPages(), "programEditor");
    EXPECT_TRUE (main->programEditor->isVisible());
    EXPECT_EQ (main->programList->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
    EXPECT_FALSE (main->programList->shown);

    // The table opens over the editor and goes with the next page change.
    main->programListCallback (makeEventCode (16, 0, 11, 2, 0));
    ASSERT_NE (main->parameterTablePage, nullptr);
    main->closeCurrentPage();
    EXPECT_EQ (main->parameterTablePage, nullptr);
    EXPECT_FALSE (main->parameterTablePageShown);
    EXPECT_EQ (main->programEditor->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    EXPECT_EQ (openPages(), "mixer") << "the editor's way back showed the strip after the mixer's step";

    main->closeCurrentPage();
    main->restoreScreen (115);
    EXPECT_EQ (openPages(), "programEditor");

    // EXIT: the editor parks and the selected channel's program list opens.
    main->programEditor->events.add (makeEventCode (13, 0, 0, 2, 0));
    main->changeListenerCallback (main->programEditor);
    EXPECT_EQ (openPages(), "mixer programs");
    EXPECT_EQ (main->programList->channel, 2);
    EXPECT_FALSE (main->programEditor->isVisible());

    main->restoreScreen (1151);
    EXPECT_EQ (openPages(), "mixer programs") << "no organ editor was made";
}

TEST_F (WiredPickers, FxChainListFromAProgramEditorSendsTheChainAndClosesBackToIt)
{
    connectInstrument();
    instrument.startThread();
    model->keyboardChannel = 2;
    main->setViewMode (1);
    main->programListCallback (makeEventCode (15, 0, 11, 1, 0));
    ASSERT_NE (main->programEditor, nullptr);
    auto& editor = *main->programEditor;
    ASSERT_TRUE (editor.isVisible());

    // The AUX 1 box asks for its list.
    for (int i = 0; i < editor.fxSection->getControlCount(); ++i)
        if (editor.fxSection->control (i)->fieldCode == 96)
            editor.requestingControl = editor.fxSection->control (i);

    ASSERT_NE (editor.requestingControl, nullptr);
    ASSERT_EQ ((int) editor.requestingControl->fieldCode, 96);
    editor.events.add (makeEventCode (19, 0, 0, 1, 0));
    editor.sendChangeMessage();
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->fxChainList != nullptr; }, 3000));
    EXPECT_FALSE (editor.isVisible());
    EXPECT_TRUE (main->programEditorShown);
    EXPECT_EQ (main->fxChainList->getSlotKind(), FxcSelClass::aux1Slot);
    instrument.clearRequests();

    main->fxChainList->getGrid()->selectByValue (6, true);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model->parameterTable.value[1 * 16 + 3] == 6; }, 3000));
    ASSERT_TRUE (instrument.waitUntilIdle (3000));
    EXPECT_GE (instrument.countRequests ([] (const Bytes&) { return true; }), 1) << "the chain reached the instrument";
    EXPECT_EQ (chainBytes (1, 121), 6);

    auto& exitButton = main->fxChainList->getExitButton();
    main->fxChainList->buttonClicked (&exitButton, exitButton.getButtonId());
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return main->fxChainList == nullptr; }, 3000));
    EXPECT_TRUE (editor.isVisible());
    EXPECT_EQ (editor.channel, 1);
    EXPECT_EQ (model->screenId, 115);
}
