// The confirmation box (placement, answers, timer, a listener that deletes
// it) and the rename box built in its dark panel.
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/RenameCnt.h"

#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace WidgetTest;

namespace
{
    struct Answer
    {
        const char* kind;
        Message_Box* box;
        int context;
        int listener;

        bool operator== (const Answer& o) const
        {
            // kind is compared as text because two equal string literals need not share one
            // address.
            return juce::String (kind) == o.kind && box == o.box && context == o.context && listener == o.listener;
        }
    };

    // Each listener appends to one shared log, so the order of calls across listeners shows up.
    // onAnswer runs after the entry is recorded, which lets a test delete the box from inside a
    // callback.
    struct AnswerLog : MSGBListener
    {
        AnswerLog (std::vector<Answer>& sharedLog, int listenerNumber) : log (sharedLog), number (listenerNumber) {}

        void okClicked (Message_Box* box, int context) override       { record ("ok", box, context); }
        void cancelClicked (Message_Box* box, int context) override   { record ("cancel", box, context); }
        void timedOut (Message_Box* box, int context) override        { record ("timeout", box, context); }

        void record (const char* kind, Message_Box* box, int context)
        {
            log.push_back ({ kind, box, context, number });

            if (onAnswer)
                onAnswer (box);
        }

        std::vector<Answer>& log;
        int number;
        std::function<void (Message_Box*)> onAnswer;
    };

    // A press alone is enough: buttons report on mouse down, not on release.
    void press (OrbBut& button)
    {
        button.mouseDown (mouseAt (button, 5.0f, 5.0f));
    }
}

// Layout traced from these numbers: the text line sits at h / 2 − 15 = 285, the buttons 46 below
// it at 331, Cancel 90 left of the centre (475 − 90 = 385) and OK 10 right of it (485).
TEST (Message_Box, CoversItsParentAndPlacesCancelAndOk)
{
    Message_Box box ("Delete zone?", 27, 950, 600);

    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 950, 600));
    EXPECT_EQ (box.getTextY(), 285);
    EXPECT_EQ (box.getCancelButton().getBounds(), juce::Rectangle<int> (385, 331, 80, 30));
    EXPECT_EQ (box.getOkButton().getBounds(), juce::Rectangle<int> (485, 331, 80, 30));

    for (auto* button : { &box.getOkButton(), &box.getCancelButton() })
    {
        EXPECT_EQ (button->getStyle(), OrbBut::flatStyle);
        EXPECT_EQ (button->getButtonId(), 0);
        EXPECT_EQ (button->textColour, juce::Colour (0xddffffff));
        EXPECT_TRUE (button->isVisible());
        EXPECT_EQ (button->getParentComponent(), &box);
    }

    // For 301 × 101: 301 / 2 = 150, so Cancel x = 150 − 90 = 60. 101 / 2 = 50, so the text y is 35
    // and the buttons sit at 35 + 46 = 81.
    Message_Box odd ("x", 0, 301, 101);   // divisions truncate
    EXPECT_EQ (odd.getTextY(), 35);
    EXPECT_EQ (odd.getCancelButton().getPosition(), juce::Point<int> (60, 81));
}

// Many lines grow upward from a fixed bottom edge, textY + 30, which stays above the OK button at
// textY + 46. Lines are spaced 30 px apart unless the area would then start above the box's top.
// Seventeen lines close up to 22 px in a 760-high box and to 12 px in a 400-high one.
TEST (Message_Box, EveryLineOfALongMessageStaysOnTheBoxAboveTheButtons)
{
    struct Case { int lines; int height; int spacing; };

    // Short messages keep the full spacing; the start-up list of every user
    // file (17 lines) closes up instead of running off the top of the window.
    for (const auto& c : { Case { 1, 600, 30 }, Case { 4, 600, 30 }, Case { 17, 760, 22 }, Case { 17, 400, 12 } })
    {
        SCOPED_TRACE (juce::String (c.lines) + " lines in " + juce::String (c.height));
        juce::StringArray lines;

        for (int i = 0; i < c.lines; ++i)
            lines.add ("V5310_File " + juce::String (i) + ".dat");

        Message_Box box (lines.joinIntoString ("\n"), 0, 800, c.height);
        const auto area = box.getTextArea();

        EXPECT_GE (area.getY(), 0);
        EXPECT_EQ (area.getBottom(), box.getTextY() + 30) << "the last line ends where a one-line message does";
        EXPECT_LE (area.getBottom(), box.getOkButton().getY());
        EXPECT_EQ (area.getHeight(), c.lines * c.spacing);
    }
}

// first is added twice but is called only once, so duplicate registrations count once. The
// listener added last is called first, so second precedes first in the log.
TEST (Message_Box, ReportsEachAnswerToEveryListenerWithItsContext)
{
    std::vector<Answer> log;
    AnswerLog first (log, 1), second (log, 2);
    Message_Box box ("Duplicate zone?", 29, 400, 300);
    box.addListener (&first);
    box.addListener (&second);
    box.addListener (&first);

    press (box.getOkButton());
    EXPECT_EQ (log, (std::vector<Answer> { { "ok", &box, 29, 2 }, { "ok", &box, 29, 1 } }));

    log.clear();
    press (box.getCancelButton());
    // Cancel already reported on its press; the release adds nothing.
    box.getCancelButton().mouseUp (mouseAt (box.getCancelButton(), 5.0f, 5.0f));
    EXPECT_EQ (log, (std::vector<Answer> { { "cancel", &box, 29, 2 }, { "cancel", &box, 29, 1 } }));

    // Clicks on the overlay itself do nothing, and the box never hides itself.
    log.clear();
    // The overlay is not a button, so pressing or releasing on it reports nothing and leaves the
    // box showing.
    box.mouseDown (mouseAt (box, 10.0f, 10.0f));
    box.mouseUp (mouseAt (box, 10.0f, 10.0f));
    EXPECT_TRUE (log.empty());
}

// The deleting listener is added last, so it is called first and deletes the box mid-walk. earlier
// must then never be called. The test checks both the OK button and the timer.
TEST (Message_Box, AListenerMayDeleteTheBoxInItsHandler)
{
    for (bool byTimer : { false, true })
    {
        SCOPED_TRACE (byTimer ? "timer" : "OK");
        std::vector<Answer> log;
        AnswerLog earlier (log, 1), deleting (log, 2);
        // Allocated with new because a listener deletes it; no owner may delete it again.
        auto* box = new Message_Box ("Delete zone?", 27, 400, 300);
        box->addListener (&earlier);
        box->addListener (&deleting);
        deleting.onAnswer = [] (Message_Box* b) { delete b; };

        if (byTimer)
        {
            box->startTimer (5);
            EXPECT_TRUE (MessageLoop::pumpUntil ([&log] { return ! log.empty(); }));
            // Extra pumping after the first report shows the deleted box's timer delivers nothing
            // more.
            MessageLoop::pump (30);
        }
        else
        {
            press (box->getOkButton());
        }

        // The listener still waiting would only get a deleted box: the walk stops.
        ASSERT_EQ (log.size(), 1u);
        EXPECT_EQ (log[0].listener, 2);
    }
}

// The timer reports a timeout once and then stops itself. The extra 80 of pumping would expose a
// second report.
TEST (Message_Box, OwnerStartedTimerReportsOnceAndStops)
{
    std::vector<Answer> log;
    AnswerLog listener (log, 1);
    Message_Box box ("Deleting...", 27, 400, 300);
    box.addListener (&listener);

    box.startTimer (10);
    EXPECT_TRUE (MessageLoop::pumpUntil ([&log] { return ! log.empty(); }));
    MessageLoop::pump (80);

    EXPECT_EQ (log, (std::vector<Answer> { { "timeout", &box, 27, 1 } }));
    EXPECT_FALSE (box.isTimerRunning());
}

// setContext replaces the 29 given at construction. Both the OK answer and the later timeout carry
// 28.
TEST (Message_Box, AnswersCarryTheContextTheOwnerSetLast)
{
    std::vector<Answer> log;
    AnswerLog listener (log, 1);
    Message_Box box ("Duplicating...", 29, 400, 300);
    box.addListener (&listener);

    box.setContext (28);
    press (box.getOkButton());
    box.startTimer (5);
    EXPECT_TRUE (MessageLoop::pumpUntil ([&log] { return log.size() == 2; }));

    EXPECT_EQ (box.getContext(), 28);
    EXPECT_EQ (log, (std::vector<Answer> { { "ok", &box, 28, 1 }, { "timeout", &box, 28, 1 } }));
}

// With the buttons hidden, the only ink comes from the dimming overlay and the text. The overlay
// is black, so any pixel with red above 0x40 is text. For a 300 × 200 box the text band starts at
// 200 / 2 − 15 = 85 and is 30 high.
TEST (Message_Box, DarkensThePageAndDrawsTheLineInItsBand)
{
    // A line too wide for the box is cut with an ellipsis and must stay inside the band.
    Message_Box box ("A MESSAGE MUCH WIDER THAN THE BOX THAT SHOWS IT, ENDING WITH AN ELLIPSIS", 0, 300, 200);
    box.getOkButton().setVisible (false);
    box.getCancelButton().setVisible (false);

    const auto image = paint (box);   // text band (0, 85, 300, 30)
    EXPECT_TRUE (near (image.getPixelAt (2, 2), juce::Colour (0xdd000000)));
    EXPECT_TRUE (near (image.getPixelAt (297, 197), juce::Colour (0xdd000000)));

    bool inkInBand = false, inkElsewhere = false;

    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (image.getPixelAt (x, y).getRed() > 0x40)
                (y >= 85 && y < 115 ? inkInBand : inkElsewhere) = true;

    EXPECT_TRUE (inkInBand);
    EXPECT_FALSE (inkElsewhere);
}

// buildRenameBox sizes the panel to 216 × 46 and puts a 24-high editor across the top. Cancel
// (1113) sits at the left and OK (1111) at the right of the 20-high row starting at y 26.
// Inner-button clicks reach the listener asynchronously, hence the pump. The panel colour is
// checked at (100, 35), between the buttons, with all children hidden.
TEST (RenameCnt, BuildsTheRenameBoxInItsDarkPanel)
{
    struct Log : orbbutListener
    {
        std::vector<int> ids;
        void buttonClicked (OrbBut*, int id) override { ids.push_back (id); }
    };

    Log log;
    RenameCnt box;
    const auto parts = buildRenameBox (box, "Grand Piano", &log);

    EXPECT_EQ (box.getBounds().getWidth(), 216);
    EXPECT_EQ (box.getBounds().getHeight(), 46);

    ASSERT_NE (parts.editor, nullptr);
    EXPECT_EQ (parts.editor->getBounds(), juce::Rectangle<int> (0, 0, 216, 24));
    EXPECT_EQ (parts.editor->getText(), "Grand Piano");
    EXPECT_FALSE (parts.editor->isMultiLine());
    EXPECT_FALSE (parts.editor->isReadOnly());
    EXPECT_EQ (parts.editor->findColour (juce::TextEditor::highlightColourId), juce::Colour (0x40ffffff));

    struct ButtonCase { OrbBut* button; int id; juce::Rectangle<int> bounds; };

    for (const auto& c : { ButtonCase { parts.cancelButton, 1113, { 0, 26, 50, 20 } },
                           ButtonCase { parts.okButton, 1111, { 166, 26, 50, 20 } } })
    {
        EXPECT_LE (c.button->getBottom(), box.getHeight()) << "the whole button shows";
        ASSERT_NE (c.button, nullptr);
        EXPECT_EQ (c.button->getStyle(), OrbBut::textButtonStyle);
        EXPECT_EQ (c.button->getButtonId(), c.id);
        EXPECT_EQ (c.button->getBounds(), c.bounds);
        EXPECT_EQ (c.button->getParentComponent(), &box);
        // triggerClick posts the click instead of running it at once.
        c.button->getInnerButton()->triggerClick();
    }

    EXPECT_TRUE (MessageLoop::pumpUntil ([&log] { return log.ids.size() == 2; }));
    EXPECT_EQ (log.ids, (std::vector<int> { 1113, 1111 }));

    parts.okButton->setVisible (false);
    parts.cancelButton->setVisible (false);
    parts.editor->setVisible (false);
    const auto image = paint (box);
    EXPECT_TRUE (near (image.getPixelAt (100, 35), juce::Colour (0xff221414), 0));
}

// The first insert, which has multi-byte UTF-8 sequences and punctuation, is kept whole. Seven
// more letters bring the text to exactly 16. Because the limit counts characters, not bytes, the
// extra Q is then dropped.
TEST (RenameCnt, EditorTakesAtMostSixteenCharactersOfAnyKind)
{
    RenameCnt box;
    auto* editor = buildRenameBox (box, {}, nullptr).editor;

    editor->insertTextAtCaret (juce::CharPointer_UTF8 ("\xc3\xa4!\xc3\xa9 1-_/*"));
    EXPECT_EQ (editor->getText(), juce::CharPointer_UTF8 ("\xc3\xa4!\xc3\xa9 1-_/*"));

    editor->insertTextAtCaret ("ABCDEFG");
    EXPECT_EQ (editor->getText().length(), 16);

    editor->insertTextAtCaret ("Q");
    EXPECT_EQ (editor->getText().length(), 16);
    EXPECT_FALSE (editor->getText().containsChar ('Q'));
}

// A child added before buildRenameBox must still be deleted with the box, so the box owns every
// child it holds, not only the ones it builds.
TEST (RenameCnt, DeletesItsChildrenWithItself)
{
    struct Child : juce::Component
    {
        explicit Child (bool& flag) : deleted (flag) {}
        ~Child() override { deleted = true; }
        bool& deleted;
    };

    bool deleted = false;
    auto box = std::make_unique<RenameCnt>();
    box->addAndMakeVisible (new Child (deleted));
    buildRenameBox (*box, "Name", nullptr);
    box.reset();

    EXPECT_TRUE (deleted);
}
