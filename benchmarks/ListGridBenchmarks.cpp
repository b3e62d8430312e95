// The list grids over the full-size program bank (8192 ids, 2047 programs):
// a paint over every program, at the top and near the end of the list,
// against the same grid over a bank of 14 programs, and setContent against
// the bank's own id listing. Baselines run in the same iterations; the
// window fill (one 1024 x 768 image) is there for scale.
#include "fixtures/BankTextBuilder.h"
#include "pickers/OrbGrid.h"
#include "pickers/OrbGrid_Prg.h"

#include "MedianTime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace
{
    ObjBankData programStore (int recordCount)
    {
        ObjBankData store;
        store.resetForTypeCode (138);
        // Both stores use the same builder with 3500 as its second argument and differ only in
        // record count.
        store.indexBankText (fixtures::buildFullProgramBank (recordCount, 3500).text);
        return store;
    }

    ObjBankData& fullStore()
    {
        // Built once on first use and shared by every benchmark below.
        static auto store = programStore (2047);
        return store;
    }

    ObjBankData& smallStore()
    {
        static auto store = programStore (14);
        return store;
    }

    // Overloads chosen by grid type inside listedGrid; both grids of one comparison get the same
    // look and size.
    void configure (OrbGrid& grid)
    {
        grid.applyListLook();
        grid.setBounds (0, 0, 274, 476);
    }

    void configure (OrbGrid_Prg& grid)
    {
        grid.applyProgramListLook();
        grid.setBounds (0, 0, 330, 580);
    }

    template <typename Grid>
    std::unique_ptr<Grid> listedGrid (ObjBankData& store, bool nearTheEnd)
    {
        auto grid = std::make_unique<Grid> (&store);
        configure (*grid);
        // Content is set before selection, so selectIndex works on the filled id list.
        grid->setContent (4, 0);

        // Selecting size - 2 picks the second-to-last id: index 12 of 14 for the small bank.
        if (nearTheEnd)
            grid->selectIndex (grid->getIds().size() - 2);

        // Events raised during setup are cleared so they do not carry into the timed paints.
        grid->events.clear();
        return grid;
    }

    void paintOnce (juce::Component& grid, juce::Image& image)
    {
        juce::Graphics g (image);
        // paintEntireComponent paints the grid together with its children into the image.
        grid.paintEntireComponent (g, true);
    }

    void fillWindowImage()
    {
        juce::Image image (juce::Image::ARGB, 1024, 768, false);
        image.clear (image.getBounds(), juce::Colours::darkgrey);
        benchmark::DoNotOptimize (image.getPixelAt (5, 5));
    }

    double secondsOf (const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    template <typename Grid>
    void paintAgainstFourteenPrograms (benchmark::State& state, bool nearTheEnd)
    {
        auto full = listedGrid<Grid> (fullStore(), nearTheEnd);
        auto small = listedGrid<Grid> (smallStore(), nearTheEnd);
        // One image sized from the full grid serves both, since configure gives both grids the
        // same bounds.
        juce::Image image (juce::Image::ARGB, full->getWidth(), full->getHeight(), true);
        double fullTime = 0.0, smallTime = 0.0;

        for (auto _ : state)
        {
            // The full and small paints alternate inside each iteration, so both totals come from
            // the same stretch of the run.
            fullTime += secondsOf ([&] { paintOnce (*full, image); });
            smallTime += secondsOf ([&] { paintOnce (*small, image); });
        }

        const auto perPaint = fullTime / (double) state.iterations();
        state.counters["paint_ms"] = perPaint * 1000.0;
        // The ratio divides total times; the per-paint figure divides by the iteration count.
        state.counters["x_14_programs"] = fullTime / smallTime;
        // The window-fill median is measured after the loop, with 31 fills.
        state.counters["x_window_fill"] = perPaint / medianSeconds (fillWindowImage, 31);
    }
}

static void BM_ListGridPaintFullBankTop (benchmark::State& state)      { paintAgainstFourteenPrograms<OrbGrid> (state, false); }
static void BM_ListGridPaintFullBankEnd (benchmark::State& state)      { paintAgainstFourteenPrograms<OrbGrid> (state, true); }
static void BM_ProgramGridPaintFullBankTop (benchmark::State& state)   { paintAgainstFourteenPrograms<OrbGrid_Prg> (state, false); }
static void BM_ProgramGridPaintFullBankEnd (benchmark::State& state)   { paintAgainstFourteenPrograms<OrbGrid_Prg> (state, true); }
BENCHMARK (BM_ListGridPaintFullBankTop)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ListGridPaintFullBankEnd)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ProgramGridPaintFullBankTop)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ProgramGridPaintFullBankEnd)->Unit (benchmark::kMillisecond);

// Listing every id of the bank into the grid against the listing alone.
static void BM_ListGridSetContentEveryId (benchmark::State& state)
{
    OrbGrid grid (&fullStore());
    configure (grid);
    double contentTime = 0.0, listingTime = 0.0;

    for (auto _ : state)
    {
        // setContent (0, 0) is timed against listRecordIds (0, 0) alone, in the same iteration.
        contentTime += secondsOf ([&] { grid.setContent (0, 0); });
        listingTime += secondsOf ([&] { benchmark::DoNotOptimize (fullStore().listRecordIds (0, 0).size()); });
    }

    state.counters["x_listing"] = contentTime / listingTime;
    // The id count after the last setContent is reported beside the ratio.
    state.counters["ids"] = grid.getIds().size();
}
BENCHMARK (BM_ListGridSetContentEveryId)->Unit (benchmark::kMicrosecond);
