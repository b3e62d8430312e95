#include "ZoneWriter.h"

#include "ByteWriter.h"

#include <map>

namespace factorybanks
{
    namespace
    {
        // Controller entries: one per continuous controller, numbered as the
        // instrument numbers them; an entry that is off is 3 bytes long (the
        // FF that says so is the byte after them), one that is on 53.
        constexpr int entryCount = 28, firstEntry = 43, longEntry = 53, shortEntry = 3;

        // The destinations of the entries that are on: the pitch wheel's two
        // halves, the modulation wheel, pressure, CC pedal 1 and the ribbon's
        // three sectors. The ribbon's page shows a sector's entry whether it
        // is on or not, and an entry that is off has no values of its own to
        // show: so the sectors are on, each sending a general-purpose
        // controller of its own (Control A, B and C) at 100 %.
        const std::map<int, int> entryDestinations {
            { 0, 130 }, { 1, 131 }, { 2, 1 }, { 3, 132 }, { 8, 11 }, { 11, 16 }, { 12, 17 }, { 13, 18 },
        };

        // Switch records, one per switch, pedal switch, pad and key trigger
        // (numbers 0-45); off is 4 bytes (the FF after them says so), a
        // record in use 157.
        constexpr int recordCount = 46, longRecord = 157, shortRecord = 4;

        // Pedal switch 1a holds the sustain pedal, pedal switch 2a sostenuto.
        const std::map<int, int> recordControllers { { 5, 64 }, { 6, 66 } };

        // Eight typed sub-records of type 0, 10 bytes each.
        constexpr int subRecordCount = 8, subRecordLength = 10;

        constexpr int offMark = 0xff;
        constexpr int none = -1;

        // The length of a run of items, each long when it is in use.
        int runLength (int count, const std::map<int, int>& inUse, int longLength, int shortLength)
        {
            int length = 0;

            for (int item = 0; item < count; ++item)
                length += inUse.count (item) > 0 ? longLength : shortLength;

            return length;
        }

        void writeHeader (ByteWriter& zone, const ZoneChoice& choice)
        {
            constexpr int active = 2, localDestination = 1, anyInput = 33;
            zone.put8 (2, active);
            zone.put8 (3, choice.channel);
            zone.put8 (4, anyInput);
            zone.put8 (5, localDestination);
            zone.put8 (6, 2);       // pitch bend up, semitones
            zone.put8 (8, 2);       // aux pitch bend up
            zone.put8 (9, 2);       // aux pitch bend down
            zone.put8 (17, 1);      // channel output gain, shown as 0 dB
            zone.put8 (18, choice.keyLow);
            zone.put8 (19, choice.keyHigh);
            zone.put16 (21, 0);     // transpose
            zone.put16 (27, 100);   // velocity scale, %
            zone.put16 (29, 0);     // velocity offset
            zone.put8 (31, 1);      // velocity low
            zone.put8 (32, 127);    // velocity high
            zone.put8 (33, 1);      // velocity curve
            zone.put8 (34, 0);      // velocity mode: traditional
            zone.put8 (35, 100);    // the fixed velocity, used in fixed mode only
            zone.put32 (40, entryCount);
        }

        int writeEntries (ByteWriter& zone)
        {
            int position = firstEntry;

            for (int e = 0; e < entryCount; ++e)
            {
                const auto found = entryDestinations.find (e);

                if (found == entryDestinations.end())
                {
                    zone.put8 (position + 3, offMark);
                    position += shortEntry;
                    continue;
                }

                zone.put8 (position + 3, 0);     // mode: on
                zone.put16 (position + 4, found->second);
                zone.put16 (position + 14, 100); // scale, %
                zone.put16 (position + 16, 0);   // add
                zone.put8 (position + 18, 1);    // curve
                zone.put8 (position + 21, none); // entry position
                zone.put8 (position + 23, none); // exit value
                position += longEntry;
            }

            return position;
        }

        int writeRecords (ByteWriter& zone, int entriesEnd)
        {
            zone.put32 (entriesEnd + 5, recordCount);
            int position = entriesEnd + 8;

            for (int r = 0; r < recordCount; ++r)
            {
                const auto found = recordControllers.find (r);

                if (found == recordControllers.end())
                {
                    zone.put8 (position + 4, offMark);
                    position += shortRecord;
                    continue;
                }

                zone.put8 (position + 3, 0);       // momentary
                zone.put8 (position + 4, 0);       // mode: MIDI CC
                zone.put16 (position + 5, found->second);
                zone.put16 (position + 25, 127);   // on value
                zone.put16 (position + 27, 0);     // off value
                zone.put8 (position + 33, none);   // entry state
                zone.put8 (position + 35, none);   // exit state

                for (int key = 45; key <= 54; ++key)
                    zone.put8 (position + key, none); // velocity per key, keys 1-8, trigger key
                zone.put8 (position + 45, 0);      // velocity: auto
                zone.put8 (position + 55, 0);      // the key plays too
                position += longRecord;
            }

            return position;
        }

        // The arpeggiator: off, classic, over the whole keyboard at 120 bpm.
        void writeArpeggiator (ByteWriter& zone, int a)
        {
            zone.put8 (a + 4, 0);       // key zone low
            zone.put8 (a + 5, 127);     // key zone high
            zone.put8 (a + 6, 0);       // state: off
            zone.put8 (a + 13, 4);      // beats
            zone.put8 (a + 15, 80);     // duration, %
            zone.put16 (a + 16, 12000); // tempo, hundredths of a beat per minute
            zone.put8 (a + 19, 100);    // fixed velocity
            zone.put8 (a + 41, 0);      // mode: classic
        }

        // The riff: off, its song the first one, triggered over the whole
        // keyboard, following the setup's tempo.
        void writeRiff (ByteWriter& zone, int t, const ZoneChoice& choice)
        {
            constexpr int followTheSetup = -1;
            zone.put32 (t + 3, choice.song);
            zone.put8 (t + 7, 1);        // loop: forever
            zone.put8 (t + 10, 60);      // root note C4
            zone.put8 (t + 12, 127);     // trigger high
            zone.put8 (t + 14, 127);     // release high
            zone.put16 (t + 19, followTheSetup);
            zone.put8 (t + 23, none);    // source track: all
            zone.put8 (t + 33, 100);     // velocity, %
            zone.put16 (t + 34, 100);    // duration, %
        }

        // The tail: the program assignment and the second bend range, then
        // three 4-byte groups, the first two carrying volume and pan.
        void writeTail (ByteWriter& zone, int t, const ZoneChoice& choice)
        {
            constexpr int groupCount = 3, volume = 100, panCentre = 64;
            const auto p = t + 45;
            zone.put16 (p, choice.program);
            zone.put8 (p + 2, 2); // pitch bend down, semitones
            zone.put16 (t + 52, groupCount);

            const int groups[groupCount][4] { { 0, 2, volume, 0 }, { 0, 3, panCentre, 0 }, { 0, 4, offMark, 0 } };

            for (int g = 0; g < groupCount; ++g)
                for (int b = 0; b < 4; ++b)
                    zone.put8 (t + 54 + 4 * g + b, groups[g][b]);
        }
    }

    juce::MemoryBlock writeZone (const ZoneChoice& choice)
    {
        // Positions first: the walk that reads a zone finds each section
        // from the lengths of the ones before it.
        const auto q = firstEntry + runLength (entryCount, entryDestinations, longEntry, shortEntry);
        const auto s = q + 8 + runLength (recordCount, recordControllers, longRecord, shortRecord)
                       + subRecordCount * subRecordLength;
        // Chain form B (the arpeggiator's mode byte at s + 46 is not 1): four
        // blocks of 6 bytes whose flags are 0.
        constexpr int blocksStart = 50, blockCount = 4, blockLength = 6;
        const auto t = s + blocksStart + blockCount * blockLength;
        const auto end = t + 56 + 4 * 3;

        ByteWriter zone (end);
        writeHeader (zone, choice);
        writeEntries (zone);
        writeRecords (zone, q);
        writeArpeggiator (zone, s + 5);
        writeRiff (zone, t, choice);
        writeTail (zone, t, choice);
        return zone.getBytes();
    }
}
