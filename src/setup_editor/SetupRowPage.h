#pragma once

#include "widgets/EventCode.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

class MidiCntrState;

// A setup editor page made of a stack of assignment rows, one per controller,
// optionally scrolled by a bar at the right. The rows' controls send their own
// edits; the page passes a control's first request (type 18, or 19 with the
// row and control) up to the editor through its own queue, lets the derived
// page act on any other change, and moves the rows with the bar.
template <typename Row>
class SetupRowPage : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int requestType = 0x12, valueEntryType = TesCont::listRequestEvent;
    static constexpr int fixedRowWidth = 840, scrollBarMargin = 60;

    struct RowSpec
    {
        juce::String title;
        int number; // the controller entry or controller number the row edits
    };

    // A bar whose position counts pixelsPerStep pixels of the list per step.
    struct Scrolling
    {
        int maximum, wheelStep, pixelsPerStep;
    };

    ~SetupRowPage() override
    {
        if (scrollBar != nullptr)
            scrollBar->removeChangeListener (this);

        for (auto* row : rows)
            for (auto* control : row->controls)
                control->removeChangeListener (this);

        for (int i = rows.size(); --i >= 0;)
            rows.remove (i);

        scrollBar.reset();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }

    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override
    {
        if (scrollBar == nullptr || ! scrollBar->takeOwnersWheel (wheel))
            juce::Component::mouseWheelMove (event, wheel);
    }
    void resized() override {}

    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        for (int r = 0; r < juce::jmin (rowCount, rows.size()); ++r)
        {
            auto& row = *rows[r];
            for (int c = 0; c < row.controls.size(); ++c)
            {
                auto& control = *row.controls[c];
                if (source != &control)
                    continue;

                if (passRequestUp (control, r, c))
                    return;

                control.events.clearQuick();
                applyControlChange (row, control);
            }
        }

        if (scrollBar != nullptr && source == scrollBar.get())
            followScrollBar();
    }

    // While the bar moves the list follows it exactly; once released it comes
    // to rest on the nearer whole row, an exact half on the smaller offset.
    void followScrollBar()
    {
        const auto position = scrollBar->value;
        const auto stepsPerRow = rowHeight / scrolling.pixelsPerStep;

        if (scrollBar->eventCode == LscrollClass::changing)
        {
            scrollOffset = position * scrolling.pixelsPerStep;
        }
        else
        {
            const auto wholeRows = position / stepsPerRow;
            const auto remainder = position - wholeRows * stepsPerRow;
            scrollOffset = rowHeight * (wholeRows + (2 * remainder > stepsPerRow ? 1 : 0));
        }

        layOutRows();
    }

    int getRowWidth() const noexcept
    {
        return scrollBar != nullptr ? area.getWidth() - scrollBarMargin : fixedRowWidth;
    }
    int getRowHeight() const noexcept { return rowHeight; }

    MidiCntrState* model;
    juce::Array<EventCode> events;
    int clickedRowIndex = 0, clickedControl = 0; // the last value-entry request passed up
    int scrollOffset = 0;
    juce::OwnedArray<Row> rows;
    std::unique_ptr<LscrollClass> scrollBar; // only on pages whose rows do not fit
    float fontScale = 1.0f;
    juce::Rectangle<int> area{-55, 20, 840, 500}; // its width less the bar's margin is the row width
    int rowCount = 0;

protected:
    SetupRowPage (MidiCntrState* modelToUse, const std::vector<RowSpec>& rowSpecs, int heightOfRow,
                  std::optional<Scrolling> scrollingToUse)
        : model (modelToUse)
        , rowHeight (heightOfRow)
    {
        setOpaque (true);

        for (const auto& item : rowSpecs)
        {
            auto* row = rows.add (new Row (model, item.title, item.number));
            row->setVisible (true);
            addChildComponent (row);
        }

        if (scrollingToUse.has_value())
            addScrollBar (*scrollingToUse);

        rowCount = rows.size();
        for (auto* row : rows)
            for (auto* control : row->controls)
                control->addChangeListener (this);

        layOutRows();
        setBounds (110, 160, 840, 500);
        setVisible (true);
    }

    // A change of a control that was not a request: the value has gone to the
    // instrument already; the page keeps the row in step with it.
    virtual void applyControlChange (Row& row, TesCont& control) = 0;

private:
    void addScrollBar (const Scrolling& scrollingToUse)
    {
        scrolling = scrollingToUse;
        scrollBar = std::make_unique<LscrollClass>();
        scrollBar->setVisible (true);
        addChildComponent (*scrollBar);
        scrollBar->setup (795, 10, 44, 460, 2, false);
        scrollBar->maximum = scrolling.maximum;
        scrollBar->addChangeListener (this);
        scrollBar->wheelStep = scrolling.wheelStep;
        scrollBar->thumbShown = true;
    }

    bool passRequestUp (TesCont& control, int rowIndex, int controlIndex)
    {
        for (const auto event : control.events)
        {
            const auto type = (int) ((event >> 48) & 0xffff);
            if (type != requestType && type != valueEntryType)
                continue;

            events.add (event);
            if (type == valueEntryType)
            {
                clickedRowIndex = rowIndex;
                clickedControl = controlIndex;
            }
            control.events.clearQuick();
            sendChangeMessage();
            return true;
        }
        return false;
    }

    void layOutRows()
    {
        for (int k = 0; k < juce::jmin (rowCount, rows.size()); ++k)
        {
            const juce::Rectangle<int> place (0, rowHeight * k - scrollOffset, getRowWidth(), rowHeight);
            rows[k]->placement = place;
            rows[k]->setBounds (place);
        }
    }

    int rowHeight;
    Scrolling scrolling{0, 1, 1};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupRowPage)
};
