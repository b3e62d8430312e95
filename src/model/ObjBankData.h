#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Where the records of one object kind sit in its bank text: the record tag
// that opens each record and the distances that turn two neighbouring
// offsets into a record's length.
struct BankGeometry
{
    int typeCode;
    const char* recordTag;  // 10 characters, ending in '>'
    int capacity;           // highest object id that is indexed
    int openingLength;      // opening tag, plus the body tag where the kind has one
    int categoryOffset;
    int subCategoryOffset;
    int lengthAdjust;
    int gapLength;
    int largestBody;        // the largest object body of the kind a bank may hold

    // The size of the largest bank text of the kind: bank tags and a record of
    // the largest body for every id up to the capacity and one beyond it. A
    // file of this kind that is larger is not a bank and is not read.
    juce::int64 largestBankSize() const noexcept;

    // The geometry of a type code, or nullptr for a kind without a bank
    // (FX presets, samples and every unknown code).
    static const BankGeometry* find (int typeCode) noexcept;

    // Programs, setups and FX chains wrap each record body in a 10-byte body tag.
    bool hasBodyTag() const noexcept { return openingLength > tagLength; }

    static constexpr int tagLength = 14;      // record tag and four id digits
    static constexpr int bodyTagLength = 10;
    static constexpr int bankTagsLength = 20;  // bank tag and end tag
};

// A record a bank is to take in place of the one it holds: its whole new
// text, a name prefix included.
struct RecordEdit
{
    int id = 0;
    juce::MemoryBlock record;
};

// The record store of one bank: the bank's tagged text exactly as loaded and
// a table of where each object id's record body begins. Records are read,
// cut out and replaced in place; the text stays a complete bank text, so it
// can be written back and indexed again to the same records.
class ObjBankData
{
public:
    ObjBankData() = default;

    // Empties the store and sets the kind's geometry. Returns false, changing
    // nothing, for a type code without a bank.
    bool resetForTypeCode (int typeCode);

    // Takes a bank text as the store's data and indexes its records. Call
    // after resetForTypeCode; pass the text with std::move to spare a copy.
    void indexBankText (juce::MemoryBlock bankText);

    // Leaves the bank text to be read later: the first reader of the bank's
    // records or text runs readText on this store, which is to load it as
    // indexBankText would. Call after resetForTypeCode; until then the store
    // reads as the kind's empty bank that nothing changed. Readers of one
    // store stay on one thread (the message thread for the model's banks).
    void deferText (std::function<void (ObjBankData&)> readText);
    bool isTextDeferred() const noexcept { return pendingText != nullptr; }

    // Reads a deferred text now; returns at once when the text is there.
    void awaitText() const;

    // The whole bank text, read first when it was deferred.
    const juce::MemoryBlock& getText() const;

    // Counts the changes made to the data since it was loaded: every record
    // replaced or removed adds one. Loading starts again at 0.
    juce::uint64 getChangeCount() const noexcept { return changeCount; }

    // True when the data changed since it was loaded or since the count given
    // to markWritten; the writer at quit asks this instead of comparing bytes.
    bool changedSinceWritten() const noexcept { return changeCount != writtenChangeCount; }
    void markWritten() noexcept { writtenChangeCount = changeCount; }

    // Indexes the records of the data held, in one forward pass: the search
    // for each id starts past the last record found.
    void indexRecords();

    // Whether the first bytes of a bank text settle record id: indexing
    // them finds the records 1 to id + 1 one after the other, each tag
    // wholly inside, as indexing any longer text that starts with them
    // finds them. The record and its measures are then the same in both.
    static bool headSettlesRecord (int typeCode, const juce::MemoryBlock& head, int id);

    juce::MemoryBlock copyRecord (int id) const;
    juce::MemoryBlock copyRecordRange (int id, int offset, int count) const;
    void removeRecord (int id);
    void replaceRecord (int id, const juce::MemoryBlock& body, const void* prefix, size_t prefixLength);

    // Leaves the text and offsets exactly as replaceRecord would, called for
    // each edit in its order; but where the edited records are distinct and
    // lie apart in id order, the text is rebuilt once instead of moving the
    // rest of the bank for each record.
    void applyRecordEdits (const std::vector<RecordEdit>& edits);
    juce::String getRecordName (int id) const;
    juce::Array<int> listRecordIds (int mode, int value) const;

    // Record measures; an id outside the table, or without an offset, measures 0.
    int getRecordStart (int id) const noexcept;
    int getRecordLength (int id) const noexcept;
    int getRecordSpan (int id) const noexcept;

    // A byte of record id at the given distance from its start, read only when
    // the record spans at least minimumSpan bytes and the data holds the byte.
    int readRecordByte (int id, int position, int minimumSpan) const noexcept;

    // The information text of program record id, as the program pickers show
    // it: "-" without an information record, "***" for 101 control records or
    // more; control characters, bytes 128-255 and '@' become blanks.
    juce::String getProgramInfoText (int id) const;

    // The text and the index as loaded; empty while the text is deferred, so
    // code that may meet a deferred bank reads through the functions above.
    juce::MemoryBlock data;
    int typeCode = 0;
    juce::Array<int> offsets;
    int loadedSize = 0;
    juce::MemoryBlock searchTag;
    int searchTagLength = 0;
    int searchPosition = 0;
    int capacity = 0;
    int categoryOffset = 0;
    int subCategoryOffset = 0;
    int lengthAdjust = 0;
    int gapLength = 0;
    int openingLength = 0;

private:
    juce::uint64 changeCount = 0, writtenChangeCount = 0;
    mutable std::function<void (ObjBankData&)> pendingText;

    int offsetAt (juce::int64 id) const noexcept;
    juce::int64 findTag (const void* tag, juce::int64 from, juce::int64 end) const noexcept;
    juce::int64 findBodyEndByClosingTag (int id) const noexcept;
    struct ReplacedRegion;
    bool findReplacedRegion (int id, ReplacedRegion& region) const noexcept;
    bool applyRecordEditsInOnePass (const std::vector<RecordEdit>& edits);
    void spliceRecord (int id, juce::int64 start, juce::int64 oldLength, const juce::MemoryBlock& newRecord);
    void shiftOffsetsAbove (int id, juce::int64 delta) noexcept;
    void writeIdDigits (int id) noexcept;

    JUCE_LEAK_DETECTOR (ObjBankData)
};
