#pragma once

#include <juce_graphics/juce_graphics.h>

// Decodes a PNG row by row straight into the image, giving the pixels, format
// and properties the framework's decoder gives, without its whole-picture
// buffer of four bytes a pixel (the memory of the picture once more, and more
// for pictures without alpha). An interlaced or damaged PNG gives an invalid
// image; the caller then has the framework decode it.
juce::Image decodePngRowByRow (const void* data, size_t size);
