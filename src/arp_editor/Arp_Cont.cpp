/*
 * Runs the arpeggiator panel's cycle. requestArpData asks the instrument for the current target's
 * arpeggiator. loadArpData reads the reply into the controls through ArpBytes and picks the Off,
 * Classic or Step Sequencer layout from the Mode byte; in step mode, loadSteps fills the pane's
 * four lanes. Control change messages arrive in changeListenerCallback, where handleControlMessage
 * drains each control's event queue and reactToControl shows or hides dependent controls.
 * List-request clicks reach the owner through forwardedEvents and a change message, and a refused
 * Mode change shows a warning that the timer removes.
 */
#include "arp_editor/Arp_Cont.h"

#include "arp_editor/ArpSeq_Beat.h"
#include "arp_editor/ArpSeq_Dur.h"
#include "arp_editor/ArpSeq_Note.h"
#include "arp_editor/ArpSeq_Vel.h"
#include "arp_editor/SeqArp_Cont.h"
#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "setup_editor/ZoneKeyClass.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

namespace
{
    // The lanes show at most this many steps, whatever count the data holds.
    constexpr int maximumSteps = 48;
    // Data index of the first note byte; the step count sits just before it, at 51.
    constexpr int stepDataStart = 52;
    // Tempo value set when the stored tempo is below 20 bpm.
    constexpr int systemTempo = 19;

    // Bytes after the 4-byte header; a byte past the end reads 0.
    class ArpBytes
    {
    public:
        // The size excludes the header and is never negative, so a block of 4 bytes or fewer reads
        // as empty. Index i maps to raw byte i + 4.
        explicit ArpBytes (const juce::MemoryBlock& block)
            : bytes (static_cast<const juce::uint8*> (block.getData())),
              size (juce::jmax (0, (int) block.getSize() - 4))
        {
        }

        int count() const noexcept { return size; }
        int unsignedAt (int i) const noexcept { return i >= 0 && i < size ? bytes[i + 4] : 0; }
        // Reads the byte as two's complement: 0xff gives -1, 0x80 gives -128, and a missing byte
        // gives 0.
        int signedAt (int i) const noexcept { return (juce::int8) (juce::uint8) unsignedAt (i); }

    private:
        const juce::uint8* bytes;
        int size;
    };

    // The event type is held in the bits above the low 48 of the code.
    int eventType (EventCode event) { return (int) (event >> 48); }
}

Arp_Cont::Arp_Cont (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    // The panel lies over a whole page, whose controls must not show through.
    setOpaque (true);
}

Arp_Cont::~Arp_Cont()
{
    // Stopped first, so no warning timeout fires while the children are deleted.
    stopTimer();

    // The panel deletes each control and each other child it holds through a raw pointer.
    for (int i = controls.size(); --i >= 0;)
        delete controls[i];

    controls.clear();
    warningLabel.reset();
    delete presetSelector;
    delete exitButton;
    delete keyRangeStrip;
    delete sequencerPane;
    delete stepScrollBar;
}

bool Arp_Cont::isSetupTarget() const noexcept
{
    return model->arpSource == setupZoneTarget;
}

//==============================================================================
void Arp_Cont::requestArpData()
{
    // Only a program or setup-zone target gets a request; any other source sends nothing.
    if (model->arpSource == programTarget)
    {
        // The channel is the only byte of this request that varies.
        const juce::uint8 request[] { 0, 0, 0, 0, 0x02, 0, 0, model->arpChannel, 0x06, 0, 0, 0xf7 };
        model->sendSysEx (juce::MemoryBlock (request, sizeof (request)));
    }
    else if (model->arpSource == setupZoneTarget)
    {
        model->sendSysEx (makeSetupZoneRequest (model->arpChannel));
    }
}

void Arp_Cont::loadArpData (const juce::MemoryBlock& block)
{
    const ArpBytes data (block);

    // Fewer than 46 data bytes, or controls not yet built, leave every control unchanged.
    if (data.count() < minimumDataBytes || controls.size() < controlSlots)
        return;

    struct Load { int control, byte; };
    static constexpr Load firstLoads[] {
        { state, 6 }, { latch, 7 }, { playOrder, 8 }, { velocityPattern, 11 }, { beats, 13 },
    };
    static constexpr Load laterLoads[] {
        { limitOption, 23 }, { durationMode, 37 }, { shiftMode, 26 }, { duration, 15 }, { fixedVelocity, 19 },
        { shiftPattern, 45 }, { velocity, 18 }, { shiftLimit, 22 },
    };

    // The controls are set in this order: the first group, then Mode, then the later group and the
    // rest.
    for (auto load : firstLoads)
        controls[load.control]->setValue (data.unsignedAt (load.byte));

    // Mode is a signed byte; anything below -1 is clamped to -1 and so shows the Off layout.
    controls[mode]->setValue (juce::jmax (-1, data.signedAt (41)));

    for (auto load : laterLoads)
        controls[load.control]->setValue (data.unsignedAt (load.byte));

    controls[shiftAmount]->setValue (data.signedAt (21));
    controls[durationPattern]->setValue (data.unsignedAt (39));
    controls[keyZoneLow]->setValue (data.unsignedAt (4));
    controls[keyZoneHigh]->setValue (data.unsignedAt (5));

    // The tempo in hundredths of a beat per minute; below 20 bpm it follows the system.
    const auto hundredths = data.unsignedAt (16) * 256 + data.unsignedAt (17);
    // Bytes 16 and 17 are the high and low parts: 0x2E, 0xE0 gives 11999, so tempo 119 and
    // fraction 99. A value of 1999 or less gives tempo 19, while the fraction still takes the
    // remainder.
    controls[tempo]->setValue (hundredths < 2000 ? systemTempo : hundredths / 100);
    controls[fraction]->setValue (hundredths % 100);
    // The sync type is not read from the data and always resets to 0.
    controls[syncType]->setValue (0);

    // Any other Mode value keeps the current layout.
    switch (controls[mode]->getValue())
    {
        case -1: showOffLayout(); break;
        case 0:  showClassicLayout(); break;
        case 1:
            // Step data needs at least the count byte at 51; a shorter block leaves the layout as
            // it is.
            if (data.count() >= stepDataStart)
                loadSteps (block);
            break;
        default: break;
    }
}

void Arp_Cont::loadSteps (const juce::MemoryBlock& block)
{
    const ArpBytes data (block);
    // Positions follow the count as stored; the lanes take at most 48 steps.
    const auto s = data.unsignedAt (51);
    const auto shown = juce::jlimit (1, maximumSteps, s);

    // Number Steps gets the raw count, not the clamped one, and the layout switches before the
    // lanes are filled.
    controls[numberSteps]->setValue (s);
    showStepSequencerLayout();

    juce::Array<int> notes, velocities, durations, beatValues;

    // Example for s = 16: notes are at 52..67, velocities at 74..89, durations at 96..111 and
    // beats at 122..137. Any byte past the block reads 0.
    for (int i = 0; i < shown; ++i)
    {
        notes.add (data.signedAt (stepDataStart + i));
        velocities.add (data.signedAt (s + 58 + i));
        durations.add (data.unsignedAt (2 * s + 64 + i));
        beatValues.add (data.unsignedAt (3 * s + 74 + i));
    }

    sequencerPane->getNoteLane().loadSteps (notes);
    sequencerPane->getVelocityLane().loadSteps (velocities);
    sequencerPane->getDurationLane().loadSteps (durations);
    sequencerPane->getBeatLane().loadSteps (beatValues);

    // The pane and scroll bar take the clamped count, so at most 48 steps show.
    sequencerPane->setNumSteps (shown);
    showSteps (shown);
}

// The step scroll bar under the pane, while the steps do not fit.
void Arp_Cont::showSteps (int count)
{
    // With 16 visible steps the pane is 864 pixels wide, so more than 16 steps need the bar.
    const auto paneWidth = visibleSteps * stepColumnWidth;

    if (count * stepColumnWidth > paneWidth && sequencerPane->isVisible())
    {
        stepScrollBar->setup (14, sequencerPane->getBottom() + 10, paneWidth, 30, 2, true);
        // The bar moves by whole steps: 48 steps give a maximum of 32.
        stepScrollBar->maximum = count - visibleSteps;
        stepScrollBar->setVisible (true);
    }
    else
    {
        stepScrollBar->setVisible (false);
    }
}

//==============================================================================
void Arp_Cont::setShown (std::initializer_list<int> indexes, bool shown)
{
    for (auto index : indexes)
        controls[index]->setVisible (shown);
}

void Arp_Cont::showOneOf (int shownIndex, int hiddenIndex)
{
    controls[hiddenIndex]->setVisible (false);
    controls[shownIndex]->setVisible (true);
}

void Arp_Cont::updateKeyRangeStrip()
{
    // The strip mirrors the two key-zone controls; the reverse path runs through
    // changeListenerCallback.
    keyRangeStrip->setKeyRange (controls[keyZoneLow]->getValue(), controls[keyZoneHigh]->getValue());
    keyRangeStrip->repaint();
}

void Arp_Cont::showFractionByTempo()
{
    // Only a program target hides the fraction below 20 bpm. For a setup zone the fraction keeps
    // whatever the layout set.
    if (model->arpSource == programTarget)
        controls[fraction]->setVisible (controls[tempo]->getValue() >= 20);
}

// The panel draws these two labels: repaint where they stand.
void Arp_Cont::repaintKeyZoneLabels()
{
    for (auto index : { keyZoneLow, keyZoneHigh })
    {
        const auto at = controls[index]->getBounds().getTopLeft();
        // A 100 by 20 area starting 20 pixels left of the control and 20 above it, clipped to the
        // panel.
        repaint (juce::Rectangle<int> (at.x - 20, at.y - 20, 100, 20).getIntersection (getLocalBounds()));
    }
}

void Arp_Cont::showOffLayout()
{
    sequencerPane->setVisible (false);
    keyRangeStrip->setVisible (false);
    // Mode, the preset control and Sync To are not in this list, so they keep their visibility.
    setShown ({ beats, duration, durationMode, durationPattern, keyZoneLow, keyZoneHigh, latch, limitOption,
                numberSteps, playOrder, shiftAmount, shiftLimit, shiftMode, shiftPattern, state, tempo, fraction,
                velocity, velocityPattern, fixedVelocity, syncType },
              false);
    repaintKeyZoneLabels();
}

void Arp_Cont::showClassicLayout()
{
    sequencerPane->setVisible (false);
    updateKeyRangeStrip();
    keyRangeStrip->setVisible (true);
    setShown ({ keyZoneLow, keyZoneHigh, state, latch, tempo, fraction, limitOption, beats, shiftLimit, shiftMode,
                velocity, durationMode, syncType },
              true);
    setShown ({ numberSteps }, false);

    // Play Order goes with Shift Amount here only.
    const auto byShiftMode = controls[shiftMode]->getValue();
    // A shift mode other than 0 or 1 leaves these three as they were.
    if (byShiftMode == 1)
    {
        setShown ({ playOrder, shiftAmount }, false);
        setShown ({ shiftPattern }, true);
    }
    else if (byShiftMode == 0)
    {
        setShown ({ playOrder, shiftAmount }, true);
        setShown ({ shiftPattern }, false);
    }

    // These calls settle the controls that depend on Velocity and Duration Mode, which the lists
    // above do not touch.
    reactToControl (velocity);
    reactToControl (durationMode);
    // Runs after the list above made the fraction visible, so it may hide it again.
    showFractionByTempo();
    repaintKeyZoneLabels();
}

// The pane takes its full size as it shows, whether or not the instrument
// has sent any steps yet.
void Arp_Cont::showStepSequencerLayout()
{
    // Sixteen 54-pixel columns give 864 pixels; steps beyond those are reached through the step
    // scroll bar.
    sequencerPane->setBounds (14, 130, visibleSteps * stepColumnWidth, 490);
    sequencerPane->setVisible (true);
    updateKeyRangeStrip();
    keyRangeStrip->setVisible (true);
    setShown ({ keyZoneLow, keyZoneHigh, state, latch, numberSteps, tempo, fraction, limitOption, syncType }, true);
    setShown ({ beats, duration, durationMode, durationPattern, playOrder, shiftAmount, shiftLimit, shiftMode,
                shiftPattern, velocity, velocityPattern, fixedVelocity },
              false);
    showFractionByTempo();
    repaintKeyZoneLabels();
}

//==============================================================================
void Arp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only the first controlCount slots are matched, and a matched control ends the call whatever
    // its queue held.
    for (int i = 0; i < controlCount; ++i)
    {
        if (source == controls[i])
        {
            if (handleControlMessage (i))
                reactToControl (i);

            return;
        }
    }

    if (source == keyRangeStrip)
    {
        // A change from the strip is copied into both key-zone controls with setValueAndNotify.
        controls[keyZoneLow]->setValueAndNotify (keyRangeStrip->getKeyLow(), true, true);
        controls[keyZoneHigh]->setValueAndNotify (keyRangeStrip->getKeyHigh(), true, true);
    }
    else if (source == stepScrollBar)
    {
        // The bar's value, from 0 to count - 16, becomes the pane's scroll position.
        sequencerPane->scrollTo (stepScrollBar->value);
    }
}

// Drains a control's queue; false when the call ends there (a refused Mode
// change, or a click passed on or dropped).
bool Arp_Cont::handleControlMessage (int index)
{
    auto* control = controls[index];

    // A setup zone's Mode cannot change here: the call ends with the warning before the queue is
    // read.
    if (index == mode && isSetupTarget())
    {
        showWarning();
        return false;
    }

    // A copy is walked because a list request clears the control's own queue partway through the
    // loop.
    const auto queued = control->events;

    for (auto event : queued)
    {
        if (eventType (event) == TesCont::valueChangedEvent)
        {
            // A new Mode value asks the instrument again, so the controls reload for that mode.
            if (index == mode)
                requestArpData();
        }
        else if (eventType (event) == TesCont::listRequestEvent)
        {
            // Any events after the list request in the same queue are dropped along with it.
            control->events.clear();

            // A click-only control's list request is dropped.
            if (control->clickOnly)
                return false;

            // The owner reads forwardedEvents and clickedIndex on this message; reactToControl is
            // skipped.
            forwardedEvents.add (event);
            clickedIndex = index;
            sendChangeMessage();
            return false;
        }
    }

    // Value changes and other events end here: the queue is emptied and the caller reacts.
    control->events.clear();
    return true;
}

void Arp_Cont::reactToControl (int index)
{
    const auto v = controls[index]->getValue();

    switch (index)
    {
        case durationMode:
            // Duration Mode 0 shows the single duration and 1 the pattern; other values change
            // nothing.
            if (v == 0)
                showOneOf (duration, durationPattern);
            else if (v == 1)
                showOneOf (durationPattern, duration);
            break;

        case velocity:
            // Velocity 5 shows the fixed velocity and 6 the pattern; any other value hides both.
            if (v == 5)
                showOneOf (fixedVelocity, velocityPattern);
            else if (v == 6)
                showOneOf (velocityPattern, fixedVelocity);
            else
                setShown ({ fixedVelocity, velocityPattern }, false);
            break;

        case shiftMode:
            // Shift Mode 0 shows the amount and 1 the pattern; other values change nothing.
            if (v == 0)
                showOneOf (shiftAmount, shiftPattern);
            else if (v == 1)
                showOneOf (shiftPattern, shiftAmount);
            break;

        case mode:
            if (v == -1)
                showOffLayout();
            else if (v == 0)
                showClassicLayout();
            else if (v == 1)
                showStepSequencerLayout();
            break;

        case numberSteps:
            sequencerPane->setNumSteps (v);
            showSteps (v);
            // The instrument is asked again, so the lanes can fill with step data for the new
            // count.
            requestArpData();
            break;

        case keyZoneHigh:
        case keyZoneLow:
            updateKeyRangeStrip();
            break;

        case tempo:
            showFractionByTempo();
            break;

        default:
            break;
    }
}

//==============================================================================
void Arp_Cont::showWarning()
{
    // A second refusal replaces the label and restarts the 2-second timer.
    warningLabel.reset();
    warningLabel = std::make_unique<juce::Label> ("new label",
                                                  "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    warningLabel->setFont (juce::Font (15.0f, juce::Font::plain));
    // Justification 36 centres the text both ways.
    warningLabel->setJustificationType (juce::Justification (36));
    warningLabel->setEditable (false, false, false);
    warningLabel->setColour (juce::Label::textColourId, juce::Colour (0xffffff00));
    warningLabel->setColour (juce::TextEditor::textColourId, juce::Colour (0xff000000));
    warningLabel->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    addAndMakeVisible (*warningLabel);
    startTimer (warningMilliseconds);

    const auto low = controls[keyZoneLow]->getBounds().getTopLeft();
    // Placed just above Key Zone Low and to its right, sized for the one-line message.
    warningLabel->setBounds (low.x + 70, low.y - 25, 447, 24);
}

void Arp_Cont::timerCallback()
{
    // One-shot: the label goes and the timer stops until the next refusal.
    warningLabel.reset();
    stopTimer();
}

void Arp_Cont::mouseDown (const juce::MouseEvent&)
{
    // Any click on the panel's own background asks for the arpeggiator again, which reloads every
    // control.
    requestArpData();
}

void Arp_Cont::buttonClicked (OrbBut* button, int)
{
    // EXIT only hides the panel; the panel and its children stay alive.
    if (button == exitButton)
        setVisible (false);
}

void Arp_Cont::resized()
{
    // Guarded, because resized can run before buildControls creates the button.
    if (exitButton != nullptr)
        exitButton->setArea (getWidth() - 80, getHeight() - 46, 60, 36);
}

void Arp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::bold));
    g.drawText ("Arp", 44, 16, 90, 14, juce::Justification::centredLeft, true);

    // Until the controls exist, only the background and title are drawn.
    if (controls.isEmpty())
        return;

    const auto drawLabelAbove = [&g] (const TesCont& control, float fontHeight, juce::Colour colour)
    {
        const auto at = control.getBounds();
        g.setColour (colour);
        g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
        g.drawText (control.label, at.getX() + at.getWidth() / 2 - 100, at.getY() - 16, 200, 12,
                    juce::Justification (36), true);
    };

    // Labels are drawn here for visible controls flagged labelHidden. All use slot 0's font size
    // and are centred in a 200-pixel box 16 pixels above the control.
    for (auto* control : controls)
        if (control->isVisible() && control->labelHidden)
            drawLabelAbove (*control, controls[0]->labelFontSize * fontScale, juce::Colour (0xffffffff));

    // The preset selector's label is always drawn, in its own size and colour.
    drawLabelAbove (*presetSelector, presetSelector->labelFontSize * fontScale, presetSelector->labelColour);
}
