// Arpeggiator, riff, sequence-slot, sync and zone texts.
#include "params/ArpeggiatorText.h"
#include "TextCases.h"

TEST (ArpeggiatorText, EveryKindFrom500To599)
{
    // Kind 500 reads any nonzero value as ON; kinds with a name list give an empty text outside
    // it, while 503, 510, 514, 517, 521, 560 and 599 print the plain number. Kind 516 pads only
    // single digits: 5 gives .05, 100 gives .100 and -5 gives .0-5. Kind 515 gives System below 20
    // and a bpm text from 20 up.
    expectKindTexts (formatArpeggiatorValue,
    {
        { 500, 0, "OFF" }, { 500, -1, "ON" }, { 500, 1, "ON" },
        { 501, -1, "" }, { 501, 0, "Keys" }, { 501, 9, "1NoteAutoHi" }, { 501, 10, "" },
        { 502, 0, "Played" }, { 502, 8, "Simultaneous" }, { 502, 9, "" },
        { 503, 7, "7" }, { 510, -3, "-3" }, { 514, 3, "3" }, { 517, 4, "4" },
        { 504, 8, "1/8" },
        { 505, -2, "" }, { 505, -1, "Off" }, { 505, 0, "Classic" }, { 505, 1, "Step Sequencer" }, { 505, 2, "" },
        { 506, 0, "Stop" }, { 506, 6, "Float Bipolar" }, { 506, 7, "" },
        { 507, 0, "Fixed" }, { 507, 5, "Pattern" },
        { 508, 0, "Alg" }, { 508, 1, "Pattern" }, { 508, 2, "" },
        { 509, 50, "50%" },
        { 511, 0, "First" }, { 511, 4, "MIDI 109" }, { 511, 23, "MissNotes9" }, { 511, 24, "" },
        { 512, -12, "-12 ST" },
        { 513, -2, "-2" }, { 513, -1, "NONE" }, { 513, 0, "NONE" }, { 513, 1, "Long-Short" },
        { 513, 7, "16 Short" }, { 513, 8, "8" },
        { 515, -5, "System" }, { 515, 19, "System" }, { 515, 20, "20 bpm" }, { 515, 120, "120 bpm" },
        { 516, 0, ".00" }, { 516, 5, ".05" }, { 516, 9, ".09" }, { 516, 10, ".10" }, { 516, 25, ".25" },
        { 516, 100, ".100" }, { 516, -5, ".0-5" },
        { 518, -1, "NONE" }, { 518, 0, "C-1" }, { 518, 60, "C4" },
        { 519, -1, "" }, { 519, 0, "NONE" }, { 519, 1, "Down Beat" }, { 519, 2, "Any Beat" },
        { 519, 3, "Riff Zone 3" }, { 519, 17, "Main Song" }, { 519, 36, "" },
        { 521, 9, "9" }, { 560, 7, "7" }, { 599, -1, "-1" },
    });
}

TEST (ArpeggiatorText, RiffAssignments)
{
    // Riff zones 1 to 4 and arp zones 1 to 4 (18 to 21) are plain, zones 5 to 16 of each come in
    // parentheses, and anything outside 0 to 35 is empty.
    expectTexts (formatRiffAssignment,
    {
        { -1, "" }, { 0, "First Riff/Sng/Arp" }, { 1, "Riff Zone 1" }, { 4, "Riff Zone 4" },
        { 5, "(Riff Zone 5)" }, { 16, "(Riff Zone 16)" }, { 17, "Main Song" }, { 18, "Arp Zone 1" },
        { 21, "Arp Zone 4" }, { 22, "(Arp Zone 5)" }, { 33, "(Arp Zone 16)" }, { 34, "First Riff" },
        { 35, "First Arp" }, { 36, "" },
    });
}

TEST (ArpeggiatorText, SequenceSlotsSyncModesAndZones)
{
    // Slots 1 to 16 are riffs and 18 to 33 arps, the arp number being value - 17.
    expectTexts (formatSequenceSlot,
    {
        { -1, "" }, { 0, "First Available" }, { 1, "Riff 1" }, { 16, "Riff 16" }, { 17, "Main Seq." },
        { 18, "Arp 1" }, { 33, "Arp 16" }, { 34, "First Riff Avl" }, { 35, "First Arp Avl" }, { 36, "" },
    });

    expectTexts (formatSyncMode,
    {
        { -1, "" }, { 0, "-----" }, { 3, "DownBeat Wait" }, { 10, "Stop Wait" }, { 11, "" },
    });

    // Values 17 to 32 are CC sequencer zones 1 to 16, numbered value - 16.
    expectTexts (formatZoneAssignment,
    {
        { -1, "" }, { 0, "Switches" }, { 1, "Arp Zone 1" }, { 14, "Arp Zone 14" }, { 15, "Arp Zone 15" },
        { 16, "Arp Zone 16" }, { 17, "CC Seq Zone 1" }, { 31, "CC Seq Zone 15" }, { 32, "CC Seq Zone 16" },
        { 33, "" },
    });
}
