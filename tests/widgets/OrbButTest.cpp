// The push button: its four looks painted off-screen and checked at the
// rectangles that matter, its reports (on press, once, last listener first)
// and its shadow.
#include "widgets/EmbeddedImages.h"
#include "widgets/OrbBut.h"

#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace WidgetTest;

namespace
{
    // Records, for each report, the button, its id and which log got the call, so tests can check
    // the order of listeners.
    struct PressLog : orbbutListener
    {
        void buttonClicked (OrbBut* button, int id) override
        {
            buttons.push_back (button);
            ids.push_back (id);
            order.push_back (this);
        }

        std::vector<OrbBut*> buttons;
        std::vector<int> ids;
        std::vector<PressLog*> order;
    };

    // Every button gets id 42. It is placed at the origin and made visible so paint and drawShadow
    // draw it.
    std::unique_ptr<OrbBut> makeButton (int style, int w, int h, const juce::String& text = {},
                                        bool noPressedLook = false, int faceHeight = 20)
    {
        auto button = std::make_unique<OrbBut> (text, 42, style, noPressedLook, faceHeight, 14.0f);
        button->setArea (0, 0, w, h);
        button->setVisible (true);
        return button;
    }

    // Paints between mouseDown and mouseUp, so the image shows the pressed look. The release
    // restores the idle state for the next paint.
    juce::Image paintPressed (OrbBut& button, bool press)
    {
        if (press)
            button.mouseDown (mouseAt (button, 5.0f, 5.0f));

        auto image = paint (button);

        if (press)
            button.mouseUp (mouseAt (button, 5.0f, 5.0f));

        return image;
    }

    // The rows in which two paintings differ: where a caption put its ink.
    juce::Range<int> rowsThatDiffer (const juce::Image& a, const juce::Image& b)
    {
        int first = -1, last = -1;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                {
                    if (first < 0)
                        first = y;

                    last = y;
                }

        return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
    }
}

// Style 7 is stored as 12. Its paintings match style 12 to the pixel in all four LED and pressed
// combinations, and so does its shadow.
TEST (OrbBut, StyleSevenIsStoredAndBehavesAsStyleTwelve)
{
    auto seven = makeButton (7, 100, 30, "OK");
    auto twelve = makeButton (12, 100, 30, "OK");

    EXPECT_EQ (seven->getStyle(), 12);

    for (bool led : { false, true })
        for (bool pressed : { false, true })
        {
            SCOPED_TRACE (juce::String ("led ") + (led ? "on" : "off") + ", pressed " + (pressed ? "yes" : "no"));
            seven->setLed (led);
            twelve->setLed (led);
            const auto a = paintPressed (*seven, pressed);
            const auto b = paintPressed (*twelve, pressed);
            EXPECT_TRUE (sameArea (a, a.getBounds(), b, {}, 0));
        }

    const auto shadowOf = [] (OrbBut& b) { return paintWith (120, 60, [&b] (juce::Graphics& g) { b.drawShadow (g, 3, 4); }); };
    const auto a = shadowOf (*seven);
    EXPECT_TRUE (sameArea (a, a.getBounds(), shadowOf (*twelve), {}, 0));
}

// Style 140 creates an inner text button, and setArea places it 5 px higher and 3 px taller than
// the area: (0, −5, 50, 21). That leaves rows 16 and 17 of the 18 to the OrbBut itself. Both side
// edges are marked connected.
TEST (OrbBut, SetAreaPlacesTheInnerTextButtonOfStyle140)
{
    OrbBut button ("Cancel", 1113, 140, false, 20, 12.0f);
    auto* inner = button.getInnerButton();
    ASSERT_NE (inner, nullptr);

    button.setArea (30, 40, 50, 18);

    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (30, 40, 50, 18));
    EXPECT_EQ (button.getArea(), juce::Rectangle<int> (30, 40, 50, 18));
    EXPECT_EQ (inner->getBounds(), juce::Rectangle<int> (0, -5, 50, 21));
    EXPECT_TRUE (inner->isVisible());
    EXPECT_EQ (inner->getParentComponent(), &button);
    EXPECT_EQ (inner->getConnectedEdgeFlags(), juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    EXPECT_EQ (inner->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff5a6163));
    EXPECT_EQ (inner->findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff000000));

    // Other styles have no inner button at all.
    EXPECT_EQ (makeButton (12, 10, 10)->getInnerButton(), nullptr);
}

// In every style a duplicate listener is recorded once. Releasing, even far off the button,
// reports nothing and clears the pressed state.
TEST (OrbBut, ReportsOncePerPressAndNothingOnRelease)
{
    for (int style : { 6, 12, 20 })
    {
        SCOPED_TRACE (style);
        auto button = makeButton (style, 100, 30);
        PressLog first, second;
        button->addListener (&first);
        button->addListener (&second);
        button->addListener (&first);

        button->mouseDown (mouseAt (*button, 10.0f, 10.0f));
        EXPECT_TRUE (button->isPressed());
        EXPECT_EQ (first.ids, (std::vector<int> { 42 }));
        EXPECT_EQ (second.buttons, (std::vector<OrbBut*> { button.get() }));

        // Released far off the button: nothing more is reported, the pressed look ends.
        button->mouseUp (mouseAt (*button, 500.0f, 500.0f));
        EXPECT_FALSE (button->isPressed());
        EXPECT_EQ (first.ids.size(), 1u);
        EXPECT_EQ (second.ids.size(), 1u);
    }
}

TEST (OrbBut, TheListenerRegisteredLastIsCalledFirst)
{
    auto button = makeButton (12, 100, 30);
    std::vector<PressLog*> order;

    // PressLog objects serve only as tags here; their own logs stay empty.
    struct OrderLog : orbbutListener
    {
        OrderLog (std::vector<PressLog*>& o, PressLog* id) : log (o), self (id) {}
        void buttonClicked (OrbBut*, int) override { log.push_back (self); }
        std::vector<PressLog*>& log;
        PressLog* self;
    };

    PressLog tagA, tagB;
    OrderLog a (order, &tagA), b (order, &tagB);
    button->addListener (&a);
    button->addListener (&b);
    button->mouseDown (mouseAt (*button, 10.0f, 10.0f));

    EXPECT_EQ (order, (std::vector<PressLog*> { &tagB, &tagA }));
}

// noPressedLook keeps the report but never sets the pressed state. The held painting is identical
// to the idle one.
TEST (OrbBut, NoPressedLookStillReportsButNeverLooksPressed)
{
    for (int style : { 6, 12, 20 })
    {
        SCOPED_TRACE (style);
        auto plain = makeButton (style, 100, 35, {}, true);
        PressLog log;
        plain->addListener (&log);

        const auto idle = paint (*plain);
        plain->mouseDown (mouseAt (*plain, 10.0f, 10.0f));
        EXPECT_FALSE (plain->isPressed());
        EXPECT_EQ (log.ids.size(), 1u);
        const auto held = paint (*plain);
        EXPECT_TRUE (sameArea (idle, idle.getBounds(), held, {}, 0));
    }
}

TEST (OrbBut, Style140ReportsOnItsInnerButtonsClickOnly)
{
    OrbBut button ("OK", 1111, 140, false, 20, 12.0f);
    button.setArea (0, 0, 50, 18);
    PressLog log;
    button.addListener (&log);

    // The strip below the inner button belongs to the OrbBut itself.
    button.mouseDown (mouseAt (button, 10.0f, 17.0f));
    button.mouseUp (mouseAt (button, 10.0f, 17.0f));
    EXPECT_TRUE (log.ids.empty());

    button.getInnerButton()->triggerClick();
    // The inner click is posted, so the report arrives only once the loop is pumped, within 2000.
    EXPECT_TRUE (MessageLoop::pumpUntil ([&log] { return ! log.ids.empty(); }, 2000));
    EXPECT_EQ (log.ids, (std::vector<int> { 1111 }));
    EXPECT_EQ (log.buttons, (std::vector<OrbBut*> { &button }));
}

// Style 6 at 120 × 40 with face height 20 draws on the lower 20 rows: a body 100 wide from x 0, a
// gap, the LED, and a cap ending at the right edge. The dark LED's alpha is near 0x66, which is 40
// % of 255 (102).
TEST (OrbBut, Style6DrawsA100PixelBodyTheCapAtTheRightEdgeAndTheLed)
{
    auto button = makeButton (6, 120, 40);
    const auto dark = paint (*button);

    EXPECT_TRUE (isBlank (dark, { 0, 0, 120, 20 }));           // above the face, no caption
    EXPECT_TRUE (isCovered (dark, { 1, 21, 98, 18 }));         // the body, 100 wide
    EXPECT_TRUE (isBlank (dark, { 100, 20, 4, 20 }));          // between body and LED
    EXPECT_TRUE (isCovered (dark, { 115, 21, 4, 18 }));        // the cap at w - 5
    EXPECT_GT (dark.getPixelAt (119, 30).getAlpha(), 0xf0);
    EXPECT_NEAR (dark.getPixelAt (110, 29).getAlpha(), 0x66, 3);   // dark LED at 40 %
    EXPECT_TRUE (isBlank (dark, { 104, 26, 3, 8 }));

    button->setLed (true);
    const auto lit = paint (*button);
    // The lit LED's rectangle is (104, 26, 12, 8). The check uses one pixel inside each side to
    // stay clear of antialiased edges.
    EXPECT_TRUE (isCovered (lit, { 105, 27, 10, 6 }));         // lit LED (w - 16, h - 14, 12, 8)
    EXPECT_TRUE (isBlank (lit, { 100, 20, 4, 20 }));

    const auto pressed = paintPressed (*button, true);
    EXPECT_FALSE (sameArea (lit, { 0, 20, 100, 20 }, pressed, { 0, 20 }, 0));

    // Clearing hasLed removes the lamp even while setLed(true) is in force.
    button->hasLed = false; // a keypad key: no lamp, lit or not
    const auto withoutLamp = paint (*button);
    EXPECT_TRUE (isBlank (withoutLamp, { 100, 20, 15, 20 }));
}

// With a 20-high face, a 40-high button puts the caption above the face (rows 0–14). A 30-high
// button puts it on the face, which spans rows 10–30. A 20-high button has only the face.
TEST (OrbBut, Style6CaptionSitsAboveATallFaceAndInsideALowOne)
{
    struct Case { int height; juce::Range<int> band; };

    for (const auto& c : { Case { 40, { 0, 14 } }, Case { 30, { 10, 30 } }, Case { 20, { 0, 20 } } })
    {
        SCOPED_TRACE (c.height);
        const auto withText = paint (*makeButton (6, 120, c.height, "WWW"));
        const auto withoutText = paint (*makeButton (6, 120, c.height));
        const auto ink = rowsThatDiffer (withText, withoutText);

        EXPECT_FALSE (ink.isEmpty());
        EXPECT_TRUE (c.band.contains (ink));
    }
}

// The face's inside stays one colour in every case. The outline colour changes with pressed only
// while lit. Rows 0–2 and 27–29 stay blank.
TEST (OrbBut, Style12FaceAndOutlineColoursFollowLedAndPressed)
{
    struct Case { bool led; bool pressed; juce::uint32 outline; };

    const Case cases[] {
        { false, false, 0xff7e7e7e },
        { true,  false, 0xff0063e8 },
        { true,  true,  0xff0096d7 },
        { false, true,  0xff7e7e7e },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ((int) c.led) + " " + juce::String ((int) c.pressed));
        auto button = makeButton (12, 100, 30);   // face (2, 5, 96, 20)
        button->setLed (c.led);
        const auto image = paintPressed (*button, c.pressed);

        EXPECT_TRUE (near (image.getPixelAt (50, 15), juce::Colour (0xff292929)));
        EXPECT_TRUE (isBlank (image, { 0, 0, 100, 3 }));
        EXPECT_TRUE (isBlank (image, { 0, 27, 100, 3 }));

        // The 2-px outline straddles the face's top and bottom edges; the
        // pressed look's 1-px inner line covers half of each of its rows.
        const auto expected = c.pressed ? juce::Colour (c.outline).interpolatedWith (juce::Colour (0xff363636), 0.5f)
                                        : juce::Colour (c.outline);
        EXPECT_TRUE (near (image.getPixelAt (50, 4), expected, 3));
        EXPECT_TRUE (near (image.getPixelAt (50, 25), expected, 3));
    }
}

// Blueness is measured as blue minus red over the face's inside: a lit caption goes well above 80,
// a dark caption stays within ±2. The red textColour must have no effect.
TEST (OrbBut, Style12CaptionTakesTheLitOrDarkTextColour)
{
    const auto blueness = [] (bool led)
    {
        auto button = makeButton (12, 100, 30, "MMMM");
        button->textColour = juce::Colours::red;   // not used by this style
        button->setLed (led);
        const auto image = paint (*button);
        int most = -255, least = 255;

        for (int y = 7; y < 23; ++y)
            for (int x = 4; x < 96; ++x)
            {
                const auto c = image.getPixelAt (x, y);
                most = juce::jmax (most, (int) c.getBlue() - (int) c.getRed());
                least = juce::jmin (least, (int) c.getBlue() - (int) c.getRed());
            }

        return juce::Range<int> (least, most);
    };

    EXPECT_GT (blueness (true).getEnd(), 80);      // 0xff71adff
    EXPECT_LE (blueness (false).getEnd(), 2);      // 0xffc8c8c8
    EXPECT_GE (blueness (false).getStart(), -2);
}

// The 25-high face is centred in 35: (35 − 25) / 2 = 5. Pressing moves it down 1 px.
TEST (OrbBut, Style20FaceMovesDownWhilePressedAndEndsWithTheImagesRightEnd)
{
    auto button = makeButton (20, 120, 35);   // face at y0 = 5, 25 high
    const auto idle = paint (*button);

    EXPECT_TRUE (isBlank (idle, { 0, 0, 120, 5 }));
    EXPECT_TRUE (isCovered (idle, { 50, 5, 1, 25 }));
    EXPECT_TRUE (isBlank (idle, { 0, 30, 120, 5 }));

    const auto held = paintPressed (*button, true);
    EXPECT_TRUE (isBlank (held, { 0, 0, 120, 6 }));
    EXPECT_TRUE (isCovered (held, { 50, 6, 1, 25 }));

    // The right 16 × 50 of the image, starting at x 184, is drawn at half size, 8 × 25. It must
    // match the face's last 8 columns.
    const auto rightEnd = paintWith (8, 25, [] (juce::Graphics& g)
    {
        g.drawImage (getEmbeddedImage ("btn20_off.png"), 0, 0, 8, 25, 184, 0, 16, 50);
    });
    EXPECT_TRUE (sameArea (idle, { 112, 5, 8, 25 }, rightEnd, {}));

    button->setLed (true);
    EXPECT_FALSE (sameArea (paint (*button), { 10, 5, 100, 25 }, idle, { 10, 5 }, 0));
}

// An empty caption must paint like a fully transparent one. Style 12 ignores textColour, so for it
// the face's inside is checked to be the plain face colour instead.
TEST (OrbBut, EmptyCaptionDrawsNoTextInAnyStyle)
{
    for (int style : { 6, 12, 20, 140 })
    {
        SCOPED_TRACE (style);
        auto empty = makeButton (style, 100, 30);
        auto transparentText = makeButton (style, 100, 30, "X");
        transparentText->textColour = juce::Colour (0x00000000);

        if (style == 12)   // this style ignores textColour: its face stays plain
        {
            const auto face = paint (*empty);

            for (int y = 8; y < 22; ++y)
                for (int x = 5; x < 95; ++x)
                    ASSERT_EQ (face.getPixelAt (x, y), juce::Colour (0xff292929)) << x << ", " << y;
        }
        else
        {
            EXPECT_TRUE (sameArea (paint (*empty), { 0, 0, 100, 30 }, paint (*transparentText), {}, 0));
        }
    }
}

// Styles 12, 7 and 20 share one shadow rectangle and alpha; 6 and 140 share another, lower and
// darker. Each shadow is checked at its centre and at the middle of each edge, and everything
// outside it must be blank. A hidden button draws no shadow at all.
TEST (OrbBut, ShadowPerStyleAndNoneWhileHidden)
{
    struct Case { int style; juce::Rectangle<int> shadow; juce::uint32 colour; };

    // Area (10, 20, 100, 30), face height 20, drawn with the offset (5, 7).
    const Case cases[] {
        { 12,  { 16, 32, 99, 23 },  0x55000000 },
        { 7,   { 16, 32, 99, 23 },  0x55000000 },
        { 20,  { 16, 32, 99, 23 },  0x55000000 },
        { 6,   { 16, 38, 101, 21 }, 0x6c000000 },
        { 140, { 16, 38, 101, 21 }, 0x6c000000 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        OrbBut button ("A", 1, c.style, false, 20, 12.0f);
        button.setArea (10, 20, 100, 30);
        button.setVisible (true);
        // drawShadow draws in the parent's coordinates, from the button's area plus the given
        // offset, so it is painted into a 140 × 80 canvas rather than the button's own bounds.
        const auto shadow = paintWith (140, 80, [&button] (juce::Graphics& g) { button.drawShadow (g, 5, 7); });
        const auto s = c.shadow;

        EXPECT_TRUE (near (shadow.getPixelAt (s.getCentreX(), s.getCentreY()), juce::Colour (c.colour)));
        EXPECT_TRUE (near (shadow.getPixelAt (s.getX(), s.getCentreY()), juce::Colour (c.colour)));
        EXPECT_TRUE (near (shadow.getPixelAt (s.getRight() - 1, s.getCentreY()), juce::Colour (c.colour)));
        EXPECT_TRUE (near (shadow.getPixelAt (s.getCentreX(), s.getY()), juce::Colour (c.colour)));
        EXPECT_TRUE (near (shadow.getPixelAt (s.getCentreX(), s.getBottom() - 1), juce::Colour (c.colour)));
        EXPECT_TRUE (isBlank (shadow, { 0, 0, 140, s.getY() }));
        EXPECT_TRUE (isBlank (shadow, { 0, s.getBottom(), 140, 80 - s.getBottom() }));
        EXPECT_TRUE (isBlank (shadow, { 0, 0, s.getX(), 80 }));
        EXPECT_TRUE (isBlank (shadow, { s.getRight(), 0, 140 - s.getRight(), 80 }));

        button.setVisible (false);
        EXPECT_TRUE (isBlank (paintWith (140, 80, [&button] (juce::Graphics& g) { button.drawShadow (g, 5, 7); }),
                              { 0, 0, 140, 80 }));
    }
}
