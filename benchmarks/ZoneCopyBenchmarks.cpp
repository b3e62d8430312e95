// What the zone copy dialog costs on its first opening: built, shown at the
// main window's size and painted whole into an image, as multiples of
// baselines measured in the same run: a plain component with as many plain
// children, and filling a 1024 x 768 image once.
#include "setup_editor/Stp_Copy.h"

#include "MedianTime.h"
#include "PageBaselines.h"

static void BM_ZoneCopyFirstOpening (benchmark::State& state)
{
    auto& model = PageBaselines::shell().processor.model;
    int children = 0;

    // The first dialog decodes the images the later ones share.
    {
        Stp_Copy first (&model, 0);
        first.shown = true;
        first.setVisible (true);
        PageBaselines::paintIntoImage (first);
        children = PageBaselines::countChildren (first);
    }

    const auto plain = medianSeconds ([children] { PageBaselines::buildPlainTree (children); }, 31);
    const auto fill = medianSeconds (PageBaselines::fillWindowImage, 31);
    double total = 0.0;

    for (auto _ : state)
    {
        total += PageBaselines::secondsOf (
            [&model]
            {
                Stp_Copy dialog (&model, 3);
                dialog.shown = true;
                dialog.setVisible (true);
                dialog.setBounds (0, 0, 1024, Stp_Copy::height);
                PageBaselines::paintIntoImage (dialog);
            });
    }

    const auto perOpening = total / (double) state.iterations();
    state.counters["children"] = children;
    state.counters["opening_ms"] = perOpening * 1000.0;
    state.counters["x_plain_children"] = perOpening / plain;
    state.counters["x_window_fill"] = perOpening / fill;
}
BENCHMARK (BM_ZoneCopyFirstOpening)->Unit (benchmark::kMillisecond);
