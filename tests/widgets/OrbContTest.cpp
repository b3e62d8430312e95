/*
 * Tests OrbCont, a control whose setup takes an id, a label, bounds, a value range and a numeric
 * type that decides how it paints and which gestures it takes. Gestures never change the shown
 * value: they put a requested value in an EventCode for the listeners, and the value moves only
 * when the owner calls setValueAndText. The fixture's make() builds each control with id 0x123 in
 * a 60 × 180 area, shows a value and only then registers the fixture's Recorder, so recorded
 * events come from later calls. Painting is checked against reference images drawn from the same
 * OrbResor.
 */
#include "ControlTestSupport.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/OrbCont.h"
#include "widgets/OrbResor.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ControlTest;

namespace
{
    // Keeps every event it receives in arrival order, along with the listener that received it, so
    // tests can compare event lists through typesAndValues.
    struct Recorder : public OrbContListener
    {
        void controlChanged (OrbCont* control, EventCode event) override
        {
            // Each event must name the control that sent it.
            EXPECT_NE (control, nullptr);
            events.push_back (event);
            order.push_back (this);
        }

        std::vector<EventCode> events;
        std::vector<Recorder*> order;
    };

    class OrbContTest : public ::testing::Test
    {
    protected:
        // The value is shown before the recorder is added, so setup and the first setValueAndText
        // leave nothing in recorder.events; a label changes where a fader maps a drag, as the
        // "adds 14" case shows.
        std::unique_ptr<OrbCont> make (int type, int minimum, int maximum, int shown, const juce::String& label = {})
        {
            auto control = std::make_unique<OrbCont> (images);
            // The 60 × 180 area fixes the pixel arithmetic of later checks, such as the lamp
            // centre at (29, 90).
            control->setup (0x123, label, 0, 0, 60, 180, minimum, maximum, type);
            control->setValueAndText (shown, "text");
            control->addListener (&recorder);
            return control;
        }

        OrbResor images;
        Recorder recorder;
    };
}

TEST_F (OrbContTest, SetupStartsBelowTheMinimumAndColoursByThePreviousType)
{
    OrbCont control (images);
    // Setting up with minimum 10 leaves the value one below it, at 9, until a value is shown.
    control.setup (5, "Level", 1, 2, 60, 80, 10, 20, 203);
    EXPECT_EQ (control.getValue(), 9);
    EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (1, 2, 60, 80));
    // A new control had type 0 before the call.
    EXPECT_EQ (control.valueColour, juce::Colour (0xfffcfcfc));
    EXPECT_EQ (control.labelColour, juce::Colour (0xddffffff));

    // The colours now follow type 203, the type stored by the previous setup, not the 3 passed
    // here.
    control.setup (5, "Level", 1, 2, 60, 80, 10, 20, 3);
    EXPECT_EQ (control.labelColour, juce::Colour (0xff555555));
    EXPECT_EQ (control.valueColour, juce::Colour (0xff6e6e6e));

    // After a type-3 setup this gives white; repeating the same type-8 setup then gives the colour
    // tied to type 8 itself.
    control.setup (5, "Level", 1, 2, 60, 80, 10, 20, 8);
    EXPECT_EQ (control.valueColour, juce::Colour (0xffffffff));
    control.setup (5, "Level", 1, 2, 60, 80, 10, 20, 8);
    EXPECT_EQ (control.valueColour, juce::Colour (0xffdadada));
}

TEST_F (OrbContTest, SetValueAndTextClampsAndPlacesFrameAndCap)
{
    // Type 3 is a knob whose frame runs from 0 at the minimum to 63 at the maximum, so 64 of
    // 0..127 gives frame 32; types 4 and 10 report a cap position, 1 at the maximum. For type 4
    // the cap moves 133 positions over the range: 33 of 0..133 gives 1 + (133 − 33) = 101. Values
    // outside the range are clamped first, so 500 becomes 127 and −20 becomes 0, which puts the
    // cap at 134.
    struct Case { int type, minimum, maximum, value, expectedValue, frame, position; };
    const Case cases[] {
        { 3, 0, 127, 0, 0, 0, 0 },
        { 3, 0, 127, 64, 64, 32, 0 },
        { 3, 0, 127, 127, 127, 63, 0 },   // 290 / 4.6 is just above 63
        { 3, 0, 127, 500, 127, 63, 0 },
        { 3, -64, 63, -64, -64, 0, 0 },
        { 3, 0, 127, 1, 1, 0, 0 },        // 0.496: nearest is 0
        { 3, 0, 290, 23, 23, 5, 0 },      // 23 / 4.6 = 5.0
        { 3, 0, 29, 7, 7, 15, 0 },        // 70 / 4.6 = 15.2
        { 3, 0, 46, 5, 5, 7, 0 },         // 7.5 exactly: halves go to even
        { 3, 0, 46, 7, 7, 10, 0 },        // 10.5 goes to 10
        { 4, 0, 127, 127, 127, 0, 1 },
        { 4, 0, 127, 0, 0, 0, 134 },
        { 4, 0, 133, 33, 33, 0, 101 },
        { 4, 0, 133, -20, 0, 0, 134 },
        { 10, 0, 137, 37, 37, 0, 101 },
        { 3, 5, 5, 5, 5, 0, 0 },           // no range: frame 0
        { 4, 5, 5, 5, 5, 0, 1 },           // no range: the cap at its top
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + " " + juce::String (c.maximum) + " " + juce::String (c.value));
        auto control = make (c.type, c.minimum, c.maximum, c.value);
        EXPECT_EQ (control->getValue(), c.expectedValue);
        // The text is stored as given, whatever the clamping did to the value.
        EXPECT_EQ (control->getValueText(), "text");

        if (c.type == 3)
        {
            EXPECT_EQ (control->getKnobFrame(), c.frame);
        }
        else
        {
            EXPECT_EQ (control->getPosition(), c.position);
        }
    }

    // setValueAndText never reaches the listeners, in any of the cases.
    EXPECT_TRUE (recorder.events.empty());
}

TEST_F (OrbContTest, EventWordCarriesTheBindingAndReachesListenersLastFirst)
{
    auto control = make (1, 0, 1, 0);
    // number and channel are set after setup and still travel in the event word, next to the 0x123
    // id that make() passed to setup.
    control->number = 0x56;
    control->channel = 7;
    Recorder second;
    control->addListener (&second);
    // Adding the same listener twice still gives it one event per press.
    control->addListener (&second);

    press (*control, 10, 10);

    ASSERT_EQ (recorder.events.size(), 1u);
    ASSERT_EQ (second.events.size(), 1u);
    EXPECT_EQ (recorder.events[0], (EventCode) 0x0006'0123'0567'0001ull);
    EXPECT_EQ (eventNumber (recorder.events[0]), 0x56);
    EXPECT_EQ (eventChannel (recorder.events[0]), 7);
    // The press only asks; the shown value stays 0 until the owner calls setValueAndText.
    EXPECT_EQ (control->getValue(), 0); // the owner decides

    std::vector<int> callOrder;
    struct Ordered : public OrbContListener
    {
        Ordered (std::vector<int>& o, int i) : order (o), id (i) {}
        void controlChanged (OrbCont*, EventCode) override { order.push_back (id); }
        std::vector<int>& order;
        int id;
    } a (callOrder, 1), b (callOrder, 2);
    control->addListener (&a);
    control->addListener (&b);
    // Releasing first lets the next press fire again; a and b, the two added last, are then called
    // with b first.
    release (*control, 10, 10);
    press (*control, 10, 10);
    EXPECT_EQ (callOrder, (std::vector<int> { 2, 1 }));
}

TEST_F (OrbContTest, GesturesReportTheRequestedValue)
{
    using Gesture = std::function<void (OrbCont&)>;
    struct Case
    {
        const char* name;
        int type, minimum, maximum, shown;
        juce::String label;
        Gesture gesture;
        std::vector<TypeAndValue> expected;
    };

        // Presses and releases at x 10; the box types act only when both points lie below a line
        // between y 12 and y 20, as the three box cases show.
        const auto clickAt = [] (float pressY, float releaseY)
    {
        return [=] (OrbCont& c) { press (c, 10, pressY); release (c, 10, releaseY); };
    };
    // Drags from (30, 100) by the offset; for knobs, up and right both count as increases.
    const auto dragBy = [] (float dx, float dy)
    {
        return [=] (OrbCont& c) { drag (c, { 30, 100 }, { 30 + dx, 100 + dy }); };
    };
    // Drags from (20, 60) to the given y; each fader case names the value that end point asks for.
    const auto dragTo = [] (float y) { return [=] (OrbCont& c) { drag (c, { 20, 60 }, { 20, y }); }; };
    const auto wheelBy = [] (float delta) { return [=] (OrbCont& c) { WidgetTest::wheel (c, delta); }; };

    // Knob drags step by 2 px over 0..127 and by 15 px over 0..8: 10 px up gives 60 + 5 = 65, 4 px
    // left plus 6 px down gives 60 − 5 = 55, 30 px up over 0..8 gives 3 + 2 = 5, and 14 px is less
    // than one step. Step and switch types wrap to the minimum after the maximum.
    const Case cases[] {
        { "lamp off toggles on", 1, 0, 1, 0, {}, clickAt (5, 5), { { 6, 1 } } },
        { "lamp on toggles off", 101, 0, 1, 1, {}, clickAt (5, 5), { { 6, 0 } } },
        { "type 5 toggles", 5, 0, 1, 0, {}, clickAt (5, 5), { { 6, 1 } } },
        { "switch at minimum asks for maximum", 13, 0, 127, 0, {}, clickAt (5, 5), { { 6, 127 } } },
        { "switch elsewhere asks for minimum", 13, 0, 127, 64, {}, clickAt (5, 5), { { 6, 0 } } },
        { "box press above, release below", 0, 0, 9, 4, {}, clickAt (5, 20), {} },
        { "box press and release below", 0, 0, 9, 4, {}, clickAt (20, 20), { { 4, 4 } } },
        { "box press below, release above", 0, 0, 9, 4, {}, clickAt (20, 12), {} },
        { "switch box steps", 8, 0, 5, 2, {}, clickAt (20, 20), { { 7, 3 } } },
        { "switch box wraps at maximum", 8, 0, 5, 5, {}, clickAt (20, 20), { { 7, 0 } } },
        { "switch box press above", 8, 0, 5, 2, {}, clickAt (5, 20), {} },
        { "step face", 203, 0, 3, 2, {}, clickAt (5, 5), { { 7, 3 } } },
        { "step face wraps", 203, 1, 3, 3, {}, clickAt (5, 5), { { 7, 1 } } },
        { "face m/s steps on a click", 200, 0, 1, 0, {}, clickAt (5, 5), { { 7, 1 } } },
        { "face p wraps", 201, 0, 1, 1, {}, clickAt (5, 5), { { 7, 0 } } },
        { "knob up 10 px, 2 px a step", 3, 0, 127, 60, {}, dragBy (0, -10), { { 1, 65 } } },
        { "knob right 10 px", 3, 0, 127, 60, {}, dragBy (10, 0), { { 1, 65 } } },
        { "knob down and left", 3, 0, 127, 60, {}, dragBy (-4, 6), { { 1, 55 } } },
        { "knob small range, 15 px a step", 3, 0, 8, 3, {}, dragBy (0, -30), { { 1, 5 } } },
        { "knob small range under a step", 3, 0, 8, 3, {}, dragBy (0, -14), {} },
        { "knob clamps", 3, 0, 127, 120, {}, dragBy (0, -100), { { 1, 127 } } },
        { "knob without movement", 3, 0, 127, 60, {}, dragBy (1, 1), {} },
        { "knob without range", 3, 5, 5, 5, {}, dragBy (0, -100), {} },
        { "type 9 drags nothing", 9, 0, 127, 60, {}, dragBy (0, -40), {} },
        { "fader to the top", 4, 0, 127, 10, {}, dragTo (6), { { 1, 127 } } },
        { "fader to y 50", 4, 0, 127, 10, {}, dragTo (50), { { 1, 85 } } },
        { "fader to the bottom", 4, 0, 127, 10, {}, dragTo (160), { { 1, 0 } } },
        { "fader with a label adds 14", 4, 0, 127, 10, "Vol", dragTo (50), { { 1, 99 } } },
        { "fader without range", 4, 5, 5, 5, {}, dragTo (100), {} },
        { "image fader", 10, 0, 137, 10, {}, dragTo (56), { { 1, 87 } } },
        { "drawbar", 77, 0, 8, 0, {}, dragTo (40), { { 1, 7 } } },
        { "wheel up", 0, 0, 9, 4, {}, wheelBy (1.0f), { { 1, 5 } } },
        { "wheel down", 203, 0, 9, 4, {}, wheelBy (-1.0f), { { 1, 3 } } },
        { "wheel at the maximum", 3, 0, 127, 127, {}, wheelBy (1.0f), {} },
        { "wheel at the minimum", 3, 0, 127, 0, {}, wheelBy (-1.0f), {} },
        { "other types only take the wheel", 2, 0, 9, 4, {}, clickAt (20, 20), {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The same recorder is registered again on every new control, so it is emptied for each
        // case.
        recorder.events.clear();
        auto control = make (c.type, c.minimum, c.maximum, c.shown, c.label);
        c.gesture (*control);
        EXPECT_EQ (typesAndValues (recorder.events), c.expected);
        // Whatever the gesture asked for, the shown value is still the clamped starting value.
        EXPECT_EQ (control->getValue(), juce::jlimit (c.minimum, c.maximum, c.shown));
        // Every gesture helper ends with a release, which must clear both the drag and the press
        // state.
        EXPECT_FALSE (control->isDragging());
        EXPECT_FALSE (control->isPressed());
    }
}

TEST_F (OrbContTest, DragReportsOnlyChangesAndEndsOnRelease)
{
    auto control = make (3, 0, 127, 60);
    // Pressing a knob starts the drag, and requests are measured from this press point.
    press (*control, 30, 100);
    EXPECT_TRUE (control->isDragging());
    dragOnly (*control, { 30, 100 }, { 30, 90 });   // asks for 65
    control->setValueAndText (65, "65");
    // The request is again 65, the value now shown, so nothing is sent.
    dragOnly (*control, { 30, 100 }, { 30, 90 });   // 65 again: nothing
    // 20 px from the press point gives 60 + 10 = 70: the base is the value shown at the press, not
    // the 65 shown since.
    dragOnly (*control, { 30, 100 }, { 30, 80 });   // 70
    release (*control, 30, 80);
    // After the release, moves are ignored, and getRequestedValue keeps the last request.
    dragOnly (*control, { 30, 100 }, { 30, 60 });   // no longer dragging

    EXPECT_EQ (typesAndValues (recorder.events), (std::vector<TypeAndValue> { { 1, 65 }, { 1, 70 } }));
    EXPECT_EQ (control->getRequestedValue(), 70);
}

TEST_F (OrbContTest, HoverEventsOnlyWhenEnabled)
{
    auto control = make (3, 0, 127, 60);
    control->mouseEnter (WidgetTest::mouseAt (*control, 1, 1));
    control->mouseExit (WidgetTest::mouseAt (*control, 1, 1));
    EXPECT_TRUE (recorder.events.empty());

    // Enter and exit report nothing until hoverEvents is set; after that, each reports with value
    // 0.
    control->hoverEvents = true;
    control->mouseEnter (WidgetTest::mouseAt (*control, 1, 1));
    control->mouseExit (WidgetTest::mouseAt (*control, 1, 1));
    EXPECT_EQ (typesAndValues (recorder.events), (std::vector<TypeAndValue> { { 2, 0 }, { 3, 0 } }));
}

TEST_F (OrbContTest, CaptureBackgroundNeedsAnArea)
{
    OrbCont control (images);
    juce::Image owner (juce::Image::ARGB, 100, 100, true);
    owner.clear (owner.getBounds(), juce::Colours::red);
    // A control that was never set up has no area, so capturing leaves it non-opaque.
    control.captureBackground (owner);
    EXPECT_FALSE (control.isOpaque());

    control.setup (1, {}, 10, 10, 20, 20, 0, 9, 2);
    // With bounds (10, 10, 20, 20) the control copies that part of the owner image and becomes
    // opaque; type 2 paints nothing over it, so every pixel stays red.
    control.captureBackground (owner);
    EXPECT_TRUE (control.isOpaque());
    const auto image = WidgetTest::paint (control);
    EXPECT_TRUE (WidgetTest::allPixelsAre (image, { 0, 0, 20, 20 }, juce::Colours::red));
}

TEST_F (OrbContTest, CapPainterDrawsShadowAndTheStylesCell)
{
    // Paints one cap at (10, 20) into an 80 × 80 image with the given pressed flag, style and
    // scale.
    const auto paintCap = [this] (int pressed, int style, float scale)
    {
        return WidgetTest::paintWith (80, 80, [&] (juce::Graphics& g)
        {
            OrbCont::paintShadowAndFrame (images, g, 10, 20, pressed, style, scale);
        });
    };

    // Style 3: the shadow only, from x 11 at ((20 + 2) × 1).
    const auto shadowOnly = paintCap (0, 3, 1.0f);
    EXPECT_FALSE (WidgetTest::isBlank (shadowOnly, { 20, 28, 10, 5 }));
    EXPECT_TRUE (WidgetTest::isBlank (shadowOnly, { 0, 0, 80, 21 }));
    EXPECT_TRUE (WidgetTest::isBlank (shadowOnly, { 0, 0, 10, 80 }));
    // The shadow is drawn with alpha 0x33 over nothing.
    EXPECT_EQ (shadowOnly.getPixelAt (20, 30).getAlpha(), 0x33);

    // Pressed moves the shadow one pixel right but not the cap.
    const auto pressedShadow = paintCap (1, 3, 1.0f);
    // Column 11 holds shadow only when the cap is not pressed, since pressing shifts the shadow
    // right.
    EXPECT_TRUE (WidgetTest::isBlank (pressedShadow, { 11, 26, 1, 8 }));
    EXPECT_FALSE (WidgetTest::isBlank (shadowOnly, { 11, 26, 1, 8 }));

    for (int style = 0; style < 3; ++style)
    {
        SCOPED_TRACE (style);
        const auto cap = paintCap (0, style, 1.0f);
        const auto capPressed = paintCap (1, style, 1.0f);
        // The cap covers (10, 20) to (43, 36): 430 / 13 and 218 / 13 truncated;
        // the shadow shows only where the cap is not opaque.
        EXPECT_TRUE (WidgetTest::sameArea (cap, { 14, 22, 24, 10 }, capPressed, { 14, 22 }, 12));

        const auto expected = WidgetTest::paintWith (80, 80, [&] (juce::Graphics& g)
        {
            // Each style takes its own 86 × 44 cell of faderCaps: x 200 for style 0, 100 for style
            // 1 and 0 for style 2.
            g.drawImage (images.faderCaps, 10, 20, 33, 16, 200 - 100 * style, 0, 86, 44);
        });
        EXPECT_TRUE (WidgetTest::sameArea (cap, { 12, 21, 28, 12 }, expected, { 12, 21 }, 40));
        // Nothing is drawn right of x 46 or above the cap's top at y 20.
        EXPECT_TRUE (WidgetTest::isBlank (cap, { 46, 0, 34, 80 }));
        EXPECT_TRUE (WidgetTest::isBlank (cap, { 0, 0, 80, 20 }));
    }

    // Scaled by 2: the shadow starts at (20 + 2) × 2 = 44.
    const auto doubled = paintCap (0, 3, 2.0f);
    EXPECT_TRUE (WidgetTest::isBlank (doubled, { 0, 0, 80, 43 }));
    EXPECT_FALSE (WidgetTest::isBlank (doubled, { 20, 50, 20, 10 }));
}

TEST_F (OrbContTest, PaintsTheKnobFrameTheLampAlphaAndTheDrawbarLift)
{
    // Knob of 70 px with a label: strip at (int (70 / 2 - 27), 14), 54 px, from frame × 108,
    // below the label's 14-pixel box.
    OrbCont knob (images);
    knob.setup (1, "Knob", 0, 0, 70, 80, 0, 127, 3);
    knob.setValueAndText (64, {});
    const auto reference = WidgetTest::paintWith (70, 80, [this] (juce::Graphics& g)
    {
        g.drawImage (images.knobBackground, 14, 24, 47, 47, 0, 0, 47, 47);
        // 64 of 0..127 selects frame 32, so the source x is 32 × 108.
        g.drawImage (images.getKnobLarge(), 8, 14, 54, 54, 32 * 108, 0, 108, 108);
    });
    // Only rows 18 to 61 are compared, allowing a tolerance of 3.
    EXPECT_TRUE (WidgetTest::sameArea (WidgetTest::paint (knob), { 8, 18, 54, 44 }, reference, { 8, 18 }, 3));

    // Nothing of the knob lies in the label's box.
    OrbCont blankLabel (images);
    // Even a label of one space keeps the knob out of rows 0 to 13.
    blankLabel.setup (1, " ", 0, 0, 70, 80, 0, 127, 3);
    blankLabel.setValueAndText (64, {});
    EXPECT_TRUE (WidgetTest::isBlank (WidgetTest::paint (blankLabel), { 0, 0, 70, 14 }));

    // Lamp over nothing: its pixels carry the lamp's opacity.
    for (auto [value, alpha] : { std::pair<int, int> { 0, 0x66 }, std::pair<int, int> { 1, 0xe6 } })
    {
        auto lamp = make (1, 0, 1, value);
        const auto image = WidgetTest::paint (*lamp);
        // (60 − 19) / 2 + 9 = 29 and (180 − 12) / 2 + 6 = 90 pick a pixel at the lamp's centre in
        // the 60 × 180 area.
        const auto centre = image.getPixelAt ((60 - 19) / 2 + 9, (180 - 12) / 2 + 6);
        EXPECT_NEAR ((int) centre.getAlpha(), alpha, 2) << value;
    }

    // Drawbars: the 32 × 151 picture raised by the lift.
    struct Case { int maximum, value, lift; };
    for (const auto& c : { Case { 8, 3, -36 }, Case { 8, 0, -3 }, Case { 8, 8, -91 }, Case { 127, 100, -75 }, Case { 64, 30, -3 } })
    {
        SCOPED_TRACE (juce::String (c.maximum) + "/" + juce::String (c.value));
        OrbCont drawbar (images);
        drawbar.setup (1, {}, 0, 0, 40, 170, 0, c.maximum, 77);
        drawbar.setValueAndText (c.value, {});
        // Setting images[0] to a known picture lets the reference draw exactly what the drawbar
        // draws.
        drawbar.images[0] = getEmbeddedImage ("drawbar_white.png");
        const auto expected = WidgetTest::paintWith (40, 170, [&] (juce::Graphics& g)
        {
            g.drawImage (drawbar.images[0], 4, c.lift, 32, 151, 0, 0, 32, 151);
        });
        // Only the band from y 12 to 51 is compared; the lift raises the picture as the value
        // grows, for example to −36 for 3 of 8 and to −91 for 8 of 8.
        EXPECT_TRUE (WidgetTest::sameArea (WidgetTest::paint (drawbar), { 4, 12, 32, 40 }, expected, { 4, 12 }, 2));
    }
}

// A chain name too wide for the slot's well loses whole words from its end;
// a single word too long loses letters, but the chain's number is never cut.
TEST_F (OrbContTest, FxChainWellCutsALongNameAfterAWholeWord)
{
    // The well is measured with this font, and every shown text must fit in 54 units.
    const juce::Font wellFont ("Arial", 9.0f, juce::Font::plain);

    struct Case
    {
        const char* valueText;
        const char* shownStart;   // what the well must start with
        bool whole;               // it shows whole words only
    };

    const Case cases[] = {
        { "940 Utility 940      ", "940 Utility 940", true },
        { "655 Rotary 655", "655 Rotary", true },
        { "402 Chorus Rvb 402", "402 Chorus", true },
        { "7 Reverberationchamber", "7 R", false },
        { "Reverberationchamberhall", "Re", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.valueText);
        // Type 202 over 1..2048; make() already showed "text", so the chain name replaces it here.
        auto slot = make (202, 1, 2048, 1);
        slot->setValueAndText (1, c.valueText);
        const auto shown = slot->getWellText();
        const juce::String full (c.valueText);

        EXPECT_TRUE (shown.startsWith (c.shownStart)) << shown;
        EXPECT_LE (wellFont.getStringWidthFloat (shown), 54.0f) << shown;
        // The well always shows a prefix of the value text and never rewords it.
        EXPECT_TRUE (full.startsWith (shown)) << shown;

        const auto next = full[shown.length()];
        // The character after the prefix is the end or a space exactly when the cut fell between
        // whole words.
        EXPECT_EQ (next == 0 || next == ' ', c.whole) << shown;
    }
}
