/*
 * Implements the shared fuzz support. It provides objects built on first use: the temporary home
 * and GUI framework, the fake MIDI ports, a model and a processor. It also loads small
 * fixture-built banks into a model and supplies the reader that targets use to take their input
 * apart. The framework, model and processor are allocated once and never deleted, so they live
 * until the process ends. model() and processor() share the one fake port layer returned by
 * ports(), and forgetTraffic clears its sent bytes between inputs.
 */
#include "FuzzSupport.h"

#include "app/ZephynAudioProcessor.h"
#include "fixtures/BankTextBuilder.h"
#include "fixtures/FxChainBuilder.h"
#include "fixtures/SetupBuilder.h"
#include "support/MessageLoop.h"
#include "support/TempHome.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace FuzzSupport
{
    namespace
    {
        // Resets the holder's bank for typeCode, then indexes the text into it. Each caller passes
        // the same code the text was built with.
        void indexInto (ObjBankHolder& holder, int typeCode, const juce::MemoryBlock& text)
        {
            holder.bank.resetForTypeCode (typeCode);
            holder.bank.indexBankText (text);
        }
    }

    void initialise()
    {
        // The temporary home is deleted at exit. The framework stays up until
        // the process ends (shutting it down from a static destructor would
        // run after the framework's own statics are gone).
        static TempHome home;
        static auto* framework = new juce::ScopedJuceInitialiser_GUI();
        juce::ignoreUnused (framework);
        // Builds the fake port layer during start-up rather than on a target's first use.
        ports();
    }

    void settle()
    {
        MessageLoop::pump (0);
    }

    FakeMidiPortLayer& ports()
    {
        static FakeMidiPortLayer fake;
        return fake;
    }

    MidiCntrState& model()
    {
        // The lambda runs once, on the first call. It adds the instrument output and input to the
        // fake, then refreshes the device list and selects port 0 twice, once with each flag.
        // After the banks are loaded, forgetTraffic drops whatever this set-up queued or sent, so
        // the first input finds nothing pending.
        static MidiCntrState* built = []
        {
            auto& fake = ports();
            fake.addOutput ("Instrument Out", "out-1");
            fake.addInput ("Instrument In", "in-1");

            auto* state = new MidiCntrState (fake);
            state->midiDevices->updateDeviceList (false);
            state->selectPort (0, 0);
            state->midiDevices->updateDeviceList (true);
            state->selectPort (1, 0);
            giveModelSmallBanks (*state);
            forgetTraffic (*state);
            return state;
        }();

        return *built;
    }

    ZephynAudioProcessor& processor()
    {
        static auto* built = []
        {
            // Unlike model(), nothing this set-up queues or sends is cleared here.
            auto* owner = new ZephynAudioProcessor (ports());
            giveModelSmallBanks (owner->model);
            return owner;
        }();

        return *built;
    }

    // Record ids count from 1 in body order, and empty records follow as ids id+1 to
    // id+emptyAfter. For example, with two bodies and emptyAfter 1, records 1 and 2 hold the
    // bodies and record 3 is empty.
    juce::MemoryBlock makeBank (int typeCode, const std::vector<juce::MemoryBlock>& bodies, int emptyAfter)
    {
        fixtures::BankTextBuilder builder (typeCode);
        int id = 0;

        for (const auto& body : bodies)
            builder.addRecord (++id, body);

        builder.addEmptyRecords (id + 1, id + emptyAfter);
        return builder.build().text;
    }

    void giveModelSmallBanks (MidiCntrState& target)
    {
        auto& store = target.store;
        const auto programs = makeBank (138, { fixtures::makeNamedBody ("Grand", 400, 1),
                                             fixtures::makeNamedBody ("Strings", 400, 2) });
        indexInto (*store.programBank, 138, programs);

        const auto setup = fixtures::buildSetup ({}).bytes;
        indexInto (*store.setupBank, 155, makeBank (155, { setup, setup }));
        indexInto (store.setupInfoBank, 160, makeBank (160, { fixtures::makeNamedBody ("About", 40, 3),
                                                            fixtures::makeNamedBody ("More", 40, 4) }));
        fixtures::FxChainShape chain;
        chain.entries = { { 0x101, 3 }, { 0x202, 0 } };
        indexInto (*store.fxChainBank, 156, makeBank (156, { fixtures::buildFxChain (chain).bytes }));

        fixtures::SetupShape twoZones;
        twoZones.zones.resize (2);
        store.multi->loadSetup (fixtures::buildSetup (twoZones).bytes);
    }

    void forgetTraffic (MidiCntrState& target)
    {
        juce::Array<int> states;
        juce::Array<EventCode> codes;
        // The events are taken into local arrays that are then dropped, which empties the model's
        // queue.
        target.takeEvents (states, codes);
        ports().clearSent();
    }

    //==============================================================================
    int ByteReader::byte() noexcept
    {
        // Past the end it returns 0 without moving, so a short input reads as if padded with
        // zeros.
        if (remaining == 0)
            return 0;

        --remaining;
        return *bytes++;
    }

    int ByteReader::word() noexcept
    {
        // The high byte is read in its own statement because the two operands of | are
        // unsequenced. Bytes 0x12 0x34 give 0x1234, and a single remaining 0x12 gives 0x1200.
        const auto high = byte();
        return (high << 8) | byte();
    }

    juce::MemoryBlock ByteReader::take (size_t count)
    {
        // count is clamped to what remains, so a request past the end returns the rest and leaves
        // the reader empty.
        count = std::min (count, remaining);
        juce::MemoryBlock block (bytes, count);
        bytes += count;
        remaining -= count;
        return block;
    }

    juce::MemoryBlock ByteReader::takeRest()
    {
        return take (remaining);
    }
}
