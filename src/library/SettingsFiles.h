#pragma once

#include <juce_core/juce_core.h>

// The settings file's text: items back to back, each between "^|" and "|^".
namespace SettingsFiles
{
    constexpr int settingsItemCount = 55;
    constexpr int favoritesSize = 96;

    // The ports file's separators: after the input name, the output name and the spare name.
    constexpr juce::uint8 inputNameEnd = 0x0f;
    constexpr juce::uint8 outputNameEnd = 0x10;
    constexpr juce::uint8 spareNameEnd = 0x11;

    // The items a settings file may hold, in order, at most this many.
    juce::StringArray parseSettingsItems (const juce::String& text);

    // The ports file's image of the port names (a missing name counts as empty).
    juce::MemoryBlock makePortsFileImage (const juce::StringArray& portNames);

    // Reads the input and output names of a ports file image into names (set in
    // place, appended when the list is shorter). False, leaving names alone,
    // unless the image is as written: a name that is not empty, then two
    // more, each closed by its own separator, which appears nowhere else.
    bool readPortNames (const juce::MemoryBlock& image, juce::StringArray& names);
}

// Fills items with the 55 default settings.
void makeDefaultSettings (juce::StringArray& items);

// "^|" + item + "|^" for every item, in order.
juce::String joinSettingsItems (const juce::StringArray& items);
