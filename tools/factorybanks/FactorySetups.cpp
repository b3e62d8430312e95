/*
 * Builds the setup bank and the setup information bank from the same drafts. draftSetups walks the
 * setup plan's filled ids and cycles through the ten layouts, numbering the names per layout word.
 * For each zone it takes a program of that zone's category from the factory program list, in turn,
 * and gets the channel and key range from splitPoint. writeSetup writes the common part, appends
 * each zone from writeZone and pads with zeros; buildSetupInfoBank writes each draft's description
 * instead. Each bank calls draftSetups on its own, but nothing in it is random and the program
 * list is fixed, so both see the same setups in the same order.
 */
#include "FactorySetups.h"

#include "ByteWriter.h"
#include "FactoryFxChains.h"
#include "FactoryPrograms.h"

#include "params/ScaleText.h"

#include <array>
#include <map>

namespace factorybanks
{
    namespace
    {
        constexpr int setupTypeCode = 155;
        // The common part is 462 bytes and the zones follow it; the zone count and category bytes
        // lie inside it.
        constexpr int commonPartSize = 462, zoneCountByte = 67, categoryByte = 26;
        constexpr int keyCount = 128;

        // The layouts, in the order the bank repeats them: a word for the
        // name, the number of zones, whether they split the keyboard, and
        // the program category of each zone from the lowest up.
        struct Layout
        {
            const char* word;
            bool split;
            std::vector<int> categories;
        };

        // These values match the indices of the program words, from piano at 1 to drums at 12.
        enum Category { piano = 1, ePiano, clav, organ, strings, pad, synth, brass, ensemble, hybrid, bass, drums };

        const Layout layouts[] {
            { "Solo", false, { piano } },
            { "Split", true, { bass, piano } },
            { "Layer", false, { piano, strings } },
            { "Split", true, { bass, ePiano, brass } },
            { "Stack", false, { pad, strings, synth } },
            { "Split", true, { drums, bass, organ, strings } },
            { "Layer", false, { ePiano, pad } },
            { "Stack", false, { organ, strings, brass, ensemble } },
            { "Split", true, { bass, clav } },
            { "Solo", false, { organ } },
        };

        // Where each zone of n starts, the keys shared out in whole octaves
        // from C: 2 zones split at C4, 3 at C3 and C5, 4 at C2, C4 and C6.
        int splitPoint (int zone, int zoneCount)
        {
            // at throws for zone counts other than 1 to 4; every layout has 1 to 4 zones. With 3
            // zones, zone 1 starts at key 48, so zone 0 covers keys 0 to 47.
            static const std::map<int, std::vector<int>> points {
                { 1, { 0 } }, { 2, { 0, 60 } }, { 3, { 0, 48, 72 } }, { 4, { 0, 36, 60, 84 } },
            };
            return points.at (zoneCount)[(size_t) zone];
        }

        // The programs of each category, handed out in turn.
        class ProgramChooser
        {
        public:
            ProgramChooser()
            {
                for (const auto& program : getFactoryPrograms())
                    byCategory[program.category].push_back (program.id);
            }

            int next (int category)
            {
                // at throws if a category has no programs. turns starts at 0 for each category and
                // cycles: with three pianos, the fourth request returns the first piano again.
                const auto& ids = byCategory.at (category);
                return ids[(size_t) (turns[category]++ % (int) ids.size())];
            }

        private:
            std::map<int, std::vector<int>> byCategory;
            std::map<int, int> turns;
        };

        // Example: bass, e.piano and brass gives "bass, e.piano and brass"; a single word is
        // returned alone.
        juce::String joinedWords (const std::vector<int>& categories)
        {
            juce::StringArray words;

            for (auto category : categories)
                words.add (getProgramWord (category).toLowerCase());

            if (words.size() == 1)
                return words[0];

            const auto last = words[words.size() - 1];
            words.remove (words.size() - 1);
            return words.joinIntoString (", ") + " and " + last;
        }

        // Two short lines that fit the lists' description field.
        juce::String describe (const Layout& layout)
        {
            const auto zoneCount = (int) layout.categories.size();
            const auto sounds = joinedWords (layout.categories);

            // The one-zone case capitalises the first letter: "Piano over the whole keyboard".
            // Layers give "Layered:@piano and strings", and splits list the note names where zones
            // 1 onward start.
            if (zoneCount == 1)
                return sounds.substring (0, 1).toUpperCase() + sounds.substring (1) + " over the whole keyboard";

            if (! layout.split)
                return "Layered:@" + sounds;

            juce::StringArray points;

            for (int zone = 1; zone < zoneCount; ++zone)
                points.add (formatNoteName (splitPoint (zone, zoneCount)));

            return "Split at " + points.joinIntoString (", ") + ":@" + sounds;
        }

        SetupDraft draftSetup (int id, int number, const Layout& layout, ProgramChooser& programs)
        {
            SetupDraft draft;
            draft.id = id;
            draft.name = numberedName (layout.word, number);
            draft.description = describe (layout);
            const auto zoneCount = (int) layout.categories.size();

            for (int zone = 0; zone < zoneCount; ++zone)
            {
                ZoneChoice choice;
                choice.channel = zone + 1;
                choice.program = programs.next (layout.categories[(size_t) zone]);
                // Split zones run from their own split point to one key below the next; the top
                // zone, and every zone of a layer, ends at key 127. Example: with 2 split zones,
                // zone 0 covers 0 to 59 and zone 1 covers 60 to 127.
                choice.keyLow = layout.split ? splitPoint (zone, zoneCount) : 0;
                choice.keyHigh = layout.split && zone + 1 < zoneCount ? splitPoint (zone + 1, zoneCount) - 1 : keyCount - 1;
                draft.zones.push_back (choice);
            }

            return draft;
        }

        // The common part: the name, the zone count, the MULTI FX busses on a
        // reverb and a delay, every channel's AUX sends following its program.
        void writeCommonPart (ByteWriter& bytes, const SetupDraft& draft)
        {
            // Each of the 16 channels has a 16-bit send word in each run: AUX 1 at 102 to 132 and
            // AUX 2 at 134 to 164.
            constexpr int channels = 16, aux1Sends = 102, aux2Sends = 134, aux1Chain = 294, aux2Chain = 296;
            constexpr int followProgram = -1;
            bytes.putName (0, draft.name);
            bytes.put8 (categoryByte, 0);
            bytes.put8 (zoneCountByte, (int) draft.zones.size());
            bytes.put16 (aux1Chain, getReverbChain());
            bytes.put16 (aux2Chain, getDelayChain());

            for (int k = 0; k < channels; ++k)
            {
                bytes.put16 (aux1Sends + 2 * k, followProgram);
                bytes.put16 (aux2Sends + 2 * k, followProgram);
            }
        }

        // The buffer starts at the common part's size, so the first zone is appended at byte 462.
        juce::MemoryBlock writeSetup (const SetupDraft& draft, int size)
        {
            ByteWriter bytes (commonPartSize);
            writeCommonPart (bytes, draft);

            for (const auto& zone : draft.zones)
                bytes.append (writeZone (zone));

            // What follows the zones is carried unchanged: zeros, read as nothing.
            bytes.appendZeros (size - bytes.size());
            return bytes.getBytes();
        }
    }

    // perWord numbers names per layout word across the cycle. Solo is at turns 0 and 9, so the
    // eleventh setup, which reuses layout 0, is named Solo 3.
    std::vector<SetupDraft> draftSetups()
    {
        ProgramChooser programs;
        std::map<juce::String, int> perWord;
        std::vector<SetupDraft> drafts;
        size_t turn = 0;

        for (auto id : getFactoryBankPlan (setupTypeCode).filledIds)
        {
            const auto& layout = layouts[turn++ % std::size (layouts)];
            drafts.push_back (draftSetup (id, ++perWord[layout.word], layout, programs));
        }

        return drafts;
    }

    juce::MemoryBlock buildSetupBank (const FactoryBankPlan& plan)
    {
        const auto drafts = draftSetups();
        return buildBankOfRecords (plan, [&drafts] (size_t i, int size) { return writeSetup (drafts[i], size); });
    }

    juce::MemoryBlock buildSetupInfoBank (const FactoryBankPlan& plan)
    {
        // The body is at least size bytes; a description longer than that grows the record to the
        // text's UTF-8 length.
        const auto setups = draftSetups();

        // The text, then zeros: the readers skip them.
        return buildBankOfRecords (plan, [&setups] (size_t i, int size)
        {
            const auto& text = setups[i].description;
            ByteWriter body (juce::jmax (size, (int) text.getNumBytesAsUTF8()));
            body.putText (0, text);
            return body.getBytes();
        });
    }
}
