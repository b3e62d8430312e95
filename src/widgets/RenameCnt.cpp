/*
 * Builds the rename panel's children: a one-line text editor across the top with Cancel and OK
 * buttons below it. Each child is created with new and added to the panel, and the panel's
 * destructor deletes them. The buttons report to the listener with ids 1113 and 1111; when a
 * listener is given, the editor, both buttons and their ids also go to
 * TextEntryKeys::answerWithButtons.
 */
#include "widgets/RenameCnt.h"

#include "widgets/OrbBut.h"
#include "widgets/TextEntryKeys.h"

namespace
{
    constexpr int maxNameLength = 16;
    constexpr int okId = 1111, cancelId = 1113;

    OrbBut* addRenameButton (RenameCnt& box, const juce::String& caption, int id, int x,
                             orbbutListener* listener)
    {
        // Created with a raw new: the panel owns the button, and deleteAllChildren frees it.
        auto* button = new OrbBut (caption, id, OrbBut::textButtonStyle, false, 20, 12.0f);
        button->addListener (listener);
        // Tall enough for the button's 20-pixel face and its caption.
        button->setArea (x, 26, 50, 20);
        box.addAndMakeVisible (button);
        return button;
    }
}

RenameCnt::~RenameCnt()
{
    // Deletes every child, including the editor and buttons that buildRenameBox added.
    deleteAllChildren();
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff221414));
}

RenameBoxParts buildRenameBox (RenameCnt& box, const juce::String& currentName, orbbutListener* buttonListener)
{
    box.setSize (216, 46);

    RenameBoxParts parts;
    parts.editor = new juce::TextEditor();
    parts.editor->setMultiLine (false);
    parts.editor->setReadOnly (false);
    parts.editor->setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // Centred in the field's height, so that descenders are not cut.
    parts.editor->setJustification (juce::Justification::centredLeft);
    parts.editor->setIndents (4, 0);
    parts.editor->setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40ffffff));
    parts.editor->setInputRestrictions (maxNameLength);
    parts.editor->setText (currentName, false);
    parts.editor->setBounds (0, 0, 216, 24);
    box.addAndMakeVisible (parts.editor);

    parts.cancelButton = addRenameButton (box, "Cancel", cancelId, 0, buttonListener);
    // Cancel sits at x 0 and OK at x 166, each 50 wide, so OK ends exactly at the editor's right
    // edge of 216.
    parts.okButton = addRenameButton (box, "OK", okId, 166, buttonListener);

    // Without a listener, the buttons are still built but nothing is wired to them.
    if (buttonListener != nullptr)
        TextEntryKeys::answerWithButtons (*parts.editor, *parts.okButton, okId, *parts.cancelButton, cancelId,
                                          *buttonListener);

    return parts;
}
