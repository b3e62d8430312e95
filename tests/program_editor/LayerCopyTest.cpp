/*
 * Tests the layer copy dialog. Picking a stored program in its bank grid lists that program's
 * layers as rows, the layer count sets the rows and the scroll range, and pressing a row copies
 * that layer into layer 5 of edit buffer 2 and sends it to the instrument. The fixture loads a
 * program into buffer 2 and shows the dialog. storedProgram builds source records and giveBank
 * indexes them as bank text and refreshes the grid. pick and pressRow act and then pump the loop
 * so the dialog can react.
 */
#include "program_editor/ProgramEditFixture.h"

#include "fixtures/BankTextBuilder.h"
#include "link/ObjectMessages.h"
#include "pickers/OrbGrid.h"
#include "program_editor/ButtonLayerSm.h"
#include "program_editor/LayerSumSm.h"
#include "program_editor/Prg_Copy.h"
#include "widgets/LscrollClass.h"

namespace
{
    // Bank type code shared by the records given and by the bank reset in giveBank.
    constexpr int programBank = 138;
    constexpr int channel = 2, targetLayer = 5;

    class LayerCopyTest : public ProgramEditTest
    {
    protected:
        LayerCopyTest()
        {
            loadProgram (channel, program (8));
            dialog = std::make_unique<Prg_Copy> (model, channel, targetLayer, 0);
            dialog->show (1024);
        }

        // A stored program of the given layer count (byte 60) whose layer i is
        // named "Layer i", with the bytes given as (position, value) on top.
        static juce::MemoryBlock storedProgram (int layerCountByte, int layersHeld,
                                                std::initializer_list<std::pair<int, int>> bytes = {})
        {
            // The body holds exactly layersHeld layers after firstLayer plus 64 spare bytes, so
            // the count byte can claim more layers than the body holds.
            auto body = fixtures::makeNamedBody ("Source", firstLayer + layerSize * layersHeld + 64, layerCountByte);
            const juce::String name ("Source Program      ");

            // The program name fills 20 bytes, padded with blanks; the header shows it trimmed.
            for (int i = 0; i < 20; ++i)
                RawBytes::write8 (body, i, name[i]);

            RawBytes::write8 (body, 60, layerCountByte);

            for (int layer = 0; layer < layersHeld; ++layer)
            {
                // Each name sits 290 bytes into its layer, padded to 20 with blanks.
                const auto layerName = ("Layer " + juce::String (layer)).paddedRight (' ', 20);

                for (int i = 0; i < 20; ++i)
                    RawBytes::write8 (body, firstLayer + layerSize * layer + 290 + i, layerName[i]);
            }

            // Written last, so these overrides win over the names and the count.
            for (const auto& [position, value] : bytes)
                RawBytes::write8 (body, position, value);

            return body;
        }

        // Stored programs by id; a record after the last gives it its length.
        void giveBank (std::initializer_list<std::pair<int, juce::MemoryBlock>> records)
        {
            fixtures::BankTextBuilder builder (programBank);
            int last = 0;

            for (const auto& [id, body] : records)
            {
                builder.addRecord (id, body);
                last = id;
            }

            builder.addRecord (last + 1, fixtures::makeNamedBody ("Sentinel", 60));
            auto& bank = model->store.programBank->bank;
            // Resetting drops the records of an earlier giveBank before the new text is indexed.
            bank.resetForTypeCode (programBank);
            bank.indexBankText (builder.build().text);
            // The grid is refilled so the new ids can be picked.
            dialog->grid->setContent (4, 0);
        }

        void pick (int id)
        {
            dialog->grid->selectByValue (id, true);
            MessageLoop::pump (30);
        }

        void pressRow (int row)
        {
            auto* r = dialog->layerList->rows[row];
            r->mouseDown (WidgetTest::mouseAt (*r, 5, 5));
            MessageLoop::pump (30);
        }

        int visibleRows() const
        {
            int count = 0;
            for (auto* row : dialog->layerList->rows)
                count += row->isVisible() ? 1 : 0;
            return count;
        }

        std::unique_ptr<Prg_Copy> dialog;
    };
}

TEST_F (LayerCopyTest, PickShowsTheSourceLayersAsRows)
{
    const auto layer1 = firstLayer + layerSize;
    // Byte 208 of layer 1 holds 0xf6, read as the signed level -10; bytes 2 and 3 give its key
    // zone, 48 to 72.
    auto source = storedProgram (3, 3, { { layer1 + 208, 0xf6 }, { layer1 + 2, 48 }, { layer1 + 3, 72 } });

    // Layer 0's name is blanked to check the key-map fallback.
    for (int i = 0; i < 20; ++i)
        RawBytes::write8 (source, firstLayer + 290 + i, ' ');

    giveBank ({ { 10, source } });

    EXPECT_FALSE (dialog->layerList->isVisible());
    pick (10);

    EXPECT_TRUE (dialog->layerList->isVisible());
    EXPECT_EQ (visibleRows(), 3);
    EXPECT_FALSE (dialog->scrollBar->isVisible());
    EXPECT_EQ (dialog->sourceId, 10);

    auto& row1 = *dialog->layerList->rows[1];
    EXPECT_EQ (row1.layerName, "Layer 1             ");
    EXPECT_EQ (row1.control (ButtonLayerSm::level)->getValue(), -10);
    EXPECT_EQ (row1.control (ButtonLayerSm::keyZoneLow)->getValue(), 48);
    EXPECT_EQ (row1.control (ButtonLayerSm::keyZoneHigh)->getValue(), 72);

    // A blank name shows the key map's text.
    auto& row0 = *dialog->layerList->rows[0];
    EXPECT_EQ (row0.layerName, row0.control (ButtonLayerSm::keyMap1)->getValueText());
    // The header numbers layers from 1, so row 0 appears as layer 1.
    EXPECT_EQ (dialog->header->getText(), "Source Program: layer 1: " + row0.layerName);
}

TEST_F (LayerCopyTest, ScrollRangeFollowsTheLayerCount)
{
    struct Case
    {
        int countByte, rows;
        bool scrolls;
        int maximum;
    };

    // Up to 15 layers fit without a bar. The maximum stays 600 through 30 rows, then each row adds
    // 40 (31 gives 640, 32 gives 680), and a count of 40 still shows 32 rows.
    for (const auto& c : { Case { 15, 15, false, 0 }, Case { 16, 16, true, 600 }, Case { 30, 30, true, 600 },
                           Case { 31, 31, true, 640 }, Case { 32, 32, true, 680 }, Case { 40, 32, true, 680 } })
    {
        SCOPED_TRACE (c.countByte);
        // Every program holds 32 layers, so only the count byte changes between cases.
        giveBank ({ { 10, storedProgram (c.countByte, 32) } });
        pick (10);

        EXPECT_EQ (visibleRows(), c.rows);
        EXPECT_EQ (dialog->scrollBar->isVisible(), c.scrolls);
        if (c.scrolls)
        {
            EXPECT_EQ (dialog->scrollBar->maximum, c.maximum);
        }

        dialog->grid->selectByValue (11, true);  // away, so the next pick is a change
        MessageLoop::pump (30);
    }
}

TEST_F (LayerCopyTest, EachRowPressCopiesTheLayerIntoTheBufferAndToTheInstrument)
{
    giveBank ({ { 10, storedProgram (4, 4) }, { 11, fixtures::makeNamedBody ("Tiny", 10) } });
    ports.takeSentBytes();

    // Before a pick nothing is copied.
    dialog->layerList->chosenLayer = 2;
    dialog->layerList->sendChangeMessage();
    MessageLoop::pump (30);
    EXPECT_TRUE (ports.takeSentBytes().empty());

    pick (10);
    pick (11);  // too short: the source stays program 10
    EXPECT_EQ (dialog->sourceId, 10);

    const auto stored = model->store.programBank->bank.copyRecord (10);
    // Guards the slice below, which needs layer 2 wholly inside the record.
    ASSERT_GE (stored.getSize(), (size_t) (firstLayer + 3 * layerSize));
    const juce::MemoryBlock layer2 (static_cast<const char*> (stored.getData()) + firstLayer + 2 * layerSize, layerSize);
    juce::MemoryBlock expected;
    // Built with the same channel and target layer the dialog was opened with.
    buildObjectMessage (0, 2, channel, 1, targetLayer, layer2, 1, expected);
    const auto expectedBytes = bytesOf (expected);

    // Pressing the same row twice sends it twice, each time one byte longer than the built
    // message, whose tail from byte 4 matches the sent tail from byte 5.
    for (int press = 0; press < 2; ++press)
    {
        pressRow (2);
        const auto sent = ports.takeSentBytes();
        ASSERT_EQ (sent.size(), expectedBytes.size() + 1);
        EXPECT_TRUE (std::equal (expectedBytes.begin() + 4, expectedBytes.end(), sent.begin() + 5));
    }

    EXPECT_EQ (edit (channel).layers[targetLayer]->layerData, layer2);
    EXPECT_EQ (dialog->layerList->chosenLayer, 2);
    EXPECT_FALSE (dialog->layerList->loaded);
    // The header numbers the source layer from 1, so layer 2 shows as layer 3, followed by its
    // name and - Copied.
    EXPECT_TRUE (dialog->header->getText().endsWith (": layer 3: Layer 2             " " - Copied."));
}
