/*
 * Builds synthetic mouse and wheel events that call a component's handlers directly, and paints
 * components or drawing functions onto transparent ARGB images. It also offers pixel checks over
 * those images, which go through everyPixel or compare colours with near. With the default
 * tolerance of 2, channel values 255 and 253 match but 252 does not.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Small helpers of the widget tests: synthetic mouse events delivered straight
// to a component's handlers, and off-screen painting.
namespace WidgetTest
{
    // The event has pressure 1, no orientation, rotation or tilt, one click and no drag. Its time
    // and mouse-down time are both now, and the component is both the event component and the
    // originator.
    inline juce::MouseEvent mouseAt (juce::Component& component, float x, float y,
                                     juce::Point<float> downPosition = {},
                                     juce::ModifierKeys modifiers = {})
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                                 { x, y }, modifiers, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &component, &component, now, downPosition, now, 1, false);
    }

    // The two ways of asking for a pop-up menu: the right button, or a click with control held.
    inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };
    inline const juce::ModifierKeys controlClick { juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier };

    inline void wheel (juce::Component& component, float deltaY)
    {
        juce::MouseWheelDetails details;
        details.deltaX = 0.0f;
        details.deltaY = deltaY;
        details.isReversed = false;
        details.isSmooth = false;
        details.isInertial = false;
        // Calls the handler directly at (10, 10), so no hit test or focus is involved.
        component.mouseWheelMove (mouseAt (component, 10.0f, 10.0f), details);
    }

    // The component with its children, painted onto a transparent image.
    inline juce::Image paint (juce::Component& component)
    {
        // At least 1 by 1, so a component with zero width or height still gets an image, and the
        // true clears it to transparent.
        juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()),
                           juce::jmax (1, component.getHeight()), true);
        juce::Graphics g (image);
        // true ignores the component's own alpha, so the pixels show what it paints at full
        // strength.
        component.paintEntireComponent (g, true);
        return image;
    }

    // An image of the given size painted by the function.
    template <typename PaintFunction>
    juce::Image paintWith (int width, int height, PaintFunction&& paintFunction)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        paintFunction (g);
        return image;
    }

    // Whether two colours differ by at most the tolerance in every channel.
    inline bool near (juce::Colour a, juce::Colour b, int tolerance = 2)
    {
        return std::abs ((int) a.getAlpha() - (int) b.getAlpha()) <= tolerance
            && std::abs ((int) a.getRed() - (int) b.getRed()) <= tolerance
            && std::abs ((int) a.getGreen() - (int) b.getGreen()) <= tolerance
            && std::abs ((int) a.getBlue() - (int) b.getBlue()) <= tolerance;
    }

    template <typename Predicate>
    bool everyPixel (const juce::Image& image, juce::Rectangle<int> area, Predicate&& predicate)
    {
        // Goes row by row and stops at the first pixel that fails, so an empty area passes.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (! predicate (image.getPixelAt (x, y)))
                    return false;

        return true;
    }

    inline bool isBlank (const juce::Image& image, juce::Rectangle<int> area)
    {
        return everyPixel (image, area, [] (juce::Colour c) { return c.getAlpha() == 0; });
    }

    inline bool isCovered (const juce::Image& image, juce::Rectangle<int> area)
    {
        return everyPixel (image, area, [] (juce::Colour c) { return c.getAlpha() == 255; });
    }

    inline bool allPixelsAre (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
    {
        // Allows only 1 per channel, tighter than near's default.
        return everyPixel (image, area, [colour] (juce::Colour c) { return near (c, colour, 1); });
    }

    inline bool sameArea (const juce::Image& a, juce::Rectangle<int> areaA,
                          const juce::Image& b, juce::Point<int> originB, int tolerance = 2)
    {
        // Walks areaA's size in both images, comparing each pixel (x, y) of areaA with the pixel
        // at originB + (x, y) in b.
        for (int y = 0; y < areaA.getHeight(); ++y)
            for (int x = 0; x < areaA.getWidth(); ++x)
                if (! near (a.getPixelAt (areaA.getX() + x, areaA.getY() + y),
                            b.getPixelAt (originB.x + x, originB.y + y), tolerance))
                    return false;

        return true;
    }
}
