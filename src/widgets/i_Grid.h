#pragma once

#include "widgets/EventCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The touch-style list of the value panel: numbered, named rows with a scroll
// bar at the right. A press on a row selects it and queues type 6 with its id;
// a double click queues type 13; a press in the scroll area beside the thumb
// scrolls a row at once and then every 200 ms until the release.
class i_Grid : public juce::Component,
               public juce::Timer,
               public juce::ChangeListener,
               public juce::ChangeBroadcaster
{
public:
    static constexpr int selectedEvent = 6, doubleClickedEvent = 13;
    static constexpr int repeatMilliseconds = 200;

    explicit i_Grid (MidiCntrState* model = nullptr);
    ~i_Grid() override;

    void selectIndex (int index, bool notify);
    // Takes new values and their texts: no selection, top row first, the
    // item count theirs; nothing is queued.
    void setItems (juce::Array<int> values, juce::StringArray texts);

    int getVisibleRows() const noexcept;
    int getMaxTop() const noexcept;
    int getThumbY() const noexcept;
    int getTopRow() const noexcept       { return topRow; }
    int getSelected() const noexcept     { return selected; }
    int getSelectedId() const noexcept   { return selectedId; }
    bool isRepeating() const             { return isTimerRunning(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    //==============================================================================
    MidiCntrState* model;
    juce::Array<EventCode> events;     // drained by the owner after each change message
    int count = 0;
    juce::Array<int> ids;
    juce::StringArray names;
    int rowHeight = 30, listWidth = 204, scrollAreaWidth = 36, thumbHeight = 43;
    juce::Colour rowFill { 0x00000000 }, selectedFill { 0x55606060 };
    juce::Colour numberColour { 0xffcccccc }, nameColour { 0xffffffff };
    juce::Colour selectedNumberColour { 0xffeeeeee }, selectedNameColour { 0xffffffff };
    float numberFontSize = 10.0f, nameFontSize = 15.0f;

    // While a press in the scroll area is held: one more row.
    void timerCallback() override;

private:
    void scrollTo (int row);
    void report (int type, int id);
    void paintRow (juce::Graphics& g, int i);

    int selected = -1;
    int selectedId = 0;
    int topRow = 0;
    int dragStartTop = 0;
    bool scrollUp = false;
    bool rowDrag = false, thumbDrag = false;
    juce::Point<int> pressPoint;
    int width = 0;
    juce::Image background, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Grid)
};

// A passive decorative strip drawn from one picture (kind 1 or 2).
class i_Image : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit i_Image (int kind);
    ~i_Image() override;

    void addItem (int a, int b);
    int getNumItems() const noexcept { return items.size(); }

    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    struct Item { int a = 0, b = 0; int state[5] {}; };

    int kind;
    juce::Image picture, unusedPicture;
    juce::Array<Item> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Image)
};
