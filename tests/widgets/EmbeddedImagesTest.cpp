// The embedded picture set: every picture the pages load exists under its
// name, at the exact pixel size its users draw from, with alpha only where a
// picture is meant to let the page show through.
#include "widgets/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    struct ExpectedImage
    {
        int width;
        int height;
        bool hasAlpha;
    };

    // The sizes the drawing code relies on (source rectangles, film-strip
    // frames, sheet cells).  Kept apart from the generator's own table so a
    // drawing drawn at the wrong size is caught.
    const std::map<juce::String, ExpectedImage>& expectedImages()
    {
        static const std::map<juce::String, ExpectedImage> images {
            { "btn6_body.png", { 200, 40, false } },
            { "btn6_cap.png", { 10, 40, false } },
            { "btn6_body_pressed.png", { 200, 40, false } },
            { "btn6_cap_pressed.png", { 10, 40, false } },
            { "btn_led_off.png", { 19, 12, false } },
            { "btn_led_on.png", { 19, 12, false } },
            { "btn20_off.png", { 200, 50, false } },
            { "btn20_on.png", { 200, 50, false } },
            { "libbut_face.png", { 200, 48, false } },
            { "libbut_cap.png", { 10, 48, false } },
        };
        return images;
    }
}

TEST (EmbeddedImages, EveryExpectedImageLoadsAtItsSize)
{
    for (const auto& [name, expected] : expectedImages())
    {
        SCOPED_TRACE (name.toStdString());
        const auto image = getEmbeddedImage (name);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), expected.width);
        EXPECT_EQ (image.getHeight(), expected.height);
        EXPECT_EQ (image.hasAlphaChannel(), expected.hasAlpha);
    }
}

TEST (EmbeddedImages, NothingIsEmbeddedThatNoPageExpects)
{
    const auto names = getEmbeddedImageNames();
    for (const auto& name : names)
        EXPECT_EQ (expectedImages().count (name), 1u) << name;
    EXPECT_EQ ((size_t) names.size(), expectedImages().size());
}

TEST (EmbeddedImages, UnknownNamesGiveAnInvalidImage)
{
    EXPECT_FALSE (getEmbeddedImage ("no_such_picture.png").isValid());
    EXPECT_FALSE (getEmbeddedImage ("btn6_body_png").isValid()); // the mangled resource name is not a file name
    EXPECT_FALSE (getEmbeddedImage ({}).isValid());
}

TEST (EmbeddedImages, RepeatedLoadsShareTheCachedImage)
{
    const auto first = getEmbeddedImage ("btn6_body.png");
    const auto second = getEmbeddedImage ("btn6_body.png");
    EXPECT_EQ (first.getPixelData(), second.getPixelData());
}
