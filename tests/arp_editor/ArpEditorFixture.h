#pragma once

#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "fixtures/ArpBlockBuilder.h"
#include "fixtures/BankTextBuilder.h"
#include "link/LinkFixture.h"
#include "support/MessageLoop.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

#include <memory>

// Records what a component asks to repaint.
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { areas.add ({ -1, -1, -1, -1 }); return true; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.add (area); return true; }
    void releaseResources() override {}

    juce::Array<juce::Rectangle<int>> areas;
};

// Makes the model's arpeggiator bank hold the records given (ids rising).
inline void giveArpBank (MidiCntrState& model, const std::vector<std::pair<int, juce::MemoryBlock>>& records)
{
    auto& bank = model.store.arpBank.bank;
    bank.resetForTypeCode (168);
    bank.indexBankText (fixtures::buildArpBankText (records));
}

// The creator of the editor as the program and setup editors are: it sets
// the model's target, creates the frame, sizes the frame and the panel,
// listens to EXIT (deleting the frame) and to the panel's forwarded clicks,
// and hands arriving arpeggiator data to the panel.
class ArpEditorOwner : public orbbutListener,
                       public juce::ChangeListener
{
public:
    ArpEditorOwner (MidiCntrState& modelToUse, int targetToEdit, int index, int width = 1024, int height = 700)
        : model (modelToUse), target (targetToEdit)
    {
        model.arpSource = (juce::uint8) targetToEdit;
        model.arpChannel = (juce::uint8) index;
        frame = std::make_unique<Edit_Arp> (&model);
        frame->setBounds (0, 0, width, height);
        panel().setBounds (0, 0, width, height);
        frame->setVisible (true);
        panel().getExitButton()->addListener (this);
        panel().addChangeListener (this);
        frame->addChangeListener (this);

        if (targetToEdit == Arp_Cont::programTarget)
            programBuffer().addChangeListener (this);
    }

    ~ArpEditorOwner() override
    {
        if (target == Arp_Cont::programTarget)
            programBuffer().removeChangeListener (this);
    }

    Arp_Cont& panel() const { return frame->getPanel(); }
    TesCont& control (int index) const { return *panel().getControl (index); }

    void buttonClicked (OrbBut*, int buttonId) override
    {
        if (buttonId == Arp_Cont::exitButtonId)
            frame.reset();
    }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        if (frame != nullptr && source == &panel())
        {
            forwarded.addArray (panel().forwardedEvents);
            panel().forwardedEvents.clear();
        }
        else if (frame != nullptr && source == frame.get())
        {
            ++frameMessages;
        }
        else if (frame != nullptr && source == &programBuffer())
        {
            for (auto code : programBuffer().changedParts.takeSince (cursor))
                if (code == ObjProgramEditClass::arpChanged)
                    panel().loadArpData (programBuffer().arpData);
        }
    }

    ObjProgramEditClass& programBuffer() const { return *model.store.programEdits[model.arpChannel]; }

    MidiCntrState& model;
    const int target;
    std::unique_ptr<Edit_Arp> frame;
    juce::Array<EventCode> forwarded;
    int frameMessages = 0;
    ChangeCodeLog::Cursor cursor = 0;
};

// A model on fake ports whose output the tests read.
class ArpEditorTest : public LinkTest
{
protected:
    std::unique_ptr<ArpEditorOwner> open (int target, int index)
    {
        auto owner = std::make_unique<ArpEditorOwner> (model, target, index);
        ports.clearSent();
        return owner;
    }

    // The control sequence the instrument receives for one edit.
    static Bytes sequence (int channel, int a, int b, int c, int d, int e, int value)
    {
        return sequenceOnWire (0xb0 | channel, a, b, c, d, e, value);
    }

    Bytes sentSince() { const auto bytes = ports.sentBytes(); ports.clearSent(); return bytes; }
};
