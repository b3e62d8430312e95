#pragma once

#include "pickers/FavBut.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The 32 favourite slots shared by the program list and the setup picker.
// Each slot holds one program or one setup; the slots mirror the favourites
// file, which every reassignment rewrites at once. The panel only reports:
// its owner listens to every slot button, to the assignment control and to
// EXIT, and decides what a press or hold does.
class FavoriteCont : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    static constexpr int slotCount = 32, visibleSlotCount = 20;
    static constexpr int programKind = 0, setupKind = 1;
    static constexpr int exitButtonId = 0;

    FavoriteCont (MidiCntrState* model, int kind);
    ~FavoriteCont() override;

    void showAt (int width, int height);

    // Labels a slot's button only; the block and the file stay as they are.
    void setFavorite (int slot, int objectKind, int id);
    // Stores the favourite in the block, relabels it and rewrites the file;
    // the result is the write's. A slot outside the list changes nothing.
    juce::Result assignFavorite (int slot, int objectKind, int id);

    // The index of a slot button of this panel, -1 for any other button.
    int slotIndexOf (const FavBut& slot) const  { return slotButtons.indexOf (&slot); }

    // The owner hears "EXIT" as a button and every slot and the assignment
    // control through change messages.
    void addOwner (orbbutListener* buttonListener, juce::ChangeListener* changeListener);
    void removeOwner (juce::ChangeListener* changeListener);

    // Lights this slot and puts out every other, repainting only changes.
    void highlightOnly (FavBut& slot);

    // Empties the assignment control's queue; true when a changed value
    // (type 17) came before any value-entry request (type 19).
    bool takeAssignedValue();

    int getKind() const noexcept                { return kind; }
    FavBut& getSlot (int slot) const            { return *slotButtons[slot]; }
    OrbBut& getExitButton() const noexcept      { return *exitButton; }
    TesCont& getAssignmentControl() const noexcept { return *assignmentControl; }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    // Presses the pending slot once, without a hold: the main component's
    // way of recalling a favourite chosen in the other panel.
    void timerCallback() override;

    int pendingSlot = 0;

private:
    static bool isSlot (int slot) noexcept { return slot >= 0 && slot < slotCount; }
    void labelAllFromFile();

    MidiCntrState* model;
    const int kind;
    std::unique_ptr<TesCont> assignmentControl;
    juce::OwnedArray<FavBut> slotButtons;
    std::unique_ptr<OrbBut> exitButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavoriteCont)
};
