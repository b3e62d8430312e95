#include "app/ShellFixture.h"

#include "support/MessageLoop.h"

namespace
{
    class RecordingOutput : public MidiOutputPort
    {
    public:
        explicit RecordingOutput (RecordingPorts& owner) : ports (owner) {}

        void startBackgroundThread() override {}

        void sendBlockOfMessages (const juce::MidiBuffer& buffer, double, double) override
        {
            const juce::ScopedLock sl (ports.lock);

            for (const auto metadata : buffer)
                ports.sent.insert (ports.sent.end(), metadata.data, metadata.data + metadata.numBytes);
        }

    private:
        RecordingPorts& ports;
    };
}

std::unique_ptr<MidiOutputPort> RecordingPorts::openOutput (const juce::String&)
{
    return std::make_unique<RecordingOutput> (*this);
}

ShellTest::ShellTest()
{
    model = std::make_unique<MidiCntrState> (ports);
    model->midiDevices->updateDeviceList (false);
    model->midiDevices->selectOutput (0);
}

ShellTest::~ShellTest()
{
    MainComp::forgetEditorBuiltFor (*model);
    settle();
}

std::unique_ptr<MainComp> ShellTest::makeMainComp()
{
    return std::make_unique<MainComp> (processor, *model, nullptr);
}

void ShellTest::settle()
{
    MessageLoop::pump (20);
}
