/*
 * Builds the program bank from seeded drafts. draftPrograms runs one generator, seeded with the
 * program type code, over the plan's filled ids. For each id it draws a category, sub-category,
 * layer count, controls, table entries, FX chains and one key map per layer, all in a fixed order.
 * writeProgram lays each draft out as a common section, one block per layer, a control list and an
 * entry table, then pads it to the requested size. getFactoryPrograms keeps only the summaries of
 * those same drafts, so other banks see the ids, categories and names the bank holds; adding,
 * removing or reordering a random call in draftProgram changes every later program.
 */
#include "FactoryPrograms.h"

#include "ByteWriter.h"
#include "ControlList.h"
#include "FactoryRandom.h"

#include <array>
#include <iterator>

namespace factorybanks
{
    namespace
    {
        constexpr int programTypeCode = 138;
        // Layer i starts at 249 + 318 * i, so layer 2 starts at byte 885; the common section fills
        // the bytes before 249.
        constexpr int firstLayer = 249, layerSize = 318, maximumLayers = 32;

        // Generic names: a word for the kind of sound, then a running number.
        const char* const programWords[] = {
            "Init", "Piano", "E.Piano", "Clav", "Organ", "Strings", "Pad", "Synth",
            "Brass", "Ensemble", "Hybrid", "Bass", "Drums", "Misc", "FM",
        };

        // Categories 1 to 14 index programWords from "Piano" to "FM", so "Init" at index 0 is
        // never drawn.
        constexpr int firstCategory = 1, lastCategory = 14, organCategory = 4;

        // The sub-categories a program of a category may carry: only those
        // the display names and shows a picture of, so that list, display
        // and icon say the same. The other categories keep sub-category 0.
        int namedSubCategories (int category)
        {
            // For example, category 4 returns 4, so an organ program gets a sub-category from 1 to
            // 4.
            switch (category)
            {
                case 1: case 2: return 3;
                case 3: return 2;
                case 4: return 4;
                default: return 0;
            }
        }

        struct TableEntry
        {
            int location, controlId, value, controller;
        };

        struct ProgramDraft
        {
            ProgramSummary summary;
            int subCategory = 0;
            int layerCount = 1;
            bool organ = false;
            std::vector<ControlRecord> controls;
            std::vector<TableEntry> entries;
            int insertChain = 1, aux1Chain = 1, aux2Chain = 1;
            std::vector<int> layerKeyMaps;
        };

        // The information record names the program's sound in two lines.
        constexpr int informationControl = 128;

        // perCategory counts the programs of each category drawn so far, so the second Piano
        // program is named numberedName ("Piano", 2); its 15 slots match programWords.
        ProgramDraft draftProgram (FactoryRandom& random, int id, std::array<int, 15>& perCategory)
        {
            ProgramDraft draft;
            const auto category = random.between (firstCategory, lastCategory);
            const auto subCategories = namedSubCategories (category);
            draft.summary = { id, category, numberedName (programWords[category], ++perCategory[(size_t) category]) };
            draft.subCategory = subCategories > 0 ? random.between (1, subCategories) : 0;
            // An id divisible by 151 gets all 32 layers; any other id gets 1 to 16.
            draft.layerCount = id % 151 == 0 ? maximumLayers : random.between (1, 16);
            // Only organ-category programs can carry the flag, about half of them, and it is
            // written as 'x' at byte 157.
            draft.organ = category == organCategory && random.chance (50);

            const ControlRecord knownControls[] = {
                { 64, 0xffff, "Sustain" }, { 11, 0xffff, "Expression" }, { 1, 0xffff, "Mod Wheel" },
                { 74, 64, "Brightness" }, { 71, 64, "Resonance" }, { 73, 0xffff, "Attack" },
            };

            // controls ends up with controlCount + 1 records: the known controls plus one
            // information record, inserted before control infoPosition, or appended after them all
            // when infoPosition equals controlCount. With controlCount 3 and infoPosition 1 the
            // order is known, info, known, known.
            const auto controlCount = random.between (2, 5);
            const auto infoPosition = random.between (0, controlCount);
            const juce::String word = programWords[category];

            for (int i = 0; i < controlCount; ++i)
            {
                if (i == infoPosition)
                    draft.controls.push_back ({ informationControl, 0xffff, word + "@Layered tone" });

                draft.controls.push_back (knownControls[random.between (0, 5)]);
            }

            if (infoPosition == controlCount)
                draft.controls.push_back ({ informationControl, 0xffff, "Factory@" + word });

            for (int i = random.between (4, 8); --i >= 0;)
            {
                // Entries name the program's own controls, never its information record.
                auto index = (size_t) random.between (0, controlCount);

                if (draft.controls[index].controlId == informationControl)
                    index = (index + 1) % draft.controls.size();

                draft.entries.push_back ({ random.between (1, 4), draft.controls[index].controlId,
                                           random.between (0, 127), random.between (1, 119) });
            }

            // Each chain is drawn from 1 to fxChainCount, as are key maps from 1 to keyMapCount
            // below.
            draft.insertChain = random.between (1, fxChainCount);
            draft.aux1Chain = random.between (1, fxChainCount);
            draft.aux2Chain = random.between (1, fxChainCount);

            // The layer count is at most 32, so jmin never cuts it here; there is one key map per
            // layer.
            for (int layer = 0; layer < juce::jmin (maximumLayers, draft.layerCount); ++layer)
                draft.layerKeyMaps.push_back (random.between (1, keyMapCount));

            return draft;
        }

        // A fresh generator and zeroed counters on every call make each call return identical
        // drafts.
        std::vector<ProgramDraft> draftPrograms()
        {
            FactoryRandom random (programTypeCode);
            std::array<int, 15> perCategory {};
            std::vector<ProgramDraft> drafts;

            for (auto id : getFactoryBankPlan (programTypeCode).filledIds)
                drafts.push_back (draftProgram (random, id, perCategory));

            return drafts;
        }

        // The program's own settings at the values a new program starts
        // from: level 0 dB, pan centre, both FX outputs "PRG", AUX 1 at half
        // (50 %) and AUX 2 at the middle of its range (60, shown as -36 dB).
        void writeCommonSection (ByteWriter& bytes, const ProgramDraft& draft)
        {
            bytes.putName (0, draft.summary.name);
            bytes.put8 (30, draft.summary.category);
            bytes.put8 (31, draft.subCategory);
            bytes.put8 (60, draft.layerCount);
            bytes.put8 (157, draft.organ ? 'x' : 0);
            bytes.put8 (80, 0);   // level, dB
            bytes.put8 (83, 0);   // pan
            bytes.put8 (111, 50); // AUX 1 level, bit 7 clear: output PRG
            bytes.put8 (112, 60); // AUX 2 level
            // The three chain numbers are written as 16-bit words.
            bytes.put16 (109, draft.insertChain);
            bytes.put16 (121, draft.aux1Chain);
            bytes.put16 (133, draft.aux2Chain);
        }

        // Every layer plays its key map over the whole keyboard at 0 dB; its
        // blank name shows the key map's name.
        void writeLayers (ByteWriter& bytes, const ProgramDraft& draft)
        {
            // Offsets relative to each layer's start: the mark, the key zone bounds, the key map
            // word and the name.
            constexpr int layerMark = 0x09, keyZoneLow = 2, keyZoneHigh = 3, keyMapWord = 142, nameStart = 290;

            for (size_t i = 0; i < draft.layerKeyMaps.size(); ++i)
            {
                const auto start = firstLayer + layerSize * (int) i;
                bytes.put8 (start, layerMark);
                bytes.put8 (start + keyZoneLow, 0);
                bytes.put8 (start + keyZoneHigh, 127);
                bytes.put16 (start + keyMapWord, draft.layerKeyMaps[i]);
                bytes.putName (start + nameStart, {});
            }
        }

        // size 0 returns the natural length; a positive size pads the record with zeros up to it.
        juce::MemoryBlock writeProgram (const ProgramDraft& draft, int size)
        {
            constexpr int tableHeader = 0x0003;
            const auto placedLayers = (int) draft.layerKeyMaps.size();
            ByteWriter bytes (firstLayer + layerSize * placedLayers);
            writeCommonSection (bytes, draft);
            writeLayers (bytes, draft);

            // With 3 layers the buffer holds 249 + 954 = 1203 bytes, and a zero byte is then
            // appended at 1203; a program with all 32 layers gets no such byte.
            if (placedLayers < maximumLayers)
                bytes.append8 (0);

            appendControlList (bytes, draft.controls);
            bytes.append16 (tableHeader);
            bytes.append16 ((int) draft.entries.size());

            // Each entry takes four bytes, one per field; every field's drawn range fits in a
            // byte.
            for (const auto& entry : draft.entries)
                for (auto value : { entry.location, entry.controlId, entry.value, entry.controller })
                    bytes.append8 (value);

            if (size > 0)
                bytes.appendZeros (size - bytes.size());

            return bytes.getBytes();
        }
    }

    juce::String getProgramWord (int category)
    {
        // Out-of-range categories give an empty string; 0 gives "Init".
        return juce::isPositiveAndBelow (category, (int) std::size (programWords)) ? programWords[category] : "";
    }

    const std::vector<ProgramSummary>& getFactoryPrograms()
    {
        // Computed once, on the first call, and then kept for the rest of the run.
        static const auto summaries = []
        {
            std::vector<ProgramSummary> list;

            for (const auto& draft : draftPrograms())
                list.push_back (draft.summary);

            return list;
        }();

        return summaries;
    }

    juce::MemoryBlock buildProgramBank (const FactoryBankPlan& plan)
    {
        // drafts[i] belongs to the i-th filled id, the record buildBankOfRecords asks for.
        const auto drafts = draftPrograms();
        return buildBankOfRecords (plan, [&drafts] (size_t i, int size) { return writeProgram (drafts[i], size); });
    }
}
