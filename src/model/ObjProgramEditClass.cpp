/*
 * Holds one channel's program edit buffer. setData copies a program object and gives each layer
 * object its 318-byte slice. setLayerData replaces one layer, logs its number in changedParts and
 * then broadcasts. The info readers find the entry table by walking the control records through
 * ProgramLayout. The pad reader works on padData alone and grows it on first use. Reads go through
 * RawBytes or a bounds-checked lambda, so short or empty data gives 0 or empty text.
 */
#include "model/ObjProgramEditClass.h"

#include "model/ProgramLayout.h"
#include "model/RawBytes.h"

namespace
{
    constexpr int nameLength = 20;
    constexpr int smallestEntryTable = 4;
    constexpr int padDataMinimum = 200;
    constexpr int padDataGrownSize = 400;

    // Pads keep 128 as 128; only 129-255 are negative.
    int padSigned (int byte)
    {
        // For example, 128 stays 128, 200 becomes -56 and 255 becomes -1.
        return byte <= 128 ? byte : byte - 256;
    }
}

ObjProgramEditClass::ObjProgramEditClass()
{
    commonPart = std::make_unique<SubObjProgramCommClass>();
    vptData = std::make_unique<ProgramVptData>();

    // All 32 layer objects exist from construction, so layers[i] is valid for 0-31 before any
    // setData.
    for (int i = 0; i < layerCount; ++i)
        layers.add (new SubObjLayerClass());
}

ObjProgramEditClass::~ObjProgramEditClass()
{
    layers.clear();
    vptData.reset();
    commonPart.reset();
    deleteAllChildren();
}

void ObjProgramEditClass::setData (const juce::MemoryBlock& program)
{
    // The old bytes are cleared first, so an empty program leaves data empty and the layer objects
    // untouched.
    data.reset();

    if (program.isEmpty())
        return;

    RawBytes::assign (data, program);
    // The count is a signed byte: a negative count copies no layers, and a count above 32 is
    // clamped to 32.
    const auto count = ProgramLayout::getLayerCount (data);

    // Layer i is the slice at 249 + 318 i, so layer 1 starts at 567. A truncated program leaves
    // the slice's tail zero-filled.
    for (int i = 0; i < juce::jmin (count, layerCount); ++i)
        layers[i]->layerData = RawBytes::copyZeroFilled (
            data, ProgramLayout::firstLayerPosition + (juce::int64) ProgramLayout::layerSize * i,
            ProgramLayout::layerSize);
}

juce::String ObjProgramEditClass::getName() const
{
    juce::String name;

    // The read is signed, so bytes 128-255 come out negative and are skipped along with 0.
    for (int i = 0; i < nameLength; ++i)
        if (const auto byte = RawBytes::s8 (data, i); byte >= 1)
            name << (char) byte;

    return name;
}

void ObjProgramEditClass::setLayerData (const juce::MemoryBlock& bytes, int layer)
{
    if (! juce::isPositiveAndBelow (layer, layerCount))
        return;

    // The change code is the layer number itself (0-31), which keeps it apart from the ChangeCode
    // values from 33 up.
    RawBytes::assign (layers[layer]->layerData, bytes);
    changedParts.append ((juce::uint16) layer);
    sendChangeMessage();
}

//==============================================================================
juce::String ObjProgramEditClass::getInfoRecordText (int index) const
{
    const auto start = ProgramLayout::getInfoSectionStart (ProgramLayout::getLayerCount (data));

    if (index < 0 || ! ProgramLayout::walkControlRecords (data, start).listPresent)
        return {};

    // Records begin 4 bytes into the section. Each is 8 header bytes plus a name whose length is
    // header byte 7, and the text starts at byte 8; a record with a 5-byte name spans 13 bytes.
    const auto record = ProgramLayout::stepOverControlRecords (data, start + 4, index);
    const auto nameLengthByte = RawBytes::u8 (data, record + 7);
    juce::String text;

    for (int i = 0; i < nameLengthByte; ++i)
        if (const auto byte = RawBytes::u8 (data, record + 8 + i); byte != 0)
            text << juce::String::charToString ((juce::juce_wchar) byte);

    return text;
}

int ObjProgramEditClass::getInfoEntryCount() const
{
    const auto start = ProgramLayout::getInfoSectionStart (ProgramLayout::getLayerCount (data));
    const auto tableStart = ProgramLayout::walkControlRecords (data, start).tableStart;
    const auto count = RawBytes::s16 (data, tableStart + 2);
    // Counts 0-3 give 0, so a table with fewer than four entries reads as empty. A negative signed
    // count passes through unchanged.
    return juce::isPositiveAndBelow (count, smallestEntryTable) ? 0 : count;
}

int ObjProgramEditClass::readEntryByte (int index, int byteInEntry) const
{
    const auto start = ProgramLayout::getInfoSectionStart (ProgramLayout::getLayerCount (data));
    const auto tableStart = ProgramLayout::walkControlRecords (data, start).tableStart;

    // This is the same small-table rule as getInfoEntryCount. index is only bounded by the data
    // size, through RawBytes.
    if (juce::isPositiveAndBelow (RawBytes::s16 (data, tableStart + 2), smallestEntryTable))
        return 0;

    // Entries are 4 bytes each after a 4-byte header, so entry 2's value byte is at tableStart + 4
    // + 8 + 2 = tableStart + 14.
    return RawBytes::u8 (data, tableStart + 4 + 4 * (juce::int64) index + byteInEntry);
}

int ObjProgramEditClass::getInfoEntryValue (int index) const
{
    return readEntryByte (index, 2);
}

int ObjProgramEditClass::getInfoEntryController (int index) const
{
    return readEntryByte (index, 3);
}

//==============================================================================
int ObjProgramEditClass::getPadParameter (int parameterId, int pad, int bank)
{
    // A short buffer grows to exactly 400 zero-padded bytes, so fixed offsets up to 291 read real
    // bytes. A buffer of 200 or more is left as it is, and positions past its end read 0 through
    // byteAt.
    if (padData.size() < padDataMinimum)
        padData.insertMultiple (padData.size(), 0, padDataGrownSize - padData.size());

    const auto byteAt = [this] (juce::int64 position) -> int
    {
        return juce::isPositiveAndBelow (position, (juce::int64) padData.size()) ? padData.getUnchecked ((int) position) : 0;
    };
    // Pads go eight per bank: pad 3 of bank 2 is 19 bytes in, so parameter 132 reads byte 28 + 19
    // = 47.
    const auto padPosition = (juce::int64) pad + 8 * (juce::int64) bank;

    switch (parameterId)
    {
        case 130: return padSigned (byteAt (27));
        case 131: return padSigned (byteAt (19));
        case 132: return padSigned (byteAt (28 + padPosition));
        case 134: return byteAt (291);
        case 135: return padSigned (byteAt (287));
        case 136: return padSigned (byteAt (164 + padPosition));
        // Bytes 22-23 form an unsigned big-endian value; for example, 0x01 then 0x2C gives 300.
        case 2103: return (byteAt (22) << 8) | byteAt (23);
        default: return 0;
    }
}
