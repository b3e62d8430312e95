// The embedded picture set: every picture the pages load exists under its
// name, at the exact pixel size its users draw from, with alpha only where a
// picture is meant to let the page show through.
#include "widgets/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    // Pixel size and alpha of one picture, compared field by field with the image that
    // getEmbeddedImage returns.
    struct ExpectedImage
    {
        int width;
        int height;
        // Compared with Image::hasAlphaChannel; five entries set it.
        bool hasAlpha;
    };

    // The sizes the drawing code relies on (source rectangles, film-strip
    // frames, sheet cells).  Kept apart from the generator's own table so a
    // drawing drawn at the wrong size is caught.
    const std::map<juce::String, ExpectedImage>& expectedImages()
    {
        // Built on the first call and reused afterwards, so every test reads one table. Keys are
        // juce::String, so count (name) is 0 or 1, and a repeated key would keep only its first
        // entry.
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
            { "ctl_fader_cap.png", { 19, 41, false } },
            { "ctl_face_m.png", { 17, 11, false } },
            { "ctl_face_s.png", { 17, 11, false } },
            { "ctl_face_m_pressed.png", { 17, 11, false } },
            { "ctl_face_s_pressed.png", { 17, 11, false } },
            { "ctl_face_blank.png", { 17, 11, false } },
            { "ctl_face_p.png", { 17, 11, false } },
            { "ctl_face_blank_pressed.png", { 17, 11, false } },
            { "ctl_value_well.png", { 54, 13, false } },
            { "ctl_step_face_a.png", { 34, 11, false } },
            { "ctl_step_face_b.png", { 34, 11, false } },
            { "ctl_valuebox_mid.png", { 10, 24, false } },
            { "ctl_valuebox_left.png", { 10, 24, false } },
            { "ctl_valuebox_right.png", { 10, 24, false } },
            { "ctl_slider_thumb.png", { 41, 19, false } },
            { "ctl_ab_face.png", { 34, 11, false } },
            { "ctl_ab_face_lit.png", { 34, 11, false } },
            { "skin_texture.png", { 200, 200, true } },
            { "skin_panel_texture.png", { 200, 200, false } },
            { "skin_strip.png", { 200, 60, false } },
            { "frame_corner_tl.png", { 10, 10, false } },
            { "frame_corner_tr.png", { 10, 10, false } },
            { "frame_corner_br.png", { 10, 10, false } },
            { "frame_corner_bl.png", { 10, 10, false } },
            { "frame_edge_top.png", { 267, 4, false } },
            { "frame_edge_bottom.png", { 267, 4, false } },
            { "frame_edge_left.png", { 4, 425, false } },
            { "frame_edge_right.png", { 4, 425, false } },
            { "res_bar_1440x78.png", { 1440, 78, false } },
            { "iimage_bar.png", { 1440, 78, false } },
            { "res_slot_a.png", { 25, 152, false } },
            { "res_slot_b.png", { 25, 152, false } },
            { "res_scale_a.png", { 16, 100, false } },
            { "res_scale_b.png", { 16, 100, false } },
            { "res_box_200x22.png", { 200, 22, false } },
            { "res_box_end.png", { 14, 22, false } },
            { "res_label_113x17.png", { 113, 17, false } },
            { "res_grid_48x48.png", { 48, 48, false } },
            { "res_dot_8x4.png", { 8, 4, false } },
            { "res_page_thumb.png", { 240, 79, false } },
            { "res_fader_caps.png", { 300, 128, true } },
            { "res_knob_large.png", { 7133, 108, false } },
            { "res_knob_small.png", { 1651, 25, false } },
            { "bigknob_strip.png", { 7235, 200, false } },
            { "wheel_strip.png", { 2378, 260, false } },
            { "category_pictures.png", { 2108, 252, false } },
            { "category_icons.png", { 2108, 252, false } },
            { "lcd_category_sheet.png", { 8906, 1040, false } },
            { "lcd_small.png", { 216, 48, false } },
            { "scroll_cap_top.png", { 16, 16, false } },
            { "scroll_cap_bottom.png", { 16, 16, false } },
            { "scroll_thumb_v.png", { 16, 42, false } },
            { "igrid_background.png", { 246, 360, false } },
            { "igrid_thumb.png", { 25, 43, false } },
            { "list_background.png", { 246, 360, false } },
            { "list_scroll_track.png", { 29, 360, false } },
            { "list_divider.png", { 280, 3, false } },
            { "list_row.png", { 290, 58, false } },
            { "list_row_selected.png", { 290, 58, false } },
            { "setup_icon.png", { 49, 24, false } },
            { "name_box.png", { 181, 22, false } },
            { "iimage_strip.png", { 400, 30, false } },
            { "iimage_strip_piece.png", { 325, 24, false } },
            { "iimage_bar_piece.png", { 81, 206, false } },
            { "logo_wordmark.png", { 500, 72, false } },
            { "footer_strip.png", { 10, 68, false } },
            { "about_picture.png", { 2048, 1536, false } },
            { "about_picture_1024.png", { 1024, 768, false } },
            { "wintool_strip.png", { 53, 17, false } },
            { "wintool_strip_lit.png", { 53, 17, false } },
            { "panel_texture.png", { 1009, 114, false } },
            { "panel_edge_top.png", { 50, 7, false } },
            { "panel_edge_bottom.png", { 50, 7, false } },
            { "panel_edge_left.png", { 7, 50, false } },
            { "panel_edge_right.png", { 7, 50, false } },
            { "panel_piece_a.png", { 7, 7, false } },
            { "panel_piece_b.png", { 7, 7, false } },
            { "panel_piece_c.png", { 7, 7, false } },
            { "panel_piece_d.png", { 7, 7, false } },
            { "panel_corner_bl.png", { 7, 7, false } },
            { "panel_corner_br.png", { 7, 7, false } },
            { "panel_corner_tl.png", { 7, 7, false } },
            { "panel_corner_tr.png", { 7, 7, false } },
            { "panel_shading.png", { 953, 253, true } },
            { "program_panel.png", { 1006, 604, false } },
            { "organ_panel.png", { 976, 221, false } },
            { "drawbar_brown.png", { 32, 151, false } },
            { "drawbar_white.png", { 32, 151, false } },
            { "drawbar_black.png", { 32, 151, false } },
            { "key_white.png", { 60, 390, false } },
            { "key_white_pressed.png", { 60, 390, false } },
            { "key_black.png", { 39, 237, false } },
            { "key_black_pressed.png", { 39, 237, false } },
            { "octave_strip.png", { 269, 18, false } },
            { "layer_keys_strip.png", { 301, 17, false } },
            { "keyzone_keys_505.png", { 505, 34, false } },
            { "keyzone_keys_341.png", { 341, 14, false } },
            { "wheel_marker.png", { 13, 17, false } },
            { "vu_meter.png", { 3, 107, false } },
            { "slot_program.png", { 58, 70, true } },
            { "slot_category.png", { 58, 18, true } },
        };
        // Returns a reference to the function-local static, which lives until the program exits.
        return images;
    }
}

TEST (EmbeddedImages, EveryExpectedImageLoadsAtItsSize)
{
    for (const auto& [name, expected] : expectedImages())
    {
        SCOPED_TRACE (name.toStdString());
        const auto image = getEmbeddedImage (name);
        // ASSERT leaves the whole test, so once one picture fails to load, the names after it in
        // map order go unchecked.
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), expected.width);
        EXPECT_EQ (image.getHeight(), expected.height);
        EXPECT_EQ (image.hasAlphaChannel(), expected.hasAlpha);
    }
}

// Every embedded name must be in the table and the two counts must match, so with distinct names
// the sets are equal. The previous test covers the other direction by loading each table entry.
TEST (EmbeddedImages, NothingIsEmbeddedThatNoPageExpects)
{
    const auto names = getEmbeddedImageNames();
    for (const auto& name : names)
        EXPECT_EQ (expectedImages().count (name), 1u) << name;
    // The cast lets the name count compare against the map's size_t size.
    EXPECT_EQ ((size_t) names.size(), expectedImages().size());
}

TEST (EmbeddedImages, UnknownNamesGiveAnInvalidImage)
{
    EXPECT_FALSE (getEmbeddedImage ("no_such_picture.png").isValid());
    EXPECT_FALSE (getEmbeddedImage ("btn6_body_png").isValid()); // the mangled resource name is not a file name
    // An empty name must also give an invalid image.
    EXPECT_FALSE (getEmbeddedImage ({}).isValid());
}

TEST (EmbeddedImages, RepeatedLoadsShareTheCachedImage)
{
    const auto first = getEmbeddedImage ("btn6_body.png");
    const auto second = getEmbeddedImage ("btn6_body.png");
    // getPixelData is the pointer to the shared pixel store, so equal pointers mean both loads
    // hold one decoded image and not two copies.
    EXPECT_EQ (first.getPixelData(), second.getPixelData());
}

// A picture kept reduced must draw the very pixels that drawing the whole
// picture into the reduced area drew.
TEST (EmbeddedImages, PictureAtSizeDrawsAsTheWholePictureDrawnIntoThatArea)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
    };

    // The cases shrink evenly (2048x1536 to 1024x768, 2378x260 to 1189x130, 200x200 to 100x100),
    // change the aspect ratio (700x500), keep the size (200x40), and stretch one side (lcd_small
    // 48 high to 300).
    const Case cases[] = { { "about_picture.png", 1024, 768 }, { "about_picture.png", 700, 500 }, { "wheel_strip.png", 1189, 130 },
                           { "skin_texture.png", 100, 100 }, { "btn6_body.png", 200, 40 }, { "lcd_small.png", 216, 300 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto whole = getEmbeddedImage (c.name);
        const auto sized = getEmbeddedImageAtSize (c.name, c.width, c.height);
        ASSERT_EQ (sized.getWidth(), c.width);
        ASSERT_EQ (sized.getHeight(), c.height);

        // Both canvases start cleared and are then filled black, so the pictures with alpha blend
        // over the same ground in each.
        juce::Image direct (juce::Image::ARGB, c.width, c.height, true);
        juce::Image viaSized (juce::Image::ARGB, c.width, c.height, true);
        {
            juce::Graphics g (direct);
            g.fillAll (juce::Colours::black);
            // Scales the whole picture into the target area with this context's resampling.
            g.drawImage (whole, 0, 0, c.width, c.height, 0, 0, whole.getWidth(), whole.getHeight());
        }
        {
            juce::Graphics g (viaSized);
            g.fillAll (juce::Colours::black);
            // The sized copy already matches the target, so it draws one to one. The test
            // therefore holds only if the reduction reproduces exactly what drawImage gives when
            // it scales the whole picture.
            g.drawImage (sized, 0, 0, c.width, c.height, 0, 0, sized.getWidth(), sized.getHeight());
        }

        // Counts the mismatches with no tolerance, so a failure reports how many pixels differ
        // rather than only the first one.
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                differing += direct.getPixelAt (x, y) != viaSized.getPixelAt (x, y) ? 1 : 0;

        EXPECT_EQ (differing, 0);
        // A second request with the same name and size must return the same pixel store, so the
        // reduced copy is cached per name and size.
        EXPECT_EQ (getEmbeddedImageAtSize (c.name, c.width, c.height).getPixelData(), sized.getPixelData());
    }
}

// The About panel draws the copy reduced when the pictures were drawn; it
// must be the very picture that reducing the whole one at start-up gives.
TEST (EmbeddedImages, ReducedAboutPictureIsTheWholeOneReduced)
{
    const auto carried = getEmbeddedImage ("about_picture_1024.png");
    // The whole picture is 2048x1536, so this is an exact halving and must match the carried
    // 1024x768 copy pixel for pixel.
    const auto reduced = getEmbeddedImageAtSize ("about_picture.png", 1024, 768);
    ASSERT_EQ (carried.getBounds(), reduced.getBounds());

    int differing = 0;
    for (int y = 0; y < reduced.getHeight(); ++y)
        for (int x = 0; x < reduced.getWidth(); ++x)
            differing += carried.getPixelAt (x, y) != reduced.getPixelAt (x, y) ? 1 : 0;

    EXPECT_EQ (differing, 0);
}

// A zero or negative width or height is invalid, as is an unknown name even with a usable size.
TEST (EmbeddedImages, PictureAtSizeIsInvalidForUnknownNamesAndEmptySizes)
{
    EXPECT_FALSE (getEmbeddedImageAtSize ("no_such_picture.png", 10, 10).isValid());
    EXPECT_FALSE (getEmbeddedImageAtSize ("btn6_body.png", 0, 10).isValid());
    EXPECT_FALSE (getEmbeddedImageAtSize ("btn6_body.png", 10, -1).isValid());
}

TEST (EmbeddedImages, AreaIsTheWholePicturesAreaAtFullSize)
{
    // program_panel.png is 1006x604 in the table above, which sets the edges the cases test.
    const auto whole = getEmbeddedImage ("program_panel.png");
    ASSERT_TRUE (whole.isValid());

    struct Case { juce::Rectangle<int> area; bool valid; };
    // An area must lie wholly inside the picture and have a positive size. Starting at x 900 with
    // width 106 ends at 1006, the right edge, so it is valid, while 107 ends at 1007. A top of 600
    // plus 5 rows ends at 605, past the 604 rows.
    const Case cases[] = {
        { { 0, 0, 100, 24 }, true },
        { { 0, 142, 100, 24 }, true },
        { { 900, 580, 106, 24 }, true },    // the bottom right corner
        { { 900, 580, 107, 24 }, false },   // one column past the right edge
        { { 0, 600, 10, 5 }, false },       // one row past the bottom
        { { -1, 0, 10, 10 }, false },
        { { 10, 10, 0, 10 }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.area.toString());
        const auto area = getEmbeddedImageArea ("program_panel.png", c.area);
        // ASSERT ends the test on the first case whose validity differs, so the cases after it go
        // unchecked.
        ASSERT_EQ (area.isValid(), c.valid);

        if (! c.valid)
            continue;

        // The result is a separate image with its origin at zero, sized like the area.
        EXPECT_EQ (area.getBounds(), c.area.withZeroOrigin());
        // The area keeps the whole picture's pixel format, so an alpha picture would keep its
        // alpha.
        EXPECT_EQ (area.getFormat(), whole.getFormat());
        // Pixel (x, y) of the area must equal the whole picture's pixel at (area x + x, area y +
        // y). For example, row 0 of the second case is row 142 of the panel.
        int differing = 0;
        for (int y = 0; y < c.area.getHeight(); ++y)
            for (int x = 0; x < c.area.getWidth(); ++x)
                differing += area.getPixelAt (x, y) != whole.getPixelAt (c.area.getX() + x, c.area.getY() + y) ? 1 : 0;
        EXPECT_EQ (differing, 0);
    }

    // An unknown name gives an invalid image even for an area that would fit.
    EXPECT_FALSE (getEmbeddedImageArea ("no_such_picture.png", { 0, 0, 4, 4 }).isValid());
}
