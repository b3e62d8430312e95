#pragma once

#include "model/MidiCntrState.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The owner of all state: the instrument model with its banks, parameter
// table and 64 arrangement slots. The application uses it only as that owner,
// as the reader of the arrangement bank at start-up and as the writer and
// reader of the single-arrangement chunk of the arrangement library. No audio
// passes; the host-facing callbacks exist because the base class needs them.
class ZephynAudioProcessor : public juce::AudioProcessor,
                             public juce::ChangeBroadcaster
{
public:
    explicit ZephynAudioProcessor (MidiPortLayer& portLayer = MidiPortLayer::getSystemLayer());
    ~ZephynAudioProcessor() override;

    // The bank chunk: marker, version, then the arrangement records.
    static constexpr const char* bankMarker = "V53xx_Plugin_Bank";
    static constexpr int bankHeaderSize = 27;

    // The single-arrangement chunk: marker, version, then one record.
    static constexpr const char* arrangementMarker = "V53xxPluginSettings";
    static constexpr int arrangementMarkerSize = 19;
    static constexpr int arrangementHeaderSize = 29;
    static constexpr int arrangementChunkSize = 329;

    static constexpr const char* versionText = "Version100";

    // "preset bank.v53xx_arrbank" in the user folder.
    static juce::File getArrangementBankFile();

    // The start-up fill of the arrangement slots: the arrangement bank file
    // when it is the size of a whole bank chunk (a header, not examined, and
    // all 64 records); otherwise the five factory arrangements and 59 empty
    // records, and a file found but not taken (empty, cut short, longer, no
    // regular file) is noted among the unread user files. Writes nothing.
    void loadArrangementBank();

    // What the pages, the mixer and the shell call to change a parameter row
    // or the playing mode; the model's twins do the work, always sending.
    void setParameterValue (int row, int value) { model.setParameterValue (row, value, true); }
    void setDeviceMode (int mode) { model.setDeviceMode (mode); }

    // Sends the stored playing mode, setup and channel programs again, after
    // an arrangement has been written into the value column.
    void reapplyDeviceState() { model.reapplyDeviceState(); }

    // Copies everything after the 27-byte header over the start of the slot
    // records, growing them when needed; the header is not examined.
    void setStateInformation (const void* data, int sizeInBytes) override;

    // The bank chunk of the slots as they are.
    void getStateInformation (juce::MemoryBlock& destData) override;

    // Appends the single-arrangement chunk of the live values, named as slot 0.
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;

    // Applies a single-arrangement chunk to the live values and sends them to
    // the instrument. Chunks too short or without the marker are ignored.
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    const juce::String getName() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    double getTailLengthSeconds() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;

    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    //==============================================================================
    juce::AudioPlayHead::CurrentPositionInfo hostPosition;
    int editorWidth = 1028;
    int editorHeight = 730;

    MidiCntrState model;

    // Prepared for the host's transport; nothing sends them.
    std::unique_ptr<juce::MidiMessage> clockMessage, continueMessage, stopMessage, songPositionMessage;

    juce::MidiBuffer outgoingMidi;
    juce::CriticalSection processLock;

private:
    static BusesProperties stereoBuses();
    void clearNoteTable();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZephynAudioProcessor)
};
