/*
 * Shows the arpeggiator editor frame over the main component four times and snapshots main after
 * each state is set. The model's source and channel are set first, a frame is built below a
 * 64-pixel band, and the test fixtures' arp blocks are loaded into its panel. The panel's listener
 * callbacks are then called directly, as its scroll bar, preset selector and mode control would
 * call them. Each frame is a unique_ptr in its own block, so it is destroyed, and so removed from
 * main, before the next one.
 */
#include "ArpEditorScreens.h"

#include "arp_editor/APC_Container.h"
#include "arp_editor/ArpPGrid.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "arp_editor/SeqArp_Cont.h"
#include "fixtures/ArpBlockBuilder.h"
#include "model/MidiCntrState.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"

namespace
{
    std::unique_ptr<Edit_Arp> openEditor (juce::Component& main, MidiCntrState& model, int target, int index)
    {
        // The source and channel go into the model before the frame is constructed from it.
        model.arpSource = (juce::uint8) target;
        model.arpChannel = (juce::uint8) index;
        auto frame = std::make_unique<Edit_Arp> (&model);
        // The frame covers main below a 64-pixel top band, and its panel fills the frame from its
        // own origin.
        const juce::Rectangle<int> page (0, 64, main.getWidth(), main.getHeight() - 64);
        frame->setBounds (page);
        frame->getPanel().setBounds (page.withZeroOrigin());
        main.addAndMakeVisible (*frame);
        return frame;
    }
}

bool saveArpEditorPictures (juce::Component& main, MidiCntrState& model, const juce::File& folder,
                            const std::function<bool (juce::Component&, const juce::File&)>& save,
                            const std::function<void (int)>& pump)
{
    bool saved = true;

    {
        auto frame = openEditor (main, model, 1, 0);
        fixtures::ArpShape classic;
        classic.velocity = 5;
        frame->getPanel().getPresetSelector()->setValue (3);
        frame->getPanel().loadArpData (fixtures::buildArpBlock (classic));
        pump (100);
        saved = save (main, folder.getChildFile ("arp_classic.png")) && saved;

        frame->getPanel().loadArpData (fixtures::buildArpBlock (fixtures::makeStepShape (40)));
        auto& panel = frame->getPanel();
        panel.getSequencerPane()->expandLane (SeqArp_Cont::velocityRow);
        // After the scroll value is set, the listener is called directly, as the scroll bar's
        // change message would.
        panel.getStepScrollBar()->value = 10;
        panel.changeListenerCallback (panel.getStepScrollBar());
        pump (100);
        saved = save (main, folder.getChildFile ("arp_steps_scrolled.png")) && saved;

        frame->changeListenerCallback (panel.getPresetSelector());
        auto* grid = frame->getGridContainer()->getGrid();
        // A made-up mouse press at (100, 80) in the grid's own coordinates.
        grid->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 100.0f, 80.0f }, {},
                                           1.0f, 0, 0, 0, 0, grid, grid, {}, { 100.0f, 80.0f }, {}, 1, false));
        pump (100);
        saved = save (main, folder.getChildFile ("arp_grid.png")) && saved;
    }

    {
        auto frame = openEditor (main, model, 13, 2);
        frame->getPanel().loadArpData (fixtures::buildArpBlock (fixtures::makeStepShape (12)));
        frame->getPanel().changeListenerCallback (frame->getPanel().getControl (Arp_Cont::mode));
        pump (100);
        saved = save (main, folder.getChildFile ("arp_zone_warning.png")) && saved;
    }

    // The last pump runs after the second frame is destroyed, so the pending messages settle
    // before returning.
    pump (50);
    return saved;
}
