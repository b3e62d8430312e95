#pragma once

#include <juce_graphics/juce_graphics.h>

// The pictures the application carries, decoded through the framework's image
// cache and found by their file names (for example "btn6_body.png").  An
// unknown name gives an invalid image.
juce::Image getEmbeddedImage (const juce::String& fileName);

// The file names of every embedded picture, in the order they are stored.
juce::StringArray getEmbeddedImageNames();
