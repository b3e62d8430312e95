// What the large displays' picture sheet costs the message thread: the first
// paint of a display (which only starts the worker's decode) against one
// 1024 x 768 image fill in the same run; beside it, the worker's decode at the
// drawn size and the whole-sheet decode the first paint used to wait for.
#include "widgets/EmbeddedImages.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LcdSheet.h"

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

    void paintDisplay (LCD_Comp& display)
    {
        juce::Image image (juce::Image::ARGB, display.getWidth(), display.getHeight(), true);
        juce::Graphics g (image);
        display.paint (g);
    }

    // Seconds of one first paint, from a sheet that has not been decoded.
    double firstPaintSeconds (LCD_Comp& display)
    {
        LcdSheet::deleteInstance();   // waits for the previous decode, untimed
        return medianSeconds ([&] { paintDisplay (display); }, 1);
    }

    double wholeSheetDecodeSeconds()
    {
        return medianSeconds ([]
        {
            juce::ImageCache::releaseUnusedImages();
            benchmark::DoNotOptimize (getEmbeddedImage ("lcd_category_sheet.png").getWidth());
        }, 3);
    }
}

static void BM_FirstLargeDisplayPaint (benchmark::State& state)
{
    LCD_Comp display (0, 280, 150);
    display.setContent (5, 1, 2, "Grand", "PIANO", "Ch. 1", "Lyra");

    std::vector<double> firstPaints;
    for (auto _ : state)
        firstPaints.push_back (firstPaintSeconds (display));

    std::nth_element (firstPaints.begin(), firstPaints.begin() + (long) firstPaints.size() / 2, firstPaints.end());
    const double firstPaint = firstPaints[firstPaints.size() / 2];

    const double workerDecode = medianSeconds ([]
    {
        LcdSheet::deleteInstance();
        juce::ImageCache::releaseUnusedImages();   // the reduced sheet is cached too
        LcdSheet::getInstance()->waitUntilDecoded();
    }, 3);
    const double fill = medianSeconds (fillWindowImage, 31);

    state.counters["first_paint_x_window_fill"] = firstPaint / fill;
    state.counters["worker_decode_x_window_fill"] = workerDecode / fill;
    state.counters["whole_sheet_decode_x_window_fill"] = wholeSheetDecodeSeconds() / fill;
}
BENCHMARK (BM_FirstLargeDisplayPaint)->Iterations (5)->Unit (benchmark::kMillisecond);
