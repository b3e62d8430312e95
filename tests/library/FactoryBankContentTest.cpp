// What a new user meets in the factory banks: every value the pages show is
// one the page's own control can hold, every controller assignment is a
// neutral one, every object a record names exists, every setup is laid out
// as its name says and every program's category, list label, display text
// and icon say the same thing.
#include "library/FactoryBanks.h"
#include "model/MidiCntrState.h"
#include "pickers/FxTypeTable.h"
#include "setup_editor/SetupPageRows.h"
#include "setup_editor/Setp_CCPedal.h"
#include "setup_editor/Setp_Common.h"
#include "setup_editor/Setp_FX.h"
#include "setup_editor/Setp_KeyTrig.h"
#include "setup_editor/Setp_Knobs.h"
#include "setup_editor/Setp_Mix.h"
#include "setup_editor/Setp_Pads.h"
#include "setup_editor/Setp_PedalSW.h"
#include "setup_editor/Setp_Pressure.h"
#include "setup_editor/Setp_Ribbon.h"
#include "setup_editor/Setp_Riff.h"
#include "setup_editor/Setp_Sliders.h"
#include "setup_editor/Setp_Switches.h"
#include "setup_editor/Setp_Wheel.h"
#include "setup_editor/Setp_Zone.h"
#include "support/FakeMidiPorts.h"
#include "support/TempHome.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/LCD_Comp.h"
#include "widgets/TesCont.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace
{
    // Parameter group codes passed to getParameter. The zone and riff pages are checked only for
    // controls in the zone header or riff groups.
    constexpr int zoneHeaderGroup = 43, switchGroup = 39, keyTriggerGroup = 111, entryGroup = 37;
    constexpr int riffGroup = 35, arpeggiatorGroup = 470;

    bool isZoneSection (int group)
    {
        return group == zoneHeaderGroup || group == riffGroup;
    }

    bool hasName (const ObjBankData& bank, int id)
    {
        // An id counts as existing when its record name is not blank after trimming, so a missing
        // record and a blank name fail alike.
        return bank.getRecordName (id).trim().isNotEmpty();
    }

    // A value the page holds must be one its control offers, and a control
    // that names an object must show that object's name, not its number.
    void expectShownAsItsControlAllows (const TesCont& control, int stored)
    {
        SCOPED_TRACE (control.label + " (field " + juce::String (control.fieldCode) + ")");
        // The value read from the model must lie within the control's inclusive minimum..maximum,
        // whatever the control shows.
        EXPECT_GE (stored, control.minimum);
        EXPECT_LE (stored, control.maximum);

        // For display kinds from 2100 up with a positive value, the text shown must not be the
        // bare number. For example, a value of 5 shown as "5" fails.
        if (control.displayKind >= 2100 && control.getValue() > 0)
        {
            EXPECT_NE (control.getValueText().trim(), juce::String (control.getValue()));
        }
    }

    void expectReferenceShowsAName (const TesCont& control)
    {
        // Used for the common and FX pages, where only the text is checked and no model value is
        // compared. Hidden controls are skipped.
        if (control.isVisible() && control.displayKind >= 2100 && control.getValue() > 0)
        {
            EXPECT_NE (control.getValueText().trim(), juce::String (control.getValue())) << control.label;
        }
    }

    // What a controller assignment of a factory setup may show: it scales by
    // 100 %, adds nothing, follows a straight line, sends nothing when the
    // setup is entered or left, and drives a controller, never a command a
    // musician would not save on a wheel, slider or ribbon. The labels are
    // those of the controller rows and of the ribbon's sectors.
    struct NeutralRange
    {
        // The label is matched exactly against the control's label. The low and high bounds are
        // inclusive, so { "Add", -1, 0 } accepts -1 and 0 only.
        const char* label;
        int low, high;
    };

    const NeutralRange neutralRanges[] {
        { "Scale", 100, 100 },
        { "Add", -1, 0 },
        { "Curve", 1, 1 },
        { "Entry Position", -1, -1 },
        { "Entry", -1, -1 },
        { "Exit Value", -1, -1 },
        { "Exit", -1, -1 },
    };

    // The destination text is trimmed, then compared for an exact match with each entry.
    const juce::StringArray commandDestinations {
        "Bank", "Bank MSB", "Sound OFF", "Rst Cntrs", "Local", "Notes OFF", "Poly", "Omni", "Mono ON", "Mono OFF",
        "Prog Incr", "Prog Decr", "Prog Goto", "Multi Incr", "Multi Decr", "Multi GoTo", "Start", "Stop", "Continue",
        "Transp Up", "Transp Down", "Unused", "Panic",
    };

    void expectNeutralAssignment (const TesCont& control)
    {
        SCOPED_TRACE (control.label + " shows \"" + control.getValueText() + "\"");

        // A destination showing any command name fails. Any other text, including a controller
        // name, passes.
        if (control.label == "Destination")
        {
            EXPECT_FALSE (commandDestinations.contains (control.getValueText().trim()));
        }

        // A control whose label matches no range is held only to the destination rule above.
        for (const auto& range : neutralRanges)
        {
            if (control.label == range.label)
            {
                EXPECT_GE (control.getValue(), range.low);
                EXPECT_LE (control.getValue(), range.high);
            }
        }
    }

    // The whole model, its banks the factory banks, shared by the checks.
    class FactoryBankContentTest : public testing::Test
    {
    protected:
        // This runs once for every test in the suite, so all tests share one model with every
        // factory type code loaded. The model is built from *ports, so it is deleted before ports
        // and home.
        static void SetUpTestSuite()
        {
            home = new TempHome();
            ports = new FakeMidiPortLayer();
            model = new MidiCntrState (*ports);

            for (auto typeCode : FactoryBanks::getTypeCodes())
                model->store.loadBank (typeCode);
        }

        static void TearDownTestSuite()
        {
            delete model;
            delete ports;
            delete home;
        }

        static TempHome* home;
        static FakeMidiPortLayer* ports;
        static MidiCntrState* model;
    };

    // Static members are defined outside the class and stay null until SetUpTestSuite runs.
    TempHome* FactoryBankContentTest::home = nullptr;
    FakeMidiPortLayer* FactoryBankContentTest::ports = nullptr;
    MidiCntrState* FactoryBankContentTest::model = nullptr;

    //==============================================================================
    // Programs: the category names the program in the list, on the display
    // and by its icon; sub-categories only where the display has a name.
    bool iconCellHasPicture (int category, int subCategory)
    {
        // The sheet is decoded once per process. Each cell is 100 by 50 pixels, so cell (2, 1)
        // spans x 200..299 and y 50..99.
        static const auto icons = getEmbeddedImage ("category_icons.png");
        const auto cell = LCD_Comp::getCategoryCell (category, subCategory);
        const juce::Image::BitmapData pixels (icons, juce::Image::BitmapData::readOnly);

        // A single pixel brighter than 0.5 counts as a picture, so only an all-dark cell fails.
        for (int y = 50 * cell.y; y < 50 * (cell.y + 1); ++y)
            for (int x = 100 * cell.x; x < 100 * (cell.x + 1); ++x)
                if (pixels.getPixelColour (x, y).getBrightness() > 0.5f)
                    return true;

        return false;
    }

    void checkPrograms (MidiCntrState& model)
    {
        auto& programs = model.store.programBank->bank;
        auto& chains = model.store.fxChainBank->bank;
        auto& keyMaps = model.store.keyMapBank.bank;
        // Maps the first word of each program name to the set of categories that programs starting
        // with that word fall in.
        std::map<juce::String, std::set<int>> categoriesOfWord;

        // The display names every category as the lists do, "FM" included.
        const char* const categoryNames[] { "PIANO", "E. PIANO", "CLAV", "ORGAN", "STRINGS", "PAD", "SYNTH",
                                            "BRASS / WIND", "ENSEMBLE", "HYBRID", "GUITAR / BASS", "DRUM / PERC",
                                            "MISC", "FM" };

        for (int category = 1; category <= 14; ++category)
        {
            // Categories run from 1 to 14, and each is compared with categoryNames[category - 1].
            // Sub-category 0 must also have an icon.
            EXPECT_EQ (LCD_Comp::getCategoryName (category), categoryNames[category - 1]) << category;
            EXPECT_TRUE (iconCellHasPicture (category, 0)) << category;
        }

        for (auto id : programs.listRecordIds (4, 0))
        {
            SCOPED_TRACE ("program " + juce::String (id));
            const auto body = programs.copyRecord (id);
            const auto* bytes = static_cast<const juce::uint8*> (body.getData());
            // The category and sub-category are bytes 30 and 31 of the record body. The ASSERTs
            // stop this program's checks before an out-of-range category reaches the name and icon
            // lookups.
            const int category = bytes[30], subCategory = bytes[31];
            ASSERT_GE (category, 1);
            ASSERT_LE (category, 14);
            EXPECT_TRUE (subCategory == 0 || LCD_Comp::getSubCategoryName (category, subCategory).isNotEmpty());
            EXPECT_TRUE (iconCellHasPicture (category, subCategory));
            // A name with no space counts as one whole word. "Grand Piano" files under "Grand".
            categoriesOfWord[programs.getRecordName (id).upToFirstOccurrenceOf (" ", false, false)].insert (category);

            // Chain ids at 109, 121 and 133 are big-endian pairs, so bytes 0x01 0x02 give chain
            // 258.
            for (auto position : { 109, 121, 133 })
                EXPECT_TRUE (hasName (chains, bytes[position] * 256 + bytes[position + 1])) << "chain at " << position;

            // Byte 60 gives the layer count, capped at 32. Layer n starts at 249 + 318 * n, so the
            // key map id of layer 1 is read at bytes 709 and 710.
            const auto layers = juce::jmin (32, (int) bytes[60]);
            for (int layer = 0; layer < layers; ++layer)
            {
                const auto start = 249 + 318 * layer;
                EXPECT_TRUE (hasName (keyMaps, bytes[start + 142] * 256 + bytes[start + 143])) << "layer " << layer;
            }
        }

        // Every first word must belong to one category. "Grand" in both PIANO and SYNTH programs
        // fails.
        for (const auto& [word, categories] : categoriesOfWord)
            EXPECT_EQ (categories.size(), 1u) << "\"" << word << "\" names programs of more than one category";
    }

    //==============================================================================
    // Setups: each shown on every page of the setup editor but the
    // arpeggiator's, every value checked against the control that shows it.
    struct SetupPages
    {
        // Every page is built on the same model, so refreshing a page reads whatever setup was
        // last copied into the store's multi.
        explicit SetupPages (MidiCntrState& m)
            : model (m), zone (&m), riff (&m), mix (&m), common (&m), fx (&m), ribbon (&m), wheel (&m), sliders (&m),
              knobs (&m), ccPedals (&m), pressure (&m), switches (&m), pedalSwitches (&m), pads (&m), keys (&m)
        {
        }

        void checkZone (int z)
        {
            auto* data = model.store.multi->zones[z];
            // The pages must be refreshed for zone z before their controls hold that zone's
            // values.
            zone.refresh (z);
            riff.refresh (z);

            for (auto* page : { &zone.controls, &riff.controls })
                for (auto* control : *page)
                    if (control->isVisible() && isZoneSection (control->groupCode))
                        expectShownAsItsControlAllows (*control, data->getParameter (control->groupCode, control->fieldCode));

            for (auto* column : { &mix.statusControls, &mix.programControls, &mix.volumeControls, &mix.panControls,
                                  &mix.transposeControls })
            {
                // The mix page has one control per zone in each column. Index z selects this
                // zone's control, and loadValueFromModel fills it before it is checked.
                auto& control = *(*column)[z];
                control.loadValueFromModel (z);
                expectShownAsItsControlAllows (control, data->getParameter (control.groupCode, control.fieldCode));
            }

            for (auto* page : std::initializer_list<SliderRowPage*> { &wheel, &sliders, &knobs, &ccPedals, &pressure })
            {
                // Refreshing fills the rows for zone z. Each row is then checked as a controller
                // entry against the entry group.
                SetupPageRows::refreshSliderRows (model, page, z, false);

                for (auto* row : page->rows)
                    checkEntryRow (*row, data);
            }

            for (auto* page : std::initializer_list<SwitchRowPage<Multi_Switch>*> { &switches, &pedalSwitches, &pads })
            {
                // Switches, pedal switches and pads are checked against the switch group, with the
                // controller number folded into the field code.
                SetupPageRows::refreshSwitchRows (model, page, z);

                for (auto* row : page->rows)
                    checkRow (*row, data, switchGroup);
            }

            keys.refresh (z);

            for (auto* row : keys.rows)
            {
                checkRow (*row, data, keyTriggerGroup);
                // The first control of every key trigger row must show "OFF".
                EXPECT_EQ (row->controls[0]->getValueText(), "OFF") << "key trigger " << row->controllerNumber;
            }
        }

        void checkEntryRow (const Multi_Slider& row, subObjZone* data)
        {
            SCOPED_TRACE (row.getTitle());

            for (auto* control : row.controls)
            {
                if (! control->isVisible())
                    continue;

                // The model field is the control's field code plus ten times the row's entry.
                // Entry 3, field 2 reads field 32.
                expectShownAsItsControlAllows (*control, data->getParameter (entryGroup, control->fieldCode + 10 * row.getEntry()));
                expectNeutralAssignment (*control);
            }
        }

        void checkRow (SwitchAssignmentRow& row, subObjZone* data, int group)
        {
            SCOPED_TRACE ("controller " + juce::String (row.controllerNumber));

            // Only visible fields below 20 are compared. The model field adds 100 times the
            // controller number, so controller 64, field 5 reads 6405.
            for (auto* control : row.controls)
                if (control->isVisible() && control->fieldCode < 20)
                    expectShownAsItsControlAllows (*control, data->getParameter (group, control->fieldCode + 100 * row.controllerNumber));
        }

        void checkCommon()
        {
            common.refresh();
            fx.refresh();

            for (auto* page : { &common.controls, &fx.controls })
                for (auto* control : *page)
                    expectReferenceShowsAName (*control);
        }

        // The ribbon shows the first zone's sector entries; the hidden
        // sectors too, as they show once the ribbon has three sections.
        void checkRibbon()
        {
            // Hidden sector controls are checked as well, with no visibility test. Only
            // entry-group controls are range-checked against zone 0, while every control must be
            // neutral.
            ribbon.refresh();
            auto* firstZone = model.store.multi->zones[0];

            for (auto* row : ribbon.rows)
            {
                SCOPED_TRACE ("sector " + juce::String (row->getSector() + 1));

                for (auto* control : row->controls)
                {
                    if (control->groupCode == entryGroup)
                        expectShownAsItsControlAllows (*control, firstZone->getParameter (entryGroup, control->fieldCode));

                    expectNeutralAssignment (*control);
                }
            }
        }

        MidiCntrState& model;
        Setp_Zone zone;
        Setp_Riff riff;
        Setp_Mix mix;
        Setp_Common common;
        Setp_FX fx;
        Setp_Ribbon ribbon;
        Setp_Wheel wheel;
        Setp_Sliders sliders;
        Setp_Knobs knobs;
        Setp_CCPedal ccPedals;
        Setp_Pressure pressure;
        Setp_Switches switches;
        Setp_PedalSW pedalSwitches;
        Setp_Pads pads;
        Setp_KeyTrig keys;
    };

    // A split shares the keyboard out side by side from the lowest key to
    // the highest; every other setup plays each zone over the whole keyboard.
    void expectLayoutOfName (const juce::String& name, const std::vector<std::pair<int, int>>& keyRanges)
    {
        if (name.startsWith ("Split"))
        {
            // A split needs at least two zones, starting at key 0 and ending at 127, each
            // beginning one key above the last. Zones 0..59 and 60..127 pass, 0..59 and 61..127 do
            // not. The ASSERT returns only from this helper.
            ASSERT_GE (keyRanges.size(), 2u);
            EXPECT_EQ (keyRanges.front().first, 0);
            EXPECT_EQ (keyRanges.back().second, 127);

            for (size_t i = 0; i < keyRanges.size(); ++i)
            {
                EXPECT_LE (keyRanges[i].first, keyRanges[i].second) << "zone " << i;
                if (i > 0)
                {
                    EXPECT_EQ (keyRanges[i].first, keyRanges[i - 1].second + 1) << "zone " << i;
                }
            }

            return;
        }

        // For non-split setups, every zone must be (0, 127), and a single zone gets no split
        // check.
        for (size_t i = 0; i < keyRanges.size(); ++i)
            EXPECT_EQ (keyRanges[i], std::make_pair (0, 127)) << "zone " << i;
    }

    void checkSetups (MidiCntrState& model)
    {
        auto& setups = model.store.setupBank->bank;
        auto& programs = model.store.programBank->bank;
        auto& info = model.store.setupInfoBank;
        SetupPages pages (model);
        // The font and width stand for the list's description column, and each description must
        // fit within them.
        const juce::Font listFont ("Arial", 10.0f, juce::Font::plain);
        constexpr int listDescriptionWidth = 280;

        for (auto id : setups.listRecordIds (4, 0))
        {
            const auto name = setups.getRecordName (id).trim();
            SCOPED_TRACE ("setup " + juce::String (id) + " " + name);
            // The setup is copied into the store's multi, which the pages read. indexZones runs
            // before the zone count is read, and the count must be 1 to 4.
            model.store.setupBank->copySetupTo (id, *model.store.multi);
            auto& setup = *model.store.multi;
            setup.indexZones();
            const auto zoneCount = setup.getCommonZoneCount();
            ASSERT_GE (zoneCount, 1);
            ASSERT_LE (zoneCount, 4);
            // The common, FX and ribbon pages are checked once per setup, and the zone pages once
            // per zone.
            pages.checkCommon();
            pages.checkRibbon();

            std::vector<std::pair<int, int>> keyRanges;

            for (int z = 0; z < zoneCount; ++z)
            {
                SCOPED_TRACE ("zone " + juce::String (z + 1));
                auto* zone = setup.zones[z];
                // Shorthands for reading this zone's zone header and arpeggiator parameters by
                // field number.
                const auto header = [zone] (int n) { return zone->getParameter (zoneHeaderGroup, n); };
                const auto arp = [zone] (int n) { return zone->getParameter (arpeggiatorGroup, n); };
                // Zone z + 1 must play on channel z + 1, so zone 1 uses channel 1.
                EXPECT_EQ (header (3), z + 1) << "channel";
                EXPECT_EQ (header (21), 0) << "transpose";
                EXPECT_EQ (std::make_pair (header (34), header (35)), std::make_pair (1, 127)) << "velocity range";

                // Bend fields 5, 95, 97 and 98 must all hold 2.
                for (auto bend : { 5, 95, 97, 98 })
                    EXPECT_EQ (header (bend), 2) << "bend " << bend;

                EXPECT_EQ (header (28), 64) << "pan";
                EXPECT_GE (header (26), 0) << "volume";
                EXPECT_TRUE (hasName (programs, header (93))) << "program " << header (93);
                // Arpeggiator field 6 may not exceed field 5.
                EXPECT_LE (arp (6), arp (5)) << "arpeggiator key zone";
                // Each zone's key range comes from header fields 17 and 18, in zone order, for the
                // layout check below.
                keyRanges.emplace_back (header (17), header (18));

                pages.checkZone (z);
            }

            expectLayoutOfName (name, keyRanges);

            // An empty description skips both checks. Otherwise it must fit the width and start
            // with "Split" exactly when the setup name does.
            const auto description = info.getEntryName (id);
            if (description.isNotEmpty())
            {
                EXPECT_LE (listFont.getStringWidthFloat (description), (float) listDescriptionWidth) << description;
                EXPECT_EQ (description.startsWith ("Split"), name.startsWith ("Split")) << description;
            }
        }
    }

    //==============================================================================
    void checkFxChains (MidiCntrState& model)
    {
        auto& chains = *model.store.fxChainBank;

        for (auto id : chains.bank.listRecordIds (4, 0))
        {
            SCOPED_TRACE ("chain " + juce::String (id));
            EXPECT_TRUE (hasName (chains.bank, id));
            // scanChainRecord fills entryCount and entryIds, which the loop below reads. A chain
            // must hold 1 to 15 effects, each with a non-blank FX type code.
            chains.scanChainRecord (id);
            ASSERT_GE (chains.entryCount, 1);
            ASSERT_LE (chains.entryCount, 15);

            for (int i = 0; i < chains.entryCount; ++i)
                EXPECT_TRUE (FxTypes::codeFor (chains.entryIds[i]).trim().isNotEmpty()) << "FX " << chains.entryIds[i];
        }
    }

    // The arpeggiator presets: ordered key zones, patterns that exist.
    void checkArpeggiators (MidiCntrState& model)
    {
        auto& arps = model.store.arpBank.bank;
        auto& velocityPatterns = model.store.velocityPatternBank.bank;
        auto& shiftPatterns = model.store.shiftPatternBank.bank;

        for (auto id : arps.listRecordIds (4, 0))
        {
            SCOPED_TRACE ("arpeggiator " + juce::String (id));
            // Reads a record byte counted from offset 20, so byte (4) is record byte 24.
            const auto byte = [&] (int position) { return arps.readRecordByte (id, 20 + position, 0); };
            EXPECT_TRUE (hasName (arps, id));
            EXPECT_LE (byte (4), byte (5)) << "key zone";
            EXPECT_TRUE (byte (11) == 0 || hasName (velocityPatterns, byte (11))) << "velocity pattern";
            EXPECT_TRUE (byte (45) == 0 || hasName (shiftPatterns, byte (45))) << "shift pattern";
            // The mode byte must be 0, 1 or 0xff.
            EXPECT_TRUE (byte (41) <= 1 || byte (41) == 0xff) << "mode";
            // The tempo is big-endian in bytes 16 and 17. Bytes 0x07 0x6C give 1900, the lowest
            // value accepted.
            const auto tempo = byte (16) * 256 + byte (17);
            EXPECT_TRUE (tempo >= 1900 && tempo <= 32000) << "tempo " << tempo;
        }
    }

    // Kinds nothing else in a record refers into: each object has a name.
    void checkNamesOf (MidiCntrState& model, int typeCode)
    {
        auto& bank = model.store.getBankHolder (typeCode)->bank;
        const auto ids = bank.listRecordIds (4, 0);
        // A kind with no records fails here, before any names are checked.
        EXPECT_FALSE (ids.isEmpty());

        for (auto id : ids)
            EXPECT_TRUE (hasName (bank, id)) << id;
    }
}

TEST_F (FactoryBankContentTest, EveryKindIsNeutralAndEveryReferenceResolves)
{
    struct Kind
    {
        int typeCode;
        // Each check takes the shared model. namesOnly wraps checkNamesOf with its type code
        // captured, so the table can mix full checks and name-only checks.
        std::function<void (MidiCntrState&)> check;
    };

    const auto namesOnly = [] (int typeCode) { return [typeCode] (MidiCntrState& m) { checkNamesOf (m, typeCode); }; };

    const Kind kinds[] {
        { 138, checkPrograms },
        { 155, checkSetups },
        { 156, checkFxChains },
        { 168, checkArpeggiators },
        { 103, namesOnly (103) },
        { 112, namesOnly (112) },
        { 133, namesOnly (133) },
        { 163, namesOnly (163) },
        { 164, namesOnly (164) },
    };

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE ("type " + juce::String (kind.typeCode));
        // The trace names the type code, so a failure inside a shared helper shows which kind it
        // came from.
        kind.check (*model);
    }
}
