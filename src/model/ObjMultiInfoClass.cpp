/*
 * Builds an entry's display name from its bank record, keeping only bytes 1 to 127 and showing
 * each '@' as a blank.
 */
#include "model/ObjMultiInfoClass.h"

#include "model/RawBytes.h"

juce::String ObjMultiInfoClass::getEntryName (int id) const
{
    constexpr unsigned char lineSeparator = 0x40;
    const auto length = bank.getRecordLength (id);

    if (length < 1)
        return {};

    const auto record = RawBytes::copyZeroFilled (bank.getText(), bank.getRecordStart (id), length);
    const auto* bytes = static_cast<const unsigned char*> (record.getData());
    juce::HeapBlock<char> text ((size_t) length);
    int used = 0;

    // Zero bytes and bytes 128-255 are dropped rather than blanked, so 'A', 0, '@', 'B' gives "A
    // B".
    for (int i = 0; i < length; ++i)
        if (bytes[i] >= 1 && bytes[i] <= 127)
            text[used++] = bytes[i] == lineSeparator ? ' ' : (char) bytes[i];

    return juce::String (text.get(), (size_t) used);
}
