// The MIDI input from raw bytes to the holders and edit buffers: the input is
// a list of pieces, each a control byte and its bytes. The control byte says
// how the piece reaches the model: as bytes arriving at the input port, or as
// a step of the message thread (handle what waits, open or close a transfer
// dialog). Port bytes are cut into messages by the framework's own
// concatenator, as its ALSA input does, so the model only ever sees messages
// the framework can deliver: whole messages of the right length, and system
// exclusive data in pieces while it is still arriving.
#include "FuzzSupport.h"

#include "link/FIFO_Class.h"
#include "link/ProgBar.h"

#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

V5310_FUZZ_INITIALISE

namespace
{
    enum Step
    {
        stepLongBytes = 0,  // controls 0-3: up to 1023 port bytes
        stepShortBytes = 4, // up to 255 port bytes
        stepHandleWaiting = 5,
        stepOpenTransfer = 6,
        stepCloseTransfer = 7
    };

    ProgBar& transferPanel (MidiCntrState& model)
    {
        static auto* panel = new ProgBar (&model, 1024, 700);
        return *panel;
    }

    juce::MidiDataConcatenator& portBytes()
    {
        static juce::MidiDataConcatenator concatenator (2048);
        return concatenator;
    }

    void receive (MidiCntrState& model, const juce::MemoryBlock& bytes)
    {
        if (! bytes.isEmpty())
            portBytes().pushMidiData (bytes.getData(), (int) bytes.getSize(), 0.0, (juce::MidiInput*) nullptr, model);
    }

    void handleWaiting (MidiCntrState& model)
    {
        model.processWaitingMessages();
        model.store.transfer->dispatchPendingMessages();
    }

    void openTransferDialog (MidiCntrState& model, FuzzSupport::ByteReader& in)
    {
        static const int types[] = { 138, 155, 156, 160, 133, 103, 163, 164, 168, 149, 112 };
        const auto type = types[in.byte() % (int) std::size (types)];
        const auto first = in.word(), last = in.word();

        auto& panel = transferPanel (model);
        model.transferRouting = true;
        panel.configure (type, ProgBar::receiveMode, 0);
        panel.fromField->setText (juce::String (first), false);
        panel.toField->setText (juce::String (last), false);
        panel.startTransfer();
    }

    void closeTransferDialog (MidiCntrState& model)
    {
        model.store.transfer->stopTransfer();
        model.transferRouting = false;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& model = FuzzSupport::model();
    FuzzSupport::ByteReader in (data, size);

    while (! in.isEmpty())
    {
        const auto control = in.byte();
        const auto step = control & 7;

        if (step < stepShortBytes)
        {
            const auto length = (size_t) (((control >> 3) & 3) << 8 | in.byte());
            receive (model, in.take (length));
        }
        else if (step == stepShortBytes)
        {
            receive (model, in.take ((size_t) in.byte()));
        }
        else if (step == stepHandleWaiting)
        {
            handleWaiting (model);
        }
        else if (step == stepOpenTransfer)
        {
            openTransferDialog (model, in);
        }
        else
        {
            closeTransferDialog (model);
        }
    }

    handleWaiting (model);
    closeTransferDialog (model);

    // The next input starts with nothing half gathered.
    portBytes().reset();
    model.flushPartialSysex();
    handleWaiting (model);

    FuzzSupport::settle();
    FuzzSupport::forgetTraffic (model);
    return 0;
}
