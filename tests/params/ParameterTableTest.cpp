// The parameter table: its layout, its safe reads and writes, and row names.
#include "params/ParameterNames.h"
#include "params/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
    // One row's expected column values. Number, group and channel are left out because expectRow
    // takes them from the row's position.
    struct ExpectedRow
    {
        int sendKind, minValue, maxValue, value, displayKind;
        const char* nameKey;
        const char* name;
    };

    // The sixteen parameters each channel repeats, indexed by their number within the channel's
    // block, so channel z's parameter p is row 16 * z + p. Three of them share name key 216.
    const ExpectedRow channelRows[16] =
    {
        { 12,   0, 8192, 0, 2200, "216", "RFU" },
        {  1,   0,    1, 0,  778, "201", "Insert Out" },
        {  1,   0,    1, 0,  778, "202", "FX Alloc" },
        { 13,   0, 8192, 0, 2200, "216", "RFU" },
        {  1,   0,  100, 0,  782, "204", "Aux 1 Level" },
        {  1,   0,    1, 0,  778, "205", "AUX 1 Out" },
        { 14,   0, 8192, 0, 2200, "216", "RFU" },
        {  1,   0,  120, 0,  118, "207", "Aux 2 Level" },
        {  1,   0,    1, 0,  778, "208", "AUX 2 Out" },
        {  1, -64,   64, 0,  107, "209", "Pan" },
        {  1, -96,   24, 0,  108, "210", "Level" },
        {  2,   1, 8191, 0, 2100, "211", "Program" },
        {  0,   0,    1, 0,  778, "212", "Solo" },
        {  0,   0,    1, 0,  778, "213", "Mute" },
        { 20,   0,   31, 0,  744, "215", "Program Bank" },
        { 21,   0,  127, 0, 2102, "217", "Program No." },
    };

    // The ten global rows from 2304 up, in row order. Their name keys are not in row order, and
    // several start with value 1 rather than 0.
    const ExpectedRow globalRows[10] =
    {
        {  3, 1,  127, 1, 2800, "410", "RFU Multi" },
        {  5, 1,    2, 1,  400, "400", "Playing Mode" },
        {  6, 1, 2048, 1, 2200, "402", "AUX 1 Override" },
        {  8, 0,    1, 0,  778, "403", "AUX 1 Ovr On/Off" },
        { 10, 0,  255, 0,    0, "404", "AUX 1 Ovr Mod" },
        {  7, 1, 2048, 1, 2200, "405", "AUX 2 Override" },
        {  9, 0,    1, 0,  778, "406", "AUX 2 Ovr On/Off" },
        { 11, 0,  255, 0,    0, "407", "AUX 2 Ovr Mod" },
        { 22, 0,   31, 1,  744, "409", "Multi Bank No" },
        { 23, 0,  127, 1, 2800, "408", "Multi Prog No" },
    };

    class ParameterTableTest : public ::testing::Test
    {
    protected:
        // Each test starts from a freshly built table.
        void SetUp() override { table.build(); }

        // Compares every column except controller, which only controller rows use. A null name
        // skips the name check so callers can test generated names themselves.
        void expectRow (int row, int number, int group, int channel, const ExpectedRow& expected)
        {
            SCOPED_TRACE ("row " + std::to_string (row));
            EXPECT_EQ (table.number[row], number);
            EXPECT_EQ (table.group[row], group);
            EXPECT_EQ (table.channel[row], channel);
            EXPECT_EQ (table.sendKind[row], expected.sendKind);
            EXPECT_EQ (table.minValue[row], expected.minValue);
            EXPECT_EQ (table.maxValue[row], expected.maxValue);
            EXPECT_EQ (table.value[row], expected.value);
            EXPECT_EQ (table.displayKind[row], expected.displayKind);
            EXPECT_EQ (table.nameKey[row], juce::String (expected.nameKey));
            if (expected.name != nullptr)
            {
                EXPECT_EQ (table.getParameterName (row), juce::String (expected.name));
            }
        }

        ParameterTable table;
    };

    // Sizes of all ten columns, controller included, so one comparison shows whether any column
    // has a different length.
    std::vector<int> columnSizes (const ParameterTable& t)
    {
        return { t.number.size(), t.sendKind.size(), t.controller.size(), t.group.size(), t.channel.size(),
                 t.minValue.size(), t.maxValue.size(), t.value.size(), t.displayKind.size(), t.nameKey.size() };
    }
}

// The 2314 rows are 256 channel rows (16 x 16), 2048 controller rows (16 x 128) and 10 global
// rows. A second build must reset values, so row 9 returns to 0, and must not append a second set
// of control-page rows.
TEST_F (ParameterTableTest, EveryColumnHoldsAllRowsAndRebuildingKeepsThem)
{
    EXPECT_EQ (columnSizes (table), std::vector<int> (10, 2314));

    table.setValue (9, 33);
    table.build();

    EXPECT_EQ (columnSizes (table), std::vector<int> (10, 2314));
    EXPECT_EQ (table.value[9], 0);
    EXPECT_EQ (table.controlParameterRows.size(), 27);
}

TEST_F (ParameterTableTest, EveryChannelHasTheSixteenChannelRows)
{
    // Channel 3's Pan, parameter 9, is row 16 * 3 + 9 = 57.
    for (int z = 0; z < 16; ++z)
        for (int p = 0; p < 16; ++p)
            expectRow (16 * z + p, p, 15, z, channelRows[p]);
}

TEST_F (ParameterTableTest, ControllerRowsFollowOneRule)
{
    // Channel 7's controller 74, for example, is row 256 + 128 * 7 + 74 = 1226. Controllers 0 and
    // 127 and channels 0 and 15 cover the block edges.
    for (int z : { 0, 1, 7, 15 })
    {
        for (int c : { 0, 1, 63, 74, 127 })
        {
            const int row = 256 + 128 * z + c;
            SCOPED_TRACE ("row " + std::to_string (row));
            EXPECT_EQ (table.controller[row], c);
            expectRow (row, c, 17, z, { 18, 0, 127, 0, 0, "", nullptr });
            EXPECT_EQ (table.getParameterName (row), "MIDI " + juce::String (c));
        }
    }
}

TEST_F (ParameterTableTest, GlobalRowsAsTabled)
{
    // Global rows follow the last controller row, 256 + 128 * 16 - 1 = 2303, and all report
    // channel 0.
    for (int g = 0; g < 10; ++g)
        expectRow (2304 + g, g, 19, 0, globalRows[g]);
}

TEST_F (ParameterTableTest, ControlPageRowsAreChannelZeroControllers)
{
    // Channel 0 controller rows in control-page order, not sorted: 268 is controller 268 - 256 =
    // 12.
    const int expected[] = { 268, 269, 278, 279, 280, 281, 282, 283, 284, 327, 329, 328, 335, 270,
                             273, 274, 259, 265, 336, 337, 338, 339, 341, 342, 343, 345, 346 };

    ASSERT_EQ (table.controlParameterRows.size(), 27);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ (table.controlParameterRows[i], expected[i]) << "entry " << i;

    // Reading one entry past the 27 gives 0 rather than failing.
    EXPECT_EQ (table.controlParameterRows[27], 0);
}

TEST_F (ParameterTableTest, ReadsOutsideTheTableGiveZeroAndWritesThereChangeNothing)
{
    // Rows below 0, at and past the row count, and both ends of int.
    for (int row : { -1, 2314, 2315, 100000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
    {
        SCOPED_TRACE ("row " + std::to_string (row));
        for (const auto* column : { &table.number, &table.sendKind, &table.controller, &table.group, &table.channel,
                                    &table.minValue, &table.maxValue, &table.value, &table.displayKind })
            EXPECT_EQ ((*column)[row], 0);

        EXPECT_EQ (table.nameKey[row], juce::String());

        // Writes to these rows are checked after the loop: the sizes must be unchanged, and
        // neither 77 nor the key may appear anywhere in the columns.
        table.setValue (row, 77);
        table.setControllerNameKey (row, "Cutoff");
    }

    EXPECT_EQ (columnSizes (table), std::vector<int> (10, 2314));
    EXPECT_FALSE (table.value.getAll().contains (77));
    EXPECT_FALSE (table.nameKey.getAll().contains ("Cutoff"));
}

TEST_F (ParameterTableTest, OnlyValuesAndControllerNamesChange)
{
    // Row 2313's range is 0 to 127, so storing -4 there shows that setValue does not clamp to the
    // row's limits.
    table.setValue (11, 500);
    table.setValue (2313, -4);
    EXPECT_EQ (table.value[11], 500);
    EXPECT_EQ (table.value[2313], -4);

    // Only controller rows take a new name key.
    table.setControllerNameKey (256 + 74, "Cutoff");
    table.setControllerNameKey (9, "Cutoff");      // a channel row keeps its key
    table.setControllerNameKey (2304, "Cutoff");   // so does a global row

    EXPECT_EQ (table.nameKey[256 + 74], juce::String ("Cutoff"));
    EXPECT_EQ (table.nameKey[9], juce::String ("209"));
    EXPECT_EQ (table.nameKey[2304], juce::String ("410"));
}

TEST_F (ParameterTableTest, RowNamesByGroup)
{
    // Row 249 is channel 15's Pan, 16 * 15 + 9.
    EXPECT_EQ (table.getParameterName (9), "Pan");
    EXPECT_EQ (table.getParameterName (249), "Pan");

    for (int z : { 0, 5, 15 })
        EXPECT_EQ (table.getParameterName (256 + 128 * z + 74), "MIDI 74");

    EXPECT_EQ (table.getParameterName (256), "MIDI 0");
    // A key set on one channel's controller names only that row; channel 0's controller 74 still
    // gets the generated name.
    table.setControllerNameKey (256 + 128 * 3 + 74, "Filter Cutoff");
    EXPECT_EQ (table.getParameterName (256 + 128 * 3 + 74), "Filter Cutoff");
    EXPECT_EQ (table.getParameterName (256 + 74), "MIDI 74");

    // Rows outside the table are named N followed by the row number.
    EXPECT_EQ (table.getParameterName (-1), "N -1");
    EXPECT_EQ (table.getParameterName (2314), "N 2314");
}

// Keys 200 to 218 have names except 214 and 218. Those two, like any key outside that range, fall
// back to Index and the key, and int's minimum prints in full.
TEST (ParameterNames, ChannelParameterNamesByKey)
{
    const std::pair<int, const char*> cases[] =
    {
        { 200, "Insert" }, { 201, "Insert Out" }, { 202, "FX Alloc" }, { 203, "AUX 1 FXC" },
        { 204, "Aux 1 Level" }, { 205, "AUX 1 Out" }, { 206, "AUX 2 FXC" }, { 207, "Aux 2 Level" },
        { 208, "AUX 2 Out" }, { 209, "Pan" }, { 210, "Level" }, { 211, "Program" }, { 212, "Solo" },
        { 213, "Mute" }, { 214, "Index 214" }, { 215, "Program Bank" }, { 216, "RFU" },
        { 217, "Program No." }, { 218, "Index 218" }, { 199, "Index 199" }, { 0, "Index 0" },
        { -3, "Index -3" }, { std::numeric_limits<int>::min(), "Index -2147483648" },
    };

    for (const auto& [key, name] : cases)
        EXPECT_EQ (getChannelParameterName (key), juce::String (name)) << "key " << key;
}

// Unlike channel names, unknown global keys give an empty string. Key 401 has a name though no
// table row uses it.
TEST (ParameterNames, GlobalNamesByKey)
{
    const std::pair<int, const char*> cases[] =
    {
        { 399, "" }, { 400, "Playing Mode" }, { 401, "Multi" }, { 408, "Multi Prog No" },
        { 409, "Multi Bank No" }, { 410, "RFU Multi" }, { 411, "" }, { 0, "" },
        { std::numeric_limits<int>::min(), "" },
    };

    for (const auto& [key, name] : cases)
        EXPECT_EQ (getGlobalParameterName (key), juce::String (name)) << "key " << key;
}
