/*
 * Reads and writes the setup common part's parameters directly in its byte copy. findField maps a
 * parameter id to a position, a width, a signedness and whether it may be written. getParameter
 * reads through that mapping, except for ids 3000-3015, which combine two bytes. setParameter
 * writes only fields marked writable.
 */
#include "model/subObjMltCommon.h"

#include "model/RawBytes.h"

namespace
{
    enum class Width { none, byte, word };

    struct CommonField
    {
        int position = 0;
        Width width = Width::none;
        bool isSigned = false;
        bool writable = false;
    };

    // Where a common-part id lives; width none for an id without a field.
    CommonField findField (int id)
    {
        // The last two digits pick the slot and the rest pick the group: id 3305 gives k 5 and
        // group 3300, a signed writable word at 102 + 10 = 112. Slots 16-99 of a group fall
        // through to the single ids below.
        const auto k = id % 100;
        const auto group = id - k;

        if (k < 16)
        {
            switch (group)
            {
                case 3100: return { 199 + 2 * k, Width::byte, false, false };
                case 3200: return { 231 + 2 * k, Width::byte, false, false };
                case 3300: return { 102 + 2 * k, Width::word, true, true };
                case 3400: return { 134 + 2 * k, Width::word, true, true };
                case 4600: return { 429 + 2 * k, Width::byte, false, false };
                default: break;
            }
        }

        switch (id)
        {
            case 3162: return { 294, Width::word, true, true };
            case 3164: return { 296, Width::word, true, true };
            case 3167: return { 301, Width::byte, false, true };
            case 3169: return { 303, Width::byte, false, true };
            case 3171: return { 307, Width::byte, false, true };
            case 3173: return { 309, Width::byte, false, true };
            case 3174: return { 312, Width::byte, false, true };
            case 3175: return { 313, Width::byte, false, true };
            default: return {};
        }
    }

    constexpr int entryBaseId = 3000;
    constexpr int entryCount = 16;
}

juce::String subObjMltCommon::getName() const
{
    juce::String name;

    // All 20 bytes are scanned and zero bytes are dropped rather than ending the name, so the
    // bytes A, 0, B give AB.
    for (int i = 0; i < 20; ++i)
        if (const auto byte = RawBytes::u8 (data, i); byte != 0)
            name << juce::String::charToString ((juce::juce_wchar) byte);

    return name;
}

int subObjMltCommon::getParameter (int id) const
{
    // These ids have no field in findField, so setParameter leaves them unchanged.
    if (id >= entryBaseId && id < entryBaseId + entryCount)
    {
        // The entry's first byte, plus its offset byte when the entry is in use.
        const auto k = id - entryBaseId;
        const auto first = RawBytes::u8 (data, 70 + k);
        // For id 3003, byte 73 at 5 and byte 89 at 2 read 7; a first byte of 0 reads 0 whatever
        // the offset byte holds.
        return first == 0 ? 0 : first + RawBytes::u8 (data, 86 + k);
    }

    const auto field = findField (id);

    switch (field.width)
    {
        case Width::byte: return field.isSigned ? RawBytes::s8 (data, field.position) : RawBytes::u8 (data, field.position);
        case Width::word: return field.isSigned ? RawBytes::s16 (data, field.position) : RawBytes::u16 (data, field.position);
        case Width::none:
        default: return 0;
    }
}

void subObjMltCommon::setParameter (int id, int value)
{
    const auto field = findField (id);

    // Read-only fields and ids without a field are ignored; the whole 3100, 3200 and 4600 groups
    // are read-only.
    if (! field.writable)
        return;

    if (field.width == Width::word)
        RawBytes::write16 (data, field.position, value);
    else if (field.width == Width::byte)
        RawBytes::write8 (data, field.position, value);
}
