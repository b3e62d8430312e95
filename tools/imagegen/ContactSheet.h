#pragma once

#include "ImageRecipe.h"

// One picture that shows every image scaled to fit a grid cell, with its name
// and pixel size under it, for the designer to look over.
juce::Image renderContactSheet (const std::vector<ImageRecipe>&);
