#pragma once

#include <juce_graphics/juce_graphics.h>

// The pictures the application carries, decoded through the framework's image
// cache and found by their file names (for example "btn6_body.png").  An
// unknown name gives an invalid image.
juce::Image getEmbeddedImage (const juce::String& fileName);

// An embedded picture drawn once into an image of the given size, exactly as
// drawing the whole picture into that area would draw it; cached under its
// name and size. The decoded original is not kept, so a large picture only
// ever shown reduced holds the memory of the reduced one.
juce::Image getEmbeddedImageAtSize (const juce::String& fileName, int width, int height);

// One area of an embedded picture at full size, decoding the rows down to
// its bottom only; not cached. Invalid for an unknown name or an area that
// does not lie wholly on the picture.
juce::Image getEmbeddedImageArea (const juce::String& fileName, juce::Rectangle<int> area);

// The file names of every embedded picture, in the order they are stored.
juce::StringArray getEmbeddedImageNames();
