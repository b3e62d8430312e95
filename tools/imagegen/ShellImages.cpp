// The application shell's pictures: the maker's wordmark, the footer shading,
// the About picture and the window-tool buttons.
#include "ImageRecipe.h"
#include "Painting.h"

namespace
{
    using namespace painting;
    using juce::Colour;

    // Shared by the wordmark and the About picture, so both spell the same name.
    constexpr auto makerName = "TESSARON";

    // Draws one bold Arial line centred in area. spacing is the extra kerning factor, relative to
    // the font height, and the final false turns off ellipses when the text is too wide.
    void drawSpacedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height, float spacing, Colour colour)
    {
        juce::Font font ("Arial", height, juce::Font::bold);
        font.setExtraKerningFactor (spacing);
        g.setFont (font);
        g.setColour (colour);
        g.drawText (text, area, juce::Justification::centred, false);
    }

    // The wordmark: white spaced capitals on black, stored at twice its size.
    void wordmark (juce::Graphics& g, int w, int h)
    {
        g.fillAll (juce::Colours::black);
        // The text height is 78% of the image height, 56.16 for the 72-high recipe. The 8 and 4
        // insets keep the letters off the edges.
        drawSpacedText (g, makerName, whole (w, h).reduced (8.0f, 4.0f), (float) h * 0.78f, 0.18f, juce::Colours::white);
    }

    void footerStrip (juce::Graphics& g, int w, int h)
    {
        fillVertical (g, whole (w, h), Colour (0xff191919), Colour (0xff050505));
        g.setColour (Colour (0xff2c2c2e));
        // A one-pixel line across row 48 of the 68-high strip.
        g.fillRect (0, 48, w, 1);
    }

    // An instrument with a long keyboard, knobs and a display, seen from the
    // front and a little above.
    void drawWorkstation (juce::Graphics& g, juce::Rectangle<float> area)
    {
        juce::Path body;
        // The corner radius scales with the body's height, at 8%.
        body.addRoundedRectangle (area, area.getHeight() * 0.08f);
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff3a3c42), area.getY(), Colour (0xff0e0f11), area.getBottom()));
        g.fillPath (body);
        g.setColour (Colour (0xff55585f));
        g.strokePath (body, juce::PathStrokeType (3.0f));

        // The control panel takes the top 42% of the body, inset 3% of the width on each side and
        // 6% of the height top and bottom.
        const auto panel = area.withHeight (area.getHeight() * 0.42f).reduced (area.getWidth() * 0.03f, area.getHeight() * 0.06f);
        // The display is 22% of the panel's width and 70% of its height. Its left edge is the
        // panel centre minus 11%, so it is centred horizontally.
        const auto display = panel.withWidth (panel.getWidth() * 0.22f).withSizeKeepingCentre (panel.getWidth() * 0.22f, panel.getHeight() * 0.7f)
                                 .withX (panel.getCentreX() - panel.getWidth() * 0.11f);
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff16304e), display.getY(), Colour (0xff050b14), display.getBottom()));
        g.fillRoundedRectangle (display, 6.0f);
        // Eight knobs run from the left, 4.5% of the panel width apart, with angles stepping 33
        // degrees from -120 (i = 7 gives 111).
        for (int i = 0; i < 8; ++i)
        {
            const auto x = panel.getX() + panel.getWidth() * (0.02f + 0.045f * (float) i);
            drawKnob (g, { x, panel.getY() + panel.getHeight() * 0.2f, panel.getHeight() * 0.55f, panel.getHeight() * 0.55f },
                      juce::degreesToRadians (-120.0f + 33.0f * (float) i));
        }
        // Nine sliders are counted from the right edge, 3.6% apart. Each is a dark 6-pixel slot
        // with a 22 x 10 cap whose height cycles through five positions by i % 5.
        for (int i = 0; i < 9; ++i)
        {
            const auto x = panel.getRight() - panel.getWidth() * (0.03f + 0.036f * (float) i);
            g.setColour (Colour (0xff08080a));
            g.fillRect (x, panel.getY() + panel.getHeight() * 0.1f, 6.0f, panel.getHeight() * 0.8f);
            g.setColour (Colour (0xffd8d8d8));
            g.fillRect (x - 8.0f, panel.getY() + panel.getHeight() * (0.2f + 0.06f * (float) (i % 5)), 22.0f, 10.0f);
        }
        // The keyboard area starts 45% of the way down and is inset 3% of the width and 8% of the
        // height.
        const auto keys = area.withTrimmedTop (area.getHeight() * 0.45f).reduced (area.getWidth() * 0.03f, area.getHeight() * 0.08f);
        drawMiniKeyboard (g, keys, 36, Colour (0xfff2f2f0), Colour (0xff0c0c0c), Colour (0xff9a9a9a));
    }

    // The About picture: a dark panel with the maker, the product's name and
    // the instrument.  The panel draws its version, link and credit lines
    // over the top-left and bottom-right corners, which stay plain.
    void aboutPicture (juce::Graphics& g, int w, int h)
    {
        const auto area = whole (w, h);
        // A radial gradient (final true) centred horizontally, at 35% of the height.
        g.setGradientFill (juce::ColourGradient (Colour (0xff1c2230), area.getCentreX(), area.getHeight() * 0.35f,
                                                 Colour (0xff030405), 0.0f, area.getBottom(), true));
        g.fillAll();
        // The text boxes use fixed pixel positions laid out for the 2048 x 1536 size that the
        // recipe uses.
        drawSpacedText (g, makerName, { 0.0f, 230.0f, (float) w, 110.0f }, 96.0f, 0.25f, juce::Colours::white);
        drawSpacedText (g, "V5310-61 Controller", { 0.0f, 380.0f, (float) w, 150.0f }, 128.0f, 0.02f, Colour (0xffe8eef8));
        drawSpacedText (g, "Editor and librarian for the V5310 keyboard workstation", { 0.0f, 540.0f, (float) w, 60.0f }, 44.0f, 0.0f, Colour (0xff8ab4e0));
        // 1600 wide starting at 224 centres the instrument in 2048, since (2048 - 1600) / 2 = 224.
        // It ends at y 1160, and the accent line sits 60 pixels below it.
        drawWorkstation (g, { 224.0f, 740.0f, 1600.0f, 420.0f });
        g.setColour (Colour (0xff0096d7));
        g.fillRect (224.0f, 1220.0f, 1600.0f, 4.0f);
    }

    constexpr int aboutWidth = 2048, aboutHeight = 1536;

    // The About picture at the size its panel draws it: the whole picture
    // drawn scaled into the smaller image, exactly as the application would
    // reduce it at every start-up.
    void aboutPictureReduced (juce::Graphics& g, int w, int h)
    {
        // The full-size picture is painted into its own image inside an inner scope, so its
        // Graphics is destroyed before the image is drawn. For the 1024 x 768 recipe the scale is
        // 0.5 in both directions.
        juce::Image picture (juce::Image::RGB, aboutWidth, aboutHeight, true);
        {
            juce::Graphics full (picture);
            aboutPicture (full, aboutWidth, aboutHeight);
        }
        g.drawImageTransformed (picture, juce::AffineTransform::scale ((float) w / (float) aboutWidth,
                                                                       (float) h / (float) aboutHeight));
    }

    // Three round buttons (close red, minimise amber, full screen green),
    // 16 pixels apart at x 0, 18 and 34; lit, they brighten and show their sign.
    void drawWindowTools (juce::Graphics& g, bool lit)
    {
        g.fillAll (juce::Colours::black);
        const Colour colours[] { Colour (0xffd9443a), Colour (0xffe0a526), Colour (0xff3fae49) };
        const float xs[] { 0.0f, 18.0f, 34.0f };
        for (int i = 0; i < 3; ++i)
        {
            // Each button is 14 pixels, inset 1.5 in its slot, so the last one ends at 34 + 15.5 =
            // 49.5 within the 53-wide strip.
            const juce::Rectangle<float> button (xs[i] + 1.5f, 1.5f, 14.0f, 14.0f);
            // Lit buttons brighten and unlit ones darken slightly. The gradient then shades each
            // button from a lighter top to a darker bottom.
            const auto colour = lit ? colours[i].brighter (0.4f) : colours[i].darker (0.15f);
            g.setGradientFill (juce::ColourGradient::vertical (colour.brighter (0.3f), button.getY(), colour.darker (0.3f), button.getBottom()));
            g.fillEllipse (button);
            g.setColour (juce::Colours::black.withAlpha (0.5f));
            g.drawEllipse (button, 1.0f);
            // Only lit buttons get a sign.
            if (! lit)
                continue;
            g.setColour (Colour (0xc0000000));
            const auto c = button.getCentre();
            // The first button gets a cross, the second a minus, and the third a minus plus a
            // vertical stroke, forming a plus.
            if (i == 0)
            {
                g.drawLine (c.x - 3.5f, c.y - 3.5f, c.x + 3.5f, c.y + 3.5f, 1.6f);
                g.drawLine (c.x - 3.5f, c.y + 3.5f, c.x + 3.5f, c.y - 3.5f, 1.6f);
            }
            else
            {
                g.drawLine (c.x - 4.0f, c.y, c.x + 4.0f, c.y, 1.6f);
                if (i == 2)
                    g.drawLine (c.x, c.y - 4.0f, c.x, c.y + 4.0f, 1.6f);
            }
        }
    }

    // The size arguments are ignored; the buttons use fixed pixel positions matched to the 53 x 17
    // recipes.
    void windowTools (juce::Graphics& g, int, int) { drawWindowTools (g, false); }
    void windowToolsLit (juce::Graphics& g, int, int) { drawWindowTools (g, true); }
}

void addShellImages (std::vector<ImageRecipe>& all)
{
    // Appends the shell's recipes to the shared list. Each gives the file name, pixel size, a
    // flag, a description, where the picture is used and the function that paints it.
    all.insert (all.end(), {
        { "logo_wordmark.png", 500, 72, false, "the maker's wordmark TESSARON in white spaced capitals on black", "main window, top right of the app bar", wordmark },
        { "footer_strip.png", 10, 68, false, "vertical shading strip, dark grey to black, a line at row 48", "main window footer", footerStrip },
        { "about_picture.png", aboutWidth, aboutHeight, false, "dark blue panel: TESSARON, the product name V5310-61 Controller, a tag line and the instrument", "About panel", aboutPicture },
        { "about_picture_1024.png", 1024, 768, false, "the About picture reduced to half its size", "About panel", aboutPictureReduced },
        { "wintool_strip.png", 53, 17, false, "three round buttons: red, amber, green", "window-tool strip of the main and library windows", windowTools },
        { "wintool_strip_lit.png", 53, 17, false, "the three buttons lit, with their signs (x, -, +)", "window-tool strip of the main and library windows", windowToolsLit },
    });
}
