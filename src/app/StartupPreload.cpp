#include "app/StartupPreload.h"

#include "app/AboutPanel.h"
#include "library/BankTextPreload.h"
#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
    constexpr int bankReaderThreads = 2;
    constexpr int pictureThreads = 2;

    // The longest jobs first, so that the threads end close together.
    std::vector<WorkerGroup::Task> makePictureAndFontTasks()
    {
        std::vector<WorkerGroup::Task> tasks;

        tasks.push_back ([]
        {
            getEmbeddedImageAtSize (AboutPanel::aboutPictureName, AboutPanel::designWidth, AboutPanel::designHeight);
        });

        for (auto& name : StartupPreload::getPictureNames())
        {
            tasks.push_back ([name] { getEmbeddedImage (name); });

            // Listing the fonts costs about as much as the third-largest picture.
            if (tasks.size() == 3)
                tasks.push_back ([] { juce::Font::findAllTypefaceNames(); });
        }

        return tasks;
    }
}

StartupPreload::StartupPreload()
{
    MidiCntrState::startReadingStartupBanks (bankReaderThreads);
    picturesAndFonts = std::make_unique<WorkerGroup> (makePictureAndFontTasks(), pictureThreads);
}

StartupPreload::~StartupPreload()
{
    picturesAndFonts.reset();
    BankTextPreload::finish();
}

void StartupPreload::waitForPicturesAndFonts()
{
    picturesAndFonts->join();
}

const juce::StringArray& StartupPreload::getPictureNames()
{
    static const juce::StringArray names {
        // The largest first: the model's resource pictures, the wheels.
        "res_knob_large.png", "wheel_strip.png", "res_bar_1440x78.png",
        "iimage_bar.png", "skin_texture.png", "skin_panel_texture.png", "skin_strip.png",
        "res_fader_caps.png", "res_knob_small.png", "res_slot_a.png", "res_slot_b.png",
        "res_scale_a.png", "res_scale_b.png", "res_box_200x22.png", "res_box_end.png",
        "res_label_113x17.png", "res_grid_48x48.png", "res_dot_8x4.png", "res_page_thumb.png",
        // The main component, its app bar and the keyboard panel built hidden.
        "logo_wordmark.png", "footer_strip.png", "wintool_strip.png", "wintool_strip_lit.png",
        "iimage_strip.png", "iimage_strip_piece.png", "iimage_bar_piece.png", "octave_strip.png",
        "key_white.png", "key_white_pressed.png", "key_black.png", "key_black_pressed.png",
        "btn6_body.png", "btn6_cap.png", "btn6_body_pressed.png", "btn6_cap_pressed.png",
        "btn_led_off.png", "btn_led_on.png"
    };

    return names;
}
