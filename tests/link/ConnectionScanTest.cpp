// The connection scan, stepped by calling its timer: the order in which it
// tries the ports, its end with an answer, without one, and on a press.
#include "LinkFixture.h"
#include "link/MIDI_scan.h"
#include "simulator/V5310Simulator.h"
#include "support/MessageLoop.h"
#include "widgets/WidgetTestSupport.h"

namespace
{
    // Counts the change broadcasts it receives from the scan. A rise in `ends` is how `runScan`
    // and the press checks tell that the scan has finished.
    struct EndWatcher : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++ends; }
        int ends = 0;
    };

    // Holds one open input and output index, with -1 for a side that is not enabled. `operator==`
    // lets whole step vectors be compared in a single `EXPECT_EQ`.
    struct OpenPorts
    {
        int input, output;
        bool operator== (const OpenPorts& other) const   { return input == other.input && output == other.output; }
    };

    // Lets gtest print each step as "(input, output)" when a vector comparison fails.
    std::ostream& operator<< (std::ostream& stream, const OpenPorts& ports)
    {
        return stream << "(" << ports.input << ", " << ports.output << ")";
    }

    class ConnectionScanTest : public testing::Test
    {
    protected:
        // Gives the ports the identifiers "in-N" and "out-N". The answer test routes messages by
        // these identifiers, so input 1 is "in-1".
        void addPorts (int inputs, int outputs)
        {
            for (int i = 0; i < inputs; ++i)
                ports.addInput ("In " + juce::String (i), "in-" + juce::String (i));
            for (int i = 0; i < outputs; ++i)
                ports.addOutput ("Out " + juce::String (i), "out-" + juce::String (i));
        }

        // The scan as the About panel starts it.
        void startScan()
        {
            // Makes a fresh scan for every start. The watcher is attached before the first step,
            // so an end broadcast cannot be missed.
            scan = std::make_unique<MIDI_scan> (&model);
            scan->addChangeListener (&watcher);
            // The lists are refreshed before the counts are taken. Ports added after the fixture
            // was built are then counted.
            devices().refreshInputNames();
            devices().refreshOutputNames();
            scan->inputCount = devices().inputNames.size();
            scan->outputCount = devices().outputNames.size();
            // Clears any earlier answer. Otherwise the first tick would see it and end the scan at
            // once.
            model.identityAnswered = false;
            scan->interval = 200;
            // Opens the first step at once, without waiting for the timer. That state becomes the
            // first entry of `runScan`, for example {0, -1} with two inputs and one output.
            scan->tryNextPort (true, 0, 0);
        }

        // One tick after the other until the scan ends or shows itself, with
        // the ports open after each step (the first entry: after the start).
        std::vector<OpenPorts> runScan (const std::function<void()>& betweenSteps = [] {})
        {
            std::vector<OpenPorts> steps { openPorts() };

            // The cap of 100 ticks stops a scan that never shows itself or ends from hanging the
            // test.
            for (int tick = 0; tick < 100 && ! scan->isVisible(); ++tick)
            {
                betweenSteps();
                // The end is broadcast asynchronously. `dispatchPendingMessages` delivers it
                // within this tick, so comparing the count before and after catches it.
                const int endsBefore = watcher.ends;
                scan->timerCallback();
                scan->dispatchPendingMessages();

                // Breaks before recording, so the ports opened by the ending tick are left out.
                // `steps.back()` is therefore the last step before the answer was noticed.
                if (watcher.ends > endsBefore)
                    break;

                steps.push_back (openPorts());
            }

            return steps;
        }

        OpenPorts openPorts()
        {
            // Reports -1 for a disabled side even if `currentInput` or `currentOutput` still holds
            // an index.
            return { devices().inputEnabled ? devices().currentInput : -1,
                     devices().outputEnabled ? devices().currentOutput : -1 };
        }

        int identityRequestsPosted()
        {
            juce::Array<int> states;
            juce::Array<EventCode> codes;
            // `takeEvents` drains the queue. Each call counts only the events posted since the
            // previous call.
            model.takeEvents (states, codes);
            int count = 0;
            for (auto word : states)
                count += ((juce::uint32) word >> 24) == 4 ? 1 : 0;
            return count;
        }

        MidiDeviceList& devices() { return *model.midiDevices; }

        FakeMidiPortLayer ports;
        MidiCntrState model { ports };
        EndWatcher watcher;
        std::unique_ptr<MIDI_scan> scan;
    };
}

TEST_F (ConnectionScanTest, TriesEveryInputWithEveryOutputThenShowsItselfAndPutsThePortsBack)
{
    addPorts (2, 1);
    // Throws away the events from setup so the count at the end covers only the scan.
    identityRequestsPosted();
    startScan();
    EXPECT_FALSE (scan->isVisible());
    EXPECT_TRUE (scan->isTimerRunning());
    EXPECT_EQ (scan->getTimerInterval(), 200);

    const auto steps = runScan();

    const std::vector<OpenPorts> expected {
        { 0, -1 }, { 0, 0 }, { 0, -1 }, { 0, -1 },     // input 1: outputs 1, 2 (none), a step opening nothing
        { 1, -1 }, { 1, 0 }, { 1, -1 }, { 1, -1 },     // input 2
        { -1, -1 }, { -1, 0 }, { -1, -1 }, { -1, -1 }, // input 3 (none)
        { -1, -1 },                                    // past the last input: restored to none
    };
    EXPECT_EQ (steps, expected);
    // 12 = three input slots (two ports plus none) times four steps, with one identity request
    // posted per step.
    EXPECT_EQ (identityRequestsPosted(), 12);

    EXPECT_TRUE (scan->isVisible());
    EXPECT_TRUE (scan->failedFace);
    EXPECT_FALSE (scan->isTimerRunning());
    EXPECT_EQ (scan->getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_EQ (watcher.ends, 0);

    // The face says so, in white over the dark panel.
    const auto image = WidgetTest::paint (*scan);
    // The sampled strip must not be the background colour taken at (5, 50), which means text was
    // drawn on the face.
    EXPECT_FALSE (WidgetTest::allPixelsAre (image, { 10, 15, 150, 20 }, image.getPixelAt (5, 50)));

    // A press closes it.
    scan->mouseDown (WidgetTest::mouseAt (*scan, 50.0f, 50.0f));
    scan->dispatchPendingMessages();
    EXPECT_EQ (watcher.ends, 1);
}

TEST_F (ConnectionScanTest, AnswerEndsTheScanWithThePortsThatGotIt)
{
    addPorts (2, 2);

    // Only input 1 and output 1 are cabled to the instrument.
    V5310Simulator instrument;
    // The simulator's replies reach the model only through "in-1".
    instrument.toEditor = [this] (const juce::MidiMessage& message) { ports.deliver ("in-1", message); };
    // Only sends to "out-1" reach the simulator, so only the pair (1, 1) can be answered.
    ports.setSendObserver ([&instrument] (const juce::String& identifier, const Bytes& message)
    {
        if (identifier == "out-1")
            instrument.receive (message);
    });

    startScan();
    const auto steps = runScan ([this]
    {
        // Before each tick, the reply the simulator sent is pumped through and handled.
        // `timerCallback` can then see `identityAnswered` and end the scan.
        MessageLoop::pump (5);
        model.processWaitingMessages();
    });
    // The observer holds a reference to the local simulator, so it is cleared while the simulator
    // still exists.
    ports.setSendObserver (nullptr);

    EXPECT_EQ (watcher.ends, 1);
    EXPECT_FALSE (scan->isVisible());
    EXPECT_TRUE (model.identityAnswered);
    // Inputs are tried in order, outputs within each input. The pair (1, 1) is the first cabled
    // pair reached, and it is the last step recorded before the end.
    EXPECT_EQ (steps.back(), (OpenPorts { 1, 1 }));
    EXPECT_EQ (model.portNames[0], "In 1");
    EXPECT_EQ (model.portNames[1], "Out 1");

    // Closing the scan keeps what answered.
    scan.reset();
    EXPECT_EQ (openPorts(), (OpenPorts { 1, 1 }));
    EXPECT_EQ (model.portNames[1], "Out 1");
}

TEST_F (ConnectionScanTest, WithoutPortsItShowsItselfAfterTheEmptySteps)
{
    startScan();
    const auto steps = runScan();

    // With no ports the scan still takes its empty steps, then shows itself without broadcasting
    // an end.
    EXPECT_EQ (steps, (std::vector<OpenPorts> { { -1, -1 }, { -1, -1 }, { -1, -1 }, { -1, -1 } }));
    EXPECT_TRUE (scan->isVisible());
    EXPECT_EQ (watcher.ends, 0);
}

TEST_F (ConnectionScanTest, PortsChosenBeforeComeBackWhenNothingAnswers)
{
    addPorts (2, 2);
    // These selections are one-based: 2 and 1 open indices 1 and 0, as the `ASSERT` below
    // confirms.
    model.selectInputPort (2);
    model.selectOutputPort (1);
    const auto before = openPorts();
    const auto namesBefore = model.portNames;
    ASSERT_EQ (before, (OpenPorts { 1, 0 }));

    // Run to the end.
    startScan();
    runScan();
    EXPECT_TRUE (scan->isVisible());
    EXPECT_EQ (openPorts(), before);
    EXPECT_EQ (model.portNames, namesBefore);
    scan.reset();
    EXPECT_EQ (openPorts(), before);

    // Pressed while it runs: closing it puts them back as well.
    startScan();
    scan->timerCallback();
    scan->timerCallback();
    // Starting from {0, -1}, the first tick opens output 0 and the second opens output 1.
    EXPECT_EQ (openPorts(), (OpenPorts { 0, 1 }));

    scan->mouseDown (WidgetTest::mouseAt (*scan, 50.0f, 50.0f));
    // The press stops the timer at once, but the end broadcast waits for the dispatch below.
    EXPECT_FALSE (scan->isTimerRunning());
    scan->dispatchPendingMessages();
    EXPECT_EQ (watcher.ends, 1);

    scan.reset();
    // Destroying a scan that was pressed mid-run restores both the ports and the names chosen
    // before it started.
    EXPECT_EQ (openPorts(), before);
    EXPECT_EQ (model.portNames, namesBefore);
}
