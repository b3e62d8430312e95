// Every control painted off-screen at a few values: the value must show where
// the control draws it, and one labelled contact sheet of them all is written
// into the build folder for a look by eye.

#include "ControlTestSupport.h"
#include "link/LinkFixture.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LcdSheet.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbCont.h"
#include "widgets/OrbResor.h"
#include "widgets/TesCont.h"
#include "widgets/i_Grid.h"

namespace
{
    const juce::Colour pageColour (0xff2b2d31);

    // A page in pageColour with a lighter line every 8 rows; the stripes give it a pattern, so
    // comparing a control with it at offset (0, 0) and no tolerance checks that the captured
    // background came back where it was taken.
    juce::Image pageBackground (int w, int h)
    {
        juce::Image page (juce::Image::ARGB, w, h, true);
        juce::Graphics g (page);
        g.fillAll (pageColour);
        g.setColour (juce::Colour (0xff34373c));
        for (int y = 0; y < h; y += 8)
            g.drawHorizontalLine (y, 0.0f, (float) w);
        return page;
    }

    juce::Image snapshot (juce::Component& c)
    {
        return WidgetTest::paint (c);
    }

    // True when an area of one image does not match the same area of the other under sameArea with
    // 8 as its last argument; both images are read at one position.
    bool differ (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        return ! WidgetTest::sameArea (a, area, b, area.getPosition(), 8);
    }

    // One labelled row of the contact sheet.
    struct SheetRow
    {
        juce::String title;
        std::vector<std::pair<juce::String, juce::Image>> cells;
    };

    class ContactSheet
    {
    public:
        void add (const juce::String& title, std::vector<std::pair<juce::String, juce::Image>> cells)
        {
            rows.push_back ({ title, std::move (cells) });
        }

        // Sizes the sheet in one pass over the rows and draws it in a second. A row is 170 for its
        // title plus each image's width and a 12 gap, and the widest row plus 12 sets the width:
        // two 100-wide images give 170 + 112 + 112 + 12 = 406. The height is 12 plus, per row, its
        // tallest image, a 16 caption and 12.
        juce::File write (const juce::String& fileName) const
        {
            constexpr int titleWidth = 170, gap = 12, captionHeight = 16;
            int width = 0, height = gap;

            for (const auto& row : rows)
            {
                int rowWidth = titleWidth, rowHeight = 0;
                for (const auto& [caption, image] : row.cells)
                {
                    rowWidth += image.getWidth() + gap;
                    rowHeight = juce::jmax (rowHeight, image.getHeight());
                }
                width = juce::jmax (width, rowWidth + gap);
                height += rowHeight + captionHeight + gap;
            }

            juce::Image sheet (juce::Image::ARGB, width, height, true);
            juce::Graphics g (sheet);
            g.fillAll (juce::Colour (0xff101114));
            int y = gap;

            for (const auto& row : rows)
            {
                g.setColour (juce::Colours::white);
                g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
                // The title sits in the 170-wide column left of the cells, inset 8 from the edge.
                g.drawText (row.title, 8, y, titleWidth - 12, 40, juce::Justification::topLeft, true);

                int x = titleWidth, rowHeight = 0;
                for (const auto& [caption, image] : row.cells)
                {
                    g.setColour (juce::Colour (0xffb0b0b0));
                    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
                    g.drawText (caption, x, y, juce::jmax (60, image.getWidth()), captionHeight, juce::Justification::left, true);
                    g.setColour (juce::Colour (0xff505050));
                    // A one-pixel frame around the image, which sits below its caption.
                    g.drawRect (x - 1, y + captionHeight - 1, image.getWidth() + 2, image.getHeight() + 2);
                    g.drawImageAt (image, x, y + captionHeight);
                    x += juce::jmax (60, image.getWidth()) + gap;
                    rowHeight = juce::jmax (rowHeight, image.getHeight());
                }

                y += rowHeight + captionHeight + gap;
            }

            // The file goes in the folder above the one holding the test executable.
            const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                  .getParentDirectory().getParentDirectory().getChildFile (fileName);
            // Deleted first because a JUCE FileOutputStream on an existing file writes at its end,
            // which would leave the old image's bytes ahead of the new.
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (sheet, out);
            return file;
        }

    private:
        std::vector<SheetRow> rows;
    };

    // Each check paints its controls, asserts where the values show and adds
    // its rows to the sheet.
    class ControlRenderingTest : public LinkTest
    {
    protected:
        void checkParameterControls (ContactSheet& sheet);
        void checkBoundControls (ContactSheet& sheet);
        void checkDisplaysBarsAndGrid (ContactSheet& sheet);

        OrbResor images;
        // Sheet for the three single-check tests, whose rows are never written out.
        ContactSheet unused;
    };

    // owner, when set, names an embedded image that replaces the control's first image.
    struct OrbCase { int type; int w, h; int minimum, maximum; juce::String label; juce::String owner; };

    const OrbCase orbCases[] {
        { 0, 120, 36, 0, 9, "Box", {} },
        { 8, 120, 36, 0, 9, "Switch", {} },
        { 1, 90, 20, 0, 1, "Lamp", {} },
        { 101, 40, 30, 0, 1, "Lamp", {} },
        { 3, 70, 80, 0, 127, "Knob", {} },
        { 3, 70, 60, 0, 127, {}, {} },
        { 4, 60, 180, 0, 127, "Fader", {} },
        { 10, 40, 190, 0, 127, "Level", "res_scale_a.png" },
        { 13, 60, 50, 0, 1, "Mute", {} },
        { 77, 40, 170, 0, 8, {}, "drawbar_white.png" },
        { 77, 40, 170, 0, 127, {}, "drawbar_brown.png" },
        { 200, 17, 11, 0, 1, {}, {} },
        { 201, 17, 11, 0, 1, {}, {} },
        { 202, 60, 30, 0, 9, "Slot", {} },
        { 203, 34, 11, 0, 2, {}, {} },
        { 2, 40, 30, 0, 9, "Other", {} },
        { 5, 40, 30, 0, 1, "Toggle", {} },
        { 9, 40, 30, 0, 127, {}, {} },
    };

    struct TesCase { int type; int w, h; int minimum, maximum; bool showLabel; };

    const TesCase tesCases[] {
        { 0, 80, 42, 0, 127, true }, { 55, 80, 26, 0, 127, false }, { 50, 80, 42, 0, 127, true },
        { 54, 180, 42, 0, 127, true }, { 8, 200, 40, 0, 127, true }, { 1, 90, 20, 0, 1, true },
        { 101, 40, 36, 0, 1, true }, { 3, 70, 82, 0, 127, true }, { 4, 40, 186, 0, 127, true },
        { 40, 300, 36, 0, 127, true }, { 51, 34, 11, 0, 1, false }, { 52, 34, 11, 0, 1, false },
        { 53, 80, 20, 0, 127, false }, { 203, 34, 11, 0, 2, false }, { 2, 40, 30, 0, 9, true },
        { 9, 40, 30, 0, 127, true }, { 13, 40, 30, 0, 1, true },
    };

    // Types expected to paint nothing themselves, which then must show only the captured page; the
    // set differs between unbound and bound controls, so 13 and 203 count only when bound and 5
    // only when unbound.
    bool drawsNothingOfItsOwn (int type, bool bound)
    {
        return bound ? (type == 2 || type == 9 || type == 13 || type == 203)
                     : (type == 2 || type == 5 || type == 9);
    }
}

void ControlRenderingTest::checkParameterControls (ContactSheet& sheet)
{
    for (const auto& c : orbCases)
    {
        SCOPED_TRACE (c.type);
        OrbCont control (images);
        control.setup (1, c.label, 0, 0, c.w, c.h, c.minimum, c.maximum, c.type);
        // The value texts and caption are set for every case, whichever type uses them.
        control.valueTexts = { "OFF", "ON", "AUTO" };
        control.caption = "ON";
        if (c.owner.isNotEmpty())
            control.images[0] = getEmbeddedImage (c.owner);

        const auto page = pageBackground (c.w, c.h);
        const auto paintAt = [&] (int value)
        {
            // The value's text is its number.
            control.setValueAndText (value, juce::String (value));
            return snapshot (control);
        };

        // Painted before captureBackground, so no page is under it yet; types that draw nothing
        // must leave it blank.
        const auto bare = paintAt (c.minimum);
        control.captureBackground (page);
        const auto atMinimum = paintAt (c.minimum);
        // The middle rounds up: 0 to 127 gives 64, 0 to 9 gives 5, and 0 to 1 gives 1, the same as
        // the maximum.
        const auto atMiddle = paintAt ((c.minimum + c.maximum + 1) / 2);
        const auto atMaximum = paintAt (c.maximum);
        const auto all = control.getLocalBounds();

        if (drawsNothingOfItsOwn (c.type, false))
        {
            EXPECT_TRUE (WidgetTest::isBlank (bare, all));
            // Once the page is captured, such a control must reproduce it over its whole area.
            EXPECT_TRUE (WidgetTest::sameArea (atMaximum, all, page, { 0, 0 }, 0));
        }
        else
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, all));
        }

        // Where the value shows: the knob's film strip, the cap's row, the lamp.
        if (c.type == 3)
        {
            // The strip area starts at y 10 when the case has a label and at 0 without.
            const auto stripArea = juce::Rectangle<int> (8, c.label.isEmpty() ? 0 : 10, 54, 40);
            EXPECT_TRUE (differ (atMinimum, atMaximum, stripArea));
            EXPECT_TRUE (differ (atMinimum, atMiddle, stripArea));
        }
        else if (c.type == 4)
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 0, 14, 34, 18 }));   // the cap at the top
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 0, 148, 34, 18 }));  // the cap at the bottom
        }
        else if (c.type == 1)
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 35, 4, 19, 12 }));
        }

        // A label, when set, goes into the title in quotes after a line break.
        sheet.add ("OrbCont type " + juce::String (c.type) + (c.label.isEmpty() ? "" : "\n\"" + c.label + "\""),
                     { { "min", atMinimum }, { "middle", atMiddle }, { "max", atMaximum } });
    }
}

void ControlRenderingTest::checkBoundControls (ContactSheet& sheet)
{
    for (const auto& c : tesCases)
    {
        SCOPED_TRACE (c.type);
        TesCont control (&model, images);
        control.minimum = c.minimum;
        control.maximum = c.maximum;
        control.label = "Param";
        control.labelHidden = ! c.showLabel;
        control.setup (0, 0, c.w, c.h, c.type);

        const auto page = pageBackground (c.w, c.h);
        const auto bare = snapshot (control);
        control.captureBackground (page);

        // lit defaults to false, so every call but the last sets highlighted back off; model comes
        // from the LinkTest fixture.
        const auto paintAt = [&] (int value, bool lit = false)
        {
            control.highlighted = lit;
            control.setValue (value);
            return snapshot (control);
        };

        const auto atMinimum = paintAt (c.minimum);
        const auto atMiddle = paintAt ((c.minimum + c.maximum + 1) / 2);
        const auto atMaximum = paintAt (c.maximum);
        const auto lit = paintAt (c.maximum, true);
        const auto all = control.getLocalBounds();

        if (drawsNothingOfItsOwn (c.type, true))
        {
            EXPECT_TRUE (WidgetTest::isBlank (bare, all));
            EXPECT_TRUE (WidgetTest::sameArea (atMaximum, all, page, { 0, 0 }, 0));
        }
        else
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, all));
        }

        if (c.type == 3)
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 8, 12, 54, 40 }));
        }
        else if (c.type == 4)
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 2, 18, 34, 18 }));
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 2, 152, 34, 18 }));
        }
        else if (c.type == 1)
        {
            EXPECT_TRUE (differ (atMinimum, atMaximum, { 0, 2, 24, 16 }));
        }
        else if (c.type == 51 || c.type == 52)
        {
            // Types 51 and 52 must change when highlighted at the same value.
            EXPECT_TRUE (differ (atMaximum, lit, all));
        }

        sheet.add ("TesCont type " + juce::String (c.type),
                     { { "min", atMinimum }, { "middle", atMiddle }, { "max", atMaximum }, { "lit", lit } });
    }
}

void ControlRenderingTest::checkDisplaysBarsAndGrid (ContactSheet& sheet)
{
    std::vector<std::pair<juce::String, juce::Image>> displays;
    // If waitUntilDecoded fails, the ASSERT returns from this method before any display, bar or
    // grid is painted.
    ASSERT_TRUE (LcdSheet::getInstance()->waitUntilDecoded());   // the pictures come from it
    // Each kind with its width and height; kinds 1 and 2 share a size.
    const std::pair<int, juce::Point<int>> kinds[] { { -1, { 216, 48 } }, { 0, { 240, 140 } }, { 1, { 212, 104 } }, { 2, { 212, 104 } } };
    juce::Image firstCategory;

    for (auto [kind, size] : kinds)
    {
        LCD_Comp lcd (kind, size.x, size.y);
        lcd.setContent (12, 1, 2, "Grand Piano", "Line 2", "Line 3", "Line 4");
        auto image = snapshot (lcd);
        EXPECT_FALSE (WidgetTest::isBlank (image, lcd.getLocalBounds())) << kind;
        displays.push_back ({ "kind " + juce::String (kind), image });

        // Only kind 0 is also painted with other content, and the area from (14, 18), 212 by 26,
        // must change with it.
        if (kind == 0)
        {
            firstCategory = image;
            lcd.setContent (12, 11, 2, "Bass", "", "", "");
            const auto other = snapshot (lcd);
            EXPECT_TRUE (differ (firstCategory, other, { 14, 18, 212, 26 }));
            displays.push_back ({ "kind 0, category 11/2", other });
            // Painted for the sheet only; nothing is asserted about it.
            lcd.setEntryValue (-5);
            displays.push_back ({ "kind 0, entry -5", snapshot (lcd) });
        }
    }
    sheet.add ("LCD_Comp", displays);

    std::vector<std::pair<juce::String, juce::Image>> bars;
    // Each bar gets low 30 and high 90 whatever its mode, and its image is added to the sheet's
    // bar row as well as returned.
    const auto barAt = [&] (int mode, bool horizontal, int w, int h, int maximum, int value, const juce::String& caption)
    {
        LscrollClass bar;
        bar.setup (0, 0, w, h, mode, horizontal);
        bar.maximum = maximum;
        bar.value = value;
        bar.low = 30;
        bar.high = 90;
        auto image = snapshot (bar);
        bars.push_back ({ caption, image });
        return image;
    };

    const auto top = barAt (0, false, 36, 300, 100, 0, "mode 0 at 0");
    const auto bottom = barAt (0, false, 36, 300, 100, 100, "mode 0 at 100");
    // Mode 0, vertical, at 0 and at its maximum of 100 must differ in the area from (0, 16), 16 by
    // 42.
    EXPECT_TRUE (differ (top, bottom, { 0, 16, 16, 42 }));
    barAt (1, false, 20, 127, 127, 0, "mode 1, 30-90");
    barAt (2, true, 200, 30, 2, 1, "mode 2");

    iScrollClass iBar;
    iBar.setup (0);
    iBar.setTopLeftPosition (0, 0);
    const auto iBottom = snapshot (iBar);
    iBar.value = 100;
    const auto iTop = snapshot (iBar);
    // The bar at 100 must differ from the one first painted in the area from (0, 16), 80 by 42.
    EXPECT_TRUE (differ (iBottom, iTop, { 0, 16, 80, 42 }));
    bars.push_back ({ "iScroll at 0", iBottom });
    bars.push_back ({ "iScroll at 100", iTop });
    sheet.add ("Scroll bars", bars);

    i_Grid grid;
    grid.setBounds (0, 0, 240, 480);
    // count is set by hand to match the 128 ids and names added below.
    grid.count = 128;
    for (int i = 0; i < 128; ++i)
    {
        grid.ids.add (i);
        grid.names.add ("Value " + juce::String (i));
    }
    const auto unselected = snapshot (grid);
    grid.selectIndex (3, false);
    const auto selected = snapshot (grid);
    // Selecting index 3 must change the band from y 90 to 120, left of x 204.
    EXPECT_TRUE (differ (unselected, selected, { 0, 90, 204, 30 }));
    // Selecting the last of the 128 rows must change both the rows, left of x 204, and the column
    // from 204 to 240, where the thumb is.
    grid.selectIndex (127, false);
    const auto scrolled = snapshot (grid);
    EXPECT_TRUE (differ (selected, scrolled, { 0, 0, 204, 480 }));
    EXPECT_TRUE (differ (selected, scrolled, { 204, 0, 36, 480 }));   // the thumb moved

    // The two i_Image strips are only sized and painted for the sheet; nothing is asserted about
    // them.
    i_Image strip (1);
    strip.setSize (400, 51);
    i_Image keyboardBar (2);
    keyboardBar.setSize (400, 40);
    sheet.add ("i_Grid, i_Image", { { "row 3", selected }, { "row 127", scrolled },
                                      { "strip 1", snapshot (strip) }, { "strip 2", snapshot (keyboardBar) } });
}

// Each of these runs one check against the unused sheet, so its failures show under its own name.
TEST_F (ControlRenderingTest, ParameterControlsShowTheirValues)   { checkParameterControls (unused); }
TEST_F (ControlRenderingTest, BoundControlsShowTheirValues)       { checkBoundControls (unused); }
TEST_F (ControlRenderingTest, DisplaysBarsAndGridShowTheirValues) { checkDisplaysBarsAndGrid (unused); }

TEST_F (ControlRenderingTest, WritesTheContactSheet)
{
    // All three checks fill this one sheet, which is then written.
    ContactSheet sheet;
    checkParameterControls (sheet);
    checkBoundControls (sheet);
    checkDisplaysBarsAndGrid (sheet);

    const auto file = sheet.write ("widget_controls_contact_sheet.png");
    EXPECT_TRUE (file.existsAsFile());
    std::cout << "Contact sheet: " << file.getFullPathName() << std::endl;
}
