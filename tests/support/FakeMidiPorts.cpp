/*
 * Implements a MIDI port layer for tests on a State that the layer and each device it opens share
 * through shared_ptr, so the lists, log and counters last until the last of them is destroyed.
 * openInput and openOutput build a device only for a non-empty identifier that is listed now, and
 * each device counts itself open on construction and closed on destruction. An output records each
 * buffer as a SentBlock, then hands each message to the send observer. An input joins openInputs,
 * which deliver and deliverPartialSysex walk under inputLock to reach the running inputs of a
 * port. Removing a port from its list leaves devices already open on it working.
 */
#include "support/FakeMidiPorts.h"

#include <algorithm>
#include <map>
#include <mutex>

// Shared with the devices, so a device that outlives the layer still has
// somewhere to report to.
struct FakeMidiPortLayer::State
{
    struct FakeInput;

    juce::Array<MidiPortInfo> inputs;
    juce::Array<MidiPortInfo> outputs;
    std::vector<SentBlock> sent;
    // Filled by operator[] on first open, so a port never opened has no entry and its counts read
    // as zero.
    std::map<juce::String, PortCounts> inputCounts;
    std::map<juce::String, PortCounts> outputCounts;
    // Added by each FakeInput's constructor and erased by its destructor, both under inputLock, so
    // only live inputs are listed.
    std::vector<FakeInput*> openInputs;
    // Guards the open inputs and their running flags. Delivery holds it for the
    // callback, so stopping or closing an input waits for a callback under way,
    // as a real input port does.
    std::recursive_mutex inputLock;
    std::function<void (const juce::String&, const FakeMidiPortLayer::Bytes&)> sendObserver;
};

namespace
{
    using State = FakeMidiPortLayer::State;

    bool isListed (const juce::Array<MidiPortInfo>& ports, const juce::String& identifier)
    {
        return std::any_of (ports.begin(), ports.end(),
                            [&] (const MidiPortInfo& port) { return port.identifier == identifier; });
    }

    void removePort (juce::Array<MidiPortInfo>& ports, const juce::String& identifier)
    {
        ports.removeIf ([&] (const MidiPortInfo& port) { return port.identifier == identifier; });
    }

    class FakeOutput : public MidiOutputPort
    {
    public:
        FakeOutput (std::shared_ptr<State> s, const juce::String& id)
            : state (std::move (s)), identifier (id)
        {
            // opened only grows while open drops again in the destructor: two devices opened and
            // one destroyed leave 2 and 1.
            auto& counts = state->outputCounts[identifier];
            ++counts.opened;
            ++counts.open;
        }

        ~FakeOutput() override { --state->outputCounts[identifier].open; }

        void startBackgroundThread() override { ++state->outputCounts[identifier].threadsStarted; }

        // The second argument is not used. A buffer with a 3-byte message at position 0 and
        // another at 64 becomes one block of two messages.
        void sendBlockOfMessages (const juce::MidiBuffer& buffer, double, double samplesPerSecond) override
        {
            FakeMidiPortLayer::SentBlock block { identifier, {}, samplesPerSecond };
            for (const auto metadata : buffer)
                block.messages.push_back ({ { metadata.data, metadata.data + metadata.numBytes },
                                            metadata.samplePosition });
            // Recorded before the observer runs, so the observer already finds the block in sent;
            // an empty buffer adds an empty block and calls no observer.
            state->sent.push_back (block);

            if (state->sendObserver)
                for (const auto& message : block.messages)
                    state->sendObserver (identifier, message.bytes);
        }

    private:
        std::shared_ptr<State> state;
        juce::String identifier;
    };
}

struct FakeMidiPortLayer::State::FakeInput : public MidiInputPort
{
    FakeInput (std::shared_ptr<State> s, const juce::String& id, juce::MidiInputCallback& cb)
        : state (std::move (s)), identifier (id), callback (cb)
    {
        // The input starts stopped, so deliver skips it until start().
        const std::lock_guard<std::recursive_mutex> guard (state->inputLock);
        auto& counts = state->inputCounts[identifier];
        ++counts.opened;
        ++counts.open;
        state->openInputs.push_back (this);
    }

    ~FakeInput() override
    {
        // Holding the lock across stop and removal makes destruction wait for a delivery under
        // way; stop() can take the recursive mutex again.
        const std::lock_guard<std::recursive_mutex> guard (state->inputLock);
        stop();
        --state->inputCounts[identifier].open;
        auto& open = state->openInputs;
        open.erase (std::remove (open.begin(), open.end(), this), open.end());
    }

    void start() override
    {
        const std::lock_guard<std::recursive_mutex> guard (state->inputLock);
        // started moves only when the flag changes, so starting twice counts once.
        if (! running)
            ++state->inputCounts[identifier].started;
        running = true;
    }

    void stop() override
    {
        const std::lock_guard<std::recursive_mutex> guard (state->inputLock);
        if (running)
            --state->inputCounts[identifier].started;
        running = false;
    }

    std::shared_ptr<State> state;
    juce::String identifier;
    juce::MidiInputCallback& callback;
    bool running = false;
};

FakeMidiPortLayer::FakeMidiPortLayer() : state (std::make_shared<State>()) {}
FakeMidiPortLayer::~FakeMidiPortLayer() = default;

void FakeMidiPortLayer::addInput (const juce::String& name, const juce::String& identifier, int position)
{
    // Duplicates are not checked; -1 or a position past the end appends, as Array::insert does.
    state->inputs.insert (position, { name, identifier });
}

void FakeMidiPortLayer::addOutput (const juce::String& name, const juce::String& identifier, int position)
{
    state->outputs.insert (position, { name, identifier });
}

void FakeMidiPortLayer::removeInput (const juce::String& identifier)
{
    removePort (state->inputs, identifier);
}

void FakeMidiPortLayer::removeOutput (const juce::String& identifier)
{
    removePort (state->outputs, identifier);
}

void FakeMidiPortLayer::moveOutput (const juce::String& identifier, int newPosition)
{
    // Only the first match moves; an unknown identifier changes nothing.
    for (int i = 0; i < state->outputs.size(); ++i)
        if (state->outputs.getReference (i).identifier == identifier)
            return state->outputs.move (i, newPosition);
}

const std::vector<FakeMidiPortLayer::SentBlock>& FakeMidiPortLayer::sentBlocks() const
{
    return state->sent;
}

std::vector<FakeMidiPortLayer::Bytes> FakeMidiPortLayer::sentMessages() const
{
    std::vector<Bytes> messages;
    for (const auto& block : state->sent)
        for (const auto& message : block.messages)
            messages.push_back (message.bytes);
    return messages;
}

FakeMidiPortLayer::Bytes FakeMidiPortLayer::sentBytes() const
{
    // Message boundaries are lost: 0x90 0x3C 0x64 then 0x80 0x3C 0x00 give six bytes in a row.
    Bytes bytes;
    for (const auto& message : sentMessages())
        bytes.insert (bytes.end(), message.begin(), message.end());
    return bytes;
}

void FakeMidiPortLayer::clearSent()
{
    state->sent.clear();
}

FakeMidiPortLayer::PortCounts FakeMidiPortLayer::inputCounts (const juce::String& identifier) const
{
    const auto found = state->inputCounts.find (identifier);
    return found != state->inputCounts.end() ? found->second : PortCounts {};
}

FakeMidiPortLayer::PortCounts FakeMidiPortLayer::outputCounts (const juce::String& identifier) const
{
    const auto found = state->outputCounts.find (identifier);
    return found != state->outputCounts.end() ? found->second : PortCounts {};
}

int FakeMidiPortLayer::deliver (const juce::String& identifier, const juce::MidiMessage& message)
{
    // Held across every callback, which is what makes stop and close wait; being recursive, it
    // lets a callback on this thread start, stop, open or close inputs.
    const std::lock_guard<std::recursive_mutex> guard (state->inputLock);
    int deliveries = 0;
    // Walks a copy, so changes a callback makes to openInputs do not invalidate this loop's
    // iterators. Only open inputs matter, whether or not the port is still listed.
    for (auto* input : std::vector<State::FakeInput*> (state->openInputs))
    {
        if (input->identifier == identifier && input->running)
        {
            input->callback.handleIncomingMidiMessage (nullptr, message);
            ++deliveries;
        }
    }
    return deliveries;
}

int FakeMidiPortLayer::deliverPartialSysex (const juce::String& identifier)
{
    const std::lock_guard<std::recursive_mutex> guard (state->inputLock);
    int deliveries = 0;
    for (auto* input : std::vector<State::FakeInput*> (state->openInputs))
    {
        if (input->identifier == identifier && input->running)
        {
            input->callback.handlePartialSysexMessage (nullptr, nullptr, 0, 0.0);
            ++deliveries;
        }
    }
    return deliveries;
}

void FakeMidiPortLayer::setSendObserver (std::function<void (const juce::String&, const Bytes&)> observer)
{
    state->sendObserver = std::move (observer);
}

juce::Array<MidiPortInfo> FakeMidiPortLayer::listInputs()
{
    return state->inputs;
}

juce::Array<MidiPortInfo> FakeMidiPortLayer::listOutputs()
{
    return state->outputs;
}

std::unique_ptr<MidiInputPort> FakeMidiPortLayer::openInput (const juce::String& identifier,
                                                             juce::MidiInputCallback& callback)
{
    // One identifier may be opened many times; each device has its own running flag but shares the
    // identifier's counts.
    if (identifier.isEmpty() || ! isListed (state->inputs, identifier))
        return {};

    return std::make_unique<State::FakeInput> (state, identifier, callback);
}

std::unique_ptr<MidiOutputPort> FakeMidiPortLayer::openOutput (const juce::String& identifier)
{
    if (identifier.isEmpty() || ! isListed (state->outputs, identifier))
        return {};

    return std::make_unique<FakeOutput> (state, identifier);
}
