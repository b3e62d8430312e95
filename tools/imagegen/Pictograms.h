#pragma once

#include <juce_graphics/juce_graphics.h>

// The sound-category pictures, as simple pictograms drawn with paths.  Every
// category sheet (the display sheet, the preview pictures, the list icons)
// uses the same grid of 21 columns by 5 rows:
//   column 0 "none" (no pictogram), 1 pianos, 2 electric pianos, 3 clav,
//   4 organs, 5 analogue synth, 6 pad, 7 synth, 8 sequenced synth,
//   9 strings (row 1: a string section), 10 brass, 11 woodwind (row 1:
//   flute), 12 ensemble, 13 acoustic guitar (row 1: acoustic bass),
//   14 FM (row 1: electric guitar and bass), 15 drums, 16 percussion,
//   17 mallets, 18 effects, 19 hybrid, 20 miscellaneous;
//   rows 1 to 3 hold the variants of pianos, electric pianos and organs, and
//   row 1 single variants of columns 3, 9, 11, 13, 14 and 17.
namespace pictograms
{
    constexpr int columns = 21;
    constexpr int rows = 5;

    bool hasPicture (int column, int row);

    // A hue per column, for sheets that tint their cells.
    juce::Colour columnColour (int column);

    // Draws the pictogram of a cell into `area` (any size; drawn on a 2:1
    // design box centred in it) in the ink colour, details in `detail`.
    void draw (juce::Graphics&, juce::Rectangle<float> area, int column, int row, juce::Colour ink, juce::Colour detail);
}
