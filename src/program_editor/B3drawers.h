#pragma once

#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ObjProgramEditClass;
class OrbCont;
class ZephynAudioProcessor;

// The organ page's nine drawbars. Each is a fader bound to one MIDI
// controller row of the shown channel: moving it stores and sends that
// controller at once, and the drawbar follows the controller when the
// instrument reports it. Loading a program shows the values its controller
// entries give the drawbar controllers.
class B3drawers : public juce::Component, public OrbContListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int drawbarCount = 9;
    static constexpr int panelWidth = 944, panelHeight = 600;

    explicit B3drawers (ZephynAudioProcessor* processor);
    ~B3drawers() override;

    // Binds every drawbar to the channel's controller rows.
    void bindToChannel (int channel);

    // Reads the program's controller entries and shows (and stores, unsent)
    // the value each drawbar's controller takes from them.
    void loadEntries (const ObjProgramEditClass& program);

    // Shows a controller row's value on the drawbars bound to it, when the
    // row belongs to the panel's channel.
    void updateDrawbarText (int parameterRow, int value);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void controlChanged (OrbCont* control, EventCode event) override;

    OrbCont* drawbar (int k) const noexcept { return drawbars[k]; }
    int getChannel() const noexcept { return channel; }

    // The program's controller entries with a controller of 1-127, in order.
    juce::StringArray entryTexts;
    juce::Array<int> entryControllers;
    juce::Array<int> entryValues;

private:
    void readEntries (const ObjProgramEditClass& program);
    int firstEntryValue (int controller) const;
    int rowOf (int k) const;
    juce::Image renderPanel() const;

    ZephynAudioProcessor* processor;
    juce::Array<int> drawbarX;
    int channel = 0;
    float textScale = 1.0f;
    juce::OwnedArray<OrbCont> drawbars;
    juce::Image panelImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};
