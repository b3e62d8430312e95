/*
 * Builds the table of every recipe once, on first use, and renders single recipes into fresh
 * images.
 */
#include "ImageRecipe.h"

const std::vector<ImageRecipe>& getImageRecipes()
{
    // A function-local static, built by the lambda on the first call; the order of the add calls
    // fixes the order of the whole table.
    static const std::vector<ImageRecipe> recipes = []
    {
        std::vector<ImageRecipe> all;
        addButtonImages (all);
        addControlImages (all);
        addSkinImages (all);
        addKnobImages (all);
        addCategoryImages (all);
        addListImages (all);
        addShellImages (all);
        addPanelImages (all);
        addKeyboardImages (all);
        return all;
    }();
    return recipes;
}

juce::Image renderRecipe (const ImageRecipe& recipe)
{
    // The last argument clears the new image before drawing.
    juce::Image image (recipe.hasAlpha ? juce::Image::ARGB : juce::Image::RGB,
                       recipe.width, recipe.height, true);
    juce::Graphics g (image);
    recipe.draw (g, recipe.width, recipe.height);
    return image;
}
