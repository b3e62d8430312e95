/*
 * Writes a chain id into the slot's bytes at 109 + 4 * kind. For kind 3 these are bytes 121 and
 * 122, and chain id 300 is stored there as 1 and 44. A missing edit buffer or a kind other than 0,
 * 3 or 6 writes nothing.
 */
#include "pickers/FxChainSlot.h"

#include "model/MidiCntrState.h"

namespace
{
    // The insert chain's bytes; each slot kind step moves four bytes on.
    constexpr int insertChainByte = 109, bytesPerSlotKind = 4;
}

void FxChainSlot::writeToEditBuffer (MidiCntrState& model, int channel, int slotKind, int chainId)
{
    auto* edit = model.store.programEdits[channel];

    if (edit == nullptr || ! isSlotKind (slotKind))
        return;

    auto& data = edit->data;
    const auto at = (size_t) (insertChainByte + bytesPerSlotKind * slotKind);

    if (data.getSize() < at + 2)
        return;

    data[at] = (char) ((chainId / 256) & 0xff);
    data[at + 1] = (char) (chainId & 0xff);
}
