// An embedded picture held lazily is decoded once, at its first use from
// whichever thread comes first, and is then exactly the picture decoded
// directly.
#include "widgets/EmbeddedImages.h"
#include "widgets/LazyImage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Four threads call get() at once while nothing is decoded yet. Each must get the address of the
// same held image, so there is a single decode whichever thread wins. That image must then match a
// direct decode in bounds, format and every pixel.
TEST (LazyImage, DecodesAtItsFirstUseOnceWhateverTheThreadsAndGivesTheEmbeddedPicture)
{
    LazyImage picture ("res_fader_caps.png");
    EXPECT_FALSE (picture.isDecoded());

    // Each thread writes only its own slot, chosen by i, so the threads never write the same
    // element. Joining them before the checks makes every write visible.
    std::vector<const juce::Image*> seen (4);
    std::vector<std::thread> users;

    for (size_t i = 0; i < seen.size(); ++i)
        users.emplace_back ([&picture, &seen, i] { seen[i] = &picture.get(); });

    for (auto& user : users)
        user.join();

    EXPECT_TRUE (picture.isDecoded());

    for (auto* image : seen)
        EXPECT_EQ (image, &picture.get());

    const auto direct = getEmbeddedImage ("res_fader_caps.png");
    const juce::Image& held = picture;
    // ASSERT rather than EXPECT ends the test when sizes differ, so the pixel loop, which uses the
    // direct image's size, never reads past the held one.
    ASSERT_EQ (held.getBounds(), direct.getBounds());
    ASSERT_EQ (held.getFormat(), direct.getFormat());

    for (int y = 0; y < direct.getHeight(); ++y)
        for (int x = 0; x < direct.getWidth(); ++x)
            ASSERT_EQ (held.getPixelAt (x, y), direct.getPixelAt (x, y)) << x << ", " << y;
}

// A missing picture still leaves the LazyImage in the decoded state after get(), holding an
// invalid image rather than staying undecoded.
TEST (LazyImage, AnUnknownNameGivesAnInvalidImage)
{
    LazyImage picture ("no_such_picture.png");
    EXPECT_FALSE (picture.get().isValid());
    EXPECT_TRUE (picture.isDecoded());
}
