/*
 * Collects the records of one bank in the order they are added, and wraps them between the bank's
 * opening and closing tags when built. The record tag comes from BankGeometry, and the extra body
 * tags come only from the table below.
 */
#include "BankTextWriter.h"

#include "model/ObjBankData.h"

namespace
{
    // The body tags of the kinds that wrap their records twice.
    struct BodyTags
    {
        int typeCode;
        const char* open;
        const char* close;
    };

    // Only type codes 138, 155 and 156 have body tags. For any other code, bodyOpen and bodyClose
    // stay empty and add no bytes.
    constexpr BodyTags bodyTags[] {
        { 138, "Prog_Dat*>", "<Prog_Dat*" },
        { 155, "Set*-Dat*>", "<Set*-Dat*" },
        { 156, "FX*-*Data>", "<FX*-*Data" },
    };

    juce::String fourDigits (int id)
    {
        // Pads to at least four digits, so 7 becomes 0007 while 12345 keeps all five.
        return juce::String (id).paddedLeft ('0', 4);
    }
}

BankTextWriter::BankTextWriter (int typeCode)
{
    const auto* geometry = BankGeometry::find (typeCode);
    jassert (geometry != nullptr);
    recordTag = geometry != nullptr ? geometry->recordTag : "";

    for (const auto& tags : bodyTags)
    {
        if (tags.typeCode == typeCode)
        {
            bodyOpen = tags.open;
            bodyClose = tags.close;
        }
    }
}

void BankTextWriter::appendText (const juce::String& text)
{
    records.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

void BankTextWriter::addRecord (int id, const juce::MemoryBlock& body)
{
    appendText (recordTag + fourDigits (id));
    appendText (bodyOpen);
    records.write (body.getData(), body.getSize());
    appendText (bodyClose);
    // The closing tag is "<", then the record tag's first 9 characters, then the id again.
    appendText ("<" + recordTag.substring (0, 9) + fourDigits (id));
}

void BankTextWriter::addEmptyRecords (int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        addRecord (id, {});
}

juce::MemoryBlock BankTextWriter::build() const
{
    const auto kind = recordTag.substring (0, 4);
    // The kind is the record tag's first 4 characters, giving tags of 10 characters at each end.
    const juce::String bankTag = kind + "*Bank>", endTag = "<" + kind + "*Bank";
    juce::MemoryBlock text (bankTag.toRawUTF8(), bankTag.getNumBytesAsUTF8());
    text.append (records.getData(), records.getDataSize());
    text.append (endTag.toRawUTF8(), endTag.getNumBytesAsUTF8());
    return text;
}

int BankTextWriter::tagBytesPerRecord() const
{
    return 2 * BankGeometry::tagLength + bodyOpen.length() + bodyClose.length();
}
