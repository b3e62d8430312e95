#pragma once

class MidiCntrState;

// The three FX chain slots of a channel's program: insert (slot kind 0),
// AUX 1 (3) and AUX 2 (6), the kinds also being the slots' parameter
// numbers within the channel.
namespace FxChainSlot
{
    // Slot 0, 1 or 2 as its kind 0, 3 or 6.
    constexpr int kindOfSlot (int slot) noexcept { return slot * 3; }

    constexpr bool isSlotKind (int slotKind) noexcept { return slotKind == 0 || slotKind == 3 || slotKind == 6; }

    // Writes the chain id, high byte first, into the slot's two bytes of the
    // channel's program edit buffer; a buffer without both bytes stays as it is.
    void writeToEditBuffer (MidiCntrState& model, int channel, int slotKind, int chainId);
}
