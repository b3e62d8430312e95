// The program page and the favourites panel over the factory banks: one
// showProgram alternating between an organ and a standard program (each
// relays out, refills and rebuilds the background), and one paint of the
// favourites panel (which re-reads the favourites file and relabels all 32
// slots). Each is timed against one 1024 x 768 image fill in the same run.
#include "app/ZephynAudioProcessor.h"
#include "pickers/FavoriteCont.h"
#include "pickers/PrgSelClass.h"

#include "MedianTime.h"

#include <benchmark/benchmark.h>

namespace
{
    void fillWindowImage()
    {
        juce::Image image (juce::Image::ARGB, 1024, 768, false);
        image.clear (image.getBounds(), juce::Colours::darkgrey);
        benchmark::DoNotOptimize (image.getPixelAt (5, 5));
    }

    int firstProgram (const ObjBankData& programs, bool organ)
    {
        for (int id = 1; id < 8192; ++id)
            if (programs.getRecordLength (id) >= 50 && (programs.readRecordByte (id, 157, 50) == 'x') == organ)
                return id;
        return 1;
    }
}

static void BM_ProgramPageShowAlternatingOrganAndStandard (benchmark::State& state)
{
    ZephynAudioProcessor processor;
    PrgSelClass page (&processor);
    page.pageWidth = 1024;
    page.setBounds (0, 152, 1024, 616);
    const auto& programs = processor.model.store.programBank->bank;
    const int organ = firstProgram (programs, true), standard = firstProgram (programs, false);
    bool showOrgan = true;

    const double perShow = medianSeconds ([&]
    {
        page.showProgram (0, showOrgan ? organ : standard);
        showOrgan = ! showOrgan;
    }, 41);

    for (auto _ : state)
    {
        page.showProgram (0, showOrgan ? organ : standard);
        showOrgan = ! showOrgan;
    }

    state.counters["show_ms"] = perShow * 1000.0;
    state.counters["x_window_fill"] = perShow / medianSeconds (fillWindowImage, 31);
}
BENCHMARK (BM_ProgramPageShowAlternatingOrganAndStandard)->Unit (benchmark::kMillisecond);

static void BM_FavoritesPanelPaint (benchmark::State& state)
{
    ZephynAudioProcessor processor;
    FavoriteCont panel (&processor.model, FavoriteCont::programKind);
    panel.showAt (1024, 616);
    juce::Image image (juce::Image::ARGB, 1024, 616, true);

    const double perPaint = medianSeconds ([&]
    {
        juce::Graphics g (image);
        panel.paint (g);
    }, 41);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        panel.paint (g);
    }

    state.counters["paint_ms"] = perPaint * 1000.0;
    state.counters["x_window_fill"] = perPaint / medianSeconds (fillWindowImage, 31);
}
BENCHMARK (BM_FavoritesPanelPaint)->Unit (benchmark::kMillisecond);
