#include "app/StartupPreload.h"

#include "app/AboutPanel.h"
#include "library/BankPreload.h"
#include "model/MidiCntrState.h"
#include "performance/ChMixerComp.h"
#include "widgets/EmbeddedImages.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
    // Four workers in all: the FX-chain bank and the first bytes of the program and setup
    // banks on one, begun first; the model's pictures on one, begun with it; once the window
    // exists, the font list and the screen's pictures on two. Six (two on each) measured
    // slower: the workers' page faults contend with each other and with the message thread.
    constexpr int bankThreads = 1;
    constexpr int modelPictureThreads = 1;
    constexpr int screenPictureThreads = 2;
    constexpr int deferredBankThreads = 1;

    // How long after the first paint the deferred work starts: the frame
    // reaches the display and the first events are handled before 20 MB of
    // banks and pictures are made beside them. A reader that needs one
    // sooner makes it.
    constexpr int deferredWorkDelayMs = 250;

    std::vector<WorkerGroup::Task> decodingTasks (const juce::StringArray& names)
    {
        std::vector<WorkerGroup::Task> tasks;

        for (auto& name : names)
            tasks.push_back ([name] { getEmbeddedImage (name); });

        return tasks;
    }

    // The font list first: the first text drawn waits for it.
    std::vector<WorkerGroup::Task> fontAndScreenPictureTasks()
    {
        std::vector<WorkerGroup::Task> tasks { [] { juce::Font::findAllTypefaceNames(); } };

        for (auto& task : decodingTasks (StartupPreload::getScreenPictureNames()))
            tasks.push_back (std::move (task));

        return tasks;
    }
}

StartupPreload::StartupPreload()
{
    MidiCntrState::startReadingStartupBanks (bankThreads);
    ChMixerComp::drawNextBackgroundLater (true);

    // The pictures only once the banks are read: on two cores, two workers
    // busy beside the window's helper process delayed the window.
    auto pictureTasks = decodingTasks (getModelPictureNames());
    pictureTasks.insert (pictureTasks.begin(), [] { BankPreload::waitUntilPrepared(); });
    modelPictures = std::make_unique<WorkerGroup> (std::move (pictureTasks), modelPictureThreads);
}

void StartupPreload::startFontsAndScreenPictures()
{
    if (fontsAndScreenPictures == nullptr)
        fontsAndScreenPictures = std::make_unique<WorkerGroup> (fontAndScreenPictureTasks(), screenPictureThreads);
}

StartupPreload::~StartupPreload()
{
    modelPictures.reset();
    fontsAndScreenPictures.reset();
    BankPreload::finish();
    ChMixerComp::drawNextBackgroundLater (false);
}

void StartupPreload::startAfterFirstScreen (MidiCntrState& model, ChMixerComp* mixer)
{
    juce::Timer::callAfterDelay (deferredWorkDelayMs, [&model, mixer = juce::Component::SafePointer<ChMixerComp> (mixer)]
    {
        if (mixer != nullptr)
            mixer->startDrawingBackground();

        model.startReadingDeferredBanks (deferredBankThreads);
    });
}

void StartupPreload::waitForModelPictures()
{
    modelPictures->join();
}

void StartupPreload::waitForFontsAndScreenPictures()
{
    startFontsAndScreenPictures();
    fontsAndScreenPictures->join();
}

const juce::StringArray& StartupPreload::getModelPictureNames()
{
    // The resource pictures and the skin, the largest first; not the large knob, which the
    // first screen does not draw (OrbResor::getKnobLarge).
    static const juce::StringArray names {
        "res_bar_1440x78.png", "skin_texture.png", "skin_panel_texture.png", "skin_strip.png",
        "res_fader_caps.png", "res_knob_small.png", "res_slot_a.png", "res_slot_b.png", "res_scale_a.png",
        "res_scale_b.png", "res_box_200x22.png", "res_box_end.png", "res_label_113x17.png", "res_grid_48x48.png",
        "res_dot_8x4.png", "res_page_thumb.png"
    };

    return names;
}

const juce::StringArray& StartupPreload::getScreenPictureNames()
{
    // The main component, its app bar, the keyboard panel, the mixer built hidden and the
    // About panel, roughly the largest first; not those of the mixer's background (they come
    // with the background), nor the wheels' film strip and the category pictures, which
    // their first paint takes.
    static const juce::StringArray names = []
    {
        juce::StringArray screen { AboutPanel::aboutPictureName };
        screen.addArray ({
            "iimage_bar.png", "logo_wordmark.png", "footer_strip.png", "wintool_strip.png", "wintool_strip_lit.png",
            "iimage_strip.png", "iimage_strip_piece.png", "iimage_bar_piece.png", "octave_strip.png",
            "key_white.png", "key_white_pressed.png", "key_black.png", "key_black_pressed.png", "btn6_body.png",
            "btn6_cap.png", "btn6_body_pressed.png", "btn6_cap_pressed.png", "btn_led_off.png", "btn_led_on.png",
            "slot_program.png", "slot_category.png", "vu_meter.png"
        });
        return screen;
    }();

    return names;
}
