/*
 * Maps reply selectors to the global object's parts through one fixed table.
 */
#include "model/GlobalObjectParts.h"

#include <iterator>

int GlobalObjectParts::indexOfSelector (int selector) noexcept
{
    static constexpr int partIndexOf[] { 2, 1, 0, 3 };
    // Any selector outside 0-3, negative ones included, gives -1.
    return juce::isPositiveAndBelow (selector, (int) std::size (partIndexOf)) ? partIndexOf[selector] : -1;
}

juce::MemoryBlock* GlobalObjectParts::ofSelector (ObjMasterClass* global, int selector) noexcept
{
    const auto index = indexOfSelector (selector);
    return global != nullptr && index >= 0 ? &global->parts[index] : nullptr;
}

const juce::MemoryBlock* GlobalObjectParts::ofSelector (const ObjMasterClass* global, int selector) noexcept
{
    // Reuses the non-const lookup; the return type makes the part const again.
    return ofSelector (const_cast<ObjMasterClass*> (global), selector);
}
