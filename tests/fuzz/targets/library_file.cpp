// An arrangement library file in the user folder, opened by the library
// panel as the library manager opens it, its entries selected one by one so
// that the preview shows each, then the panel closed (which writes the file
// back). A file that does not parse must be left as it is, and what parses
// must write and read back to the same entries.
#include "FuzzSupport.h"

#include "app/ZephynAudioProcessor.h"
#include "library/ArrangementLibraryFile.h"
#include "library/LibClass.h"
#include "library/LibraryTestSupport.h"

V5310_FUZZ_INITIALISE

namespace
{
    constexpr int previewedEntries = 4;

    void previewEntries (LibClass& panel)
    {
        auto& library = panel.getLibrary();
        const auto count = juce::jmin (previewedEntries, library.getNumEntries());

        for (int row = 0; row < count; ++row)
        {
            library.mouseDown (LibraryTest::mouseAt (library, 10, row * OrbFile::rowHeight + 5));
            library.dispatchPendingMessages();
        }

        if (count > 0)
            panel.getPreview().createComponentSnapshot (panel.getPreview().getLocalBounds(), true, 0.25f);
    }

    void checkRoundTrip (const juce::Array<juce::MemoryBlock>& entries)
    {
        juce::Array<juce::MemoryBlock> readBack;
        FuzzSupport::require (ArrangementLibraryFile::decode (ArrangementLibraryFile::encode (entries), readBack));
        FuzzSupport::require (readBack == entries);
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& owner = FuzzSupport::processor();
    const auto file = FileMan::getUserFile (juce::String (ArrangementLibraryFile::defaultName)
                                            + ArrangementLibraryFile::extension);
    file.getParentDirectory().createDirectory();
    const juce::MemoryBlock original (data, size);
    file.replaceWithData (data, size);

    bool parsed = false;
    {
        LibClass panel (owner, owner.model.store.programBank, file, {});
        panel.setBounds (0, 0, 800, 600);
        const auto& entries = panel.getLibrary().getEntries();
        parsed = ! entries.isEmpty();

        if (parsed)
            checkRoundTrip (entries);

        previewEntries (panel);
    }

    // An empty input leaves no file (the default library opens instead).
    if (! parsed && ! original.isEmpty())
    {
        juce::MemoryBlock after;
        file.loadFileAsData (after);
        FuzzSupport::require (after == original);
    }

    FuzzSupport::settle();
    return 0;
}
