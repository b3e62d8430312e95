/*
 * Finds the description entry in a program info block, keeps it as one line of text, and paints
 * that text in white over an optional rounded fill.
 */
#include "program_editor/stand_ins/InfoDescClass.h"

#include "model/RawBytes.h"

InfoDescClass::InfoDescClass (int objectTypeToUse, bool useBank, bool multi, MidiCntrState* modelToUse)
    : model (modelToUse), objectType (objectTypeToUse), useBankObject (useBank), multiLine (multi)
{
    setSize (20, 20);
}

InfoDescClass::~InfoDescClass() = default;

void InfoDescClass::setProgramInfoData (const juce::MemoryBlock& info)
{
    constexpr int descriptionType = 0x80;
    // The entry count sits at byte 6 and entries start at byte 8; each entry has an 8-byte header,
    // with its type at +2 and its payload length at +6, followed by the payload.
    const auto entries = RawBytes::u16 (info, 6);
    juce::int64 at = 8;

    // Stops after the counted entries or when a whole header no longer fits; if no description
    // entry turns up, the previous text stays.
    for (int i = 0; i < entries && RawBytes::holds (info, at, 8); ++i)
    {
        const auto type = RawBytes::u16 (info, at + 2);
        const auto length = RawBytes::u16 (info, at + 6);

        if (type == descriptionType)
        {
            juce::String description;
            // Each payload byte becomes one character; a payload cut short by the end of the block
            // is kept as far as it goes.
            for (int c = 0; c < length && RawBytes::holds (info, at + 8 + c); ++c)
                description += juce::String::charToString ((juce::juce_wchar) RawBytes::u8 (info, at + 8 + c));

            text = description.replaceCharacter ('@', ' ');
            repaint();
            return;
        }

        at += 8 + length;
    }
}

void InfoDescClass::paint (juce::Graphics& g)
{
    // A colour of 0 skips the fill, so the text is drawn straight over whatever lies beneath.
    if (backgroundColour != 0)
    {
        g.setColour (juce::Colour (backgroundColour));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
    }

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    g.drawText (text, getLocalBounds().reduced (6, 0), juce::Justification::centredLeft, true);
}
