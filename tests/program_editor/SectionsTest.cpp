/*
 * Checks the common and FX sections of the program edit page against the program bytes they show
 * and the messages that user edits send. Each test loads a program into a channel through the
 * fixture before open shows it. It then acts through userSets and reads either ports.takeSentBytes
 * or the sections' controls. Loaded bytes are read as signed bytes, single bits, low 7 bits or
 * big-endian pairs, some of them clamped, and edits merge into the program's existing bits.
 * Visibility after an edit is checked only once settleMessages has run.
 */
#include "program_editor/ProgramEditFixture.h"

#include "program_editor/ProgComm_CommonCont.h"
#include "program_editor/ProgComm_FXCont.h"

namespace
{
    using Common = ProgComm_CommonCont;
    using Fx = ProgComm_FXCont;

    class SectionsTest : public ProgramEditTest
    {
    protected:
        // Both accessors dereference the page's sections without a check, and every test here
        // calls them only after open.
        Common& common() { return *page->commonSection; }
        Fx& fx() { return *page->fxSection; }

        // Positions come out in ascending order, so expected lists compared with this result must
        // be written in position order.
        std::vector<int> visibleCommonControls()
        {
            std::vector<int> visible;
            for (int p = 0; p < Common::controlCount; ++p)
                if (common().control (p)->isVisible())
                    visible.push_back (p);
            return visible;
        }
    };
}

// What a user's edit puts on the wire: the control's address on the page's
// channel, with the sender's merges of the channel's program bytes.
TEST_F (SectionsTest, UserEditsSendTheControlsAddressOnThePagesChannel)
{
    struct Case
    {
        const char* what;
        bool fxBand;
        int position, userValue;
        // c, d and e are the address bytes that follow the status byte (0xB0 plus the channel) and
        // the fixed 1, 0 on the wire.
        int c, d, e, sentValue;
    };

    // Worked merges: byte 61 holds 0x10, so setting globals to 1 sends 0x14. Byte 111 holds 0x80,
    // so a send of 0x25 goes as 0xa5. Byte 112 holds 0x33, so pre/post 1 goes as 0xb3.
    const Case cases[] = {
        { "pitch bend up", false, Common::pitchBendUp, 7, 1, 0, 3, 7 },
        { "pitch bend down goes negated", false, Common::pitchBendDown, -13, 1, 0, 19, 13 },
        { "out pan", false, Common::outPan, -20, 1, 0, 22, -20 },
        { "monophonic", false, Common::monophonic, 1, 1, 0, 24, 1 },
        { "globals merges into byte 61 (0x10 | bit 2)", false, Common::globals, 1, 1, 0, 2, 0x14 },
        { "song", false, Common::song, 300, 0, 0, 2, 300 },
        { "insert chain", true, Fx::insertChain, 517, 5, 0, 1, 517 },
        { "a chain box at 8192 goes as 8191", true, Fx::aux1Chain, 8192, 5, 1, 1, 8191 },
        { "aux 1 send keeps pre/post bit 7", true, Fx::aux1Send, 0x25, 5, 0, 2, 0xa5 },
        { "aux 2 pre/post keeps the level", true, Fx::aux2PrePost, 1, 5, 0, 3, 0x80 | 0x33 },
        { "aux 1 modulation", true, Fx::aux1Mod, 900, 5, 0, 6, 900 },
        { "aux 2 output", true, Fx::aux2Output, 1, 5, 2, 0, 1 },
    };

    constexpr int channel = 4;
    loadProgram (channel, program (1, { { 61, 0x10 }, { 111, 0x80 }, { 112, 0x33 } }));
    open (channel);

    // All cases edit one opened page, and takeSentBytes empties the port, so each expectation sees
    // only its own edit's bytes.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& control = c.fxBand ? *fx().control (c.position) : *common().control (c.position);
        userSets (control, c.userValue);
        EXPECT_EQ (ports.takeSentBytes(), sequenceOnWire (0xB0 + channel, 1, 0, c.c, c.d, c.e, c.sentValue));
    }
}

TEST_F (SectionsTest, ControlsWithoutAddressChangeOnlyTheScreen)
{
    open (0);

    for (auto p : { Fx::aux2Mod, Fx::aux2Chain })
    {
        userSets (*fx().control (p), 40);
        EXPECT_EQ (fx().control (p)->getValue(), 40);
    }

    // This is checked after both edits, so neither edit sent anything.
    EXPECT_TRUE (ports.takeSentBytes().empty());
}

TEST_F (SectionsTest, LoadShowsTheProgramsBytes)
{
    struct Case
    {
        const char* what;
        bool fxBand;
        int position;
        std::initializer_list<std::pair<int, int>> bytes;
        int shown;
    };

    // Worked reads: 0xf6 as a signed byte is -10, and 0xc8 is 200, clamped to 127. 0x01, 0x02
    // big-endian is 258, and 0x20, 0x00 is 8192. 0xc5 has 69 in its low 7 bits and 1 in bit 7.
    const Case cases[] = {
        { "pitch bend down is minus byte 78", false, Common::pitchBendDown, { { 78, 12 } }, -12 },
        { "out gain signed", false, Common::outGain, { { 80, 0xf6 } }, -10 },
        { "rate unsigned, clamped", false, Common::rate, { { 63, 0xc8 } }, 127 },
        { "attack from bit 3", false, Common::attack, { { 61, 0x08 } }, 1 },
        { "mono sample xfade shares bit 3", false, Common::monoSampleXfade, { { 61, 0x08 } }, 1 },
        { "globals from bit 2", false, Common::globals, { { 61, 0x04 } }, 1 },
        { "song big-endian", false, Common::song, { { 32, 0x01 }, { 33, 0x02 } }, 258 },
        { "insert chain big-endian", true, Fx::insertChain, { { 109, 0x20 }, { 110, 0x00 } }, 8192 },
        { "aux 1 send low 7 bits", true, Fx::aux1Send, { { 111, 0xc5 } }, 69 },
        { "aux 1 pre/post bit 7", true, Fx::aux1PrePost, { { 111, 0xc5 } }, 1 },
        { "aux 2 type from bit 2", true, Fx::aux2Type, { { 108, 0x04 } }, 1 },
        { "aux 2 send under type 1 clamps to 100", true, Fx::aux2Send, { { 108, 0x04 }, { 112, 0x7f } }, 100 },
        { "aux 2 output from byte 132", true, Fx::aux2Output, { { 132, 0x01 } }, 1 },
    };

    // Each case reloads and reopens channel 2, so no case sees another case's bytes.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        loadProgram (2, program (1, c.bytes));
        open (2);
        const auto& control = c.fxBand ? *fx().control (c.position) : *common().control (c.position);
        EXPECT_EQ (control.getValue(), c.shown);
        EXPECT_EQ (control.channel, 2);
    }
}

TEST_F (SectionsTest, ShortProgramShowsZeros)
{
    loadProgram (1, program (1, { { 78, 12 }, { 111, 0x45 } }));
    open (1);
    // A zero-filled 40-byte program ends before bytes 78 and 111, so both controls drop the 12 and
    // 69 loaded above and show 0.
    loadProgram (1, juce::MemoryBlock (40, true));
    page->reloadChannel (1);

    EXPECT_EQ (common().control (Common::pitchBendDown)->getValue(), 0);
    EXPECT_EQ (fx().control (Fx::aux1Send)->getValue(), 0);
}

TEST_F (SectionsTest, MonoControlsFollowMonophonicAndPortamento)
{
    // Per the cases below, bit 0 of the flags adds legato play, portamento and mono sample xfade.
    // Bits 0 and 1 together also add rate and attack.
    struct Case
    {
        int flags;   // byte 61
        std::vector<int> visible;
    };

    const std::vector<int> alwaysVisible { Common::pitchBendUp, Common::pitchBendDown, Common::outGain,
                                           Common::outPanMode, Common::outPan, Common::globals,
                                           Common::monophonic, Common::drumRemap };

    const Case cases[] = {
        { 0x00, alwaysVisible },
        { 0x02, alwaysVisible },   // portamento alone shows nothing more
        { 0x01, { Common::pitchBendUp, Common::pitchBendDown, Common::outGain, Common::outPanMode, Common::outPan,
                  Common::globals, Common::monophonic, Common::legatoPlay, Common::portamento, Common::drumRemap,
                  Common::monoSampleXfade } },
        { 0x03, { Common::pitchBendUp, Common::pitchBendDown, Common::rate, Common::outGain, Common::outPanMode,
                  Common::outPan, Common::globals, Common::monophonic, Common::legatoPlay, Common::portamento,
                  Common::attack, Common::drumRemap, Common::monoSampleXfade } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.flags);
        loadProgram (0, program (1, { { 61, c.flags } }));
        open (0);
        EXPECT_EQ (visibleCommonControls(), c.visible);
    }
}

// Opening channel 1, which is monophonic only, after channel 0, which has both bits, must hide
// rate and attack again.
TEST_F (SectionsTest, RateAndAttackFollowTheLoadedProgramNotThePreviousOne)
{
    loadProgram (0, program (1, { { 61, 0x03 } }));
    loadProgram (1, program (1, { { 61, 0x01 } }));
    open (0);
    open (1);

    EXPECT_FALSE (common().control (Common::rate)->isVisible());
    EXPECT_FALSE (common().control (Common::attack)->isVisible());
}

TEST_F (SectionsTest, SwitchingMonoOrPortamentoShowsTheirControls)
{
    // An empty program leaves byte 61 at zero.
    loadProgram (0, program (1));
    open (0);

    userSets (*common().control (Common::monophonic), 1);
    settleMessages();
    EXPECT_TRUE (common().control (Common::portamento)->isVisible());
    EXPECT_FALSE (common().control (Common::rate)->isVisible());

    userSets (*common().control (Common::portamento), 1);
    settleMessages();
    EXPECT_TRUE (common().control (Common::rate)->isVisible());
    EXPECT_TRUE (common().control (Common::attack)->isVisible());

    // Turning monophonic off hides portamento and rate even though portamento is still on.
    userSets (*common().control (Common::monophonic), 0);
    settleMessages();
    EXPECT_FALSE (common().control (Common::portamento)->isVisible());
    EXPECT_FALSE (common().control (Common::rate)->isVisible());
}

// An aux type re-ranges its send level on load and on change, showing the
// level byte's low 7 bits again within the new range.
TEST_F (SectionsTest, AuxTypeChoosesTheSendLevelsMeaning)
{
    struct Case
    {
        int send, type;
        int userType;
        int kind, maximum, shown;
    };

    // Both send bytes hold 0xf5, whose low 7 bits are 117. Type 1 tops out at 100, so 117 shows as
    // 100; type 0 tops out at 120 and shows 117.
    const Case cases[] = {
        { Fx::aux1Send, Fx::aux1Type, 1, 782, 100, 100 },
        { Fx::aux1Send, Fx::aux1Type, 0, 119, 120, 117 },
        { Fx::aux2Send, Fx::aux2Type, 1, 782, 100, 100 },
        { Fx::aux2Send, Fx::aux2Type, 0, 119, 120, 117 },
    };

    for (const auto& c : cases)
    {
        // Byte 108 is 0 when the user then picks type 1, and 0x06 when the user picks 0.
        loadProgram (3, program (1, { { 108, c.userType == 1 ? 0 : 0x06 }, { 111, 0xf5 }, { 112, 0xf5 } }));
        open (3);
        userSets (*fx().control (c.type), c.userType);
        settleMessages();

        const auto& send = *fx().control (c.send);
        EXPECT_EQ (send.displayKind, c.kind);
        EXPECT_EQ (send.getMaximum(), c.maximum);
        EXPECT_EQ (send.getValue(), c.shown);
        EXPECT_EQ (send.label, "Send");
    }
}
