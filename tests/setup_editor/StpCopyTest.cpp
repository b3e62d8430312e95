/*
 * Checks the zone copy dialog, which copies one zone of a stored setup into a target zone of the
 * current setup. A grid press picks the source setup, which fills the zone table and shows one
 * target button for each zone of its count. A target button picks the zone to overwrite, and
 * pressing a row copies that zone, sends it, and reports it in the status line. The fixture drives
 * the dialog by filling its children's event queues or selections and then calling its change
 * callback directly, so no message pump is needed.
 */
#include "setup_editor/Stp_Copy.h"

#include "SetupEditorFixture.h"
#include "link/ObjectMessages.h"
#include "model/ModelFixture.h"
#include "model/ObjMultiClass.h"
#include "pickers/OrbGrid.h"
#include "setup_editor/ZonesArray.h"
#include "widgets/OrbBut.h"

// The zone copy dialog over a small bank of stored setups: 2 with 4 zones,
// 3 with 16, 5 with 2 real zones of a count of 6 (the rest empty), 7 with
// none.
class StpCopyTest : public SetupEditorTest
{
protected:
    void SetUp() override
    {
        SetupEditorTest::SetUp();
        // The bank holds four stored setups. "Half Built" has a count of 6 but only 2 built zones,
        // and "No Zones" has a count of 0.
        loadFixtureBank (*model.store.setupBank, 155,
                         {{2, storedSetup ("Split Keys ", 4, 4, 20)},
                          {3, storedSetup ("Full House", 16, 16, 40)},
                          {5, storedSetup ("Half Built", 6, 2, 60)},
                          {7, storedSetup ("No Zones", 0, 1, 80)}});

        loadSetup (4);
        // The current setup is named by the first 20 bytes of its common data, and the dialog
        // starts with target zone 3.
        setup().common->data.copyFrom ("Live Rig            ", 0, 20);
        dialog = std::make_unique<Stp_Copy> (&model, 3);
        dialog->setBounds (0, 0, 1024, Stp_Copy::height);
    }

    void TearDown() override { dialog.reset(); }

    // `count` becomes the setup's zone count, while `built` zones are actually written. Each zone
    // gets its own seed, so copied zone data can be told apart.
    static juce::MemoryBlock storedSetup (const juce::String& name, int count, int built, int seed)
    {
        fixtures::SetupShape shape;
        shape.name = name;
        shape.zones.assign ((size_t) built, fixtures::ZoneShape());
        for (int zone = 0; zone < built; ++zone)
            shape.zones[(size_t) zone].seed = seed + zone;
        shape.zoneCountOverride = count;
        return fixtures::buildSetup (shape).bytes;
    }

    // The grid reports words of a type for a setup id, as it does on a press.
    void gridReports (std::initializer_list<std::pair<int, int>> typesAndIds)
    {
        for (const auto& [type, id] : typesAndIds)
            dialog->grid->events.add (makeEventCode (type, 114, 114, 0, id));
        dialog->changeListenerCallback (dialog->grid.get());
    }

    // Selects `row` in the zone table and reports it, which is what starts a copy.
    void pressZone (int row)
    {
        dialog->zoneTable->selectedRow = row;
        dialog->changeListenerCallback (dialog->zoneTable.get());
    }

    std::vector<int> shownTargets() const
    {
        std::vector<int> shown;
        for (int i = 0; i < Stp_Copy::targetCount; ++i)
            if (dialog->targetButtons[i]->isVisible())
                shown.push_back (i);
        return shown;
    }

    std::vector<int> litTargets() const
    {
        std::vector<int> lit;
        for (int i = 0; i < Stp_Copy::targetCount; ++i)
            if (dialog->targetButtons[i]->ledOn)
                lit.push_back (i);
        return lit;
    }

    std::unique_ptr<Stp_Copy> dialog;
};

TEST_F (StpCopyTest, BuildsItsChildrenHiddenUntilTheFirstChoice)
{
    ASSERT_EQ (dialog->actionButtons.size(), 2);
    const auto& exit = *dialog->actionButtons[0];
    const auto& cancel = *dialog->actionButtons[1];
    // The Exit and Cancel buttons carry the ids 1111 and 1113; only Exit shows before a setup is
    // chosen.
    EXPECT_EQ (exit.getButtonId(), 1111);
    EXPECT_EQ (exit.getBounds(), juce::Rectangle<int> (860, 600, 60, 36));
    EXPECT_TRUE (exit.isVisible());
    EXPECT_EQ (cancel.getButtonId(), 1113);
    EXPECT_EQ (cancel.getBounds(), juce::Rectangle<int> (860, 550, 60, 36));
    EXPECT_FALSE (cancel.isVisible());

    ASSERT_EQ (dialog->targetButtons.size(), 16);
    for (int i = 0; i < 16; ++i)
    {
        const auto& target = *dialog->targetButtons[i];
        EXPECT_EQ (target.getButtonId(), i);
        // Target i sits 38 pixels right of target i - 1, starting at x 342, and its id is i.
        EXPECT_EQ (target.getBounds(), juce::Rectangle<int> (342 + 38 * i, 40, 36, 30));
        EXPECT_FALSE (target.isVisible());
    }
    // The light starts on the target zone passed to the constructor.
    EXPECT_EQ (litTargets(), std::vector<int>{3});

    EXPECT_TRUE (dialog->zoneTable->isSelectionMode());
    EXPECT_FALSE (dialog->zoneTable->isVisible());
    EXPECT_EQ (dialog->zoneTable->getBounds(), juce::Rectangle<int> (342, 74, 594, 136));
    EXPECT_FALSE (dialog->status->isVisible());
    EXPECT_FALSE (dialog->status->isEditableOnSingleClick() || dialog->status->isEditableOnDoubleClick());
    EXPECT_EQ (dialog->status->getBounds(), juce::Rectangle<int> (362, 606, 439, 24));

    EXPECT_TRUE (dialog->grid->isVisible());
    EXPECT_EQ (dialog->grid->getBank(), &model.store.setupBank->bank);
    EXPECT_EQ (dialog->grid->getBounds(), juce::Rectangle<int> (0, 0, 274, 680));
    EXPECT_EQ (dialog->grid->rowHeight, 34);
    EXPECT_EQ (dialog->sourceId, -1);
    EXPECT_FALSE (dialog->shown);
    // The title shows the trimmed name and the target counted from 1, so index 3 reads "Zone 4".
    EXPECT_EQ (dialog->titleText(), "Copy to Live Rig Zone 4 From:");
}

TEST_F (StpCopyTest, ChoosingASetupShowsItsZonesAndTargets)
{
    struct Case
    {
        int id;
        int tableHeight;
        int targets;
        const char* name;
    };

    // The number of targets shown follows the setup's zone count, so 6 for "Half Built" though
    // only 2 zones are built. The table height grows with the count, and a count of 0 uses the
    // same 136 as 4.
    for (const auto& c : {Case{2, 136, 4, "Split Keys"}, Case{3, 468, 16, "Full House"}, Case{5, 188, 6, "Half Built"},
                          Case{7, 136, 0, "No Zones"}})
    {
        SCOPED_TRACE (c.id);
        dialog->zoneTable->selectedRow = 2;
        gridReports ({{OrbGridCore::highlightedEvent, c.id}});

        EXPECT_TRUE (dialog->zoneTable->isVisible());
        EXPECT_TRUE (dialog->status->isVisible());
        EXPECT_EQ (dialog->sourceId, c.id);
        EXPECT_EQ (dialog->sourceName, c.name);
        // Loading a source clears the table's selection and the status, and it uses up the grid's
        // events.
        EXPECT_EQ (dialog->zoneTable->selectedRow, -1);
        EXPECT_EQ (dialog->status->getText(), "");
        EXPECT_EQ (dialog->zoneTable->getBounds(), juce::Rectangle<int> (342, 74, 594, c.tableHeight));
        EXPECT_EQ ((int) shownTargets().size(), c.targets);
        EXPECT_EQ (dialog->zoneTable->getZoneCount(), juce::jmin (c.targets, 16));
        EXPECT_TRUE (dialog->grid->events.isEmpty());
    }

    // Other words only clear the selection; a chosen word (7) loads as a
    // highlighted one does.
    dialog->zoneTable->selectedRow = 1;
    // A double-click word only clears the selection, so the source stays 7.
    gridReports ({{OrbGridCore::doubleClickEvent, 3}});
    EXPECT_EQ (dialog->sourceId, 7);
    EXPECT_EQ (dialog->zoneTable->selectedRow, -1);
    gridReports ({{OrbGridCore::chosenEvent, 2}});
    EXPECT_EQ (dialog->sourceName, "Split Keys");
}

TEST_F (StpCopyTest, PressingAZoneCopiesItIntoTheTarget)
{
    gridReports ({{OrbGridCore::chosenEvent, 3}});
    const auto before = setup().zones[3]->data;
    pressZone (1);

    const auto source = dialog->sourceSetup->zones[1]->data;
    auto expected = source;
    // Byte 3 of the target keeps its old value, and every other byte comes from the source zone.
    expected[3] = before[3]; // the current setup's zone keeps its own index
    EXPECT_EQ (setup().zones[3]->data, expected);

    juce::MemoryBlock message;
    buildObjectMessage (0, 0x0b, 0x00, 0x02, 3, source, 0x01, message);
    ASSERT_EQ (ports.sentMessages().size(), 1u);
    const auto sent = ports.sentMessages()[0];
    ASSERT_GT (sent.size(), 5u);
    // The sent message and the one built here are compared past their differing headers: 5 bytes
    // of the sent message and 4 of the built one.
    EXPECT_EQ (juce::MemoryBlock (sent.data() + 5, sent.size() - 5),
               juce::MemoryBlock (static_cast<const char*> (message.getData()) + 4, message.getSize() - 4));

    const auto programText = dialog->zoneTable->getProgram (1).getValueText();
    // The status names the source, the row counted from 1 and its program, followed by "Copied.".
    EXPECT_EQ (dialog->status->getText(), "Full House: zone 2: " + programText + " - Copied.");

    // Each further press copies again.
    ports.clearSent();
    pressZone (1);
    EXPECT_EQ (ports.sentMessages().size(), 1u);
}

TEST_F (StpCopyTest, WhatCannotBeCopiedIsNeitherSentNorReportedAsCopied)
{
    struct Case
    {
        const char* what;
        int setupId; // 0: none chosen
        int target;
        int row;
    };

    // Nothing is copied when no setup is chosen, when the id is negative, when the row is past
    // "Half Built"'s 2 built zones, or when target 9 is past the current count of 4.
    for (const auto& c : {Case{"no setup chosen", 0, 3, 0}, Case{"negative id", -3, 3, 0}, Case{"empty zone", 5, 3, 4},
                          Case{"target beyond the current count", 3, 9, 0}})
    {
        SCOPED_TRACE (c.what);
        // A fresh dialog is built for each case, so no earlier source is carried over.
        dialog = std::make_unique<Stp_Copy> (&model, 0);
        if (c.setupId != 0)
            gridReports ({{OrbGridCore::chosenEvent, c.setupId}});
        dialog->buttonClicked (dialog->targetButtons[c.target], c.target);
        ASSERT_EQ (dialog->targetZone, c.target);

        const auto before = setup().zones[c.target]->data;
        ports.clearSent();
        pressZone (c.row);

        EXPECT_TRUE (ports.sentMessages().empty());
        EXPECT_EQ (setup().zones[c.target]->data, before);
        // Instead of a copy report, the status shows the plain zone text, still naming the row
        // counted from 1.
        EXPECT_EQ (dialog->status->getText(), dialog->zoneText());
        EXPECT_TRUE (dialog->status->getText().contains (": zone " + juce::String (c.row + 1) + ": "));
    }
}

TEST_F (StpCopyTest, TargetButtonsMoveTheLightAndTheTitle)
{
    dialog->buttonClicked (dialog->targetButtons[5], 5);
    EXPECT_EQ (dialog->targetZone, 5);
    // Choosing a target moves the single light and renumbers the title from 1.
    EXPECT_EQ (litTargets(), std::vector<int>{5});
    EXPECT_EQ (dialog->titleText(), "Copy to Live Rig Zone 6 From:");
}

TEST_F (StpCopyTest, ExitAndCancelEachQueueOneCloseWord)
{
    for (auto* button : dialog->actionButtons)
    {
        dialog->events.clearQuick();
        dialog->buttonClicked (button, button->getButtonId());
        // Exit and Cancel each queue the same single word, 13 shifted into the top 16 bits.
        EXPECT_EQ (dialog->events, juce::Array<EventCode>{(EventCode) 13 << 48});
    }
}

TEST_F (StpCopyTest, PaintsOnlyOnceShown)
{
    const auto corner = [this]
    {
        juce::Image image (juce::Image::ARGB, 1024, Stp_Copy::height, true);
        juce::Graphics g (image);
        dialog->paint (g);
        return image.getPixelAt (1000, 700);
    };

    // Before `shown` is set, painting leaves the corner transparent; afterwards it fills it with
    // an opaque dark colour.
    EXPECT_EQ (corner().getAlpha(), 0);
    dialog->shown = true;
    EXPECT_EQ (corner(), juce::Colour (0xff161616));
}
