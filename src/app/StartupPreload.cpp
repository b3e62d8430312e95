#include "app/StartupPreload.h"

#include "app/AboutPanel.h"
#include "library/BankPreload.h"
#include "model/MidiCntrState.h"
#include "performance/ChMixerComp.h"
#include "widgets/EmbeddedImages.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
    // Three workers before the first screen: the FX-chain bank and the first bytes of the
    // program and setup banks on one, begun first; the screen's pictures on one, begun with
    // it; the font list on one, once the window exists. More measured slower: the workers'
    // page faults contend with each other and with the message thread.
    constexpr int bankThreads = 1;
    constexpr int screenPictureThreads = 1;
    constexpr int fontThreads = 1;
    constexpr int modelPictureThreads = 1;
    constexpr int deferredBankThreads = 1;

    // How long after the first paint the deferred work starts: the frame
    // reaches the display and the first events are handled before 20 MB of
    // banks and pictures are made beside them. A reader that needs one
    // sooner makes it.
    constexpr int deferredWorkDelayMs = 250;

    // The model's pictures, decoded after the first screen: that screen is
    // the About panel over everything, and what it covers draws them only
    // once it closes.
    std::unique_ptr<WorkerGroup> modelPictures;

    std::vector<WorkerGroup::Task> decodingTasks (const juce::StringArray& names)
    {
        std::vector<WorkerGroup::Task> tasks;

        for (auto& name : names)
            tasks.push_back ([name] { getEmbeddedImage (name); });

        return tasks;
    }

    void decodeModelPictures (MidiCntrState& model)
    {
        model.feelAndLook.getTextureTile();
        model.feelAndLook.getPanelTile();
        model.feelAndLook.getStripImage();
        model.orbResor.getAllImages();
    }
}

StartupPreload::StartupPreload()
{
    MidiCntrState::startReadingStartupBanks (bankThreads);
    ChMixerComp::drawNextBackgroundLater (true);

    // The pictures only once the banks are read: on two cores, two workers
    // busy beside the window's helper process delayed the window.
    auto pictureTasks = decodingTasks (getScreenPictureNames());
    pictureTasks.insert (pictureTasks.begin(), [] { BankPreload::waitUntilPrepared(); });
    screenPictures = std::make_unique<WorkerGroup> (std::move (pictureTasks), screenPictureThreads);
}

void StartupPreload::startListingFonts()
{
    if (fonts == nullptr)
        fonts = std::make_unique<WorkerGroup> (std::vector<WorkerGroup::Task> { [] { juce::Font::findAllTypefaceNames(); } },
                                               fontThreads);
}

StartupPreload::~StartupPreload()
{
    screenPictures.reset();
    fonts.reset();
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

        if (modelPictures == nullptr)
        {
            std::vector<WorkerGroup::Task> decoding { [&model] { decodeModelPictures (model); } };
            modelPictures = std::make_unique<WorkerGroup> (std::move (decoding), modelPictureThreads);
        }
    });
}

void StartupPreload::finishDeferredWork()
{
    modelPictures.reset();
}

void StartupPreload::waitForFontsAndScreenPictures()
{
    startListingFonts();
    fonts->join();
    screenPictures->join();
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
