/*
 * Decodes the category sheet once, on a single worker thread started by the first request, and
 * hands out copies of the result under the lock. Displays that ask before it is ready get empty
 * pictures and are remembered; after decoding they are repainted from the message thread.
 * waitUntilDecoded lets a caller block with a timeout.
 */
#include "widgets/LcdSheet.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    const char* const sheetName = "lcd_category_sheet.png";
    constexpr int storedWidth = 8906, storedHeight = 1040;
    const juce::Rectangle<int> fixedPictureArea { 0, 104, 212, 104 };
}

JUCE_IMPLEMENT_SINGLETON (LcdSheet)

LcdSheet::~LcdSheet()
{
    // Waits for a running decode before the instance is cleared.
    if (worker.joinable())
        worker.join();

    clearSingletonInstance();
}

void LcdSheet::startDecoding()
{
    const std::lock_guard<std::mutex> guard (lock);

    // Later calls return here, so only one worker is ever started.
    if (started)
        return;

    started = true;
    worker = std::thread ([this] { decode(); });
}

void LcdSheet::decode()
{
    Pictures decodedPictures;
    // The cells are kept at half the stored size, 4453 x 520; the fixed picture is cut at full
    // size from rows 104 to 207.
    decodedPictures.cells = getEmbeddedImageAtSize (sheetName, storedWidth / 2, storedHeight / 2);
    decodedPictures.fixedPicture = getEmbeddedImageArea (sheetName, fixedPictureArea);

    {
        const std::lock_guard<std::mutex> guard (lock);
        pictures = decodedPictures;
        decoded = true;
    }

    // Wakes waitUntilDecoded callers after the lock is released.
    decodedSignal.notify_all();

    juce::MessageManager::callAsync ([]
    {
        // The singleton may already be gone when this runs.
        if (auto* sheet = getInstanceWithoutCreating())
            sheet->repaintWaitingDisplays();
    });
}

void LcdSheet::repaintWaitingDisplays()
{
    // Empties the list, so each waiting display gets one repaint.
    const auto displays = std::move (waitingDisplays);
    waitingDisplays.clear();

    for (auto& display : displays)
        if (display != nullptr)
            display->repaint();
}

LcdSheet::Pictures LcdSheet::getPicturesFor (juce::Component& display)
{
    {
        const std::lock_guard<std::mutex> guard (lock);

        if (decoded)
            return pictures;
    }

    waitingDisplays.addIfNotAlreadyThere (&display);
    startDecoding();
    return {};
}

bool LcdSheet::isDecoded() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return decoded;
}

bool LcdSheet::waitUntilDecoded (int timeoutMilliseconds)
{
    startDecoding();
    std::unique_lock<std::mutex> guard (lock);
    // The predicate also covers a decode that finished before the wait began; false means the
    // timeout passed first.
    return decodedSignal.wait_for (guard, std::chrono::milliseconds (timeoutMilliseconds), [this] { return decoded; });
}
