#pragma once

#include "model/ChangeCodeLog.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Edit_Arp;
class InfoDescClass;
class LCD_Comp;
class MidiCntrState;
class OrbBut;
class orbbutListener;

// What the plain and the organ program editor pages build and do alike.
namespace ProgramPageParts
{
    // A command of a page's button row: its label and button id.
    struct Command
    {
        const char* text;
        int id;
    };

    // The page's command buttons in the given order, shown children of the page
    // with the listener attached; only EXIT shows a pressed look.
    juce::Array<OrbBut*> addCommandButtons (juce::Component& page, std::initializer_list<Command> commands, int exitId,
                                            orbbutListener& listener);

    // EXIT in the page's lower right corner, in front of everything the page
    // opens over itself later.
    void placeExitInFront (OrbBut& exit, int pageWidth, int pageHeight);

    // Whether a program object is a tone-wheel organ program: byte 157 is 'x'.
    bool isOrganProgram (const juce::MemoryBlock& program);

    // The small display at (x, y), showing "Nam" until a program is shown.
    LCD_Comp* addDisplay (juce::Component& page, int x, int y);

    // The one-line description of the channel's program on its dark band.
    InfoDescClass* addDescriptionLine (juce::Component& page, MidiCntrState& model);

    // Listens to all 16 channel edit buffers, each cursor at the buffer's newest code.
    void listenToChannelBuffers (MidiCntrState& model, juce::ChangeListener& page, ChangeCodeLog::Cursor* cursors);
    void stopListeningToChannelBuffers (MidiCntrState& model, juce::ChangeListener& page);

    // Aims the arpeggiator editor at the channel's program and shows it in
    // front of the whole page, creating it the first time with the page
    // listening to its panel's EXIT and to its change messages. The page's
    // own EXIT hides meanwhile: the panel's EXIT is the one way out.
    void openArpeggiatorEditor (juce::Component& page, Edit_Arp*& editor, MidiCntrState& model, int channel,
                                orbbutListener& buttonListener, juce::ChangeListener& listener, OrbBut& pageExit);
} // namespace ProgramPageParts
