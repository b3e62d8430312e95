#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// One picture the application carries: its file name, its exact pixel size,
// whether it keeps an alpha channel, and the code that draws it.  The same
// table feeds the PNG files, the index text and the contact sheet.
struct ImageRecipe
{
    using DrawFunction = void (*) (juce::Graphics&, int width, int height);

    const char* name;
    int width;
    int height;
    bool hasAlpha;
    const char* shows;
    const char* usedOn;
    DrawFunction draw;
};

// Each group of pictures lives in its own file and appends its recipes here.
void addButtonImages (std::vector<ImageRecipe>&);
void addControlImages (std::vector<ImageRecipe>&);
void addSkinImages (std::vector<ImageRecipe>&);
void addKnobImages (std::vector<ImageRecipe>&);
void addCategoryImages (std::vector<ImageRecipe>&);
void addListImages (std::vector<ImageRecipe>&);
void addShellImages (std::vector<ImageRecipe>&);
void addPanelImages (std::vector<ImageRecipe>&);
void addKeyboardImages (std::vector<ImageRecipe>&);

const std::vector<ImageRecipe>& getImageRecipes();

// Draws one recipe into a fresh image of its size (ARGB when it keeps alpha,
// RGB otherwise).
juce::Image renderRecipe (const ImageRecipe&);
