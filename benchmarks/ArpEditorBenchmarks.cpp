// What the arpeggiator editor costs, as multiples of baselines measured in
// the same run: opening it with a 48-step arpeggiator against a plain
// component with as many children and against one 1024 x 768 image fill; a
// velocity drag event (send, repaint and painting the column) against
// drawing that one column; painting the open preset grid over 64 records
// against 16.
#include "arp_editor/APC_Container.h"
#include "arp_editor/ArpPGrid.h"
#include "arp_editor/ArpSeq_Vel.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "fixtures/ArpBlockBuilder.h"
#include "model/MidiCntrState.h"
#include "simulator/SimulatedPorts.h"
#include "simulator/V5310Simulator.h"

#include "MedianTime.h"
#include "PageBaselines.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
    // Construction follows member order: the instrument first, then the ports that take it, then
    // the model that takes the ports, so reordering these members would hand a constructor an
    // unbuilt object.
    struct ArpModel
    {
        ArpModel()
        {
            // The device list is refreshed before selectPort (0, 0), so the selection indexes a
            // filled list.
            model.midiDevices->updateDeviceList (false);
            model.selectPort (0, 0);
            model.arpSource = 1;
            model.arpChannel = 0;
        }

        V5310Simulator instrument;
        SimulatedPorts ports { instrument };
        MidiCntrState model { ports };
    };

    ArpModel& arpModel()
    {
        // A function-local static is built on the first call and shared by every benchmark in this
        // file, so bank changes made by giveArpBank stay in the model for later benchmarks.
        static ArpModel m;
        return m;
    }

    using namespace PageBaselines;

    // Opening as an owner does: create, size, load the arriving data.
    void openEditor (MidiCntrState& model, const juce::MemoryBlock& block)
    {
        // The frame lives on the stack, so each call pays for construction, sizing, loading and
        // destruction.
        Edit_Arp frame (&model);
        frame.setBounds (0, 0, 1024, 700);
        frame.getPanel().setBounds (0, 0, 1024, 700);
        frame.getPanel().loadArpData (block);
        // DoNotOptimize on the sequencer pane keeps the loaded editor from being treated as
        // unused.
        benchmark::DoNotOptimize (frame.getPanel().getSequencerPane());
    }

    template <typename Work>
    double meanSeconds (benchmark::State& state, Work&& work)
    {
        // Seconds are summed over the loop's iterations and divided by their count, giving the
        // mean time of one call of work.
        double total = 0.0;

        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            work();
            total += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        }

        // jmax keeps the divisor at least 1, so a run with zero iterations returns 0 rather than
        // dividing by zero.
        return total / (double) juce::jmax ((juce::int64) 1, (juce::int64) state.iterations());
    }

    void giveArpBank (MidiCntrState& model, int records)
    {
        // Records get ids 1 to records, and each has id % 48 + 1 steps: for example id 47 gives 48
        // steps and id 48 gives 1, so the count always stays in 1..48.
        std::vector<std::pair<int, juce::MemoryBlock>> bank;

        for (int id = 1; id <= records; ++id)
            bank.push_back ({ id, fixtures::makeArpRecord ("Arpeggio " + juce::String (id),
                                                           fixtures::buildArpObject (fixtures::makeStepShape (id % 48 + 1))) });

        // Resetting the bank before indexing drops the records of any earlier call, so the grid
        // sees exactly this call's records.
        model.store.arpBank.bank.resetForTypeCode (168);
        model.store.arpBank.bank.indexBankText (fixtures::buildArpBankText (bank));
    }

    double paintGrid (MidiCntrState& model, int records, bool atEnd, int runs)
    {
        giveArpBank (model, records);
        APC_Container container (&model);
        container.setBounds (0, 0, 1024, 700);
        auto& grid = container.createGrid();

        // When atEnd is set, one wheel event with deltaY -1 is sent per record, records events in
        // all, before painting.
        if (atEnd)
            for (int i = 0; i < records; ++i)
                grid.mouseWheelMove ({ juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0, 0, 0, 0,
                                       &grid, &grid, {}, {}, {}, 1, false },
                                     { 0.0f, -1.0f, false, false, false });

        // The transparent image matches the grid's size and is reused for every timed paint.
        juce::Image screen (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);
        return medianSeconds ([&] { juce::Graphics g (screen); grid.paint (g); }, runs);
    }
}

static void BM_ArpEditorOpenWith48Steps (benchmark::State& state)
{
    auto& model = arpModel().model;
    const auto block = fixtures::buildArpBlock (fixtures::makeStepShape (48));
    int children = 0;
    {
        Edit_Arp first (&model);
        // One editor is built and destroyed outside the timing, only to count its children for the
        // plain-tree baseline.
        children = countChildren (first);
    }

    const auto plain = medianSeconds ([children] { buildPlainTree (children); }, 31);
    const auto fill = medianSeconds (fillWindowImage, 31);
    // Only this mean is timed by the benchmark loop; the two medians above are the baselines it is
    // divided by.
    const auto perOpen = meanSeconds (state, [&] { openEditor (model, block); });

    state.counters["children"] = children;
    state.counters["x_plain_children"] = perOpen / plain;
    state.counters["x_window_fill"] = perOpen / fill;
}
BENCHMARK (BM_ArpEditorOpenWith48Steps)->Unit (benchmark::kMillisecond);

static void BM_VelocityLaneDragEvent (benchmark::State& state)
{
    auto& model = arpModel().model;
    ArpSeq_Vel lane (&model);
    // Each step is 54 pixels wide, so 48 steps give a 2592-pixel lane.
    lane.setBounds (0, 0, 54 * 48, 294);
    lane.takeFreshColumnImage();
    lane.setStepCount (48);
    lane.setVisible (true);

    // Column 7 starts at x = 54 * 7 = 378 and is one step wide.
    const juce::Rectangle<int> column (54 * 7, 0, 54, 294);
    juce::Image screen (juce::Image::ARGB, lane.getWidth(), lane.getHeight(), true);
    const auto paintColumn = [&]
    {
        juce::Graphics g (screen);
        // The clip limits painting to that column, so the baseline is the cost of drawing one
        // column.
        g.reduceClipRegion (column);
        lane.paint (g);
    };

    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto at = [&] (float y)
    {
        // Events land at x = 388, 10 pixels inside column 7, and every event gives y 150 as its
        // mouse-down position.
        return juce::MouseEvent (source, { 54.0f * 7 + 10.0f, y }, {}, 1.0f, 0, 0, 0, 0, &lane, &lane, {},
                                 { 54.0f * 7 + 10.0f, 150.0f }, {}, 1, false);
    };

    // The press comes before the baseline and the drag loop, so each later mouseDrag continues the
    // same press.
    lane.mouseDown (at (150.0f));
    const auto baseline = medianSeconds (paintColumn, 101);
    bool up = false;
    const auto perEvent = meanSeconds (state, [&]
    {
        // The drag alternates between y 100 and y 150, so consecutive events always move to a
        // different height.
        up = ! up;
        lane.mouseDrag (at (up ? 100.0f : 150.0f));
        paintColumn();
    });

    // The send is timed on its own with fixed arguments and reported in microseconds.
    const auto send = medianSeconds ([&] { model.sendEditParameter (0, 1, 0, 0, 6, 7, 35, 20); }, 101);
    state.counters["x_one_column"] = perEvent / baseline;
    state.counters["send_us"] = send * 1.0e6;
    state.counters["column_us"] = baseline * 1.0e6;
}
BENCHMARK (BM_VelocityLaneDragEvent)->Unit (benchmark::kMicrosecond);

static void BM_PresetGridPaint (benchmark::State& state)
{
    auto& model = arpModel().model;
    // The three medians are taken before the loop, with 31 paints each; the ratios below are built
    // from them.
    const auto over16 = paintGrid (model, 16, false, 31);
    const auto top64 = paintGrid (model, 64, false, 31);
    const auto end64 = paintGrid (model, 64, true, 31);

    // Each timed iteration also rebuilds the bank and the container, so its time covers more than
    // one paint.
    for (auto _ : state)
        benchmark::DoNotOptimize (paintGrid (model, 64, true, 1));

    state.counters["x16_at_top"] = top64 / over16;
    state.counters["x16_at_end"] = end64 / over16;
}
BENCHMARK (BM_PresetGridPaint)->Unit (benchmark::kMillisecond);
