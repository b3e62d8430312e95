// Receiving ranges of programs from the simulated instrument, with no wire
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

    struct EndWatcher : orbbutListener
    {
        void buttonClicked (OrbBut*, int) override { ended = true; }
        bool ended = false;
    };

    // Programs first to last on the instrument, each of the size sizeOf (id) gives.
    template <typename SizeOf>
    std::map<int, V5310Simulator::StoredObject> programsOnInstrument (int first, int last, SizeOf&& sizeOf)
    {
        std::map<int, V5310Simulator::StoredObject> bank;
        for (int id = first; id <= last; ++id)
        {
            juce::MemoryBlock data ((size_t) sizeOf (id));
            for (size_t i = 0; i < data.getSize(); ++i)
                data[i] = (char) ((i * 31 + (size_t) id) & 0x7f);
            bank[id] = { "Received " + juce::String (id), data };
        }
        return bank;
    }

    // The model on the simulated instrument with a full program bank and the
    // transfer panel in receive mode.
    struct ReceivingModel
    {
        ReceivingModel (int recordCount, int bodyLength)
        {
            model.midiDevices->updateDeviceList (false);
            model.midiDevices->updateDeviceList (true);
            model.selectPort (0, 0);
            model.selectPort (1, 0);

            bank().resetForTypeCode (138);
            bank().indexBankText (fixtures::buildFullProgramBank (recordCount, bodyLength).text);

            panel.cancelButton->addListener (&watcher);
            model.transferRouting = true;
            panel.configure (138, ProgBar::receiveMode, 0);
        }

        ObjBankData& bank() { return model.store.programBank->bank; }

        // Receives the range to its end; the wire bytes the editor took in.
        juce::int64 receiveRange (int first, int last)
        {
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

            instrument.clearRequests();
            return ports.bytesReceivedByEditor() - before;
        }

        V5310Simulator instrument;
        SimulatedPorts ports { instrument };
        MidiCntrState model { ports };
        ProgBar panel { &model, 1024, 700 };
        EndWatcher watcher;
    };
}

static void BM_ReceiveProgramRangeIntoFullBank (benchmark::State& state)
{
    constexpr int first = 1001, last = 1064;
    ReceivingModel receiving (2047, 3500);

    // Objects of two sizes, taken in turn, so every store changes the bank's length.
    auto larger = programsOnInstrument (first, last, [] (int) { return 3600; });
    auto smaller = programsOnInstrument (first, last, [] (int) { return 3480; });

    juce::int64 wireBytes = 0;
    bool useLarger = true;

    for (auto _ : state)
    {
        receiving.instrument.banks[138] = useLarger ? larger : smaller;
        useLarger = ! useLarger;
        wireBytes += receiving.receiveRange (first, last);
    }

    const auto stored = receiving.bank().getRecordLength (last) - 20;
    if (stored != 3600 && stored != 3480)
        state.SkipWithError ("the programs were not stored");

    state.counters["stored_objects"] = (double) (last - first + 1);
    state.counters["wire_B_per_s"] = benchmark::Counter ((double) wireBytes, benchmark::Counter::kIsRate);
    state.counters["din_ratio"] = benchmark::Counter ((double) wireBytes / dinBytesPerSecond, benchmark::Counter::kIsRate);
    state.counters["bank_MB"] = (double) receiving.bank().data.getSize() / 1.0e6;
}

BENCHMARK (BM_ReceiveProgramRangeIntoFullBank)->Unit (benchmark::kMillisecond);

// Receiving the first N programs into a full 8192-program bank of about 7 MB,
// objects of differing sizes that change from one round to the next. Receiving
// costs linear time when `per_object_us` stays the same from N = 256 to 4096.
static void BM_ReceiveProgramRangeCostPerObject (benchmark::State& state)
{
    const auto count = (int) state.range (0);
    ReceivingModel receiving (8191, 880);

    const auto rounds = std::vector<std::map<int, V5310Simulator::StoredObject>> {
        programsOnInstrument (1, count, [] (int id) { return 700 + (id * 37) % 400; }),
        programsOnInstrument (1, count, [] (int id) { return 650 + (id * 53) % 500; }),
    };

    size_t round = 0;
    juce::int64 objects = 0;

    for (auto _ : state)
    {
        receiving.instrument.banks[138] = rounds[round++ % rounds.size()];
        receiving.receiveRange (1, count);
        objects += count;
    }

    const auto& lastSent = rounds[(round - 1) % rounds.size()].at (count);
    if (receiving.bank().getRecordLength (count) - 20 != (int) lastSent.data.getSize())
        state.SkipWithError ("the programs were not stored");

    state.counters["per_object_us"] = benchmark::Counter ((double) objects * 1.0e-6,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bank_MB"] = (double) receiving.bank().data.getSize() / 1.0e6;
}

BENCHMARK (BM_ReceiveProgramRangeCostPerObject)->Arg (256)->Arg (1024)->Arg (4096)->Unit (benchmark::kMillisecond);
