// Receiving a range of programs from the simulated instrument, with no wire
// delay, into a full program bank of several megabytes. Reports the wire bytes
// the editor took in per second of its own processing (`wire_B_per_s`, the
// simulator's answering included) and `din_ratio`, that rate over the 3125
// bytes per second of a MIDI cable.
#include "fixtures/BankTextBuilder.h"
#include "link/FIFO_Class.h"
#include "link/ProgBar.h"
#include "model/MidiCntrState.h"
#include "simulator/SimulatedPorts.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr double dinBytesPerSecond = 3125.0;

    juce::ScopedJuceInitialiser_GUI* framework = nullptr;

    // The model writes its settings into the user folder: keep it out of the real one.
    void ensureFrameworkInTemporaryHome()
    {
        static const auto home = [] {
            auto folder = juce::File::createTempFile ("v5310-bench-home");
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
            return folder;
        }();
        if (framework == nullptr)
            framework = new juce::ScopedJuceInitialiser_GUI();

        juce::ignoreUnused (home);
    }

    // The panel's widgets create singletons whose holders are statics made on
    // first use: the framework must shut down before those holders go, so the
    // shut-down is registered after they exist.
    void shutDownFrameworkAtExit()
    {
        static const bool registered = [] {
            std::atexit ([] { delete framework; framework = nullptr; });
            return true;
        }();
        juce::ignoreUnused (registered);
    }

    struct EndWatcher : orbbutListener
    {
        void buttonClicked (OrbBut*, int) override { ended = true; }
        bool ended = false;
    };

    std::map<int, V5310Simulator::StoredObject> programsOnInstrument (int first, int last, int size)
    {
        std::map<int, V5310Simulator::StoredObject> bank;
        for (int id = first; id <= last; ++id)
        {
            juce::MemoryBlock data ((size_t) size);
            for (int i = 0; i < size; ++i)
                data[i] = (char) ((i * 31 + id) & 0x7f);
            bank[id] = { "Received " + juce::String (id), data };
        }
        return bank;
    }
}

static void BM_ReceiveProgramRangeIntoFullBank (benchmark::State& state)
{
    ensureFrameworkInTemporaryHome();

    constexpr int first = 1001, last = 1064;
    V5310Simulator instrument;
    SimulatedPorts ports (instrument);
    MidiCntrState model (ports);
    model.midiDevices->updateDeviceList (false);
    model.midiDevices->updateDeviceList (true);
    model.selectPort (0, 0);
    model.selectPort (1, 0);

    auto& bank = model.store.programBank->bank;
    bank.resetForTypeCode (138);
    bank.indexBankText (fixtures::buildFullProgramBank (2047, 3500).text);

    // Objects of two sizes, taken in turn, so every store moves the bank's tail.
    auto larger = programsOnInstrument (first, last, 3600);
    auto smaller = programsOnInstrument (first, last, 3480);

    ProgBar panel (&model, 1024, 700);
    EndWatcher watcher;
    panel.cancelButton->addListener (&watcher);
    model.transferRouting = true;
    panel.configure (138, ProgBar::receiveMode, 0);

    juce::int64 wireBytes = 0;
    bool useLarger = true;

    for (auto _ : state)
    {
        instrument.banks[138] = useLarger ? larger : smaller;
        useLarger = ! useLarger;
        watcher.ended = false;
        const auto before = ports.bytesReceivedByEditor();

        panel.fromField->setText (juce::String (first), false);
        panel.toField->setText (juce::String (last), false);
        panel.startTransfer();

        while (! watcher.ended)
        {
            model.processWaitingMessages();
            model.store.transfer->dispatchPendingMessages();
        }

        wireBytes += ports.bytesReceivedByEditor() - before;
        instrument.clearRequests();
    }

    const auto stored = bank.getRecordLength (last) - 20;
    if (stored != 3600 && stored != 3480)
        state.SkipWithError ("the programs were not stored");

    shutDownFrameworkAtExit();
    state.counters["stored_objects"] = (double) (last - first + 1);
    state.counters["wire_B_per_s"] = benchmark::Counter ((double) wireBytes, benchmark::Counter::kIsRate);
    state.counters["din_ratio"] = benchmark::Counter ((double) wireBytes / dinBytesPerSecond, benchmark::Counter::kIsRate);
    state.counters["bank_MB"] = (double) bank.data.getSize() / 1.0e6;
}

BENCHMARK (BM_ReceiveProgramRangeIntoFullBank)->Unit (benchmark::kMillisecond);
