#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The octave strip: a miniature of the whole note range on which the user
// clicks or drags to choose the lowest note of the on-screen keys. Outside the
// chosen window (two octaves from the lowest note) the picture is shaded. Each
// mouse-up sends a change message; the listener reads `octave`.
class OctaveKeyClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    OctaveKeyClass();
    ~OctaveKeyClass() override;

    // The white-key note under x (relative to the strip), or -1 for an x
    // outside the strip.
    int noteAtX (float x) const;

    // Where note n begins in the unscaled miniature.
    static int positionOfNote (int note);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    static constexpr int imageWidth = 269, imageHeight = 18;
    static constexpr int windowNotes = 24;

    float scale = 1.0f;
    int octave = 0;
    int lowestNote = 0;

private:
    void chooseNoteAt (float x);

    juce::Image stripImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
