#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class MainComp;
class ZephynAudioProcessor;

// What a plug-in host shows for the processor: the same main component as the
// desktop window, in a resizable frame with a resize corner and tooltips. The
// size is kept in the processor so a reopened editor gets the last one.
class ZephynAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::ChangeListener
{
public:
    explicit ZephynAudioProcessorEditor (ZephynAudioProcessor& processor);
    ~ZephynAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MainComp* getMainComp() const noexcept   { return mainComp.get(); }
    juce::ComponentBoundsConstrainer& getSizeLimits() noexcept   { return sizeLimits; }

    static constexpr int minimumWidth = 452, maximumWidth = 1233;
    static constexpr int minimumHeight = 150, maximumHeight = 1092;

private:
    ZephynAudioProcessor& owner;
    juce::ComponentBoundsConstrainer sizeLimits;
    juce::TooltipWindow tooltips { nullptr, 700 };
    std::unique_ptr<MainComp> mainComp;
    std::unique_ptr<juce::ResizableCornerComponent> resizeCorner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZephynAudioProcessorEditor)
};
