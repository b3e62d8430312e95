#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class Arp_Cont;
class APC_Container;

// The arpeggiator editor page: the control panel over the whole page and,
// while the user picks a preset, the preset grid on its backdrop. The
// creator sets the model's arpeggiator target first, sizes the page and the
// panel, listens to the panel's EXIT button and passes arriving arpeggiator
// data to the panel.
class Edit_Arp : public juce::Component,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster,
                 private juce::AsyncUpdater
{
public:
    explicit Edit_Arp (MidiCntrState* model);
    ~Edit_Arp() override;

    Arp_Cont& getPanel() const noexcept               { return *panel; }
    APC_Container* getGridContainer() const noexcept  { return gridContainer.get(); }

    void paint (juce::Graphics&) override {}
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void openGrid();
    void handleGridEvents();
    // Hides and detaches the open grid at once; it is deleted once the
    // change message that closed it has returned.
    void closeGrid();
    void handleAsyncUpdate() override;

    MidiCntrState* model;
    std::unique_ptr<Arp_Cont> panel;
    std::unique_ptr<APC_Container> gridContainer;
    juce::OwnedArray<APC_Container> closedContainers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
