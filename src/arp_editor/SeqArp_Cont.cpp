/*
 * Lays the four lanes out from a 13-entry row table rebuilt by expandLane, in which each lane
 * contributes its top, its bottom and the next top. Scrolling shifts the lanes left by firstStep
 * columns rather than redrawing them. A drag on the scroll strip becomes a first step through
 * stripGeometry. A press on a collapsed lane, or a change message from one, expands that lane, and
 * paint draws the step numbers, the strip thumb and the lane labels over this layout.
 */
#include "arp_editor/SeqArp_Cont.h"

#include "arp_editor/ArpSeq_Beat.h"
#include "arp_editor/ArpSeq_Dur.h"
#include "arp_editor/ArpSeq_Note.h"
#include "arp_editor/ArpSeq_Vel.h"

namespace
{
    constexpr int columnWidth = ArpSeqLane::columnWidth;
    constexpr int headerBottom = 34;
    constexpr int laneGap = 20;
    constexpr int collapsedHeights[4] { 20, 20, 40, 40 };
    constexpr int expandedHeights[4] { 294, 294, 314, 314 };
    const juce::Colour paneColour (0xff141618);

    // The lane index (0 note .. 3 beat) of a lane's top row, or -1.
    int laneOfRow (int row)
    {
        switch (row)
        {
            case SeqArp_Cont::noteRow:     return 0;
            case SeqArp_Cont::velocityRow: return 1;
            case SeqArp_Cont::durationRow: return 2;
            case SeqArp_Cont::beatRow:     return 3;
            default:                       return -1;
        }
    }
}

SeqArp_Cont::SeqArp_Cont (MidiCntrState* modelToUse)
    : noteLane (std::make_unique<ArpSeq_Note> (modelToUse))
    , velocityLane (std::make_unique<ArpSeq_Vel> (modelToUse))
    , durationLane (std::make_unique<ArpSeq_Dur> (modelToUse))
    , beatLane (std::make_unique<ArpSeq_Beat> (modelToUse))
{
    setOpaque (true);

    for (int i = 0; i < 4; ++i)
    {
        addAndMakeVisible (getLane (i));
        getLane (i)->addChangeListener (this);
    }

    expandLane (noteRow);
    // With the note lane expanded the strip row is at 510, so the pane starts 528 pixels tall; its
    // width stays whatever it already is.
    setSize (getWidth(), rows[stripRow] + stripHeight);
    setNumSteps (48);
}

SeqArp_Cont::~SeqArp_Cont()
{
    for (int i = 0; i < 4; ++i)
        getLane (i)->removeChangeListener (this);
}

ArpSeqLane* SeqArp_Cont::getLane (int index) const noexcept
{
    switch (index)
    {
        case 0:  return noteLane.get();
        case 1:  return velocityLane.get();
        case 2:  return durationLane.get();
        case 3:  return beatLane.get();
        default: return nullptr;
    }
}

//==============================================================================
void SeqArp_Cont::placeLanes (bool withFreshImages)
{
    for (int i = 0; i < 4; ++i)
    {
        auto* lane = getLane (i);
        // Each lane spans all its steps and is shifted left by the hidden columns: with firstStep
        // 3, its x is minus three column widths.
        lane->setBounds (-columnWidth * firstStep, rows[noteRow + 2 * i], columnWidth * stepCount, laneHeights[i]);

        if (withFreshImages)
            lane->takeFreshColumnImage();
    }
}

void SeqArp_Cont::setNumSteps (int count)
{
    stepCount = count;
    firstStep = 0;
    placeLanes (true);

    for (int i = 0; i < 4; ++i)
        getLane (i)->setStepCount (count);

    scrollTo (0);
    repaint();
}

void SeqArp_Cont::scrollTo (int first)
{
    firstStep = first;
    placeLanes (true);
    thumbStep = first;
    repaint();
}

void SeqArp_Cont::expandLane (int row)
{
    // Grows the table to 13 entries on first use; later calls overwrite those entries.
    while (rows.size() < stripRow + 1)
        rows.add (0);

    rows.set (0, 0);
    rows.set (1, 0);
    rows.set (2, 0);
    rows.set (3, headerBottom);

    const auto expanded = laneOfRow (row);

    for (int i = 0; i < 4; ++i)
    {
        laneHeights[i] = i == expanded ? expandedHeights[i] : collapsedHeights[i];
        getLane (i)->setCollapsed (i != expanded);
    }

    // Each lane's top sits 2 pixels under the header or a gap under the
    // lane above; the strip a gap under the last lane.
    rows.set (noteRow, rows[3] + 2);

    // With the note lane expanded: note 36 to 330, velocity 350 to 370, duration 390 to 430, beat
    // 450 to 490, and the strip row at 510.
    for (int i = 0; i < 4; ++i)
    {
        const auto top = noteRow + 2 * i;
        rows.set (top + 1, rows[top] + laneHeights[i]);
        rows.set (top + 2, rows[top + 1] + laneGap);
    }

    placeLanes (true);
}

//==============================================================================
SeqArp_Cont::StripGeometry SeqArp_Cont::stripGeometry() const
{
    StripGeometry geometry;
    const auto w = getWidth();
    // Hidden steps are those past the pane's width in whole columns. With none hidden, or with no
    // steps, the thumb length and the step pitch stay 0.
    geometry.hidden = stepCount - w / columnWidth;

    if (geometry.hidden <= 0 || stepCount <= 0)
        return geometry;

    // The thumb is the pane's share of all columns. Were columns 60 pixels wide, a 600-pixel pane
    // with 48 steps hides 38, gets a 125-pixel thumb (360000/2880) and moves 12 pixels per step
    // (475/38, truncated).
    geometry.thumbLength = (int) ((double) w * (double) w / (double) (columnWidth * stepCount));
    geometry.pixelsPerStep = (w - geometry.thumbLength) / geometry.hidden;
    return geometry;
}

// The gap above a lane belongs to that lane, and the header belongs to the note lane. With the
// note lane expanded, y 340 is Velocity, and y 500, between the beat lane and the strip, gives 0.
int SeqArp_Cont::regionAt (int y) const
{
    if (y >= 0 && y <= rows[5])
        return noteRow;
    if (y > rows[5] && y <= rows[7])
        return velocityRow;
    if (y > rows[7] && y <= rows[9])
        return durationRow;
    if (y > rows[9] && y <= rows[11])
        return beatRow;
    if (y >= rows[stripRow] && y <= rows[stripRow] + stripHeight)
        return stripRow;

    return 0;
}

void SeqArp_Cont::mouseDown (const juce::MouseEvent& event)
{
    dragging = false;
    pressX = event.x;

    if (event.x / columnWidth >= stepCount)
        return;

    const auto region = regionAt (event.y);

    if (region == 0)
        return;

    pressRegion = region;
    const auto lane = laneOfRow (region);

    if (lane >= 0 && getLane (lane)->isCollapsed())
        expandLane (region);

    dragging = true;
}

void SeqArp_Cont::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging || pressRegion != stripRow)
        return;

    const auto geometry = stripGeometry();
    auto newFirst = 0;

    if (geometry.hidden > 0)
    {
        if (geometry.pixelsPerStep == 0)
            return;

        // The step is the drag distance from the press plus half the thumb, divided by the step
        // pitch. With a 125-pixel thumb and 12 pixels per step, a 100-pixel drag gives
        // (100+62)/12, step 13, limited to 0..hidden.
        const auto travelled = (double) (event.x - pressX + geometry.thumbLength / 2);
        newFirst = juce::jlimit (0, geometry.hidden, (int) (travelled / geometry.pixelsPerStep));
    }

    if (newFirst != thumbStep)
    {
        thumbStep = newFirst;
        scrollTo (newFirst);
    }
}

void SeqArp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A lane asks only when it is pressed while collapsed.
    constexpr int order[] { 0, 3, 1, 2 };

    // An expanded lane's own messages are ignored, since only a collapsed lane matches.
    for (auto lane : order)
    {
        if (source == getLane (lane) && getLane (lane)->isCollapsed())
        {
            expandLane (noteRow + 2 * lane);
            return;
        }
    }
}

//==============================================================================
void SeqArp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (paneColour);

    if (! isVisible())
        return;

    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));

    for (int i = firstStep; i < stepCount; ++i)
    {
        const auto x = columnWidth * (i - firstStep);
        g.setColour (paneColour);
        // Clears the header band from row 2 to row 3 (0 to 34) behind each number.
        g.fillRect (x + 2, rows[2], 52, rows[3] - rows[2]);
        g.setColour (juce::Colour (0xfff5f5f5));
        g.drawText (juce::String (i + 1), x, rows[2], columnWidth, 22, juce::Justification::centred, true);
    }

    const auto w = getWidth();
    const auto geometry = stripGeometry();

    if (geometry.hidden <= 0)
    {
        g.setColour (paneColour);
        g.fillRect (0, rows[stripRow], w, stripHeight);
    }
    else
    {
        // The thumb is drawn from firstStep; e.g. at 12 pixels per step, step 13 puts its left
        // edge at x 158.
        thumbStep = firstStep;
        g.setColour (juce::Colour (0xff000000));
        g.fillRect (0, rows[stripRow], w, stripHeight);

        if (geometry.pixelsPerStep > 0)
        {
            g.setColour (juce::Colour (0xff515151));
            g.fillRoundedRectangle ((float) (geometry.pixelsPerStep * thumbStep + 2), (float) (rows[stripRow] + 4),
                                    (float) (geometry.thumbLength - 4), 10.0f, 6.0f);
        }
    }

    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xffd7d7d7));
    const char* const labels[] { "Note:", "Velocity:", "Duration:", "Beat:" };

    for (int i = 0; i < 4; ++i)
        g.drawText (labels[i], 4, rows[noteRow + 2 * i] - 16, 50, 14, juce::Justification::centredLeft, true);
}
