/*
 * Checks the top bar, container and footer through direct mouse calls, pumping the message loop so
 * that change messages arrive. They cover where each tab sits and what it reports, when the
 * settings button reports, how bar drags coalesce into one command, when the container fills,
 * which codes the footer sends and how it draws the status line.
 */
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/AppSetBarBut.h"
#include "app/ContainerClass.h"
#include "performance/KeyPlayClass.h"
#include "support/MessageLoop.h"
#include "widgets/OrbBut.h"
#include "widgets/WinMovCan.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    // Counts the change messages of one broadcaster and keeps what it read.
    struct ChangeCounter : public juce::ChangeListener
    {
        // The field is read at delivery time, not at send time, so coalesced change messages
        // record only the latest value.
        explicit ChangeCounter (std::function<int()> readCode) : read (std::move (readCode)) {}

        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            ++count;
            codes.add (read());
        }

        std::function<int()> read;
        int count = 0;
        juce::Array<int> codes;
    };

    struct TabCase
    {
        const char* text;
        int command;
        juce::Rectangle<int> area;
    };

    // Rows are in the bar's creation order, not left to right: MIDI and KEYS are created before
    // MIXER and CONTROLS but sit to their right. Tabs sit 5 px apart, for example 40 + 96 + 5 =
    // 141.
    const TabCase tabTable[] = {
        { "PROGRAM", 301, { 40, 12, 96, 44 } },
        { "MULTI", 302, { 141, 12, 96, 44 } },
        { "MIDI", 77, { 484, 12, 66, 44 } },
        { "KEYS", 967, { 555, 12, 66, 44 } },
        { "MIXER", 816, { 262, 12, 96, 44 } },
        { "CONTROLS", 817, { 363, 12, 96, 44 } },
        { "ABOUT", 888, { 626, 12, 66, 44 } },
    };
}

TEST (AppBarTest, TabsAreCreatedInOrderAndPlacedByTheTable)
{
    AppBar bar;
    ASSERT_EQ (bar.tabs.size(), 7);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 1024, 64));

    int leftmost = 1024, rightmost = 0;

    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE (tabTable[i].text);
        auto* tab = bar.tabs[i];
        EXPECT_EQ (tab->getButtonId(), tabTable[i].command);
        EXPECT_EQ (tab->getBounds(), tabTable[i].area);
        EXPECT_TRUE (tab->isVisible());
        EXPECT_EQ (bar.tabIndex[i], i);
        EXPECT_EQ (tab->textColour, juce::Colour (0xffeeeeee));
        leftmost = juce::jmin (leftmost, tab->getX());
        rightmost = juce::jmax (rightmost, tab->getRight());
    }

    EXPECT_EQ (leftmost, 40);
    // 692 is the right edge of ABOUT, 626 + 66.
    EXPECT_EQ (rightmost, 692);
    EXPECT_EQ (bar.settingsButton->getBounds(), juce::Rectangle<int> (2, 20, 36, 36));

    bar.setSize (800, 64);
    // The bar sets its window tools to 54 x 22, the drawn width of the full strip rather than its
    // own 70.
    EXPECT_EQ (bar.windowTools->getBounds(), juce::Rectangle<int> (2, 1, 54, 22));
}

TEST (AppBarTest, EveryTabReportsItsIdOnPressWithOneChangeMessage)
{
    AppBar bar;
    ChangeCounter counter ([&] { return bar.command; });
    bar.addChangeListener (&counter);

    for (int i = 0; i < 7; ++i)
    {
        auto* tab = bar.tabs[i];
        tab->mouseDown (WidgetTest::mouseAt (*tab, 10.0f, 20.0f));
        // Pumping between press and release keeps the two from merging, so the count rising by
        // exactly one means each tab reports once per click.
        MessageLoop::pump (5);
        tab->mouseUp (WidgetTest::mouseAt (*tab, 10.0f, 20.0f));
        MessageLoop::pump (5);
        EXPECT_EQ (counter.count, i + 1) << tabTable[i].text;
        EXPECT_EQ (counter.codes.getLast(), tabTable[i].command);
    }

    // A button that is not one of the tabs changes nothing.
    OrbBut stranger ("X", 555, 12, true, 20, 13.0f);
    // 555 is no tab's command, so the bar must send nothing.
    bar.buttonClicked (&stranger, 555);
    MessageLoop::pump (5);
    EXPECT_EQ (counter.count, 7);
}

TEST (AppBarTest, SettingsButtonReportsOnlyOnMouseUp)
{
    AppBar bar;
    ChangeCounter counter ([&] { return bar.command; });
    bar.addChangeListener (&counter);
    auto& button = *bar.settingsButton;

    button.mouseDown (WidgetTest::mouseAt (button, 5.0f, 5.0f));
    MessageLoop::pump (10);
    EXPECT_EQ (counter.count, 0);

    // Released outside: the button owns its press and still reports.
    button.mouseUp (WidgetTest::mouseAt (button, 200.0f, 90.0f));
    MessageLoop::pump (10);
    EXPECT_EQ (counter.codes, juce::Array<int> ({ 128 }));

    button.mouseUp (WidgetTest::mouseAt (button, 5.0f, 5.0f));
    MessageLoop::pump (10);
    EXPECT_EQ (counter.codes, juce::Array<int> ({ 128, 128 }));
}

TEST (AppBarTest, DragOnTheBarCoalescesIntoOneMoveCommand)
{
    AppBar bar;
    ChangeCounter counter ([&] { return bar.command; });
    bar.addChangeListener (&counter);

    bar.mouseDown (WidgetTest::mouseAt (bar, 720.0f, 30.0f));
    MessageLoop::pump (5);
    EXPECT_EQ (bar.downPosition, juce::Point<int> (720, 30));
    EXPECT_EQ (counter.count, 0);

    // Both drags come before any pump, so their change messages merge into one delivery carrying
    // move code 123 and the last position.
    bar.mouseDrag (WidgetTest::mouseAt (bar, 735.0f, 35.0f));
    bar.mouseDrag (WidgetTest::mouseAt (bar, 750.0f, 40.0f));
    MessageLoop::pump (10);

    EXPECT_EQ (counter.codes, juce::Array<int> ({ 123 }));
    EXPECT_EQ (bar.dragPosition, juce::Point<int> (750, 40));

    // A press on a tab reaches the tab, not the bar's press position.
    auto* tab = bar.tabs[0];
    tab->mouseDown (WidgetTest::mouseAt (*tab, 3.0f, 3.0f));
    MessageLoop::pump (5);
    // The tab takes the press, so the bar keeps the position from its own earlier press.
    EXPECT_EQ (bar.downPosition, juce::Point<int> (720, 30));
}

TEST (ContainerClassTest, OpaqueButFillsOnlyWithItsFlag)
{
    ContainerClass container;
    container.setSize (20, 10);
    EXPECT_TRUE (container.isOpaque());
    EXPECT_EQ (container.colour, juce::Colour (0x55000000));

    // Marked opaque yet paints nothing while fill is false.
    EXPECT_TRUE (WidgetTest::isBlank (WidgetTest::paint (container), { 0, 0, 20, 10 }));

    container.fill = true;
    container.colour = juce::Colour (0xff222222);
    EXPECT_TRUE (WidgetTest::allPixelsAre (WidgetTest::paint (container), { 0, 0, 20, 10 },
                                           juce::Colour (0xff222222)));
}

TEST (AppFootTest, ReportsPressDragAndReleaseCodes)
{
    AppFoot footer (nullptr);
    footer.setBounds (0, 744, 1024, 20);
    ChangeCounter counter ([&] { return footer.mouseCode; });
    footer.addChangeListener (&counter);

    // The first click gives press 124 then release 126, with no drag stored; the drag at y -180
    // gives 125 and keeps a negative position.
    footer.mouseDown (WidgetTest::mouseAt (footer, 30.0f, 5.0f));
    MessageLoop::pump (5);
    footer.mouseUp (WidgetTest::mouseAt (footer, 30.0f, 5.0f));
    MessageLoop::pump (5);
    EXPECT_EQ (footer.dragPosition, juce::Point<int> (0, 0));

    footer.mouseDrag (WidgetTest::mouseAt (footer, 32.0f, -180.0f));
    MessageLoop::pump (5);
    EXPECT_EQ (footer.dragPosition, juce::Point<int> (32, -180));

    // Press and release before the listener runs arrive as one release.
    footer.mouseDown (WidgetTest::mouseAt (footer, 30.0f, 5.0f));
    footer.mouseUp (WidgetTest::mouseAt (footer, 30.0f, 5.0f));
    MessageLoop::pump (5);

    EXPECT_EQ (counter.codes, juce::Array<int> ({ 124, 126, 125, 126 }));
    EXPECT_EQ (footer.dragPosition, juce::Point<int> (32, -180));
}

TEST (AppFootTest, StatusTextDrawsAtTheLeftWithoutEllipsis)
{
    AppFoot footer (nullptr);
    footer.setSize (1024, 20);
    // Hiding the key player leaves the status text as the only thing that can paint.
    footer.getKeyPlayer()->setVisible (false);

    EXPECT_TRUE (WidgetTest::isBlank (WidgetTest::paint (footer), footer.getLocalBounds()));

    footer.setStatusText (juce::String::repeatedString ("W", 120));
    const auto image = WidgetTest::paint (footer);
    EXPECT_FALSE (WidgetTest::isBlank (image, { 10, 3, 20, 14 }));
    // The 500-pixel box cuts the text: nothing from x 510 on, and no dots drawn in place.
    EXPECT_TRUE (WidgetTest::isBlank (image, { 510, 0, 514, 20 }));
    EXPECT_TRUE (WidgetTest::isBlank (image, { 0, 0, 1024, 3 }));
}
