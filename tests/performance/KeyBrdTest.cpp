/*
 * Tests the on-screen keyboard panel through the KeyboardPanelTest fixture, which supplies
 * `panel`, its `model` and the fake `ports` that record every MIDI byte sent. The first tests
 * check where the keys, labels, octave strip, wheels, channel label and touch button stand once
 * the panel is built. The later ones drive mouse events into keys, strip and top bar, then compare
 * the captured bytes and the model's fields. Some results arrive only after queued work runs, so
 * those tests pump the message loop, either until a condition holds or for a fixed time, before
 * checking.
 */
#include "PerformanceTestSupport.h"
#include "performance/OctaveKeyClass.h"
#include "performance/PianoKey.h"
#include "performance/WheelCnt.h"
#include "support/MessageLoop.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbLabel.h"
#include "widgets/i_Grid.h"

using namespace PerformanceTest;
using WidgetTest::mouseAt;

namespace
{
    // Joins all `labelCount` label texts with single spaces, so an empty label still adds its
    // separator and the result can be compared with `expectedLabels`.
    juce::String labelTexts (const KeyBrd& panel)
    {
        juce::StringArray texts;
        for (int k = 0; k < KeyBrd::labelCount; ++k)
            texts.add (panel.getKeyLabel (k).text);
        return texts.joinIntoString (" ");
    }

    // The 21 white-key names from C of the octave up to B two octaves
    // higher, named as every note of the application (note 60 is C4); the
    // 22nd label stays empty.
    juce::String expectedLabels (const char* firstOctave, const char* secondOctave, const char* thirdOctave)
    {
        juce::StringArray texts;
        // For ("2", "3", "4") this yields C2 D2 … B2, then C3 … B3, then C4 … B4: 21 names, one
        // per white key label.
        for (const auto* octave : { firstOctave, secondOctave, thirdOctave })
            for (const auto* letter : { "C", "D", "E", "F", "G", "A", "B" })
                texts.add (juce::String (letter) + octave);
        // The empty entry gives the joined text a trailing space, matching the empty last label
        // read by `labelTexts`.
        texts.add ({});
        return texts.joinIntoString (" ");
    }

    juce::Image paintedButton (OrbBut& button)
    {
        return WidgetTest::paint (button);
    }
}

TEST_F (KeyboardPanelTest, KeysAndLabelsStandWhereTheKeyboardNeedsThem)
{
    // index: x, black or white, for the first octave; each further octave lies 420 px to the right.
    const std::pair<int, bool> firstOctave[12] {
        { 130, false }, { 162, true }, { 190, false }, { 239, true }, { 250, false }, { 310, false },
        { 343, true }, { 370, false }, { 411, true }, { 430, false }, { 477, true }, { 490, false }
    };

    // The start values are beyond any real child index, so the first key of each colour replaces
    // them; together they record the highest child index of any white key and the lowest of any
    // black key.
    int lastWhiteChild = -1, firstBlackChild = 1000;

    for (int index = 0; index < KeyBrd::keyCount; ++index)
    {
        // `index % 12` picks the place in the octave and `index / 12` the octave. For index 13
        // this gives { 162, true }, so x = 162 + 420 = 582 for a black key.
        const auto& [x, isBlack] = firstOctave[index % 12];
        const auto& key = panel->getKey (index);
        // Black keys are 39 × 237 and white keys 60 × 390, and both start at y = 61.
        const auto expected = isBlack ? juce::Rectangle<int> (x + 420 * (index / 12), 61, 39, 237)
                                      : juce::Rectangle<int> (x + 420 * (index / 12), 61, 60, 390);
        EXPECT_EQ (key.getBounds(), expected) << index;
        EXPECT_EQ (key.getKeyIndex(), index);
        EXPECT_EQ (key.getKeyType(), isBlack ? PianoKey::black : PianoKey::white) << index;
        EXPECT_EQ (key.isAlwaysOnTop(), isBlack) << index;
        EXPECT_TRUE (key.isVisible());

        const auto child = panel->getIndexOfChildComponent (&key);
        if (isBlack)
            firstBlackChild = juce::jmin (firstBlackChild, child);
        else
            lastWhiteChild = juce::jmax (lastWhiteChild, child);
    }

    EXPECT_LT (lastWhiteChild, firstBlackChild);  // black keys are drawn in front of the white ones

    // Labels step 60 px from x = 130, the width of a white key, and sit 10 px tall at y = 51, just
    // above the keys' top edge at 61.
    for (int k = 0; k < KeyBrd::labelCount; ++k)
    {
        const auto& label = panel->getKeyLabel (k);
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (130 + 60 * k, 51, 60, 10)) << k;
        EXPECT_TRUE (label.isAlwaysOnTop());
        EXPECT_TRUE (label.isOpaque());
        EXPECT_EQ (label.fontSize, 9.0f);
        EXPECT_EQ (label.fontStyle, (int) juce::Font::bold);
        EXPECT_EQ (label.textColour, juce::Colour (0xffbbbbbb));
        EXPECT_EQ (label.style, (int) OrbLabel::filledStyle);
    }
}

TEST_F (KeyboardPanelTest, ConstructionPlacesTheOtherChildrenAndStartsAtOctaveThree)
{
    EXPECT_EQ (panel->getOctaveStrip().getBounds(), juce::Rectangle<int> (360, 22, 322, 21));
    EXPECT_EQ (panel->getOctaveStrip().scale, 1.2f);
    EXPECT_EQ (panel->getOctaveStrip().lowestNote, 36);
    EXPECT_EQ (panel->getOctaveStrip().octave, 3);
    // At octave 3 the strip's lowest note is 36. Because note 60 is named C4, note 36 is C2, so
    // the labels start in octave 2.
    EXPECT_EQ (model.keyboardOctave, 3);
    EXPECT_EQ (labelTexts (*panel), expectedLabels ("2", "3", "4"));

    EXPECT_EQ (panel->getPitchWheel().getBounds(), juce::Rectangle<int> (12, 160, 44, 200));
    EXPECT_EQ (panel->getPitchWheel().value, 64.0f);
    EXPECT_TRUE (panel->getPitchWheel().springBack);
    EXPECT_EQ (panel->getModWheel().getBounds(), juce::Rectangle<int> (76, 160, 44, 200));
    EXPECT_EQ (panel->getModWheel().value, 0.0f);
    EXPECT_FALSE (panel->getModWheel().springBack);

    const auto& channel = panel->getChannelLabel();
    EXPECT_EQ (channel.getBounds(), juce::Rectangle<int> (878, 20, 84, 24));
    EXPECT_EQ (channel.text, "Channel  1");
    EXPECT_EQ (channel.style, (int) OrbLabel::framedStyle);
    EXPECT_EQ (channel.frameColour, juce::Colour (0xff9f9f9f));

    auto& touch = panel->getTouchButton();
    EXPECT_EQ (touch.getBounds(), juce::Rectangle<int> (8, 70, 106, 22));
    EXPECT_EQ (touch.getButtonId(), 1);
    EXPECT_EQ (touch.getStyle(), (int) OrbBut::imageStyle);
    EXPECT_FALSE (touch.ledOn);

    EXPECT_EQ (panel->getSidePanel().getBounds(), juce::Rectangle<int> (0, 51, 129, 400));
    EXPECT_EQ (panel->getTopBar().getBounds(), juce::Rectangle<int> (0, 0, 1024, 51));
    // The top bar grows with a wider panel but keeps a width of 1024 when the panel is narrower.
    panel->setSize (1500, 460);
    EXPECT_EQ (panel->getTopBar().getWidth(), 1500);
    panel->setSize (800, 460);
    EXPECT_EQ (panel->getTopBar().getWidth(), 1024);

    const auto image = WidgetTest::paint (*panel);
    // A 300 × 8 area near the bottom must show only the panel's background colour.
    EXPECT_TRUE (WidgetTest::allPixelsAre (image, { 200, 452, 300, 8 }, juce::Colour (0xff17191c)));
}

TEST_F (KeyboardPanelTest, RelabellingKeepsModelStripAndLabelsInStep)
{
    struct Case { int octave; int lowest; int stripOctave; const char* names[3]; };
    // The model keeps whatever octave is passed, even -1 or 11. The strip clamps it instead: 11
    // would give 132, which becomes 127 and strip octave 10, and -1 becomes 0. The labels are
    // named from the strip's octave minus one through plus one.
    const Case cases[] {
        { 0, 0, 0, { "-1", "0", "1" } },   { 5, 60, 5, { "4", "5", "6" } },      { 9, 108, 9, { "8", "9", "10" } },
        { 11, 127, 10, { "9", "10", "11" } }, { -1, 0, 0, { "-1", "0", "1" } },   // named from the strip's octave
    };

    for (const auto& c : cases)
    {
        panel->relabelKeys (c.octave);
        EXPECT_EQ (model.keyboardOctave, c.octave);
        EXPECT_EQ (panel->getOctaveStrip().lowestNote, c.lowest) << c.octave;
        EXPECT_EQ (panel->getOctaveStrip().octave, c.stripOctave) << c.octave;
        EXPECT_EQ (labelTexts (*panel), expectedLabels (c.names[0], c.names[1], c.names[2])) << c.octave;
    }
}

TEST_F (KeyboardPanelTest, StripReleaseMovesTheOctaveAndSilencesEveryNote)
{
    // Key 0 is pressed at octave 3, so it sounds note 36. Clearing the ports drops that note-on,
    // leaving only what the strip release sends.
    auto& key = panel->getKey (0);
    key.mouseDown (mouseAt (key, 10, 241));
    ports.clearSent();

    auto& strip = panel->getOctaveStrip();
    // Pressing and releasing the strip at x = 161 moves it to octave 4, with lowest note 48. The
    // model takes the change only after the loop runs.
    strip.mouseDown (mouseAt (strip, 161, 10));
    strip.mouseUp (mouseAt (strip, 161, 10));
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return model.keyboardOctave == 4; }));

    EXPECT_EQ (strip.lowestNote, 48);
    EXPECT_EQ (labelTexts (*panel), expectedLabels ("3", "4", "5"));
    EXPECT_EQ (ports.sentBytes(), allNoteOffs (1));
    EXPECT_FALSE (key.isPressed());

    key.mouseUp (mouseAt (key, 10, 241));  // already silenced: nothing further
    EXPECT_EQ (ports.sentBytes(), allNoteOffs (1));

    ports.clearSent();
    model.keyboardChannel = 16;
    strip.mouseUp (mouseAt (strip, 161, 10));  // a release without a move still silences everything
    // 384 bytes are 128 three-byte note-off messages, one for every note on channel 16.
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return ports.sentBytes().size() == 384; }));
    EXPECT_EQ (ports.sentBytes(), allNoteOffs (16));
}

TEST_F (KeyboardPanelTest, KeyPlaysOnTheKeyboardChannelAtTheCurrentOctave)
{
    auto& key = panel->getKey (0);
    key.mouseDown (mouseAt (key, 10, 241));
    key.mouseUp (mouseAt (key, 10, 241));
    // 0x24 is 36: key 0 at octave 3, on channel 1, struck with velocity 127.
    EXPECT_EQ (ports.sentBytes(), hexBytes ("90 24 7F 80 24 00"));
}

TEST_F (KeyboardPanelTest, ChannelChoiceTellsTheInstrumentInOneMessage)
{
    // The device id is set before the choice so that the message sent carries it.
    model.midiDevices->deviceId = 0x10;
    panel->applyChannelChoice (10);

    EXPECT_EQ (model.keyboardChannel, 10);
    EXPECT_EQ (panel->getChannelLabel().text, "Channel  10");
    ASSERT_EQ (ports.sentMessages().size(), 1u);
    EXPECT_EQ (ports.sentMessages()[0], hexBytes ("F0 07 46 07 10 40 09 F7"));

    ports.clearSent();
    // None of these three values changes the channel or sends anything.
    for (const auto dismissed : { 0, -1, 17 })
        panel->applyChannelChoice (dismissed);
    EXPECT_EQ (model.keyboardChannel, 10);
    EXPECT_TRUE (ports.sentBytes().empty());

    auto& key = panel->getKey (2);
    key.mouseDown (mouseAt (key, 10, 241));
    // Key 2 at octave 3 is note 38, now played on channel 10.
    EXPECT_EQ (ports.sentBytes(), noteOn (10, 38, 127));
}

TEST_F (KeyboardPanelTest, DisabledOutputSendsNothingButTheChoiceHolds)
{
    closeOutput();
    panel->applyChannelChoice (3);
    auto& key = panel->getKey (0);
    key.mouseDown (mouseAt (key, 10, 241));
    key.mouseUp (mouseAt (key, 10, 241));
    panel->getOctaveStrip().mouseUp (mouseAt (panel->getOctaveStrip(), 10, 10));
    // The loop runs for a while so that any queued send would have shown up before the check.
    MessageLoop::pump (10);

    EXPECT_EQ (model.keyboardChannel, 3);
    EXPECT_TRUE (ports.sentBytes().empty());
}

TEST_F (KeyboardPanelTest, ChannelLabelFollowsTheModelWhenThePanelMovesOrIsShown)
{
    model.keyboardChannel = 7;
    panel->setTopLeftPosition (0, 300);
    // Moving the panel alone refreshes the channel label from the model.
    EXPECT_EQ (panel->getChannelLabel().text, "Channel  7");

    model.keyboardChannel = 12;
    panel->showChannelLabel();
    EXPECT_EQ (panel->getChannelLabel().text, "Channel  12");
    // `showChannelLabel` both refreshes the text and leaves the panel visible.
    EXPECT_TRUE (panel->isVisible());
}

TEST_F (KeyboardPanelTest, DragZoneIsTheTopBarOutsideTheStrip)
{
    // From these cases, points with y up to 45 are in the zone unless x lies in 361 through 681. A
    // y of 46 and below is outside.
    const std::tuple<int, int, bool> cases[] {
        { 100, 45, true }, { 100, 46, false }, { 0, 0, true }, { 360, 10, true }, { 361, 10, false },
        { 681, 10, false }, { 682, 10, true }, { 900, 45, true }, { 500, 200, false },
    };

    for (const auto& [x, y, inZone] : cases)
        EXPECT_EQ (panel->isInDragZone ({ x, y }), inZone) << x << "," << y;
}

TEST_F (KeyboardPanelTest, OnlyADragThatMovedThePanelReportsItsEnd)
{
    int messages = 0;
    // Counts each change message that the panel broadcasts.
    struct Counter : juce::ChangeListener
    {
        explicit Counter (int& n) : count (n) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int& count;
    } counter (messages);
    panel->addChangeListener (&counter);

    auto& bar = panel->getTopBar();
    // A press and release with no drag between them broadcasts nothing.
    panel->mouseDown (mouseAt (bar, 100, 20));
    panel->mouseUp (mouseAt (bar, 100, 20));  // a plain click
    MessageLoop::pump (10);
    EXPECT_EQ (messages, 0);

    panel->mouseDown (mouseAt (bar, 100, 20));
    panel->mouseDrag (mouseAt (bar, 100, 50));
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 368, 1024, 460));
    panel->mouseDrag (mouseAt (bar, 100, 10));
    EXPECT_EQ (panel->getY(), 358);
    panel->mouseUp (mouseAt (bar, 100, 10));
    // The end of a drag that moved the panel is reported asynchronously, as one change message
    // with `eventCode` set to `dragCode`.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&messages] { return messages == 1; }));
    EXPECT_EQ (panel->eventCode, KeyBrd::dragCode);

    // x = 500 lies within the strip's range, so the press starts no drag and the panel stays at y
    // = 358.
    panel->mouseDown (mouseAt (*panel, 500, 20));  // inside the strip's range: no drag
    panel->mouseDrag (mouseAt (*panel, 500, 80));
    panel->mouseUp (mouseAt (*panel, 500, 80));
    MessageLoop::pump (10);
    EXPECT_EQ (panel->getY(), 358);
    EXPECT_EQ (messages, 1);
    panel->removeChangeListener (&counter);
}

TEST_F (KeyboardPanelTest, TouchButtonTogglesTouchModeAndItsCaption)
{
    // Reference buttons are built alone with the same arguments and area, so their pixels show how
    // each caption should look.
    const auto reference = [] (const char* text)
    {
        OrbBut button (text, 1, OrbBut::imageStyle, false, 20, 12.0f);
        button.setArea (8, 70, 106, 22);
        return paintedButton (button);
    };
    const auto on = reference ("Touch Mode ON"), off = reference ("Touch Mode OFF");
    const juce::Rectangle<int> all { 0, 0, 106, 22 };

    EXPECT_TRUE (WidgetTest::sameArea (paintedButton (panel->getTouchButton()), all, off, {}, 0));

    for (const auto expectOn : { true, false, true })
    {
        auto& button = panel->getTouchButton();
        button.mouseDown (mouseAt (button, 20, 15));
        EXPECT_EQ (model.keyboardHover != 0, expectOn);
        // The button is fetched again after the press, so the check uses whatever button the panel
        // holds now.
        auto& now = panel->getTouchButton();
        EXPECT_EQ (now.getBounds(), juce::Rectangle<int> (8, 70, 106, 22));
        EXPECT_TRUE (WidgetTest::sameArea (paintedButton (now), all, expectOn ? on : off, {}, 0));
    }

    // The loop left the model's hover flag on, so a panel built afterwards shows the ON caption.
    KeyBrd second (&model);  // a new panel starts from the model's flag
    EXPECT_TRUE (WidgetTest::sameArea (paintedButton (second.getTouchButton()), all, on, {}, 0));
}

TEST_F (KeyboardPanelTest, HidingThePanelReleasesASoundingKeyWithItsOwnNote)
{
    panel->setVisible (true);
    auto& key = panel->getKey (4);
    key.mouseDown (mouseAt (key, 10, 241));
    // Key 4 struck at octave 3 is note 40, and the note-off must still use 40 after the octave
    // changes.
    model.keyboardOctave = 6;  // the key keeps the note it struck

    panel->setVisible (false);
    EXPECT_EQ (ports.sentBytes(), joined ({ noteOn (1, 40, 127), noteOff (1, 40) }));
    EXPECT_FALSE (key.isPressed());
    EXPECT_EQ (model.keyboardHeld, 0);
}

TEST_F (KeyboardPanelTest, WindowGoingInactiveReleasesASoundingKeyOnce)
{
    bool active = true;
    // Replaces the panel's window-activity check with a local flag that the test can flip.
    panel->isWindowActive = [&active] { return active; };
    panel->setVisible (true);

    auto& key = panel->getKey (7);
    key.mouseDown (mouseAt (key, 10, 241));
    active = false;
    // The release comes from periodic work, so the loop runs for up to 1000 ms until the key lets
    // go. Key 7 at octave 3 is note 43.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&key] { return ! key.isPressed(); }, 1000));
    EXPECT_EQ (ports.sentBytes(), joined ({ noteOn (1, 43, 127), noteOff (1, 43) }));
    EXPECT_EQ (model.keyboardHeld, 0);

    // While the window stays inactive, keys played by passing over are left alone.
    model.keyboardHover = 1;
    key.mouseMove (mouseAt (key, 10, 241));
    // Pumping 250 ms gives that periodic work time to act. The key stays pressed anyway.
    MessageLoop::pump (250);
    EXPECT_TRUE (key.isPressed());
}
