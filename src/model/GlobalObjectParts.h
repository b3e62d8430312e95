#pragma once

#include "model/ObjMasterClass.h"

// Which part of the global object a reply fills. The replies' selectors do not
// follow the parts' order: selectors 0, 1, 2 and 3 fill the third, second,
// first and fourth part. Every reader finds its part through here.
namespace GlobalObjectParts
{
    // The part index (0-3) for a selector (0-3); -1 for any other selector.
    int indexOfSelector (int selector) noexcept;

    // The part a reply with that selector fills, or null for another selector
    // or a missing object.
    juce::MemoryBlock* ofSelector (ObjMasterClass* global, int selector) noexcept;
    const juce::MemoryBlock* ofSelector (const ObjMasterClass* global, int selector) noexcept;
}
