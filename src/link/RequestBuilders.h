#pragma once

#include <juce_core/juce_core.h>

// Requests to the instrument: 12-byte blocks whose first four bytes are
// placeholders for the frame that MidiCntrState::sendSysEx writes, then the
// object-message header with direction 00 (no data) and the closing F7.

juce::MemoryBlock makeProgramEditRequest (int channel);
juce::MemoryBlock makeProgramEditDataRequest (int channel);
juce::MemoryBlock makeSetupEditRequest();
juce::MemoryBlock makeSetupEditDataRequest();
// The instrument's global object (its channel programs and global settings).
juce::MemoryBlock makeGlobalObjectRequest();
juce::MemoryBlock makeSetupZoneRequest (int zone);
juce::MemoryBlock makeSetupZoneControlsRequest (int zone);
// The setup stored under id (1 or more), or the setup being edited (id 0 or less).
juce::MemoryBlock makeStoredSetupRequest (int id);
// The type-13 object stored under id (any id but 0), or the current one (id 0).
juce::MemoryBlock makeStoredObjectRequest13 (int id);

// length bytes of source from offset on, limited to what the source holds.
juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& source, int offset, int length);
