/*
 * Builds and runs the on-screen keyboard panel. The constructor adds the keys, octave strip,
 * wheels, labels, bars and touch button in turn, then calls relabelKeys (3) to set the starting
 * octave on both the model and the labels. The panel listens to the octave strip, which triggers a
 * relabel and a full note-off, and to the channel label, which opens the channel menu; the touch
 * button flips the model's hover flag. An ActivityWatch timer runs only while the panel is visible
 * and releases held keys when the window loses activation, while mouse handlers on the panel and
 * its top bar drag it vertically.
 */
#include "performance/KeyBrd.h"

#include "model/MidiCntrState.h"
#include "params/ScaleText.h"
#include "performance/OctaveKeyClass.h"
#include "performance/PianoKey.h"
#include "performance/WheelCnt.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbLabel.h"
#include "widgets/PopupMenuLook.h"
#include "widgets/i_Grid.h"
#include "widgets/DragCursor.h"

namespace
{
    // Octave o starts at 130 + 420 x o, and each of its seven white keys is 60 wide.
    constexpr int firstKeyX = 130;
    constexpr int whiteKeyPitch = 60;
    constexpr int octavePitch = 420;

    struct KeyPlace
    {
        int type;
        int offset;  // from the left edge of the key's octave
    };

    // The twelve semitones of an octave. The black keys are not centred on the
    // gap between their white neighbours; they stand where the key pictures need them.
    constexpr KeyPlace keyPlaces[12] {
        { PianoKey::white, 0 },   { PianoKey::black, 32 },  { PianoKey::white, 60 },
        { PianoKey::black, 109 }, { PianoKey::white, 120 }, { PianoKey::white, 180 },
        { PianoKey::black, 213 }, { PianoKey::white, 240 }, { PianoKey::black, 281 },
        { PianoKey::white, 300 }, { PianoKey::black, 347 }, { PianoKey::white, 360 }
    };

    // The semitones of the white keys, C to B.
    constexpr int whiteSemitones[] { 0, 2, 4, 5, 7, 9, 11 };

    constexpr int topBarHeight = 51;
    constexpr int minimumTopBarWidth = 1024;
    constexpr int touchButtonId = 1;
    constexpr int activityCheckMs = 100;
}

//==============================================================================
class KeyBrd::ActivityWatch : public juce::Timer
{
public:
    explicit ActivityWatch (KeyBrd& panelToWatch) : panel (panelToWatch) {}
    void timerCallback() override   { panel.checkWindowActivity(); }

private:
    KeyBrd& panel;
};

//==============================================================================
KeyBrd::KeyBrd (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    // A panel not yet inside any top-level window counts as active, so keys are never released
    // merely for lacking one.
    isWindowActive = [this]
    {
        const auto* window = findParentComponentOfClass<juce::TopLevelWindow>();
        return window == nullptr || window->isActiveWindow();
    };
    activityWatch = std::make_unique<ActivityWatch> (*this);

    setOpaque (true);

    // The top bar forwards its mouse events to the panel, which is how a drag on the bar moves the
    // panel.
    topBar = std::make_unique<i_Image> (1);
    addAndMakeVisible (*topBar);
    topBar->addMouseListener (this, false);
    sidePanel = std::make_unique<i_Image> (2);
    addAndMakeVisible (*sidePanel);

    addKeys();
    addOctaveStrip();
    addWheels();
    addKeyLabels();
    addChannelLabel();
    placeBars();
    createTouchButton();

    relabelKeys (3);
}

KeyBrd::~KeyBrd()
{
    // The timer is stopped first so that no tick can reach checkWindowActivity while the keys it
    // would release are being destroyed. The mouse listener is removed while the top bar still
    // exists.
    activityWatch = nullptr;
    topBar->removeMouseListener (this);
    keyLabels.clear();
    keys.clear();
    touchButton = nullptr;
    channelLabel = nullptr;
    modWheel = nullptr;
    pitchWheel = nullptr;
    octaveStrip = nullptr;
    sidePanel = nullptr;
    topBar = nullptr;
}

void KeyBrd::addKeys()
{
    for (int index = 0; index < keyCount; ++index)
    {
        auto* key = keys.add (new PianoKey (model));
        key->setOpaque (true);
        addChildComponent (key);
    }

    // The key index is octave x 12 + semitone; for instance, key 13, the first black key of octave
    // 1, goes to x = 130 + 420 + 32 = 582.
    for (int octave = 0; octave < keyCount / 12; ++octave)
        for (auto type : { PianoKey::white, PianoKey::black })
            for (int semitone = 0; semitone < 12; ++semitone)
                if (keyPlaces[semitone].type == type)
                    keys[octave * 12 + semitone]->setKeyType (octave * 12 + semitone, type,
                                                              firstKeyX + octavePitch * octave + keyPlaces[semitone].offset,
                                                              keyRowTop);

    // Keeps the black keys above the white keys regardless of the order in which they were added.
    for (auto* key : keys)
        if (key->getKeyType() == PianoKey::black)
            key->setAlwaysOnTop (true);

    for (auto* key : keys)
        key->setVisible (true);
}

void KeyBrd::addOctaveStrip()
{
    octaveStrip = std::make_unique<OctaveKeyClass>();
    octaveStrip->scale = 1.2f;
    octaveStrip->setBounds (360, 22, 322, 21);
    addAndMakeVisible (*octaveStrip);
    octaveStrip->lowestNote = 60;
    octaveStrip->octave = 5;
    octaveStrip->repaint();
    octaveStrip->addChangeListener (this);
}

void KeyBrd::addWheels()
{
    pitchWheel = std::make_unique<WheelCnt> (WheelCnt::centreValue, true);
    pitchWheel->setBounds (12, 160, 44, 200);
    addAndMakeVisible (*pitchWheel);

    modWheel = std::make_unique<WheelCnt> (0, false);
    modWheel->setBounds (76, 160, 44, 200);
    addAndMakeVisible (*modWheel);
}

void KeyBrd::addKeyLabels()
{
    for (int k = 0; k < labelCount; ++k)
    {
        auto* label = keyLabels.add (new OrbLabel());
        addChildComponent (label);
        label->setOpaque (true);
        // Label k sits over white key k at the same 60-pixel step, 10 pixels above the key row.
        label->setBounds (firstKeyX + whiteKeyPitch * k, keyRowTop - 10, whiteKeyPitch, 10);
        label->setText ({});
        label->fontSize = 9.0f;
        label->fontStyle = juce::Font::bold;
        label->textColour = juce::Colour (0xffbbbbbb);
        label->justification = juce::Justification::centred;
        label->style = OrbLabel::filledStyle;
        label->fillColour = juce::Colour (0xff000000);
        label->setAlwaysOnTop (true);
        label->setVisible (true);
    }
}

void KeyBrd::addChannelLabel()
{
    channelLabel = std::make_unique<OrbLabel>();
    channelLabel->setBounds (878, 20, 84, 24);
    channelLabel->setText ({});
    channelLabel->fontSize = 14.0f;
    channelLabel->fontStyle = juce::Font::plain;
    channelLabel->textColour = juce::Colour (0xffffffff);
    channelLabel->justification = juce::Justification::centred;
    channelLabel->style = OrbLabel::framedStyle;
    channelLabel->fillColour = juce::Colour (0xff000000);
    channelLabel->frameColour = juce::Colour (0xff9f9f9f);
    addAndMakeVisible (*channelLabel);
    channelLabel->addChangeListener (this);
    refreshChannelText();
}

void KeyBrd::placeBars()
{
    // Calls resized directly so that the top bar has its size even before the panel is given
    // bounds.
    resized();
    sidePanel->setBounds (0, topBarHeight, 129, 400);
}

void KeyBrd::createTouchButton()
{
    // The button keeps its caption for life, so a new caption means a new button.
    touchButton = std::make_unique<OrbBut> (touchModeText (model->keyboardHover != 0), touchButtonId,
                                            OrbBut::imageStyle, false, 20, 12.0f);
    // The assignment above destroyed any previous button, so only this one is a child and is the
    // one compared in buttonClicked.
    addChildComponent (*touchButton);
    touchButton->setArea (8, 70, 106, 22);
    touchButton->addListener (this);
    touchButton->textColour = juce::Colour (0xffffffff);
    touchButton->setLed (false);
    touchButton->setVisible (true);
}

//==============================================================================
juce::String KeyBrd::channelText (int channel)
{
    return "Channel  " + juce::String (channel);
}

juce::String KeyBrd::touchModeText (bool on)
{
    return on ? "Touch Mode ON" : "Touch Mode OFF";
}

void KeyBrd::refreshChannelText()
{
    // The label shows the model's channel, which applyChannelChoice stores as 1-16.
    channelLabel->setText (channelText (model->keyboardChannel));
}

void KeyBrd::relabelKeys (int octave)
{
    // The model keeps the octave exactly as passed, even where the clamp below changes the strip's
    // octave.
    model->keyboardOctave = octave;

    // For example, octave 3 gives lowest note 36 and strip octave 3, while octave 11 clamps to 127
    // and gives strip octave 10.
    octaveStrip->lowestNote = juce::jlimit (0, 127, octave * 12);
    octaveStrip->octave = octaveStrip->lowestNote / 12;
    octaveStrip->repaint();

    // Named from the strip's octave, as every note name of the application
    // is: note 60 is C4.
    for (int k = 0; k < labelCount - 1; ++k)
        keyLabels[k]->setText (formatNoteName (12 * (octaveStrip->octave + k / 7) + whiteSemitones[k % 7]));
}

void KeyBrd::changeOctave()
{
    // Reads the octave the strip was just changed to and rebuilds the labels from it.
    relabelKeys (octaveStrip->octave);

    // The note-offs below silence every key, whatever note it struck.
    for (auto* key : keys)
        key->markReleased();

    // Note-offs go out for every note number on the keyboard channel, not only for the keys marked
    // as held.
    for (int note = 0; note < MidiCntrState::noteCount; ++note)
        model->sendNoteOff (model->keyboardChannel, note);
}

void KeyBrd::showChannelMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (createPopupMenuLookAndFeel());

    // Each item's id equals its channel number, so the menu result is the channel itself, and a
    // dismissed menu yields 0.
    for (int channel = 1; channel <= MidiCntrState::channelCount; ++channel)
        menu.addItem (channel, "Channel " + juce::String (channel));

    applyChannelChoice (menu.showMenu (juce::PopupMenu::Options().withTargetComponent (channelLabel.get())));
}

void KeyBrd::applyChannelChoice (int channel)
{
    // Catches the 0 of a dismissed menu as well as any out-of-range id.
    if (channel < 1 || channel > MidiCntrState::channelCount)
        return;

    model->keyboardChannel = channel;

    if (model->midiDevices != nullptr)
    {
        // An eight-byte system-exclusive message carrying the device id and the zero-based
        // channel; nothing is sent when there are no devices.
        const juce::uint8 message[] { 0xf0, 0x07, 0x46, 0x07, (juce::uint8) model->midiDevices->deviceId,
                                      0x40, (juce::uint8) (channel - 1), 0xf7 };
        model->midiDevices->sendBytes (message, (int) sizeof (message));
    }

    refreshChannelText();
}

void KeyBrd::showChannelLabel()
{
    refreshChannelText();
    toFront (false);
    setVisible (true);
}

void KeyBrd::releaseKeys()
{
    for (auto* key : keys)
        key->release();

    model->keyboardHeld = 0;
}

void KeyBrd::checkWindowActivity()
{
    const auto active = isWindowActive == nullptr || isWindowActive();

    // Only a change from active to inactive releases keys; staying inactive, or becoming active,
    // does nothing.
    if (windowWasActive && ! active)
        releaseKeys();

    windowWasActive = active;
}

void KeyBrd::toggleTouchMode()
{
    // Any non-zero hover value counts as on and becomes 0, while 0 becomes 1.
    model->keyboardHover = model->keyboardHover != 0 ? 0 : 1;
    createTouchButton();
}

//==============================================================================
bool KeyBrd::isInDragZone (juce::Point<int> position) const
{
    const auto strip = octaveStrip->getBounds();
    // The comparisons are strict, so an x exactly on the strip's left or right edge counts as
    // outside it.
    const auto insideStripRange = position.x > strip.getX() && position.x < strip.getRight();
    // The zone is the top 46 pixels minus the columns the octave strip spans, so clicks on the
    // strip never start a drag; for example, (400, 10) is over the strip and outside the zone.
    return position.y < dragZoneHeight && ! insideStripRange;
}

void KeyBrd::mouseMove (const juce::MouseEvent& event)
{
    // Converted to panel coordinates because events also arrive from the top bar.
    const auto inZone = isInDragZone (event.getEventRelativeTo (this).getPosition());
    event.eventComponent->setMouseCursor (inZone ? getDragCursor() : juce::MouseCursor::NormalCursor);
}

void KeyBrd::mouseDown (const juce::MouseEvent& event)
{
    // Both flags reset on every press, so an earlier drag cannot carry over into this click.
    dragging = false;
    movedByDrag = false;
    const auto position = event.getEventRelativeTo (this).getPosition();

    if (isInDragZone (position))
    {
        dragStartY = position.y;
        dragging = true;
    }
}

void KeyBrd::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    // The event position is relative to the panel, which moves with the mouse, so the grab point
    // stays under the mouse: a panel at 500 grabbed at y 20, with the mouse now at 30, moves to
    // 510.
    const auto newTop = getY() - dragStartY + event.getEventRelativeTo (this).y;

    if (newTop != getY())
    {
        setTopLeftPosition (getX(), newTop);
        movedByDrag = true;
    }
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    // A click that did not move the panel reports nothing.
    if (dragging && movedByDrag)
    {
        eventCode = dragCode;
        sendChangeMessage();
    }

    dragging = false;
    movedByDrag = false;
}

void KeyBrd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff17191c));
}

void KeyBrd::resized()
{
    // The bar is never narrower than 1024 pixels and overhangs a narrower panel.
    topBar->setBounds (0, 0, juce::jmax (getWidth(), minimumTopBarWidth), topBarHeight);
}

void KeyBrd::moved()
{
    refreshChannelText();
}

void KeyBrd::visibilityChanged()
{
    if (isVisible())
    {
        // Starts from the window's present state, so a window that is already inactive when the
        // panel appears releases nothing until it has been active again.
        windowWasActive = isWindowActive == nullptr || isWindowActive();
        activityWatch->startTimer (activityCheckMs);
    }
    else
    {
        activityWatch->stopTimer();
        // Hiding stops the polling and releases every key, so none is left sounding on an unseen
        // panel.
        releaseKeys();
    }
}

void KeyBrd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == octaveStrip.get())
        changeOctave();
    else if (source == channelLabel.get())
        showChannelMenu();
}

void KeyBrd::buttonClicked (OrbBut* button, int)
{
    if (button == touchButton.get())
        toggleTouchMode();
}
