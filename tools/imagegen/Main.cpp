// Draws every picture the application carries and writes it as a PNG file.
//
//   imagegen --out FOLDER            every image, under its own name
//   imagegen --index FILE            the index of the images (name, size, use)
//   imagegen --contact-sheet FILE    one PNG showing every image with its name
#include "ContactSheet.h"
#include "ImageRecipe.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
    // JUCE's FileOutputStream writes onto the end of an existing file instead of truncating it, so
    // the old file is deleted first. Without that, stale bytes from an earlier PNG would remain.
    bool writePng (const juce::Image& image, const juce::File& file)
    {
        file.deleteFile();
        juce::FileOutputStream stream (file);
        if (! stream.openedOk())
            return false;
        juce::PNGImageFormat png;
        return png.writeImageToStream (image, stream);
    }

    // Writing stops at the first image that fails, named on stderr, and images already written
    // stay. The result of createDirectory is not checked, so a folder that cannot be made shows up
    // as the first failed write.
    bool writeAllImages (const juce::File& folder)
    {
        folder.createDirectory();
        for (const auto& recipe : getImageRecipes())
        {
            if (! writePng (renderRecipe (recipe), folder.getChildFile (recipe.name)))
            {
                std::cerr << "imagegen: cannot write " << recipe.name << "\n";
                return false;
            }
        }
        return true;
    }

    juce::String describeAlpha (const ImageRecipe& recipe)
    {
        return recipe.hasAlpha ? "alpha" : "opaque";
    }

    // The file gets three comment lines, then one "|"-separated line per recipe in list order. It
    // is written with "\n" line endings and no byte-order mark. Returns whether the write
    // succeeded.
    bool writeIndex (const juce::File& file)
    {
        juce::String text;
        text << "# The pictures the application carries, drawn by tools/imagegen at build time.\n"
             << "# name | pixels | alpha or opaque | what it shows | where it is used\n"
             << "# Pictures stored at double resolution are drawn at half size on screen.\n";
        for (const auto& recipe : getImageRecipes())
            text << recipe.name << " | " << recipe.width << " x " << recipe.height << " | "
                 << describeAlpha (recipe) << " | " << recipe.shows << " | " << recipe.usedOn << "\n";
        return file.replaceWithText (text, false, false, "\n");
    }
}

// Exactly two arguments are expected. Any other count or an unknown option prints the usage and
// exits with 2. Each known option exits 0 on success and 1 on failure.
int main (int argc, char** argv)
{
    // JUCE's GUI subsystems stay initialised for the whole run, while images, fonts and PNGs are
    // made.
    juce::ScopedJuceInitialiser_GUI gui;

    if (argc == 3)
    {
        const juce::String option (argv[1]);
        // A relative argument resolves against the working directory; an absolute one is used as
        // given.
        const juce::File target (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
        if (option == "--out")
            return writeAllImages (target) ? 0 : 1;
        if (option == "--index")
            return writeIndex (target) ? 0 : 1;
        if (option == "--contact-sheet")
            return writePng (renderContactSheet (getImageRecipes()), target) ? 0 : 1;
    }

    std::cerr << "usage: imagegen --out FOLDER | --index FILE | --contact-sheet FILE\n";
    return 2;
}
