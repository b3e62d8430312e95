/*
 * Owns the instrument model and moves the arrangement slots in and out as byte chunks; no audio or
 * MIDI passes through the callbacks. At start-up loadArrangementBank fills the slot records either
 * from the bank file, through setStateInformation, or from the factory and empty records.
 * getStateInformation writes the bank chunk whose 27-byte header setStateInformation skips. The
 * single-arrangement pair stores the live parameter values as one record and applies one back,
 * then has the model resend the device state.
 */
#include "app/ZephynAudioProcessor.h"
#include "app/ZephynAudioProcessorEditor.h"

#include "library/FactoryPresets.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"

namespace
{
    // Capacity set aside for outgoingMidi in the constructor so early appends need not allocate.
    constexpr int reservedMidiBytes = 2048;

    // Picks the one-byte constructor when byte2 is left at -1; passing data bytes, as the
    // three-byte form does with 0, 0, gives a full three-byte message.
    std::unique_ptr<juce::MidiMessage> makeMessage (int byte1, int byte2 = -1, int byte3 = -1)
    {
        if (byte2 < 0)
            return std::make_unique<juce::MidiMessage> (byte1, 0.0);

        return std::make_unique<juce::MidiMessage> (byte1, byte2, byte3, 0.0);
    }

    void appendText (juce::MemoryBlock& block, const char* text)
    {
        block.append (text, strlen (text));
    }

    // The arrangement bank as it is written: the header (not examined), then
    // every slot's record.
    bool isWholeBankChunk (const UserFileRead& read)
    {
        // Only a successful read of exactly the header plus every slot's record counts; a file
        // with extra or missing bytes fails here.
        return read.outcome == UserFileRead::Outcome::read
               && read.data.getSize()
                      == (size_t) (ZephynAudioProcessor::bankHeaderSize + PlugBank::slotCount * PlugBank::recordSize);
    }
}

juce::AudioProcessor::BusesProperties ZephynAudioProcessor::stereoBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

ZephynAudioProcessor::ZephynAudioProcessor (MidiPortLayer& portLayer)
    : juce::AudioProcessor (stereoBuses()),
      model (portLayer),
      clockMessage (makeMessage (0xf8)),
      continueMessage (makeMessage (0xfb)),
      stopMessage (makeMessage (0xfc)),
      songPositionMessage (makeMessage (0xf2, 0, 0))
{
    // Only reserves space; the buffer holds no events yet.
    outgoingMidi.ensureSize (reservedMidiBytes);
    setLatencySamples (0);
}

ZephynAudioProcessor::~ZephynAudioProcessor() = default;

//==============================================================================
juce::File ZephynAudioProcessor::getArrangementBankFile()
{
    return FileMan::getUserFile ("preset bank.v53xx_arrbank");
}

void ZephynAudioProcessor::loadArrangementBank()
{
    // Far more than the slots take; a larger file is not read.
    constexpr juce::int64 largestArrangementBankFile = 1 << 20;
    const auto file = getArrangementBankFile();
    const auto read = readUserFile (file, largestArrangementBankFile);

    // A taken file goes through the same path as a host chunk, so its first bankHeaderSize bytes
    // are dropped unread.
    if (isWholeBankChunk (read))
    {
        setStateInformation (read.data.getData(), (int) read.data.getSize());
        return;
    }

    // Anything else found there (empty, cut short, longer) is told and kept,
    // and the factory arrangements take its place.
    if (read.outcome != UserFileRead::Outcome::missing)
        UnreadUserFiles::note (file, { UserFileRead::Outcome::unreadable, {} });

    auto& records = model.plugBank.records;
    // Emptied first so the loop's appends build the bank from byte 0.
    records.reset();

    for (int slot = 0; slot < PlugBank::slotCount; ++slot)
    {
        // Slots below FactoryPresets::count get the factory records in order, every later slot an
        // empty record.
        const auto record = slot < FactoryPresets::count ? FactoryPresets::getRecord (slot) : PlugBank::makeEmptyRecord();
        records.append (record.getData(), record.getSize());
    }
}

void ZephynAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The header is the marker plus the version text, 17 + 10 = 27 bytes, so a 27-byte or shorter
    // chunk leaves nothing to copy and returns below.
    const auto recordBytes = sizeInBytes - bankHeaderSize;

    if (data == nullptr || recordBytes < 1)
        return;

    auto& records = model.plugBank.records;

    // Records only grow; a shorter chunk overwrites the first slots and leaves the later bytes as
    // they were.
    if ((int) records.getSize() < recordBytes)
        records.setSize ((size_t) recordBytes, true);

    records.copyFrom (static_cast<const char*> (data) + bankHeaderSize, 0, (size_t) recordBytes);
}

void ZephynAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // Appends rather than replaces, so destData should arrive empty for the chunk to start with
    // the marker.
    appendText (destData, bankMarker);
    appendText (destData, versionText);
    destData.append (model.plugBank.records.getData(), model.plugBank.records.getSize());
}

void ZephynAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    // This header is 19 + 10 = 29 bytes, matching arrangementHeaderSize, which the reader skips.
    appendText (destData, arrangementMarker);
    appendText (destData, versionText);

    auto& bank = model.plugBank;
    juce::MemoryBlock record;
    // Stores the live value column, not a slot's record, under slot 0's name and index.
    bank.storeRecord (record, model.parameterTable.value.getAll(), bank.getRecordName (0), 0);
    destData.append (record.getData(), record.getSize());
}

void ZephynAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    // Checks the length and the 19-byte marker only; the version text is not examined.
    if (data == nullptr || sizeInBytes < arrangementChunkSize
        || memcmp (data, arrangementMarker, (size_t) arrangementMarkerSize) != 0)
        return;

    const juce::MemoryBlock record (static_cast<const char*> (data) + arrangementHeaderSize, PlugBank::recordSize);
    model.plugBank.applyRecord (record, model.parameterTable);
    // Applying the record changes only the value column, so the stored mode, setup and channel
    // programs are sent again afterwards.
    reapplyDeviceState();
}

//==============================================================================
const juce::String ZephynAudioProcessor::getName() const    { return "V5310-61 Controller"; }
bool ZephynAudioProcessor::acceptsMidi() const              { return true; }
bool ZephynAudioProcessor::producesMidi() const             { return true; }
bool ZephynAudioProcessor::isMidiEffect() const             { return false; }
double ZephynAudioProcessor::getTailLengthSeconds() const   { return 0.0; }

int ZephynAudioProcessor::getNumPrograms()                  { return PlugBank::slotCount; }
int ZephynAudioProcessor::getCurrentProgram()               { return model.currentSlot; }

void ZephynAudioProcessor::setCurrentProgram (int index)
{
    // Out-of-range indexes are ignored; only the slot number changes, no record is applied here.
    if (juce::isPositiveAndBelow (index, PlugBank::slotCount))
        model.currentSlot = index;
}

const juce::String ZephynAudioProcessor::getProgramName (int index)
{
    return model.plugBank.getRecordName (index);
}

void ZephynAudioProcessor::changeProgramName (int, const juce::String&) {}

void ZephynAudioProcessor::clearNoteTable()
{
    // Filled under the model's lock so the clear does not interleave with other users of the note
    // table who hold it.
    const juce::ScopedLock lock (model.getLock());
    model.noteTable.fill (0);
}

void ZephynAudioProcessor::prepareToPlay (double, int)  { clearNoteTable(); }
void ZephynAudioProcessor::releaseResources()           { clearNoteTable(); }

void ZephynAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Outputs silence; the incoming MIDI buffer is left as the host gave it.
    const juce::ScopedLock lock (processLock);
    buffer.clear();
}

bool ZephynAudioProcessor::hasEditor() const                        { return true; }
juce::AudioProcessorEditor* ZephynAudioProcessor::createEditor()    { return new ZephynAudioProcessorEditor (*this); }
