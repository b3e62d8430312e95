/*
 * Drives SetupEdit's DUPLICATE and DELETE ZONE confirmation box by calling okClicked,
 * cancelClicked and timedOut directly. confirm opens the box, okClicked sends the zone command and
 * starts the box's wait, and timedOut applies the editor's mirror of the change and sends its
 * requests. openEditor marks every zone so any move of zone data shows up in byte comparisons. The
 * tests then check the zone bytes, the common zone count, the visible zone buttons, the controller
 * messages and requests sent, and the reload bar.
 */
#include "setup_editor/SetupEdit.h"

#include "SetupEditorFixture.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"
#include "widgets/progBarSM.h"

// The editor's answers to its DUPLICATE and DELETE ZONE confirmations, with
// the box's callbacks called directly instead of waiting for its timer.
class ZoneDuplicateDeleteTest : public SetupEditorTest
{
protected:
    // Byte 3 holds each zone's index and byte 10 holds 100 plus that index, so both a moved zone
    // and a rewritten index can be seen.
    static constexpr int zoneIndexByte = 3, markByte = 10;

    // A setup of `count` zones, each marked with its own index in byte 3 and
    // 100 + index in a byte of its body, so every move shows. count -1 gives
    // common data too short to hold the count.
    void openEditor (int count)
    {
        // loadSetup receives count raised to at least 1 and count clamped to 1-16, so -1 builds
        // one zone and then has its common data cut to 60 bytes. All 16 zone headers are marked in
        // every case.
        loadSetup (juce::jmax (count, 1), juce::jlimit (1, 16, count));

        for (int zone = 0; zone < 16; ++zone)
        {
            setHeaderByte (zone, zoneIndexByte, zone);
            setHeaderByte (zone, markByte, 100 + zone);
        }

        if (count < 0)
            setup().common->data.setSize (60);

        editor = std::make_unique<SetupEdit> (&model);
        editor->setBounds (0, 64, 1024, 704);
        MessageLoop::pump (10);
        ports.clearSent();
    }

    void TearDown() override { editor.reset(); }

    // Clears what selecting the zone and opening the box sent, so later checks see only the answer
    // to the box.
    Message_Box& confirm (int buttonId, int zone)
    {
        editor->selectZone (zone);
        for (auto* button : editor->actionButtons)
            if (button->getButtonId() == buttonId)
                editor->buttonClicked (button, buttonId);
        ports.clearSent();
        EXPECT_NE (editor->messageBox, nullptr);
        return *editor->messageBox;
    }

    std::vector<juce::MemoryBlock> zoneBytes()
    {
        std::vector<juce::MemoryBlock> all;
        for (auto* zone : setup().zones)
            all.push_back (zone->data);
        return all;
    }

    int shownZoneButtons()
    {
        int shown = 0;
        for (auto* button : editor->zoneButtons)
            shown += button->isVisible() ? 1 : 0;
        return shown;
    }

    // Keeps only 3-byte control change messages on the first MIDI channel, as controller number
    // and value pairs.
    std::vector<std::array<int, 2>> sentControllers()
    {
        std::vector<std::array<int, 2>> controllers;
        for (const auto& message : ports.sentMessages())
            if (message.size() == 3 && message[0] == 0xb0)
                controllers.push_back ({message[1], message[2]});
        return controllers;
    }

    // The first, a middle and the last zone.
    static std::vector<int> zonesToTry (int count)
    {
        // For example, count 9 gives zones 0, 4 and 8, and count -1 gives only zone 0.
        return count > 0 ? std::vector<int>{0, count / 2, count - 1} : std::vector<int>{0};
    }

    static std::vector<std::array<int, 2>> zoneCommand (int command, int zone)
    {
        // Nine controller messages in a fixed order; only controller 112, which carries the
        // command, and controller 114, which carries the zone, vary.
        return {{115, 4}, {111, 0}, {112, command}, {113, 64}, {114, zone}, {116, 64}, {117, 0}, {118, 64}, {119, 0}};
    }

    std::unique_ptr<SetupEdit> editor;
};

TEST_F (ZoneDuplicateDeleteTest, OkSendsTheZoneCommandAndStartsTheWait)
{
    struct Case
    {
        int buttonId, zone;
        const char* working;
        int command, waitMs;
    };

    // Duplicate sends command 9 and waits 2000 ms, while delete sends command 10 and waits 1200
    // ms. In both cases no request is sent until the wait ends.
    for (const auto& c : {Case{SetupEdit::duplicateId, 2, "Duplicating...", 9, 2000},
                          Case{SetupEdit::deleteZoneId, 5, "Deleting...", 10, 1200}})
    {
        SCOPED_TRACE (c.working);
        openEditor (6);
        auto& box = confirm (c.buttonId, c.zone);

        box.getOkButton().mouseDown (WidgetTest::mouseAt (box.getOkButton(), 5.0f, 5.0f));

        ASSERT_EQ (editor->messageBox, &box);
        EXPECT_EQ (box.message, c.working);
        EXPECT_FALSE (box.getOkButton().isVisible());
        EXPECT_FALSE (box.getCancelButton().isVisible());
        EXPECT_EQ (box.getTimerInterval(), c.waitMs);
        EXPECT_EQ (sentControllers(), zoneCommand (c.command, c.zone));
        EXPECT_TRUE (sentRequests().isEmpty());
        // Stops the real timer so it cannot fire into the next round.
        box.stopTimer();
    }

    // A box of another context is not the editor's question: nothing happens.
    openEditor (6);
    auto& box = confirm (SetupEdit::duplicateId, 0);
    // Context 28 is not the box's own context, so okClicked ignores it.
    editor->okClicked (&box, 28);
    EXPECT_TRUE (box.getOkButton().isVisible());
    EXPECT_FALSE (box.isTimerRunning());
    EXPECT_TRUE (ports.sentMessages().empty());
}

TEST_F (ZoneDuplicateDeleteTest, CancelDeletesTheBoxAndChangesNothing)
{
    for (const int buttonId : {SetupEdit::duplicateId, SetupEdit::deleteZoneId})
    {
        openEditor (6);
        const auto before = zoneBytes();
        auto& box = confirm (buttonId, 1);
        editor->cancelClicked (&box, box.getContext());

        EXPECT_EQ (editor->messageBox, nullptr);
        EXPECT_TRUE (ports.sentMessages().empty());
        EXPECT_EQ (zoneBytes(), before);
        EXPECT_EQ (setup().getCommonZoneCount(), 6);
        EXPECT_EQ (shownZoneButtons(), 6);
    }
}

TEST_F (ZoneDuplicateDeleteTest, DuplicateMirrorsTheCopyThenShowsReceiving)
{
    // count -1: common data too short to hold the count.
    for (const int count : {3, 5, 9, 15, 16, -1})
        for (const int zone : zonesToTry (count))
        {
            SCOPED_TRACE ("count " + juce::String (count) + " zone " + juce::String (zone));
            openEditor (count);
            const auto before = zoneBytes();
            auto& box = confirm (SetupEdit::duplicateId, zone);
            editor->okClicked (&box, box.getContext());
            // Stops the real timer so that only the hand-called timedOut advances the box.
            box.stopTimer();
            ports.clearSent();
            const int shownBefore = shownZoneButtons();

            editor->timedOut (&box, box.getContext());

            auto expected = before;
            // There is room for a copy only when count is 0-15. For example, with count 5 and zone
            // 2, zone 5 receives zone 2's bytes with byte 3 set to 5, the count becomes 6, and the
            // header and zone 5 are requested. With count 16 or -1, only the header is requested.
            if (count >= 0 && count <= 15)
            {
                expected[(size_t) count] = before[(size_t) zone];
                expected[(size_t) count][3] = (char) count;
                EXPECT_EQ (setup().getCommonZoneCount(), count + 1);
                EXPECT_EQ (shownZoneButtons(), count + 1);
                EXPECT_EQ (sentRequests(), (juce::StringArray{setupHeaderRequest, zoneRequest (count)}));
            }
            else
            {
                EXPECT_EQ (setup().getCommonZoneCount(), count < 0 ? 0 : count);
                EXPECT_EQ (shownZoneButtons(), shownBefore);
                EXPECT_EQ (sentRequests(), juce::StringArray{setupHeaderRequest});
            }
            EXPECT_EQ (zoneBytes(), expected);
            EXPECT_EQ (editor->currentZone, zone);

            ASSERT_EQ (editor->messageBox, &box);
            EXPECT_EQ (box.getContext(), SetupEdit::receivingContext);
            EXPECT_EQ (box.message, "Receiving...");
            EXPECT_EQ (box.getTimerInterval(), 500);
            EXPECT_FALSE (box.getOkButton().isVisible());

            // The box reused for Receiving... closes on its next timeout.
            editor->timedOut (&box, box.getContext());
            EXPECT_EQ (editor->messageBox, nullptr);
        }
}

TEST_F (ZoneDuplicateDeleteTest, DeleteMirrorsTheShiftAndReadsTheZonesBack)
{
    for (const int count : {3, 5, 9, 15, 16, -1})
        for (const int zone : zonesToTry (count))
        {
            SCOPED_TRACE ("count " + juce::String (count) + " zone " + juce::String (zone));
            openEditor (count);
            const auto before = zoneBytes();
            auto& box = confirm (SetupEdit::deleteZoneId, zone);
            editor->okClicked (&box, box.getContext());
            ports.clearSent();
            const int shownBefore = shownZoneButtons();

            editor->timedOut (&box, box.getContext());
            EXPECT_EQ (editor->messageBox, nullptr);

            auto expected = before;
            int segments = 0;

            // With five zones or more, each later zone moves down one place and gets its new
            // index. For example, with count 9 and zone 4, zones 4-7 take the old zones 5-8, the
            // last slot is left as it was, and 4 zones are reloaded. Below five zones nothing is
            // shifted, but zones from the deleted one onward are still reloaded unless it was the
            // last zone.
            if (count >= 5)
            {
                for (int j = zone; j <= count - 2; ++j)
                {
                    expected[(size_t) j] = before[(size_t) j + 1];
                    expected[(size_t) j][3] = (char) j;
                }
                segments = count - 1 - zone;
            }
            else if (count > 0)
            {
                segments = zone < count - 1 ? count - zone : 0;
            }

            EXPECT_EQ (zoneBytes(), expected);
            EXPECT_EQ (setup().getCommonZoneCount(), count >= 5 ? count - 1 : juce::jmax (count, 0));
            EXPECT_EQ (shownZoneButtons(), count < 0 ? shownBefore : count - 1);

            // The zone now in the deleted one's place, or the new last zone, is
            // shown with its button lit.
            const int shownZone = count < 0 ? zone : juce::jmin (zone, count - 2);
            EXPECT_EQ (editor->currentZone, shownZone);
            for (int i = 0; i < 16 && count > 0; ++i)
                EXPECT_EQ (editor->zoneButtons[i]->isVisible() && editor->zoneButtons[i]->ledOn, i == shownZone)
                    << "zone button " << i + 1;

            // The page already shows what reading that zone again would show.
            std::vector<int> shown;
            for (auto* control : editor->zonePage->controls)
                shown.push_back (control->getValue());
            // refresh rebuilds the page from the current zone data. Any control that changes here
            // was out of date.
            editor->zonePage->refresh (shownZone);
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ (shown[i], editor->zonePage->controls[(int) i]->getValue()) << "zone page control " << i;

            // The header is always requested, and the deleted index is requested first when a
            // reload follows.
            auto requests = juce::StringArray{setupHeaderRequest};
            if (segments > 0)
                requests.add (zoneRequest (zone));
            EXPECT_EQ (sentRequests(), requests);

            EXPECT_EQ (editor->reloadingZones, segments > 0);
            ASSERT_EQ (editor->reloadBar != nullptr, segments > 0);
            if (segments > 0)
            {
                EXPECT_EQ (editor->reloadSegments, segments);
                EXPECT_TRUE (editor->reloadBar->isVisible());
                // The reload bar covers the whole editor.
                EXPECT_EQ (editor->reloadBar->getBounds(), editor->getLocalBounds());
            }
        }
}

// The count is set to 0 and the strip emptied. timedOut is then called with deleteContext, without
// OK, and it must leave the zone bytes and the count as they are, request only the header and
// start no reload.
TEST_F (ZoneDuplicateDeleteTest, DeletingFromNoZonesNeverTouchesZoneMinusOne)
{
    openEditor (1);
    setup().setCommonZoneCount (0);
    editor->updateZoneStrip (0, -1);
    const auto before = zoneBytes();
    auto& box = confirm (SetupEdit::deleteZoneId, 0);
    editor->timedOut (&box, SetupEdit::deleteContext);

    EXPECT_EQ (zoneBytes(), before);
    EXPECT_EQ (setup().getCommonZoneCount(), 0);
    EXPECT_EQ (shownZoneButtons(), 0);
    EXPECT_EQ (sentRequests(), juce::StringArray{setupHeaderRequest});
    EXPECT_EQ (editor->reloadBar, nullptr);
}
