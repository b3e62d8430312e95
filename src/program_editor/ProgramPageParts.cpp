/*
 * Helpers shared by both program editor pages, each working on the page it is handed. They create
 * the command buttons, the display and the description line as the page's children, keep EXIT in
 * front, and subscribe the page to every channel edit buffer with a cursor per channel. The
 * arpeggiator editor is created once per page and shown over it. Callers take the returned
 * pointers into their own fields or arrays.
 */
#include "program_editor/ProgramPageParts.h"

#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/LCD_Comp.h"
#include "widgets/OrbBut.h"

namespace
{
    constexpr int programObjectType = 2;
    constexpr int engineMarkByte = 157;
} // namespace

bool ProgramPageParts::isOrganProgram (const juce::MemoryBlock& program)
{
    // A program too short to hold byte 157 counts as a plain program, never as organ.
    return RawBytes::holds (program, engineMarkByte) && RawBytes::u8 (program, engineMarkByte) == 'x';
}

juce::Array<OrbBut*> ProgramPageParts::addCommandButtons (juce::Component& page, std::initializer_list<Command> commands,
                                                         int exitId, orbbutListener& listener)
{
    juce::Array<OrbBut*> buttons;

    for (const auto& command : commands)
    {
        // Each button carries its command's id, which buttonClicked switches on.
        auto* b = new OrbBut (command.text, command.id, OrbBut::flatAliasStyle, command.id != exitId, 20, 12.0f);
        page.addAndMakeVisible (b);
        b->textColour = juce::Colour (0xffffffff);
        b->setLed (false);
        b->addListener (&listener);
        buttons.add (b);
    }

    return buttons;
}

void ProgramPageParts::placeExitInFront (OrbBut& exit, int pageWidth, int pageHeight)
{
    exit.setArea (pageWidth - 80, pageHeight - 60, 60, 36);
    // Clearing then setting makes the call a real change, so EXIT is reordered above siblings
    // added since the last layout.
    exit.setAlwaysOnTop (false);
    exit.setAlwaysOnTop (true);
}

LCD_Comp* ProgramPageParts::addDisplay (juce::Component& page, int x, int y)
{
    auto* lcd = new LCD_Comp (LCD_Comp::smallKind, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    // Added hidden and shown only after content, scale and bounds are set, so it never paints
    // unset.
    page.addChildComponent (lcd);
    lcd->setContent (0, 0, 0, "Nam", {}, {}, {});
    lcd->scale = 1.0f;
    lcd->setBounds (x, y, LCD_Comp::smallWidth, LCD_Comp::smallHeight);
    lcd->repaint();
    lcd->setVisible (true);
    return lcd;
}

InfoDescClass* ProgramPageParts::addDescriptionLine (juce::Component& page, MidiCntrState& model)
{
    auto* panel = new InfoDescClass (programObjectType, false, false, &model);
    page.addChildComponent (panel);
    panel->backgroundColour = 0xff222222;
    panel->setVisible (true);
    return panel;
}

void ProgramPageParts::listenToChannelBuffers (MidiCntrState& model, juce::ChangeListener& page,
                                               ChangeCodeLog::Cursor* cursors)
{
    // programEdits must hold at least channelCount buffers, and cursors at least as many slots.
    for (int c = 0; c < NV3Class::channelCount; ++c)
    {
        auto* edit = model.store.programEdits[c];
        // The cursor is taken before listening, so codes already in the log are never delivered to
        // the page.
        cursors[c] = edit->changedParts.makeCursor();
        edit->addChangeListener (&page);
    }
}

void ProgramPageParts::stopListeningToChannelBuffers (MidiCntrState& model, juce::ChangeListener& page)
{
    for (auto* edit : model.store.programEdits)
        edit->removeChangeListener (&page);
}

void ProgramPageParts::openArpeggiatorEditor (juce::Component& page, Edit_Arp*& editor, MidiCntrState& model,
                                              int channel, orbbutListener& buttonListener,
                                              juce::ChangeListener& listener, OrbBut& pageExit)
{
    // Each opening aims the editor at this channel, even when it already exists.
    model.arpSource = 1;
    model.arpChannel = (juce::uint8) channel;

    // The editor pointer is shared with the page, so a page that has reset it to null gets a new
    // one here.
    if (editor == nullptr)
    {
        editor = new Edit_Arp (&model);
        page.addChildComponent (editor);
        editor->getPanel().getExitButton()->addListener (&buttonListener);
        editor->getPanel().addChangeListener (&listener);
        editor->addChangeListener (&listener);
    }

    // Both the editor and its panel are stretched to the page's current size.
    editor->setBounds (0, 0, page.getWidth(), page.getHeight());
    editor->getPanel().setBounds (0, 0, page.getWidth(), page.getHeight());
    editor->setVisible (true);
    editor->toFront (false);
    pageExit.setVisible (false);
}
