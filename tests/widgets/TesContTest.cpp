/*
 * Tests TesCont, a value control whose look is picked by the type number given to setup, inside a
 * LinkTest fixture whose ports expose the bytes sent. The fixture's make builds each control with
 * fixed addresses, channel, group and field codes, then counts its change broadcasts. Tests drive
 * the control through setValue, setValueAndNotify, changeValueAndSend, sendValue or simulated
 * mouse gestures. They then check three outputs: the queued events, whether a change message
 * arrived, and the bytes on the wire. Table-driven cases trace the value each gesture reaches from
 * a given type, range and start value.
 */
#include "ControlTestSupport.h"
#include "link/LinkFixture.h"
#include "support/MessageLoop.h"
#include "widgets/OrbResor.h"
#include "widgets/TesCont.h"

#include <functional>

using namespace ControlTest;

namespace
{
    // Counts change broadcasts from the control under test; changeMessageArrived reads the count
    // and resets it.
    struct ChangeCounter : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    class TesContTest : public LinkTest
    {
    protected:
        // Builds a control on channel 2 with addresses B to E at 4 to 7, group 13 and field 9. The
        // range is set before setup because setup reads it, and a range under 15 slows the drag
        // step there. The type is setup's last argument.
        std::unique_ptr<TesCont> make (int type, int minimum, int maximum, int value, int width = 60, int height = 180)
        {
            auto control = std::make_unique<TesCont> (&model, images);
            control->addressA = 1;
            control->channel = 2;
            control->addressB = 4;
            control->addressC = 5;
            control->addressD = 6;
            control->addressE = 7;
            control->groupCode = 13;
            control->fieldCode = 9;
            control->minimum = minimum;
            control->maximum = maximum;
            control->setup (0, 0, width, height, type);
            control->setValue (value);
            // Attached last, so the counter holds only broadcasts caused by the test's own calls.
            control->addChangeListener (&changes);
            return control;
        }

        // Whether a change message arrived since the last call.
        bool changeMessageArrived()
        {
            // Change messages arrive asynchronously, so the loop is pumped before the count is
            // read; resetting it makes each call see only messages since the previous one.
            MessageLoop::pump (20);
            const auto arrived = changes.count > 0;
            changes.count = 0;
            return arrived;
        }

        Bytes sequenceFor (const TesCont& c, int b, int e, int value) const
        {
            // Builds the expected send from a status byte 0xb0 ORed with the channel, then
            // addressA, the given b, the low bytes of addressC and addressD, the given e and the
            // value. Callers pass b and e because sendValue varies them per part and for a linked
            // partner.
            return sequenceOnWire (0xb0 | c.channel, c.addressA, b, c.addressC & 0xff, c.addressD & 0xff, e, value);
        }

        OrbResor images;
        ChangeCounter changes;
    };

    // Copies and clears the queue, so a later drain returns only events queued after this one.
    std::vector<TypeAndValue> drainTypes (TesCont& control)
    {
        std::vector<EventCode> events (control.events.begin(), control.events.end());
        control.events.clear();
        return typesAndValues (events);
    }
}

TEST_F (TesContTest, DefaultsAndRangeDependentGeometry)
{
    TesCont control (&model, images);
    EXPECT_EQ (control.getValue(), 0);
    EXPECT_EQ (control.getDragStep(), 2.0f);
    EXPECT_TRUE (control.labelHidden);
    EXPECT_EQ (control.addressA, 0);
    EXPECT_EQ (control.valueFontSize, 13.0f);

    control.minimum = 10;
    control.maximum = 127;
    control.setup (3, 4, 300, 40, 40);
    EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (3, 4, 300, 40));
    EXPECT_EQ (control.getSliderOffset(), 150);
    EXPECT_EQ (control.getPosition(), 10);
    EXPECT_EQ (control.getDragStep(), 2.0f);
    EXPECT_EQ (control.getValue(), 0);   // setRange does not clamp

    control.setRange (0, 14);
    // A span of 14 is under 15, so the drag step slows from 2 px to 15 px; widening the range
    // again leaves the step at 15.
    EXPECT_EQ (control.getDragStep(), 15.0f);
    control.setRange (0, 127);
    EXPECT_EQ (control.getDragStep(), 15.0f);  // sticky

    auto fader = make (4, 0, 127, 0);
    // A 180-high fader has 132 px of travel: value 0 sits at position 133 and 127 at position 1,
    // so each pixel is worth 127/132 of a value.
    EXPECT_FLOAT_EQ (fader->getValuePerPixel(), 127.0f / 132.0f);
    EXPECT_EQ (fader->getPosition(), 133);
    fader->setValue (127);
    EXPECT_EQ (fader->getPosition(), 1);

    auto knob = make (3, 0, 127, 0);
    // Knob frames run 0 to 63 across 0..127, so 64 shows frame 32; 200 clamps to 127 and shows the
    // last frame.
    const std::pair<int, int> frames[] { { 0, 0 }, { 64, 32 }, { 127, 63 }, { 200, 63 } };
    for (auto [value, frame] : frames)
    {
        knob->setValue (value);
        EXPECT_EQ (knob->getKnobFrame(), frame) << value;
    }

    // Type 50's value colour depends on the range: 0..3 and 0..10 give different greys, and
    // setRange updates the colour.
    auto fifty = make (50, 0, 3, 0);
    EXPECT_EQ (fifty->valueColour, juce::Colour (0xffeeeeee));
    fifty->setRange (0, 10);
    EXPECT_EQ (fifty->valueColour, juce::Colour (0xffdadada));
}

TEST_F (TesContTest, SetValueNeitherQueuesNorSends)
{
    auto control = make (3, 0, 127, 0);
    // 300 clamps to the maximum of 127 without queuing an event, broadcasting or sending.
    control->setValue (300);
    EXPECT_EQ (control->getValue(), 127);
    EXPECT_TRUE (control->events.isEmpty());
    EXPECT_FALSE (changeMessageArrived());
    EXPECT_TRUE (ports.sentBytes().empty());
}

TEST_F (TesContTest, SetValueAndNotifyQueuesAndSendsEvenWithoutChange)
{
    auto control = make (3, 0, 127, 40);
    // The value is already 40, yet the call still queues a 0x11 event, broadcasts and sends. The
    // calls below show that the second flag drives the event and change message, and the third
    // drives the send.
    control->setValueAndNotify (40, true, true);
    EXPECT_EQ (drainTypes (*control), (std::vector<TypeAndValue> { { 0x11, 40 } }));
    EXPECT_TRUE (changeMessageArrived());
    EXPECT_EQ (ports.sentBytes(), sequenceFor (*control, 4, 7, 40));

    ports.clearSent();
    control->setValueAndNotify (50, false, false);
    EXPECT_EQ (control->getValue(), 50);
    EXPECT_TRUE (control->events.isEmpty());
    EXPECT_FALSE (changeMessageArrived());
    EXPECT_TRUE (ports.sentBytes().empty());

    control->setValueAndNotify (60, false, true);
    EXPECT_EQ (ports.sentBytes(), sequenceFor (*control, 4, 7, 60));
}

TEST_F (TesContTest, EventWordsCarryFieldGroupAndChannel)
{
    auto control = make (0, -100, 100, 0);
    control->groupCode = 0x123;
    control->channel = 5;
    control->fieldCode = 0x42;
    control->changeValueAndSend (-3);
    control->postClickEvent();

    ASSERT_EQ (control->events.size(), 2);
    // A value event packs type 0x11, then field 0x42, then channel + 16 × group = 5 + 0x1230 =
    // 0x1235, then -3 as its low 16 bits, 0xfffd.
    EXPECT_EQ (control->events[0], (EventCode) 0x0011'0042'1235'fffdull);
    // The click event, type 0x13, carries the field and the channel alone, without the group, and
    // value 0.
    EXPECT_EQ (control->events[1], (EventCode) 0x0013'0042'0005'0000ull);

    // (channel + 16 × group) keeps only its low 16 bits.
    control->groupCode = 0xfff1;
    // 16 × 0xfff1 + 5 = 0xfff15, whose low 16 bits are 0xff15.
    control->changeValueAndSend (4);
    EXPECT_EQ (control->events[2], (EventCode) 0x0011'0042'ff15'0004ull);
}

TEST_F (TesContTest, ChangeValueAndSendSkipsAnUnchangedClampedValue)
{
    auto control = make (3, 0, 127, 127);
    // 130 clamps to 127, the value already held, so nothing is queued, broadcast or sent.
    control->changeValueAndSend (130);
    EXPECT_TRUE (control->events.isEmpty());
    EXPECT_FALSE (changeMessageArrived());
    EXPECT_TRUE (ports.sentBytes().empty());

    control->changeValueAndSend (12);
    EXPECT_EQ (drainTypes (*control), (std::vector<TypeAndValue> { { 0x11, 12 } }));
    EXPECT_TRUE (changeMessageArrived());
    EXPECT_EQ (ports.sentBytes(), sequenceFor (*control, 4, 7, 12));
}

TEST_F (TesContTest, GesturesChangeQueueAndSend)
{
    using Gesture = std::function<void (TesCont&)>;
    struct Case
    {
        const char* name;
        int type, minimum, maximum, value, width;
        Gesture gesture;
        int expectedValue;
        std::vector<TypeAndValue> events;
        int sends;
    };

    const auto clickAt = [] (float x, float y) { return [=] (TesCont& c) { click (c, x, y); }; };
    const auto clickTwice = [] (TesCont& c) { click (c, 5, 5); click (c, 5, 5); };
    const auto dragBy = [] (float dx, float dy) { return [=] (TesCont& c) { drag (c, { 30, 100 }, { 30 + dx, 100 + dy }); }; };
    const auto dragTo = [] (float x, float y) { return [=] (TesCont& c) { drag (c, { x, 60 }, { x, y }); }; };
    const auto wheelBy = [] (float delta) { return [=] (TesCont& c) { WidgetTest::wheel (c, delta); }; };
    const auto doubleClick = [] (TesCont& c) { c.mouseDoubleClick (WidgetTest::mouseAt (c, 5, 5)); };

    // Drag cases step once per 2 px, or per 15 px for a span under 15. A knob goes 60→65 on 10 px
    // up and 60→63 on 10 px right and 4 down. A note field of range 0..10 goes 3→5 on 30 px up. A
    // value box of range 4, a plain text of range 9 and a double click each queue a 0x13 list
    // request instead of changing the value.
    const Case cases[] {
        { "value box of range 3 steps", 0, 0, 3, 1, 60, clickAt (5, 5), 2, { { 0x11, 2 } }, 1 },
        { "value box of range 3 wraps", 55, 0, 3, 3, 60, clickAt (5, 5), 0, { { 0x11, 0 } }, 1 },
        { "value box of range 4 asks for the list", 0, 0, 4, 1, 60, clickAt (5, 5), 1, { { 0x13, 0 } }, 0 },
        { "plain text of range 9 asks for the list", 53, 0, 9, 1, 60, clickAt (5, 5), 1, { { 0x13, 0 } }, 0 },
        { "lamp toggles on", 1, 0, 1, 0, 60, clickAt (5, 5), 1, { { 0x11, 1 } }, 1 },
        { "lamp toggles twice", 101, 0, 1, 0, 60, clickTwice, 0, { { 0x11, 1 }, { 0x11, 0 } }, 2 },
        { "step face wraps from maximum", 203, 2, 5, 5, 60, clickAt (5, 5), 2, { { 0x11, 2 } }, 1 },
        { "A/B button", 51, 0, 1, 0, 60, clickAt (5, 5), 1, { { 0x11, 1 } }, 1 },
        { "value above the maximum stays", 8, 0, 3, 9, 60, clickAt (5, 5), 9, {}, 0 },
        { "note field of range 3 steps", 50, 0, 3, 0, 60, clickAt (5, 5), 1, { { 0x11, 1 } }, 1 },
        { "note field of range 20 drags", 50, 0, 20, 3, 60, dragBy (0, -10), 8, { { 0x11, 8 } }, 1 },
        { "note field of range 10 drags 15 px a step", 50, 0, 10, 3, 60, dragBy (0, -30), 5, { { 0x11, 5 } }, 1 },
        { "knob up 10 px", 3, 0, 127, 60, 60, dragBy (0, -10), 65, { { 0x11, 65 } }, 1 },
        { "knob right and down", 3, 0, 127, 60, 60, dragBy (10, 4), 63, { { 0x11, 63 } }, 1 },
        { "knob small range", 3, 0, 8, 3, 60, dragBy (0, -30), 5, { { 0x11, 5 } }, 1 },
        { "knob without range", 3, 5, 5, 5, 60, dragBy (0, -60), 5, {}, 0 },
        { "type 9 drags nothing", 9, 0, 127, 5, 60, dragBy (0, -60), 5, {}, 0 },
        { "fader to y 27 is the maximum", 4, 0, 127, 10, 60, dragTo (20, 27), 127, { { 0x11, 127 } }, 1 },
        { "fader to y 159 is the minimum", 4, 0, 127, 10, 60, dragTo (20, 159), 0, { { 0x11, 0 } }, 1 },
        { "fader without range", 4, 5, 5, 5, 60, dragTo (20, 100), 5, {}, 0 },
        { "slider", 40, 0, 109, 0, 300, dragTo (180, 10), 10, { { 0x11, 10 } }, 1 },
        { "wheel up", 3, 0, 127, 10, 60, wheelBy (1.0f), 11, { { 0x11, 11 } }, 1 },
        { "wheel down at the minimum", 0, 0, 127, 0, 60, wheelBy (-1.0f), 0, {}, 0 },
        { "double click asks for the list", 3, 0, 127, 10, 60, doubleClick, 10, { { 0x13, 0 } }, 0 },
        { "other types do nothing", 2, 0, 127, 10, 60, clickAt (5, 5), 10, {}, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ports.clearSent();
        auto control = make (c.type, c.minimum, c.maximum, 0, c.width);
        control->setValue (c.value);
        // setRange does not clamp, so widening the range, setting the value and narrowing it again
        // leaves 9 above a maximum of 3.
        if (c.value > c.maximum)   // reach a value above the range as an owner may leave it
            control->setRange (c.minimum, c.value), control->setValue (c.value), control->setRange (c.minimum, c.maximum);

        c.gesture (*control);
        EXPECT_EQ (control->getValue(), c.expectedValue);
        EXPECT_EQ (drainTypes (*control), c.events);
        // Each send puts seven messages on the wire, so a case with n sends expects 7 × n.
        EXPECT_EQ (ports.sentMessages().size(), (size_t) (7 * c.sends));
        // Every gesture, click or drag, must end with the drag state released.
        EXPECT_FALSE (control->isDragging());
    }
}

TEST_F (TesContTest, ValueBoxOfRangeThreeCyclesThroughItsValues)
{
    auto control = make (0, 0, 3, 0);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i)
    {
        click (*control, 5, 5);
        seen.push_back (control->getValue());
    }
    // Range 0..3 steps up by one per click and wraps from 3 back to 0.
    EXPECT_EQ (seen, (std::vector<int> { 1, 2, 3, 0, 1 }));
}

TEST_F (TesContTest, DragSendsOnEveryStep)
{
    auto control = make (3, 0, 127, 60);
    press (*control, 30, 100);
    // From y 100 at 2 px a step, 98 gives 61 and 96 gives 62. The repeated 96 changes nothing and
    // sends nothing, and 94 gives 63.
    for (int y : { 98, 96, 96, 94 })
        dragOnly (*control, { 30, 100 }, { 30, (float) y });
    release (*control, 30, 94);

    EXPECT_EQ (drainTypes (*control), (std::vector<TypeAndValue> { { 0x11, 61 }, { 0x11, 62 }, { 0x11, 63 } }));
    // Three changes at seven messages each.
    EXPECT_EQ (ports.sentMessages().size(), 21u);
}

TEST_F (TesContTest, ClickOnlyControlOnlyAnnouncesThePress)
{
    auto control = make (3, 0, 127, 60);
    control->clickOnly = true;
    // With clickOnly the drag leaves the value alone and sends nothing, but the press still
    // broadcasts a change message.
    drag (*control, { 30, 100 }, { 30, 50 });
    EXPECT_EQ (control->getValue(), 60);
    EXPECT_TRUE (control->events.isEmpty());
    EXPECT_TRUE (changeMessageArrived());
    EXPECT_TRUE (ports.sentBytes().empty());

    control->mouseDoubleClick (WidgetTest::mouseAt (*control, 5, 5));
    EXPECT_EQ (drainTypes (*control), (std::vector<TypeAndValue> { { 0x13, 0 } }));
}

TEST_F (TesContTest, SendValueAddressesAndRepeats)
{
    struct Case
    {
        const char* name;
        int a, c, d, e;
        bool allParts, linked;
        std::vector<std::pair<int, int>> bAndE;
    };

    // Linked with c 3, d 5 or 16 and e 0, the control sends once more with e 1. The other listed
    // c, d and e values repeat the same send instead. Only low bytes count, so 0x103, 0x205 and
    // 0x100 act as 3, 5 and 0. addressA 0 sends nothing.
    const Case cases[] {
        { "address a 0 sends nothing", 0, 3, 5, 0, true, true, {} },
        { "one send", 1, 5, 6, 7, false, false, { { 4, 7 } } },
        { "linked partner gets e 1", 1, 3, 5, 0, false, true, { { 4, 0 }, { 4, 1 } } },
        { "linked partner d 16", 1, 3, 16, 0, false, true, { { 4, 0 }, { 4, 1 } } },
        { "linked without partner repeats (d 9)", 1, 3, 9, 0, false, true, { { 4, 0 }, { 4, 0 } } },
        { "linked without partner repeats (e 2)", 1, 3, 5, 2, false, true, { { 4, 2 }, { 4, 2 } } },
        { "linked without partner repeats (c 2)", 1, 2, 5, 0, false, true, { { 4, 0 }, { 4, 0 } } },
        { "c, d and e send their low bytes", 1, 0x103, 0x205, 0x100, false, true, { { 4, 0 }, { 4, 1 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ports.clearSent();
        auto control = make (3, -200, 200, -150);
        control->addressA = (juce::uint8) c.a;
        control->addressC = c.c;
        control->addressD = c.d;
        control->addressE = c.e;
        // With allParts off, each expected send goes to b 4, the addressB that make sets.
        control->allParts = false;
        control->linkedSecondSend = c.linked;
        control->sendValue();

        Bytes expected;
        for (auto [b, e] : c.bAndE)
        {
            const auto one = sequenceFor (*control, b, e, -150);
            expected.insert (expected.end(), one.begin(), one.end());
        }
        EXPECT_EQ (ports.sentBytes(), expected);
    }

    ports.clearSent();
    auto everyPart = make (3, 0, 127, 9);
    everyPart->allParts = true;
    everyPart->linkedSecondSend = true;
    everyPart->changeValueAndSend (10);
    Bytes expected;
    // With allParts on, the value goes to b 0 through 15 with e 7, one send per part, even though
    // linkedSecondSend is on.
    for (int b = 0; b < 16; ++b)
    {
        const auto one = sequenceFor (*everyPart, b, 7, 10);
        expected.insert (expected.end(), one.begin(), one.end());
    }
    EXPECT_EQ (ports.sentBytes(), expected);
}

TEST_F (TesContTest, OwnDragStepOutlastsTheSlowStepOfASmallRange)
{
    // Dragging 8 px up: 4 steps at the default 2 px, 2 at 4 px; a range under
    // 15 slows setup to 15 px, which a page's own step then replaces.
    struct Case { int maximum; float ownStep; int expectedValue; };
    for (const auto& c : { Case { 127, 0.0f, 14 }, Case { 127, 4.0f, 12 }, Case { 14, 0.0f, 10 }, Case { 14, 4.0f, 12 } })
    {
        // setDragStep runs after make, so it replaces whatever step setup chose from the range.
        auto control = make (50, 0, c.maximum, 10);
        if (c.ownStep > 0.0f)
            control->setDragStep (c.ownStep);
        press (*control, 30, 100);
        dragOnly (*control, { 30, 100 }, { 30, 92 });
        release (*control, 30, 92);
        EXPECT_EQ (control->getValue(), c.expectedValue) << "maximum " << c.maximum << ", step " << c.ownStep;
    }
}

TEST_F (TesContTest, SelectorDrawsItsReplacedFace)
{
    auto colourAtFaceOf = [this] (const juce::Image& face)
    {
        auto control = make (54, 0, 127, 0, 181, 24);
        if (face.isValid())
            control->setFaceImage (face);
        juce::Image out (juce::Image::ARGB, 181, 24, true);
        juce::Graphics g (out);
        control->paintEntireComponent (g, false);
        // The pixel at (178, 2) is expected to be red only when the replaced face is drawn.
        return out.getPixelAt (178, 2);
    };

    juce::Image red (juce::Image::ARGB, 181, 22, true);
    red.clear (red.getBounds(), juce::Colours::red);

    EXPECT_EQ (colourAtFaceOf (red), juce::Colours::red);
    EXPECT_NE (colourAtFaceOf ({}), juce::Colours::red);
}

// A page that reloads sets the range again and then the value it already
// shows; the control must end up painted exactly as when a user's gesture
// brought it to that value.
TEST_F (TesContTest, AReloadedValueIsPaintedAsAUserChangeOfIt)
{
    // Each case compares two controls: one brought from the minimum to the value by
    // changeValueAndSend, and one built at the value and then given the same range and value
    // again. The knob frame, position and painted image must match.
    struct Case { int type, minimum, maximum, value; };
    const Case cases[] {
        { 3, 0, 120, 74 },  { 3, 0, 100, 30 }, { 3, -64, 63, 0 },
        { 4, 0, 127, 90 },  { 40, 0, 127, 50 }, { 0, 0, 3, 2 },
        { 50, 0, 12, 7 },   { 54, 0, 2200, 33 }, { 8, 0, 1, 1 },
        { 1, 0, 1, 1 },     { 101, 0, 1, 1 },   { 51, 0, 1, 1 }, { 52, 0, 1, 1 },
    };

    for (const auto& c : cases)
    {
        auto byUser = make (c.type, c.minimum, c.maximum, c.minimum, 300, 180);
        byUser->changeValueAndSend (c.value);

        auto reloaded = make (c.type, c.minimum, c.maximum, c.value, 300, 180);
        reloaded->setRange (c.minimum, c.maximum);
        reloaded->setValue (c.value);

        EXPECT_EQ (reloaded->getKnobFrame(), byUser->getKnobFrame()) << "type " << c.type;
        EXPECT_EQ (reloaded->getPosition(), byUser->getPosition()) << "type " << c.type;
        const auto shown = WidgetTest::paint (*byUser);
        EXPECT_TRUE (WidgetTest::sameArea (shown, shown.getBounds(), WidgetTest::paint (*reloaded), {}, 0)) << "type " << c.type;
    }
}
