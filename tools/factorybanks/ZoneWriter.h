#pragma once

#include <juce_core/juce_core.h>

namespace factorybanks
{
    // What a factory setup chooses for one of its zones; everything else is
    // the zone's neutral default.
    struct ZoneChoice
    {
        int channel = 1;       // 1-16
        int keyLow = 0, keyHigh = 127;
        int program = 1;       // an id of the factory program bank
        int song = 1;          // the riff's song, an id of the factory song bank
    };

    // The bytes of one setup zone as the instrument stores them: active,
    // playing its program on its own channel over its key range at full
    // velocity range, no transpose, bends of 2 semitones, volume 100 and pan
    // centre; the wheels, pressure and the first CC pedal drive their usual
    // controllers, the ribbon's sectors the general-purpose controllers A to
    // C, the two pedal switches sustain and sostenuto, every other
    // slider, knob, switch, pad and key trigger is off; the arpeggiator and
    // the riff are off.
    juce::MemoryBlock writeZone (const ZoneChoice& choice);
}
