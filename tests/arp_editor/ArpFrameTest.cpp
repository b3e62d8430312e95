#include "ArpEditorFixture.h"
#include "arp_editor/APC_Container.h"
#include "arp_editor/ArpPGrid.h"
#include "widgets/ControlTestSupport.h"

namespace
{
    EventCode gridEvent (int type, int value)
    {
        return ((EventCode) type << 48) | (EventCode) (juce::uint16) value;
    }

    class ArpFrameTest : public ArpEditorTest
    {
    protected:
        void SetUp() override
        {
            ArpEditorTest::SetUp();
            giveArpBank (model, { { 1, fixtures::makeNamedBody ("Arp 1", 80) },
                                  { 2, fixtures::makeNamedBody ("Arp 2", 80) },
                                  { 3, fixtures::makeNamedBody ("Arp 3", 80) } });
        }

        static ArpPGrid& openGrid (ArpEditorOwner& owner)
        {
            owner.frame->changeListenerCallback (owner.panel().getPresetSelector());
            return *owner.frame->getGridContainer()->getGrid();
        }

        static void deliverGridEvents (ArpEditorOwner& owner, std::initializer_list<EventCode> events)
        {
            auto& grid = *owner.frame->getGridContainer()->getGrid();
            for (auto e : events)
                grid.events.add (e);
            owner.frame->changeListenerCallback (&grid);
        }
    };
}

TEST_F (ArpFrameTest, ConstructionAsksOnceForTheTargetsArpeggiator)
{
    struct Case { int target, index; const char* request; };
    const Case cases[] {
        { 1, 3, "F0 07 46 07 00 02 00 00 03 06 00 00 F7" },
        { 13, 2, "F0 07 46 07 00 0B 00 00 00 02 02 00 F7" },
        { 0, 2, "" },
        { 5, 2, "" },
    };

    for (const auto& c : cases)
    {
        ports.clearSent();
        ArpEditorOwner owner (model, c.target, c.index);
        SCOPED_TRACE (c.target);
        EXPECT_EQ (ports.sentBytes(), hexBytes (c.request));
    }
}

TEST_F (ArpFrameTest, TheSelectorOpensACentredGridOverTheBankAndABackdropPressClosesIt)
{
    auto owner = open (1, 0);
    auto& selector = *owner->panel().getPresetSelector();
    ControlTest::press (selector, 20.0f, 20.0f);
    ASSERT_EQ (selector.events.size(), 1);

    auto& grid = openGrid (*owner);
    auto* container = owner->frame->getGridContainer();
    EXPECT_TRUE (selector.events.isEmpty());
    EXPECT_EQ (container->getBounds(), juce::Rectangle<int> (0, 0, 1024, 700));
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (332, 78, 360, 544));
    EXPECT_EQ (grid.ids, juce::Array<int> ({ 1, 2, 3 }));

    // Another selector message replaces the open grid.
    auto& second = openGrid (*owner);
    EXPECT_NE (owner->frame->getGridContainer(), container);
    EXPECT_EQ (owner->frame->getNumChildComponents(), 2);

    owner->frame->changeListenerCallback (owner->frame->getGridContainer());
    EXPECT_EQ (owner->frame->getGridContainer(), nullptr);
    EXPECT_EQ (owner->frame->getNumChildComponents(), 1);
    EXPECT_TRUE (ports.sentBytes().empty());
    juce::ignoreUnused (second);
    MessageLoop::pump (20);
}

TEST_F (ArpFrameTest, QueuedChoicesSendThePresetAndAskAgainInOrderWhileTheGridStaysOpen)
{
    struct Case { int target, index; Bytes expected; };
    const auto request1 = hexBytes ("F0 07 46 07 00 02 00 00 04 06 00 00 F7");
    const auto request13 = hexBytes ("F0 07 46 07 00 0B 00 00 00 02 03 00 F7");
    const auto concat = [] (std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const auto& p : parts)
            all.insert (all.end(), p.begin(), p.end());
        return all;
    };
    const Case cases[] {
        { 1, 4, concat ({ sequence (4, 1, 0, 10, 0, 2, 7), request1, sequence (4, 1, 0, 10, 0, 2, 300), request1 }) },
        { 13, 3, concat ({ sequence (0, 5, 3, 0, 0, 37, 7), request13, sequence (0, 5, 3, 0, 0, 37, 300), request13 }) },
    };

    for (const auto& c : cases)
    {
        auto owner = open (c.target, c.index);
        openGrid (*owner);
        deliverGridEvents (*owner, { gridEvent (7, 7), gridEvent (5, 99), gridEvent (7, 300) });

        EXPECT_EQ (sentSince(), c.expected);
        EXPECT_EQ (owner->panel().getPresetSelector()->getValue(), 300);
        EXPECT_EQ (owner->control (Arp_Cont::arpPreset).getValue(), 300);
        ASSERT_NE (owner->frame->getGridContainer(), nullptr);
        EXPECT_TRUE (owner->frame->getGridContainer()->getGrid()->events.isEmpty());
        MessageLoop::pump (20);
        EXPECT_EQ (owner->frameMessages, 1);
    }
}

TEST_F (ArpFrameTest, DoneClosesTheGridAtOnceAndSkipsTheRestOfTheQueue)
{
    auto owner = open (1, 0);
    openGrid (*owner);
    deliverGridEvents (*owner, { gridEvent (13, 1), gridEvent (7, 2) });

    EXPECT_EQ (owner->frame->getGridContainer(), nullptr);
    EXPECT_EQ (owner->frame->getNumChildComponents(), 1);
    EXPECT_TRUE (ports.sentBytes().empty());
    MessageLoop::pump (20);
    EXPECT_EQ (owner->frameMessages, 0);
}

// Real gestures and change messages: the grid and the backdrop close the
// grid from inside their own change messages, and the owner deletes the
// frame from inside EXIT's press.
TEST_F (ArpFrameTest, ClosingFromTheirOwnMessagesAndExitDeletingTheFrameAreSafe)
{
    auto owner = open (1, 0);

    ControlTest::press (*owner->panel().getPresetSelector(), 20.0f, 20.0f);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return owner->frame->getGridContainer() != nullptr; }));
    auto* grid = owner->frame->getGridContainer()->getGrid();
    ControlTest::press (*grid, 100.0f, 40.0f);
    grid->mouseDoubleClick (WidgetTest::mouseAt (*grid, 100.0f, 40.0f));
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return owner->frame->getGridContainer() == nullptr; }));
    EXPECT_EQ (sentSince(), ([&] {
        auto bytes = sequence (0, 1, 0, 10, 0, 2, 2);
        const auto request = hexBytes ("F0 07 46 07 00 02 00 00 00 06 00 00 F7");
        bytes.insert (bytes.end(), request.begin(), request.end());
        return bytes;
    }()));

    ControlTest::press (*owner->panel().getPresetSelector(), 20.0f, 20.0f);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return owner->frame->getGridContainer() != nullptr; }));
    ControlTest::press (*owner->frame->getGridContainer(), 5.0f, 5.0f);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return owner->frame->getGridContainer() == nullptr; }));
    MessageLoop::pump (20);

    ControlTest::press (*owner->panel().getExitButton(), 5.0f, 5.0f);
    EXPECT_EQ (owner->frame, nullptr);
    MessageLoop::pump (20);
}
