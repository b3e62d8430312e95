#include "model/MidiCntrState.h"

#include "library/BankPreload.h"

#include <algorithm>
#include <atomic>

namespace
{
    // The type codes loaded at start-up, in order, each once.
    constexpr int startupBankTypeCodes[] { 138, 155, 156, 160, 133, 103, 163, 164, 168 };

    // What the first screen reads of them: the FX chains of every channel's
    // program (a chain is read past its record's end, so the whole bank); of
    // the program bank only program 1 and of the setup bank only setup 1.
    constexpr int firstScreenBankTypeCodes[] { 156 };

    // The kinds whose user files are never loaded, only kept and checked.
    constexpr int keptBankTypeCodes[] { 112, 149 };
    constexpr BankPreload::RecordWanted startupSetup { 155, 1 }, startupProgram { 138, 1 };

    // Set by startReadingStartupBanks, taken by the next model built.
    std::atomic<bool> deferLaterBanks { false };

    bool isFirstScreenBank (int typeCode)
    {
        return std::find (std::begin (firstScreenBankTypeCodes), std::end (firstScreenBankTypeCodes), typeCode)
               != std::end (firstScreenBankTypeCodes);
    }

    constexpr int keyboardChannelItem = 42;
    constexpr int panelSettingsMarkerItem = 10;
    constexpr int panelSettingsMarker = 333;
    constexpr int shortestPortName = 3;

    // An optional sign and the leading decimal digits; 0 when there are none.
    // Saturates rather than overflowing on a long run of digits.
    int readLeadingNumber (const juce::String& text)
    {
        auto p = text.getCharPointer();
        const bool negative = *p == '-';

        if (*p == '-' || *p == '+')
            ++p;

        juce::int64 number = 0;

        for (; juce::CharacterFunctions::isDigit (*p); ++p)
            number = juce::jmin ((juce::int64) std::numeric_limits<int>::max(),
                                 number * 10 + (*p - '0'));

        return (int) (negative ? -number : number);
    }
}

MidiCntrState::MidiCntrState (MidiPortLayer& portLayer)
    : ports (portLayer),
      inbox ([this] (const juce::MidiMessage& message) { processIncomingMessage (message); })
{
    init();
}

MidiCntrState::~MidiCntrState()
{
    // Stop the input first, so that nothing reaches the model while it goes.
    midiDevices.reset();
    inbox.close();
    stopTimer();
}

//==============================================================================
void MidiCntrState::init()
{
    noteTable.insertMultiple (0, 0, noteCount);
    channelPrograms.insertMultiple (0, -1, channelCount);
    bankSelect.insertMultiple (0, 0, channelCount);
    receivedProgram.insertMultiple (0, 0, channelCount);
    programSelection.insertMultiple (0, 0, channelCount);
    hostChannelBytes.insertMultiple (0, 0, channelCount);

    syncSettingsFile (0);

    for (int i = 0; i < extraSettingsItemCount; ++i)
        settingsItems.add ("0");

    readKeyboardChannelSetting();
    buildParameterTable();

    spoolMem1 = std::make_unique<Spool_Mem>();
    spoolMem2 = std::make_unique<Spool_Mem>();

    loadStartupBanks();
    loadStartupSetup();
    loadStartupPrograms();

    midiDevices = std::make_unique<MidiDeviceList> (ports);
    syncPortsFile (0);
    openSavedPorts();
    resetPanelSettingsUnlessMarked();
    noteSettingsAtStart();
}

// The keyboard always starts on channel 1; the stored channel is only checked.
void MidiCntrState::readKeyboardChannelSetting()
{
    if (! juce::isPositiveAndNotGreaterThan (readLeadingNumber (settingsItems[keyboardChannelItem]) - 1, 15))
        settingsItems.set (keyboardChannelItem, "1");

    keyboardChannel = 1;
}

void MidiCntrState::loadStartupBanks()
{
    const bool deferring = deferLaterBanks.exchange (false);

    for (auto typeCode : startupBankTypeCodes)
    {
        if (deferring && ! isFirstScreenBank (typeCode))
            store.deferBank (typeCode);
        else
            store.loadBank (typeCode);
    }

    for (auto typeCode : keptBankTypeCodes)
        NV3Class::checkUserBankFile (typeCode);
}

// Setup 1 as the setup bank holds it; read ahead, the bank itself is not
// needed for it.
void MidiCntrState::loadStartupSetup()
{
    if (store.setupBank == nullptr || store.multi == nullptr)
        return;

    BankPreload::RecordRead record;

    if (store.setupBank->bank.isTextDeferred() && BankPreload::takeRecord (startupSetup, record))
        store.multi->loadSetup (record.bytes);
    else
        store.setupBank->copySetupTo (startupSetup.id, *store.multi);
}

// Program 1 on every channel; read ahead, the program bank itself is not
// needed for it.
void MidiCntrState::loadStartupPrograms()
{
    BankPreload::RecordRead record;
    const bool readAhead = store.programBank != nullptr && store.programBank->bank.isTextDeferred()
                           && BankPreload::takeRecord (startupProgram, record);

    for (int channel = 0; channel < channelCount; ++channel)
    {
        if (readAhead)
            setChannelProgramFromRecord (startupProgram.id, channel, record);
        else
            setChannelProgram (startupProgram.id, channel);
    }
}

void MidiCntrState::startReadingStartupBanks (int threadCount)
{
    BankPreload::start (juce::Array<int> (firstScreenBankTypeCodes, (int) std::size (firstScreenBankTypeCodes)),
                        threadCount, { startupSetup, startupProgram });
    deferLaterBanks = true;
}

void MidiCntrState::startReadingDeferredBanks (int threadCount)
{
    BankPreload::start (store.listDeferredBanks(), threadCount);
}

void MidiCntrState::openSavedPorts()
{
    openSavedPort (true);
    openSavedPort (false);
}

// A saved name opens the port only when a device carries exactly that name;
// anything else leaves the port closed without a word.
void MidiCntrState::openSavedPort (bool isInput)
{
    const auto savedName = portNames[isInput ? 0 : 1];
    const auto available = isInput ? ports.listInputs() : ports.listOutputs();
    int wanted = -1;

    if (savedName.length() >= shortestPortName)
    {
        for (int i = 0; i < available.size(); ++i)
        {
            if (available.getReference (i).name == savedName)
            {
                wanted = i;
                break;
            }
        }
    }

    if (isInput && midiDevices->currentInput >= 0)
        midiDevices->closeDevice (true, midiDevices->currentInput);

    if (wanted < 0)
        return;

    midiDevices->updateDeviceList (isInput);
    static_cast<MIDI_OUTListener&> (*this).selectPort (isInput ? 1 : 0, wanted);
}

void MidiCntrState::resetPanelSettingsUnlessMarked()
{
    if (readLeadingNumber (settingsItems[panelSettingsMarkerItem]) == panelSettingsMarker)
        return;

    settingsItems.set (10, juce::String (panelSettingsMarker));

    for (int i = 11; i <= 16; ++i)
        settingsItems.set (i, "0");

    settingsItems.set (17, "402");
    settingsItems.set (18, "0");
}

//==============================================================================
void MidiCntrState::buildParameterTable()
{
    parameterTable.build();
}

juce::String MidiCntrState::getParameterName (int row) const
{
    return parameterTable.getParameterName (row);
}

//==============================================================================
void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    if (busy.load())
        return;

    gatherIncomingMessage (message);
}

// The bytes gathered so far go on as they are, whatever busy says.
void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    flushPartialSysex();
}

void MidiCntrState::processIncomingMessage (const juce::MidiMessage& message)
{
    dispatchIncomingMessage (message);
}

void MidiCntrState::processWaitingMessages()
{
    inbox.deliverWaiting();
}

//==============================================================================
void MidiCntrState::startQuietPeriod (int milliseconds)
{
    busy = true;
    stopTimer();
    startTimer (milliseconds);
}

void MidiCntrState::timerCallback()
{
    busy = false;
    stopTimer();
}
