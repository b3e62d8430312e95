#include "app/StartupPreload.h"

#include "app/AboutPanel.h"
#include "library/BankPreload.h"
#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/FeelAndLook.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
    // The setup bank (for setup 1's record) on one, programs and FX chains on the other.
    constexpr int bankThreads = 2;
    constexpr int deferredBankThreads = 1;

    // How long after the first paint the deferred banks start: the frame
    // reaches the display and the first events are handled before 12 MB of
    // banks are read beside them. A reader that needs one sooner reads it.
    constexpr int deferredBanksDelayMs = 250;
    constexpr int modelPictureThreads = 2;
    constexpr int screenPictureThreads = 2;

    std::vector<WorkerGroup::Task> decodingTasks (const juce::StringArray& names)
    {
        std::vector<WorkerGroup::Task> tasks;

        for (auto& name : names)
            tasks.push_back ([name] { getEmbeddedImage (name); });

        return tasks;
    }

    // The font list first: beside the largest picture it takes about as
    // long, where after the other pictures it ended last.
    std::vector<WorkerGroup::Task> modelPictureAndFontTasks()
    {
        std::vector<WorkerGroup::Task> tasks { [] { juce::Font::findAllTypefaceNames(); } };

        for (auto& task : decodingTasks (StartupPreload::getModelPictureNames()))
            tasks.push_back (std::move (task));

        return tasks;
    }

    std::vector<WorkerGroup::Task> screenPictureTasks()
    {
        return decodingTasks (StartupPreload::getScreenPictureNames());
    }
}

StartupPreload::StartupPreload()
{
    MidiCntrState::startReadingStartupBanks (bankThreads);
    modelPicturesAndFonts = std::make_unique<WorkerGroup> (modelPictureAndFontTasks(), modelPictureThreads);
    screenPictures = std::make_unique<WorkerGroup> (screenPictureTasks(), screenPictureThreads);
}

StartupPreload::~StartupPreload()
{
    modelPicturesAndFonts.reset();
    screenPictures.reset();
    BankPreload::finish();
}

void StartupPreload::startReadingDeferredBanks (MidiCntrState& model)
{
    juce::Timer::callAfterDelay (deferredBanksDelayMs,
                                 [&model] { model.startReadingDeferredBanks (deferredBankThreads); });
}

void StartupPreload::waitForModelPicturesAndFonts()
{
    modelPicturesAndFonts->join();
}

void StartupPreload::waitForScreenPictures()
{
    screenPictures->join();
}

const juce::StringArray& StartupPreload::getModelPictureNames()
{
    // The resource pictures and the skin, the largest first.
    static const juce::StringArray names {
        "res_knob_large.png", "res_bar_1440x78.png", "skin_texture.png", "skin_panel_texture.png", "skin_strip.png",
        "res_fader_caps.png", "res_knob_small.png", "res_slot_a.png", "res_slot_b.png", "res_scale_a.png",
        "res_scale_b.png", "res_box_200x22.png", "res_box_end.png", "res_label_113x17.png", "res_grid_48x48.png",
        "res_dot_8x4.png", "res_page_thumb.png"
    };

    return names;
}

const juce::StringArray& StartupPreload::getScreenPictureNames()
{
    // The main component, its app bar, the keyboard panel, the mixer built hidden and the About
    // panel, roughly the largest first.
    static const juce::StringArray names = []
    {
        juce::StringArray screen { AboutPanel::aboutPictureName, "wheel_strip.png", "category_pictures.png" };
        screen.addArray (FeelAndLook::getMixerImageNames());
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
