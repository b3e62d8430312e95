/*
 * Tests the library's push button and its text-input overlay by calling mouse handlers and paint
 * directly, then checking what listeners receive and where things are drawn or placed. One
 * Recorder type serves as both kinds of listener and writes every callback into a shared vector,
 * so a single expectation can compare the order of calls across several listeners. The LibBut
 * tests cover listener order, the painted face and the caption. The TextInputCont tests cover
 * button layout, what a press reports and the single-line entry.
 */
#include "LibraryTestSupport.h"

#include "library/LibBut.h"
#include "library/TextInputCont.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    // Each callback appends "name:id" or "name:input/button" to the shared log, so two Recorders
    // on one log show which of them was called first.
    struct Recorder : LibButListener, textmsgListener
    {
        Recorder (std::vector<juce::String>& logToUse, juce::String nameToUse)
            : log (logToUse), name (std::move (nameToUse)) {}

        void libButtonClicked (LibBut*, int buttonId) override   { log.push_back (name + ":" + juce::String (buttonId)); }
        void textInputAction (int inputId, int buttonId) override
        {
            log.push_back (name + ":" + juce::String (inputId) + "/" + juce::String (buttonId));
        }

        std::vector<juce::String>& log;
        juce::String name;
    };

    // The point (5, 5) is fixed, so each test varies only the modifiers and the click count.
    juce::MouseEvent click (juce::Component& c, juce::ModifierKeys mods, int clicks = 1)
    {
        return LibraryTest::mouseAt (c, 5, 5, mods, clicks);
    }

    juce::Rectangle<int> boundsOf (const LibBut& b) { return b.getBounds(); }
}

TEST (LibButTest, EveryMouseDownReportsLastRegisteredFirst)
{
    std::vector<juce::String> log;
    Recorder first (log, "first"), second (log, "second");
    LibBut button ("APPLY", 1206);
    button.addListener (&first);
    button.addListener (&second);
    // Registering first a second time adds no third call: each press gives two entries, with the
    // newest registration first.
    button.addListener (&first);

    // Every mouseDown reports, the right button included, so three presses give six entries.
    // mouseDoubleClick and mouseUp add none.
    button.mouseDown (click (button, juce::ModifierKeys::rightButtonModifier));
    button.mouseDown (click (button, juce::ModifierKeys::leftButtonModifier));
    button.mouseDoubleClick (click (button, juce::ModifierKeys::leftButtonModifier, 2));
    button.mouseDown (click (button, juce::ModifierKeys::leftButtonModifier, 2));
    button.mouseUp (click (button, {}));

    EXPECT_EQ (log, (std::vector<juce::String> { "second:1206", "first:1206", "second:1206", "first:1206",
                                                  "second:1206", "first:1206" }))
        << "a double click is two presses; nothing on release";
}

TEST (LibButTest, FaceIsAlways100WideWithTheCapAtTheRightEdge)
{
    LibBut button ({}, 1);
    // At 160 by 34 the face covers x 0 to 100 and y 5 to 29, centred as (34 - 24) / 2 = 5. The cap
    // fills x 155 to 160 almost opaquely, and everything else stays blank.
    button.setSize (160, 34);
    const auto image = WidgetTest::paint (button);

    EXPECT_TRUE (WidgetTest::isCovered (image, { 0, 5, 100, 24 }));
    EXPECT_TRUE (WidgetTest::isBlank (image, { 100, 0, 55, 34 }));
    EXPECT_TRUE (WidgetTest::everyPixel (image, { 155, 5, 5, 24 }, [] (juce::Colour c) { return c.getAlpha() > 240; }));
    EXPECT_TRUE (WidgetTest::isBlank (image, { 0, 0, 160, 5 }));
    EXPECT_TRUE (WidgetTest::isBlank (image, { 0, 29, 160, 5 }));

    // An odd spare height rounds down, which keeps the face at y 5.
    button.setSize (100, 35);
    EXPECT_TRUE (WidgetTest::isCovered (WidgetTest::paint (button), { 0, 5, 100, 24 })) << "y0 = (35 - 24) / 2";
}

TEST (LibButTest, CaptionIsDrawnOnlyWhenPresent)
{
    LibBut empty ({}, 1), captioned ("CLEAR ALL", 2);
    empty.setSize (100, 34);
    captioned.setSize (100, 34);
    const auto bare = WidgetTest::paint (empty);
    const auto text = WidgetTest::paint (captioned);

    // Counting pixels that differ between the bare face and the captioned face shows that text was
    // drawn, without depending on the font.
    int differing = 0;
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 100; ++x)
            differing += bare.getPixelAt (x, y) != text.getPixelAt (x, y) ? 1 : 0;

    EXPECT_GT (differing, 20);
}

//==============================================================================
TEST (TextInputContTest, LaysOutTwoOrThreeButtonsAroundTheCentre)
{
    TextInputCont input;
    input.setBounds (0, 0, 600, 400);

    // Two buttons on a 600-wide overlay sit 20 apart around the centre at 300: CANCEL spans 190 to
    // 290 and OK starts at 310. The 280-wide entry spans 160 to 440, and the prompt keeps a margin
    // of 20 on each side.
    input.show ("Name?", "Untitled", "CANCEL", "OK", {}, 1207);
    EXPECT_EQ (boundsOf (input.getCancelButton()), juce::Rectangle<int> (190, 116, 100, 34));
    EXPECT_EQ (boundsOf (input.getOkButton()), juce::Rectangle<int> (310, 116, 100, 34));
    EXPECT_FALSE (input.getNoButton().isVisible());
    EXPECT_EQ (input.getEntry().getBounds(), juce::Rectangle<int> (160, 64, 280, 24));
    EXPECT_EQ (input.getPrompt().getBounds(), juce::Rectangle<int> (20, 24, 560, 30));
    EXPECT_EQ (input.getEntry().getText(), "Untitled");

    // With NO shown, the three buttons step 120 apart from 130, so NO spans 250 to 350 and is
    // centred on 300.
    input.show ("Save changes?", {}, "CANCEL", "YES", "NO", 1205);
    EXPECT_EQ (boundsOf (input.getCancelButton()), juce::Rectangle<int> (130, 116, 100, 34));
    EXPECT_EQ (boundsOf (input.getNoButton()), juce::Rectangle<int> (250, 116, 100, 34));
    EXPECT_EQ (boundsOf (input.getOkButton()), juce::Rectangle<int> (370, 116, 100, 34));
    EXPECT_EQ (input.getOkButton().getText(), "YES");

    // An empty CANCEL caption hides that button, and OK stays at 310 rather than moving to the
    // centre.
    input.show ("Only OK", {}, {}, "OK", {}, 1);
    EXPECT_FALSE (input.getCancelButton().isVisible());
    EXPECT_EQ (input.getCancelButton().getText(), "CANCEL") << "a hidden button keeps its caption";
    EXPECT_EQ (boundsOf (input.getOkButton()), juce::Rectangle<int> (310, 116, 100, 34));
    EXPECT_EQ (boundsOf (input.getNoButton()), juce::Rectangle<int> (250, 116, 100, 34)) << "a hidden NO is not moved";

    // A non-empty caption shows CANCEL again and replaces the text it kept while hidden.
    input.show ("Again", {}, "Back", "OK", {}, 1);
    EXPECT_TRUE (input.getCancelButton().isVisible());
    EXPECT_EQ (input.getCancelButton().getText(), "Back");
}

TEST (TextInputContTest, ReportsTheQuestionAndButtonAndStaysVisible)
{
    std::vector<juce::String> log;
    Recorder first (log, "a"), second (log, "b");
    TextInputCont input;
    input.addListener (&first);
    input.addListener (&second);
    input.setVisible (true);
    // OK reports button 1201 and CANCEL reports 1202, each paired with the input id 1204 given to
    // show and sent to the newest listener first. The overlay does not hide itself when a button
    // is pressed.
    input.show ("Delete?", {}, "CANCEL", "OK", {}, 1204);

    input.getOkButton().mouseDown (click (input.getOkButton(), juce::ModifierKeys::leftButtonModifier));
    input.getCancelButton().mouseDown (click (input.getCancelButton(), juce::ModifierKeys::leftButtonModifier));

    EXPECT_EQ (log, (std::vector<juce::String> { "b:1204/1201", "a:1204/1201", "b:1204/1202", "a:1204/1202" }));
    EXPECT_TRUE (input.isVisible());
    EXPECT_EQ (input.getInputId(), 1204);
}

TEST (TextInputContTest, EntryTakesAnyTextOnOneLine)
{
    TextInputCont input;
    auto& entry = input.getEntry();
    EXPECT_FALSE (entry.isMultiLine());
    EXPECT_FALSE (entry.getReturnKeyStartsNewLine());

    // 200 copies of a five-character piece (a character outside ASCII plus "x<>|") make 1000
    // characters, and the entry must return them unchanged.
    const auto longText = juce::String::repeatedString (juce::String::charToString (0x00e9) + "x<>|", 200);
    input.show ({}, longText, {}, "OK", {}, 1);
    EXPECT_EQ (entry.getText(), longText);
}
