#include "FactoryFxChains.h"

#include "ByteWriter.h"
#include "ControlList.h"
#include "FactoryRandom.h"

#include <iterator>

namespace factorybanks
{
    namespace
    {
        constexpr int fxChainTypeCode = 156;

        struct NamedFx
        {
            int id;
            const char* word;
        };

        // FX ids taken from the instrument's table, with a plain word each.
        const NamedFx chainFx[] = {
            { 1, "Reverb" }, { 4, "Hall" }, { 100, "Room" }, { 150, "Delay" }, { 170, "Echo" },
            { 200, "Chorus" }, { 225, "Flanger" }, { 250, "Phaser" }, { 270, "Tremolo" },
            { 275, "Auto Pan" }, { 290, "Organ FX" }, { 297, "Rotary" }, { 300, "Drive" },
            { 310, "Amp" }, { 330, "Compressor" }, { 350, "EQ" }, { 360, "Filter" },
            { 370, "Enhancer" }, { 381, "Pitch" }, { 400, "Chorus Dly" }, { 404, "Chorus Rvb" },
            { 450, "Flange Dly" }, { 498, "Utility" },
        };

        constexpr int reverbFx = 0, delayFx = 3;

        struct FxEntry
        {
            int id = 0;
            int wordCount = 0;
        };

        struct ChainDraft
        {
            juce::String name;
            std::vector<FxEntry> entries;
            std::vector<ControlRecord> controls;
        };

        // A chain's first FX gives its name; the first chains take each FX
        // in the table's order so that every kind of chain exists early on.
        ChainDraft draftChain (FactoryRandom& random, int number)
        {
            ChainDraft draft;
            const auto fxCount = (int) std::size (chainFx);
            const auto first = number <= fxCount ? number - 1 : random.between (0, fxCount - 1);
            draft.entries.push_back ({ chainFx[first].id, random.between (10, 50) });

            for (int i = random.between (0, 3); --i >= 0;)
                draft.entries.push_back ({ chainFx[random.between (0, fxCount - 1)].id, random.between (10, 50) });

            draft.name = numberedName (chainFx[first].word, number);

            const ControlRecord chainControls[] = {
                { 1, 0xffff, "Time" }, { 2, 64, "Depth" }, { 3, 0xffff, "Rate" }, { 4, 100, "Level" },
            };

            for (int i = random.between (0, 3); --i >= 0;)
                draft.controls.push_back (chainControls[random.between (0, 3)]);

            // Every chain's control list ends in its 20-byte wet/dry control.
            draft.controls.push_back ({ 5, 0xffff, " Wet/Dry", 12 });
            return draft;
        }

        // The header: the marker (0x14 after two zero bytes) from which the
        // entry count lies 349 bytes on; every other header byte is 0, the
        // pickers' category byte included.
        constexpr int countDistance = 349;

        juce::MemoryBlock writeChain (const ChainDraft& draft, int markerPosition)
        {
            constexpr int marker = 0x14;
            ByteWriter bytes (markerPosition + countDistance + 1);
            bytes.putName (0, draft.name);
            bytes.put8 (markerPosition, marker);
            bytes.put8 (markerPosition + countDistance, (int) draft.entries.size());

            for (const auto& entry : draft.entries)
            {
                bytes.append16 (entry.id);
                bytes.appendZeros (4);
                bytes.append16 (entry.wordCount);
                bytes.appendZeros (2 * entry.wordCount);
            }

            appendControlList (bytes, draft.controls);
            return bytes.getBytes();
        }

        constexpr int firstMarkerPosition = 24;
    }

    int getReverbChain() { return reverbFx + 1; }
    int getDelayChain() { return delayFx + 1; }

    juce::MemoryBlock buildFxChainBank (const FactoryBankPlan& plan)
    {
        FactoryRandom random (fxChainTypeCode);
        std::vector<ChainDraft> drafts;

        for (size_t i = 0; i < plan.filledIds.size(); ++i)
            drafts.push_back (draftChain (random, (int) i + 1));

        return buildBankOfRecords (plan, [&drafts] (size_t i, int size)
        {
            const auto natural = writeChain (drafts[i], firstMarkerPosition);

            if (size == 0)
                return natural;

            // The last FX takes the spare bytes as parameter words; an odd
            // byte moves the header marker one place on.
            auto grown = drafts[i];
            const auto spare = size - (int) natural.getSize();
            grown.entries.back().wordCount += spare / 2;
            return writeChain (grown, firstMarkerPosition + spare % 2);
        });
    }
}
