#include "model/ObjBankData.h"

#include "model/RawBytes.h"
#include "model/RecordTagIndex.h"
#include "model/TagSearch.h"

#include <algorithm>
#include <cstring>

namespace
{
    // Every kind that has a bank. FX chains take the length adjustment of
    // programs and setups, so a chain record reaches to the end of its body
    // (its trailing " Wet/Dry" block included) and a replace keeps it whole.
    // The largest body is about twice the largest object of the kind the
    // instrument makes (fixed-size kinds: their size and a little more), so
    // a bank full of large objects still reads while a file that no bank can
    // be is refused before it is read.
    const BankGeometry bankGeometries[] = {
        { 103, "IntT*Dat*>", 128, 14, 50, 50, 0, 28, 64 },
        { 112, "Song*Dat*>", 8192, 14, 50, 50, 0, 28, 131072 },
        { 133, "KeyM*Dat*>", 8193, 14, 50, 50, 0, 28, 8192 },
        { 138, "Prog*Dat*>", 8192, 24, 30, 31, 20, 68, 8192 },
        { 149, "Alg**Data>", 2561, 14, 50, 50, 0, 28, 64 },
        { 155, "Set**Dat*>", 8192, 24, 26, 26, 20, 68, 32768 },
        { 156, "FX***Data>", 8193, 24, 26, 26, 20, 68, 8192 },
        { 160, "MLTi*Dat*>", 8193, 14, 50, 50, 0, 28, 4096 },
        { 163, "PatS*Dat*>", 8192, 14, 50, 50, 0, 28, 2048 },
        { 164, "PatV*Dat*>", 8192, 14, 50, 50, 0, 28, 2048 },
        { 168, "Arp *Dat*>", 8192, 14, 50, 50, 0, 28, 2048 },
    };

    constexpr int idDigitsPosition = 10;

    void writeFourDigits (char* target, int id) noexcept
    {
        auto value = (unsigned int) id % 10000u;

        for (int i = 3; i >= 0; --i)
        {
            target[i] = (char) ('0' + value % 10u);
            value /= 10u;
        }
    }
}

const BankGeometry* BankGeometry::find (int typeCode) noexcept
{
    for (auto& geometry : bankGeometries)
        if (geometry.typeCode == typeCode)
            return &geometry;

    return nullptr;
}

juce::int64 BankGeometry::largestBankSize() const noexcept
{
    // Opening and closing tags (inner tags included) take twice the header.
    const auto largestRecord = (juce::int64) 2 * openingLength + largestBody;
    return bankTagsLength + (juce::int64) (capacity + 1) * largestRecord;
}

//==============================================================================
bool ObjBankData::resetForTypeCode (int newTypeCode)
{
    const auto* geometry = BankGeometry::find (newTypeCode);

    if (geometry == nullptr)
        return false;

    pendingText = nullptr;
    data.reset();
    offsets.clearQuick();
    offsets.insertMultiple (0, 0, geometry->capacity + 1);
    loadedSize = 0;
    searchPosition = 0;
    changeCount = writtenChangeCount = 0;

    typeCode = newTypeCode;
    capacity = geometry->capacity;
    openingLength = geometry->openingLength;
    categoryOffset = geometry->categoryOffset;
    subCategoryOffset = geometry->subCategoryOffset;
    lengthAdjust = geometry->lengthAdjust;
    gapLength = geometry->gapLength;

    searchTagLength = BankGeometry::tagLength;
    searchTag.setSize ((size_t) searchTagLength);
    searchTag.copyFrom (geometry->recordTag, 0, (size_t) idDigitsPosition);
    writeIdDigits (0);
    return true;
}

void ObjBankData::writeIdDigits (int id) noexcept
{
    if ((int) searchTag.getSize() >= BankGeometry::tagLength)
        writeFourDigits (static_cast<char*> (searchTag.getData()) + idDigitsPosition, id);
}

void ObjBankData::indexBankText (juce::MemoryBlock bankText)
{
    pendingText = nullptr;
    data = std::move (bankText);
    indexRecords();
}

void ObjBankData::deferText (std::function<void (ObjBankData&)> readText)
{
    pendingText = std::move (readText);
}

void ObjBankData::awaitText() const
{
    if (pendingText == nullptr)
        return;

    // Taken out first: the reading replaces this store's members, and a
    // reader it calls back must find the text no longer pending.
    auto readText = std::move (pendingText);
    pendingText = nullptr;
    readText (const_cast<ObjBankData&> (*this));
}

const juce::MemoryBlock& ObjBankData::getText() const
{
    awaitText();
    return data;
}

void ObjBankData::indexRecords()
{
    loadedSize = (int) data.getSize();
    searchPosition = 0;
    offsets.clearQuick();
    offsets.insertMultiple (0, 0, capacity + 1);

    if ((int) searchTag.getSize() < BankGeometry::tagLength)
        return;

    // One forward pass: each search starts past the last record found, so a
    // record standing before it (out of order) is not found and stays 0. In
    // a whole bank the next record tag is the wanted one; from the first
    // place where it is not, the rest are looked up in an index of every
    // opening tag, so that missing ids do not each cost a search to the end.
    const auto* bytes = static_cast<const unsigned char*> (data.getData());
    const auto* tag = static_cast<const unsigned char*> (searchTag.getData());
    std::unique_ptr<RecordTagIndex> openingTags;

    for (int id = 1; id <= capacity; ++id)
    {
        writeIdDigits (id);
        juce::int64 found = -1;

        if (openingTags != nullptr)
        {
            found = openingTags->find (id, searchPosition);
        }
        else
        {
            const auto next = findFixedTag (bytes, searchPosition, loadedSize, tag, idDigitsPosition);

            // No record tag, or only one cut off by the end: nothing more to find.
            if (next < 0 || next + BankGeometry::tagLength > loadedSize)
                break;

            if (std::memcmp (bytes + next + idDigitsPosition, tag + idDigitsPosition,
                             (size_t) (BankGeometry::tagLength - idDigitsPosition)) == 0)
            {
                found = next;
            }
            else
            {
                openingTags = std::make_unique<RecordTagIndex> (bytes, loadedSize, tag, capacity, searchPosition);
                found = openingTags->find (id, searchPosition);
            }
        }

        if (found >= 0)
        {
            searchPosition = (int) found + openingLength;
            offsets.set (id, searchPosition);
        }
    }

    writeIdDigits (capacity);
}

bool ObjBankData::headSettlesRecord (int typeCode, const juce::MemoryBlock& head, int id)
{
    ObjBankData probe;

    if (id < 1 || ! probe.resetForTypeCode (typeCode) || id >= probe.capacity)
        return false;

    // The first search of indexRecords, for each id in turn: while the next
    // record tag is the wanted one, no later byte can change what it finds.
    const auto* bytes = static_cast<const unsigned char*> (head.getData());
    const auto* tag = static_cast<const unsigned char*> (probe.searchTag.getData());
    const auto size = (juce::int64) head.getSize();
    juce::int64 position = 0;

    for (int wanted = 1; wanted <= id + 1; ++wanted)
    {
        probe.writeIdDigits (wanted);
        const auto next = findFixedTag (bytes, position, size, tag, idDigitsPosition);

        if (next < 0 || next + BankGeometry::tagLength > size
            || std::memcmp (bytes + next + idDigitsPosition, tag + idDigitsPosition,
                            (size_t) (BankGeometry::tagLength - idDigitsPosition)) != 0)
            return false;

        position = next + probe.openingLength;
    }

    return true;
}

juce::int64 ObjBankData::findTag (const void* tag, juce::int64 from, juce::int64 end) const noexcept
{
    return findFixedTag (static_cast<const unsigned char*> (data.getData()), from,
                         juce::jmin (end, (juce::int64) data.getSize()), static_cast<const unsigned char*> (tag),
                         BankGeometry::tagLength);
}

//==============================================================================
// Every record measure starts here, so a deferred text is read before the
// first one.
int ObjBankData::offsetAt (juce::int64 id) const noexcept
{
    awaitText();
    return (juce::uint64) id < (juce::uint64) offsets.size() ? offsets.getUnchecked ((int) id) : 0;
}

int ObjBankData::getRecordStart (int id) const noexcept
{
    return offsetAt (id);
}

int ObjBankData::getRecordLength (int id) const noexcept
{
    const auto start = (juce::int64) offsetAt (id);

    if (start == 0)
        return 0;

    const auto length = (juce::int64) offsetAt ((juce::int64) id + 1) + lengthAdjust - (gapLength + start);
    return (int) juce::jlimit ((juce::int64) 0, (juce::int64) std::numeric_limits<int>::max(), length);
}

int ObjBankData::getRecordSpan (int id) const noexcept
{
    const auto start = (juce::int64) offsetAt (id);

    if (start == 0)
        return 0;

    return (int) ((juce::int64) offsetAt ((juce::int64) id + 1) - start);
}

int ObjBankData::readRecordByte (int id, int position, int minimumSpan) const noexcept
{
    if (getRecordSpan (id) < minimumSpan || position < 0)
        return 0;

    return RawBytes::u8 (data, (juce::int64) getRecordStart (id) + position);
}

//==============================================================================
juce::MemoryBlock ObjBankData::copyRecord (int id) const
{
    const auto length = getRecordLength (id);

    if (length < 24)
        return {};

    return RawBytes::copyZeroFilled (data, getRecordStart (id), length);
}

juce::MemoryBlock ObjBankData::copyRecordRange (int id, int offset, int count) const
{
    if (getRecordSpan (id) < 20 || count <= 0 || offset < 0)
        return {};

    const auto from = (juce::int64) getRecordStart (id) + offset;

    if (! RawBytes::holds (data, from, count))
        return {};

    return juce::MemoryBlock (static_cast<const char*> (data.getData()) + from, (size_t) count);
}

juce::String ObjBankData::getRecordName (int id) const
{
    constexpr int nameLength = 20;
    const auto start = (juce::int64) getRecordStart (id);

    if (getRecordLength (id) < 25 || ! RawBytes::holds (data, start, nameLength))
        return {};

    const auto* bytes = static_cast<const unsigned char*> (data.getData()) + start;
    char name[nameLength + 1];
    int used = 0;

    for (int i = 0; i < nameLength; ++i)
        if (bytes[i] >= 1 && bytes[i] <= 127)
            name[used++] = (char) bytes[i];

    return juce::String (name, (size_t) used);
}

//==============================================================================
void ObjBankData::removeRecord (int id)
{
    awaitText();
    const auto length = getRecordLength (id);

    if (length >= 1)
        spliceRecord (id, getRecordStart (id), length, {});
}

// The bytes a replace of record id cuts: from its start to the next record's
// distance, or, without a next offset, to its closing tag. untouchedEnd is
// where the bytes end that the measure read.
struct ObjBankData::ReplacedRegion
{
    juce::int64 start = 0, length = 0, untouchedEnd = 0;
};

bool ObjBankData::findReplacedRegion (int id, ReplacedRegion& region) const noexcept
{
    region.start = getRecordStart (id);

    if (region.start == 0)
        return false;

    region.length = getRecordLength (id);
    region.untouchedEnd = region.start + region.length;

    // Without a next offset the record cannot be measured; its closing tag
    // still tells where the old body ends, so the old body is not left behind.
    if (offsetAt ((juce::int64) id + 1) == 0)
    {
        const auto bodyEnd = findBodyEndByClosingTag (id);

        if (bodyEnd < region.start)
            return false;

        region.length = bodyEnd - region.start;
        region.untouchedEnd = bodyEnd + (BankGeometry::find (typeCode)->hasBodyTag() ? BankGeometry::bodyTagLength : 0)
                              + BankGeometry::tagLength;
    }

    return true;
}

void ObjBankData::replaceRecord (int id, const juce::MemoryBlock& body, const void* prefix, size_t prefixLength)
{
    awaitText();
    ReplacedRegion region;

    if (! findReplacedRegion (id, region))
        return;

    juce::MemoryBlock newRecord;

    if (prefix != nullptr && prefixLength > 0)
        newRecord.append (prefix, prefixLength);

    newRecord.append (body.getData(), body.getSize());
    spliceRecord (id, region.start, region.length, newRecord);
}

void ObjBankData::applyRecordEdits (const std::vector<RecordEdit>& edits)
{
    awaitText();
    if (applyRecordEditsInOnePass (edits))
        return;

    for (auto& edit : edits)
        replaceRecord (edit.id, edit.record, nullptr, 0);
}

// One after the other, each edit moves the text behind its record and the
// offsets above its id. When no edit touches bytes that another one measures
// and the records lie in the text in the order of their ids, the order of the
// edits does not matter and every offset moves by the sum of the changes
// below its id: the text can be built once. Anything else (an id edited twice,
// a record that cannot be measured, records out of order) returns false
// without a change.
bool ObjBankData::applyRecordEditsInOnePass (const std::vector<RecordEdit>& edits)
{
    struct Splice
    {
        int id;
        ReplacedRegion region;
        const juce::MemoryBlock* record;
    };

    std::vector<Splice> splices;
    splices.reserve (edits.size());

    for (auto& edit : edits)
    {
        Splice splice { edit.id, {}, &edit.record };

        if (getRecordStart (edit.id) == 0)
            continue;   // an id without a record stays without one, whatever comes before

        if (! findReplacedRegion (edit.id, splice.region))
            return false;

        splices.push_back (splice);
    }

    std::sort (splices.begin(), splices.end(), [] (const Splice& a, const Splice& b) { return a.id < b.id; });

    const auto size = (juce::int64) data.getSize();
    juce::int64 previousEnd = 0, newSize = size;
    int previousId = -1;

    for (auto& splice : splices)
    {
        if (splice.id == previousId || splice.region.start < previousEnd || splice.region.untouchedEnd > size)
            return false;

        previousId = splice.id;
        previousEnd = splice.region.untouchedEnd;
        newSize += (juce::int64) splice.record->getSize() - splice.region.length;
    }

    juce::MemoryBlock rebuilt ((size_t) newSize);
    const auto* source = static_cast<const char*> (data.getData());
    juce::int64 written = 0, read = 0;

    const auto append = [&rebuilt, &written] (const void* bytes, juce::int64 length)
    {
        if (length > 0)
            rebuilt.copyFrom (bytes, (int) written, (size_t) length);

        written += length;
    };

    for (auto& splice : splices)
    {
        append (source + read, splice.region.start - read);
        append (splice.record->getData(), (juce::int64) splice.record->getSize());
        read = splice.region.start + splice.region.length;
    }

    append (source + read, size - read);
    data = std::move (rebuilt);

    if (! splices.empty())
        ++changeCount;

    // Each offset moves by the changes of every edited id below it.
    auto* entries = offsets.getRawDataPointer();
    juce::int64 delta = 0;
    size_t next = 0;

    for (int i = 0; i < offsets.size(); ++i)
    {
        for (; next < splices.size() && splices[next].id < i; ++next)
            delta += (juce::int64) splices[next].record->getSize() - splices[next].region.length;

        if (entries[i] != 0)
            entries[i] = (int) (entries[i] + delta);
    }

    return true;
}

juce::int64 ObjBankData::findBodyEndByClosingTag (int id) const noexcept
{
    const auto* geometry = BankGeometry::find (typeCode);

    if (geometry == nullptr)
        return -1;

    char closingTag[BankGeometry::tagLength];
    closingTag[0] = '<';
    std::memcpy (closingTag + 1, geometry->recordTag, (size_t) idDigitsPosition - 1);
    writeFourDigits (closingTag + idDigitsPosition, id);

    const auto found = findTag (closingTag, getRecordStart (id), (juce::int64) data.getSize());

    if (found < 0)
        return -1;

    return geometry->hasBodyTag() ? found - BankGeometry::bodyTagLength : found;
}

void ObjBankData::spliceRecord (int id, juce::int64 start, juce::int64 oldLength, const juce::MemoryBlock& newRecord)
{
    // Cut [start, start + oldLength) and put newRecord in its place with a single
    // move of the rest of the text. A cut that reaches the end truncates at
    // start; a start past the end appends.
    const auto size = (juce::int64) data.getSize();
    const auto cutStart = juce::jmin (start, size);
    const auto cutEnd = juce::jlimit (cutStart, size, start + oldLength);
    const auto tailLength = size - cutEnd;
    const auto newLength = (juce::int64) newRecord.getSize();
    const auto newSize = cutStart + newLength + tailLength;

    if (newSize > size)
        data.ensureSize ((size_t) newSize);

    auto* base = static_cast<char*> (data.getData());

    if (tailLength > 0 && cutStart + newLength != cutEnd)
        std::memmove (base + cutStart + newLength, base + cutEnd, (size_t) tailLength);

    if (newLength > 0)
        std::memcpy (base + cutStart, newRecord.getData(), (size_t) newLength);

    if (newSize < size)
        data.setSize ((size_t) newSize);

    shiftOffsetsAbove (id, newLength - juce::jmax ((juce::int64) 0, oldLength));
    ++changeCount;
}

void ObjBankData::shiftOffsetsAbove (int id, juce::int64 delta) noexcept
{
    if (delta == 0)
        return;

    auto* entries = offsets.getRawDataPointer();

    for (int i = juce::jmax (0, id + 1); i < offsets.size(); ++i)
        if (entries[i] != 0)
            entries[i] = (int) (entries[i] + delta);
}

//==============================================================================
juce::Array<int> ObjBankData::listRecordIds (int mode, int value) const
{
    constexpr int upperHalfStart = 4096;
    constexpr int listedLength = 21;
    juce::Array<int> ids;

    const auto addRange = [&ids] (int first, int last, auto&& wanted)
    {
        ids.ensureStorageAllocated (juce::jmax (0, last - first + 1));

        for (int id = first; id <= last; ++id)
            if (wanted (id))
                ids.add (id);
    };
    const auto any = [] (int) { return true; };
    const auto longEnough = [this] (int id) { return getRecordLength (id) >= listedLength; };

    switch (mode)
    {
        case 0:
            addRange (1, capacity, any);
            break;

        case 1:
            if (value == 0)
                addRange (0, juce::jmin (upperHalfStart - 1, capacity), longEnough);
            else if (value == 1 && capacity >= upperHalfStart)
                addRange (upperHalfStart, capacity, longEnough);
            else if (value == 100 && capacity >= upperHalfStart)
                addRange (upperHalfStart, capacity, any);
            break;

        case 2:
            addRange (0, capacity - 1, [this, value] (int id)
                      { return (juce::int8) readRecordByte (id, categoryOffset, 50) == value; });
            break;

        case 4:
            addRange (1, capacity, longEnough);
            break;

        default:
            break;
    }

    return ids;
}
