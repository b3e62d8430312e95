// The program page's own FX-chain picker: opened from an FX slot box over
// the whole page, a highlighted chain is shown and a chosen one also stored
// and sent, both written into the channel's edit buffer; "EXIT", a new
// program or a resize close or re-place it.
#include "PickerTestSupport.h"

#include "app/ZephynAudioProcessor.h"
#include "pickers/FxcSelClass.h"
#include "pickers/PrgSelClass.h"
#include "support/MessageLoop.h"

using namespace PickerTest;

namespace
{
    // aux1Row is 3 times 16 plus 3, which is 51, the row that holds this channel's AUX 1 chain
    // number.
    constexpr int channel = 3, aux1Row = channel * 16 + 3;

    juce::MemoryBlock reverbChain()
    {
        fixtures::FxChainShape shape;
        shape.entries.push_back ({ 1, 2 });
        return fixtures::buildFxChain (shape).bytes;
    }

    class ProgramPageFxPopup : public ::testing::Test
    {
    protected:
        ProgramPageFxPopup()
        {
            // One fake input and output give selectPort (0, 0) a port, so sent messages can be
            // seen in ports.
            ports.addInput ("Instrument", "in-1");
            ports.addOutput ("Instrument", "out-1");
            processor = std::make_unique<ZephynAudioProcessor> (ports);
            model = &processor->model;
            model->midiDevices->updateDeviceList (false);
            model->selectPort (0, 0);
            loadFixtureBank (*model->store.programBank, 138, { { 1, namedProgram ("Strings", 5) } });
            loadFixtureBank (*model->store.fxChainBank, 156, { { 1, reverbChain() }, { 2, reverbChain() }, { 5, reverbChain() } });
            // 200 zeroed bytes, so the words read at 109 and 121 lie inside the edit buffer and
            // start at 0.
            model->store.programEdits[channel]->data = juce::MemoryBlock (200, true);
            // The AUX 1 slot starts on chain 2, which the popup must open with selected.
            model->parameterTable.setValue (aux1Row, 2);
            // Screen 122 is the page's; opening the popup sets 117 and closing it must restore
            // 122.
            model->screenId = 122;

            page = std::make_unique<PrgSelClass> (processor.get());
            page->channel = channel;
            page->setBounds (0, 152, 1024, 616);
            page->showProgram (channel, 1);
            // Setup may already have sent messages; clearing them lets each test see only its own.
            ports.clearSent();
        }

        FxcSelClass& openAux1()
        {
            page->openFxChainPopup (1);
            auto* popup = page->getFxChainPopup();
            EXPECT_NE (popup, nullptr);
            return *popup;
        }

        // Reads a 16-bit word with its high byte first: bytes 0x00 0x05 at 121 and 122 read as 5.
        int editBufferWord (int at) const
        {
            const auto& data = model->store.programEdits[channel]->data;
            return ((juce::uint8) data[(size_t) at] << 8) | (juce::uint8) data[(size_t) at + 1];
        }

        // The value shown in the AUX 1 box, the control fxSlotControls[1] names.
        int aux1Box() const { return page->getControl (page->fxSlotControls[1]).getValue(); }

        TempHome home;
        FakeMidiPortLayer ports;
        std::unique_ptr<ZephynAudioProcessor> processor;
        MidiCntrState* model = nullptr;
        std::unique_ptr<PrgSelClass> page;
    };
}

TEST_F (ProgramPageFxPopup, OpensOverThePageOnTheSlotsChain)
{
    auto& popup = openAux1();

    // The popup fills the page's own area from (0, 0), even though the page sits at y 152.
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (0, 0, 1024, 616));
    EXPECT_TRUE (popup.isVisible());
    EXPECT_EQ (popup.getSlotKind(), 3);
    EXPECT_EQ (popup.getGrid()->gridId, 3);
    EXPECT_EQ (popup.getGrid()->channel, channel);
    EXPECT_EQ (popup.getGrid()->getSelectedId(), 2);
    // Channel 3 is shown as "Ch. 4", counted from 1, beside the slot's name.
    EXPECT_EQ (popup.getDisplay().getLines()[2], "Ch. 4   AUX 1");
    EXPECT_EQ (model->screenId, 117);

    page->setSize (1200, 616);
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (0, 0, 1200, 616));
    EXPECT_EQ (popup.getOriginX(), 95);
}

TEST_F (ProgramPageFxPopup, HighlightShowsAndChoiceStoresAndSends)
{
    auto& popup = openAux1();
    auto& grid = *popup.getGrid();

    // Index 2 is the third chain, id 5; highlighting it updates the box and edit buffer word 121,
    // but leaves the table at 2 and sends nothing.
    grid.selectIndex (2);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return aux1Box() == 5; }));
    EXPECT_EQ (editBufferWord (121), 5);
    EXPECT_EQ (model->parameterTable.value[aux1Row], 2);
    EXPECT_TRUE (ports.sentMessages().empty());
    EXPECT_EQ (popup.getDisplay().getNumber(), 5);

    // Stepping back to chain 2 is taken as a choice: the table holds 2 and a message is sent,
    // while the insert word at 109 stays 0.
    grid.moveSelection (-1);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model->parameterTable.value[aux1Row] == 2 && ! ports.sentMessages().empty(); }));
    EXPECT_EQ (aux1Box(), 2);
    EXPECT_EQ (editBufferWord (121), 2);
    EXPECT_EQ (editBufferWord (109), 0);   // the insert slot is left alone
}

TEST_F (ProgramPageFxPopup, SelectNoneClearsTheSlot)
{
    auto& popup = openAux1();
    // Select none clears the table value and edit buffer word to 0, yet the grid keeps chain 2
    // selected.
    popup.buttonClicked (&popup.getSelectNoneButton(), 0);

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model->parameterTable.value[aux1Row] == 0; }));
    EXPECT_EQ (editBufferWord (121), 0);
    EXPECT_EQ (popup.getGrid()->getSelectedId(), 2);
}

TEST_F (ProgramPageFxPopup, ShortEditBufferIsLeftAsItIs)
{
    // A 122-byte buffer ends before the second byte of word 121, so the box still shows 5 but the
    // buffer stays all zeros.
    model->store.programEdits[channel]->data = juce::MemoryBlock (122, true);
    auto& popup = openAux1();
    popup.getGrid()->selectIndex (2);

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return aux1Box() == 5; }));
    EXPECT_EQ (model->store.programEdits[channel]->data, juce::MemoryBlock (122, true));
}

TEST_F (ProgramPageFxPopup, ExitOrANewProgramClosesIt)
{
    auto& popup = openAux1();
    // Exit closes the popup only once messages are pumped, and then the screen returns to 122.
    popup.buttonClicked (&popup.getExitButton(), 0);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return page->getFxChainPopup() == nullptr; }));
    EXPECT_EQ (model->screenId, 122);

    openAux1();
    // Showing a program again on the same channel closes the popup at once and restores screen
    // 122.
    page->showProgram (channel, 1);
    EXPECT_EQ (page->getFxChainPopup(), nullptr);
    EXPECT_EQ (model->screenId, 122);

    // Another channel's program leaves it open.
    openAux1();
    page->showProgram (channel + 1, 1);
    EXPECT_NE (page->getFxChainPopup(), nullptr);
}
