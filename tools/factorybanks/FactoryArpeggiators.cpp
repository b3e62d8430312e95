#include "FactoryArpeggiators.h"

#include "ArpLayout.h"
#include "ByteWriter.h"
#include "FactoryRandom.h"

namespace factorybanks
{
    namespace
    {
        using namespace ArpLayout;

        constexpr int classicMode = 0, stepMode = 1;

        // A preset as a musician would start from: on, over the whole
        // keyboard at 120 bpm, patterns that exist in the factory banks.
        juce::MemoryBlock writeArpeggiator (FactoryRandom& random, bool stepForm)
        {
            const auto steps = stepForm ? random.between (1, 48) : 0;
            ByteWriter bytes (stepForm ? stepFormSize (steps) : classicSize);
            bytes.put8 (4, 0);                                          // key zone low
            bytes.put8 (5, 127);                                        // key zone high
            bytes.put8 (6, 1);                                          // state: on
            bytes.put8 (8, random.between (0, 8));                      // play order
            bytes.put8 (11, random.between (1, velocityPatternCount));  // velocity pattern
            bytes.put8 (13, 4 * random.between (1, 4));                 // beats
            bytes.put8 (15, 80);                                        // duration, %
            bytes.put16 (16, 12000);                                    // tempo, hundredths of a bpm
            bytes.put8 (19, 100);                                       // fixed velocity
            bytes.put8 (22, 12);                                        // shift limit
            bytes.put8 (mode, stepForm ? stepMode : classicMode);
            bytes.put8 (45, random.between (1, shiftPatternCount));     // shift pattern
            bytes.put8 (stepCount, stepForm ? steps : 16);

            for (int i = 0; i < steps; ++i)
            {
                bytes.put8 (firstNote + i, (i % 25) - 12);
                bytes.put8 (velocityOf (steps, i), 30 + 2 * i);
                bytes.put8 (durationOf (steps, i), 10 + (i * 7) % 91);
                bytes.put8 (beatOf (steps, i), 1 + (i * 5) % 64);
            }

            return bytes.getBytes();
        }
    }

    juce::MemoryBlock buildArpeggiatorBank (const FactoryBankPlan& plan)
    {
        FactoryRandom random ((juce::uint64) plan.typeCode);
        std::vector<juce::MemoryBlock> objects;

        for (size_t i = 0; i < plan.filledIds.size(); ++i)
            objects.push_back (writeArpeggiator (random, i % 2 == 1));

        // The name, the object, then zeros.
        return buildBankOfRecords (plan, [&objects] (size_t i, int size)
        {
            ByteWriter body (ByteWriter::nameLength);
            body.putName (0, numberedName ("Arpeggio", (int) i + 1));
            body.append (objects[i]);
            body.appendZeros (size - body.size());
            return body.getBytes();
        });
    }
}
