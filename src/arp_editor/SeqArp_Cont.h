#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class ArpSeqLane;
class ArpSeq_Note;
class ArpSeq_Vel;
class ArpSeq_Dur;
class ArpSeq_Beat;

// The step-sequencer pane: a header of step numbers over the note, velocity,
// duration and beat lanes, one of them expanded for editing and the others
// collapsed to their value strips, and a scroll strip. It lays out, scrolls
// and switches the expanded lane; the lanes send the edits themselves.
class SeqArp_Cont : public juce::Component,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    // Rows of the layout table that name a lane (its top) or the scroll strip.
    enum Region { noteRow = 4, velocityRow = 6, durationRow = 8, beatRow = 10, stripRow = 12 };
    static constexpr int stripHeight = 18;

    explicit SeqArp_Cont (MidiCntrState* model);
    ~SeqArp_Cont() override;

    // The step count; the pane scrolls back to the first step and keeps the
    // expanded lane.
    void setNumSteps (int count);
    // The first visible step; not limited, so a caller may scroll past the end.
    void scrollTo (int first);
    // Expands the lane whose top row is given and collapses the others; any
    // other row collapses all four.
    void expandLane (int row);

    int getStepCount() const noexcept  { return stepCount; }
    int getFirstStep() const noexcept  { return firstStep; }
    int getThumbStep() const noexcept  { return thumbStep; }
    int getRow (int index) const noexcept { return rows[index]; }
    int getPressRegion() const noexcept { return pressRegion; }

    ArpSeq_Note& getNoteLane() const noexcept         { return *noteLane; }
    ArpSeq_Vel& getVelocityLane() const noexcept      { return *velocityLane; }
    ArpSeq_Dur& getDurationLane() const noexcept      { return *durationLane; }
    ArpSeq_Beat& getBeatLane() const noexcept         { return *beatLane; }
    ArpSeqLane* getLane (int index) const noexcept;   // 0 note .. 3 beat

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    struct StripGeometry
    {
        int hidden = 0;       // steps that do not fit the pane's width
        int thumbLength = 0;  // T
        int pixelsPerStep = 0; // P; 0 when the strip cannot move
    };

    StripGeometry stripGeometry() const;
    void placeLanes (bool withFreshImages);
    int regionAt (int y) const;

    bool dragging = false;
    std::unique_ptr<ArpSeq_Note> noteLane;
    std::unique_ptr<ArpSeq_Vel> velocityLane;
    std::unique_ptr<ArpSeq_Dur> durationLane;
    std::unique_ptr<ArpSeq_Beat> beatLane;
    int stepCount = 48;
    int laneHeights[4] { 20, 20, 40, 40 };
    int pressX = 0;
    int pressRegion = 0;
    int thumbStep = 0;
    int firstStep = 0;
    juce::Array<int> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqArp_Cont)
};
