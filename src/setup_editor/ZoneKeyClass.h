#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The key-range strip: a miniature keyboard with everything outside the range
// from the low key to the high key darkened. The owner writes the range and
// repaints; a drag moves the whole range (its width kept, within 0 to the
// maximum note) and sends a change message after each step, after which the
// owner reads the range back. A select-only strip edits nothing: every press
// only sends a change message.
class ZoneKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    // width 505 or 341 chooses the keyboard picture (another width has none);
    // mode 1 (one key) and 2 (a range) behave alike.
    ZoneKeyClass (int width, int mode);
    ~ZoneKeyClass() override;

    void setKeyRange (int low, int high);
    int getKeyLow() const noexcept { return keyLow; }
    int getKeyHigh() const noexcept { return keyHigh; }

    void setSelectOnly (bool shouldOnlySelect) noexcept { selectOnly = shouldOnlySelect; }
    bool isSelectOnly() const noexcept { return selectOnly; }

    void setScale (float newScale) noexcept { scale = newScale; }
    int getStripWidth() const noexcept { return width; }
    int getMode() const noexcept { return mode; }

    // The x of note n's left key edge on the unscaled picture.
    int keyPosition (int note) const noexcept;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    int paintedHeight() const noexcept;

    const int width;
    const int mode;
    bool dragging = false;
    bool selectOnly = false;
    int pressX = 0;
    float scale = 1.0f;
    int maximum = 127;
    int keyLow = 0;
    int keyHigh = 0;
    int highAtPress = 0;
    juce::Image keyboardImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyClass)
};
