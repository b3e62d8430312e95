/*
 * The pad editing page: five panel controls over a painted top band, a grid of pads four to a row
 * below it, a scroll bar and EXIT. loadChannel fills the controls and pads from the channel's edit
 * buffer. The Pads Control value decides whether the note-mode controls, the pads and the scroll
 * bar show, and Velocity Mode decides whether the pads show velocities. Value-entry requests from
 * the panel controls and list requests from the pads go up through events, with a position that
 * controlAt turns back into the control.
 */
#include "program_editor/Pad_Edit.h"

#include "model/MidiCntrState.h"
#include "program_editor/ControlSpec.h"
#include "program_editor/Pad_Cntrol.h"
#include "program_editor/ScrollSnap.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

namespace
{
    constexpr int group = 130, section = 7;

    // The row order sets each control's index in controls, and parameterIds must list the
    // edit-buffer reader for each row in the same order.
    const ControlSpec controlTable[] = {
        { "Pads Control", 37, group, 1, section, 0, 32, 0, -1, 2, -1, 131, { 100, 40, 100, 24 }, 0 },
        { "Pads Channel", 37, group, 1, section, 0, 34, 0, -1, 16, -1, 130, { 100, 70, 100, 24 }, 0 },
        { "Pads Program", 37, group, 1, section, 0, 33, 0, 0, 8191, 0, 2103, { 320, 40, 170, 24 }, 54 },
        { "Velocity Mode", 37, group, 1, section, 0, 35, 0, -1, 127, -1, 135, { 630, 40, 66, 24 }, 0 },
        { "Single Pad Mode", 37, group, 1, section, 0, 36, 0, 0, 1, 0, 134, { 630, 70, 66, 24 }, 0 },
    };

    // The pad-settings readers of the edit buffer, per panel control.
    constexpr int parameterIds[] { 131, 130, 2103, 135, 134 };

    constexpr int bandWidth = 944, bandHeight = 106, topHeight = 160;
    constexpr int columnX[] { 12, 236, 460, 684 };
    // These are y positions far above the page for rows scrolled past; only rows 0 and 1 can be
    // scrolled past.
    constexpr int parkedRowY[] { -3000, -2000 };
    constexpr int rowsPerScreen = 400;
}

Pad_Edit::Pad_Edit (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    // It lies over the whole program editor and paints every pixel of it.
    setOpaque (true);

    for (int p = 0; p < padCount; ++p)
    {
        auto* pad = pads.add (new Pad_Cntrol (model, p));
        addChildComponent (pad);
        pad->addChangeListener (this);
    }

    layoutPads (0);

    addControls (*this, *model, controlTable, controls);

    for (auto* c : controls)
    {
        c->addChangeListener (this);
        c->labelHidden = true;
    }

    // The band is rendered with the controls' visibility at this point and given to each control
    // as its background.
    const auto band = renderBand();

    for (auto* c : controls)
        c->captureBackground (band);

    scrollBar = new LscrollClass();
    addAndMakeVisible (scrollBar);
    scrollBar->setup (920, 120, 50, 400, 2, false);
    scrollBar->maximum = 1300;
    scrollBar->addChangeListener (this);
    scrollBar->wheelStep = 20;
    scrollBar->thumbShown = true;

    exitButton = new OrbBut ("EXIT", 1111, OrbBut::flatAliasStyle, true, 20, 12.0f);
    addAndMakeVisible (exitButton);
    exitButton->textColour = juce::Colour (0xffffffff);
    exitButton->setLed (false);

    // Before the instrument answers, the start modes show as they do when chosen.
    updateModeVisibility (false);
    applyVelocityMode();
}

Pad_Edit::~Pad_Edit()
{
    for (auto* c : controls)
        c->removeChangeListener (this);

    for (auto* p : pads)
        p->removeChangeListener (this);

    scrollBar->removeChangeListener (this);
    delete scrollBar;
    delete exitButton;
}

void Pad_Edit::loadChannel (int channel)
{
    auto& edit = *model->store.programEdits[channel];

    for (int p = 0; p < controls.size(); ++p)
    {
        // Panel values are read with note and pad 0, and parameterIds[p] pairs with controlTable
        // row p.
        controls[p]->setValue (edit.getPadParameter (parameterIds[p], 0, 0));
        controls[p]->channel = (juce::uint8) channel;
    }

    updateModeVisibility (false);
    applyVelocityMode();

    for (auto* pad : pads)
        pad->loadPad (channel);

    // Only the top band is repainted, at most 160 pixels high.
    repaint (0, 0, getWidth(), juce::jmin (getHeight(), topHeight));
}

bool Pad_Edit::playsNotes() const
{
    // Values from noteChordsMode up mean the pads play notes.
    return controls[padsControl]->getValue() >= noteChordsMode;
}

// The pads play a program of their own only in the note mode and on a channel of their own.
void Pad_Edit::showPadsProgramByChannel()
{
    controls[padsProgram]->setVisible (playsNotes() && controls[padsChannel]->getValue() >= 0);
}

void Pad_Edit::updateModeVisibility (bool repaintTop)
{
    const auto noteChords = playsNotes();

    for (auto p : { padsChannel, velocityMode, singlePadMode })
        controls[p]->setVisible (noteChords);

    showPadsProgramByChannel();

    // The pads change visibility only when the first pad differs from the wanted state.
    if (pads[0]->isVisible() != noteChords)
        for (auto* pad : pads)
            pad->setVisible (noteChords);

    scrollBar->setVisible (noteChords);

    if (repaintTop)
        repaint (0, 0, getWidth(), topHeight);
}

void Pad_Edit::applyVelocityMode()
{
    for (auto* pad : pads)
        pad->setVelocityMode (controls[velocityMode]->getValue());
}

void Pad_Edit::layoutPads (int scrollPosition)
{
    // Every 400 units of scroll move the grid one row of pads, at most two rows. A position of 450
    // gives 1, so row 0 is parked above the page and row 1 takes rowPositions[0].
    const auto screensDown = juce::jlimit (0, 2, scrollPosition / rowsPerScreen);

    for (int i = 0; i < padCount; ++i)
    {
        const auto row = i / 4;
        const auto shownRow = row - screensDown;
        // shownRow is negative only when row is below screensDown, which is at most 2, so row is 0
        // or 1 and the two parkedRowY entries are enough.
        const auto y = shownRow >= 0 ? rowPositions[shownRow] : parkedRowY[row];
        pads[i]->setBounds (columnX[i % 4], y, Pad_Cntrol::width, Pad_Cntrol::height);
    }
}

TesCont* Pad_Edit::controlAt (int position) const
{
    // Positions below firstPadPosition are panel controls; above it each pad takes 100 positions,
    // so firstPadPosition + 305 is control 5 of pad 3.
    if (position < firstPadPosition)
        return controls[position];

    const auto* pad = pads[(position - firstPadPosition) / 100];
    return pad != nullptr ? pad->control ((position - firstPadPosition) % 100) : nullptr;
}

void Pad_Edit::handleControl (int position)
{
    auto& queue = controls[position]->events;

    // A copy of the queue is walked, and reading stops at the first entry request, so only the
    // value changes before it update visibility.
    for (auto word : juce::Array<EventCode> (queue))
    {
        if (ValueEntryEvents::isEntryRequest (word))
            break;

        if (ValueEntryEvents::typeOf (word) != ValueEntryEvents::valueChanged)
            continue;

        // Velocity Mode reapplies the pads' velocities, Pads Channel reshows Pads Program, and
        // Pads Control updates every part that depends on the mode.
        if (position == velocityMode)
            applyVelocityMode();
        else if (position == padsChannel)
        {
            showPadsProgramByChannel();
            repaint (0, 0, getWidth(), topHeight);
        }
        else if (position == padsControl)
            updateModeVisibility (true);
    }

    ValueEntryEvents::passRequestUp (queue, position, events, requestingPosition, *this);
}

void Pad_Edit::handlePad (Pad_Cntrol& pad)
{
    // Only a list request is forwarded, with the pad's position encoded the way controlAt reads
    // it; the pad's queue is cleared either way.
    if (! pad.events.isEmpty() && ValueEntryEvents::typeOf (pad.events.getFirst()) == ValueEntryEvents::listRequest)
    {
        events.add (pad.events.getFirst());
        requestingPosition = firstPadPosition + 100 * pad.padNumber + pad.requestingPosition;
        sendChangeMessage();
    }

    pad.events.clearQuick();
}

// A wheel over the pads scrolls them as over the bar.
void Pad_Edit::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! scrollBar->takeOwnersWheel (wheel))
        juce::Component::mouseWheelMove (event, wheel);
}

void Pad_Edit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == scrollBar)
    {
        layoutPads (ScrollSnap::positionOf (*scrollBar));
        return;
    }

    // Controls are checked before pads, and the first match handles the message.
    for (int p = 0; p < controls.size(); ++p)
        if (source == controls[p])
            return handleControl (p);

    for (auto* pad : pads)
        if (source == pad)
            return handlePad (*pad);
}

void Pad_Edit::resized()
{
    exitButton->setArea (getWidth() - 67, getHeight() - 46, 60, 36);
}

juce::Image Pad_Edit::renderBand() const
{
    juce::Image band (juce::Image::ARGB, bandWidth, bandHeight, true);
    juce::Graphics g (band);

    model->feelAndLook.paintTexture (g, 0, 0, bandWidth, bandHeight, juce::Colour (0xff000000));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText ("Pad Controls", 32, 12, 100, 12, juce::Justification::centredLeft, false);

    for (int p = 0; p < controls.size(); ++p)
        if (controls[p]->isVisible())
            Pad_Cntrol::drawControlLabel (*controls[p], g, 0, p < velocityMode ? 90 : 100);

    return band;
}

void Pad_Edit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    // The page is filled dark first, because the band covers only its top-left 944 by 106 pixels.
    g.drawImageAt (renderBand(), 0, 0);
}
