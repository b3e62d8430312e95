#pragma once

#include <juce_core/juce_core.h>

#include <array>

class ObjFXChainClass;

// What each FX of a chain is: a four-character type code per FX id, and the
// FX categories the chain picker filters by. A code may count for two
// categories; codes without a category (and ids past the table) count for none.
namespace FxTypes
{
    constexpr int idCount = 1501;   // FX ids 0 to 1500
    constexpr int codeLength = 4;

    // The categories in the order of the chain holder's category lists.
    enum Category
    {
        reverb, chorus, flanger, phaser, tremolo, panner, organ, delay, echo, distortion,
        compressor, enhancer, filter, drums, pitcher, guitar, eq, categoryCount
    };

    // The category's name as its button shows it ("Reverb" ... "EQ").
    juce::String categoryName (int category);

    // The list a category button's text picks; any other text picks EQ.
    int categoryForButtonText (const juce::String& text);

    // The type code of an FX id, four blanks for an unlisted id or one
    // outside 0-1500.
    juce::String codeFor (int fxId);

    // The categories of a type code (compared as whole four characters):
    // up to two, -1 for the unused places.
    std::array<int, 2> categoriesOfCode (const juce::String& code);

    // Rebuilds the holder's category lists from its bank: each chain index is
    // appended to the list of every category of each of its FX, once per FX.
    // Chains of 1 to 15 FX with a header marker count; indexes stop at the
    // smaller of 8119 and the bank's capacity.
    void buildCategoryLists (ObjFXChainClass& holder);
}

// The type codes of FX ids 0 to 1500, each four characters.
const std::array<std::array<char, FxTypes::codeLength>, FxTypes::idCount>& fxTypeTable();
