#pragma once

// libasound prints its own error lines to stderr; on a machine without a
// sequencer every port scan adds another "cannot open /dev/snd/seq" line.
// Routing its messages through our handler turns that into one line per run,
// "No ALSA sequencer: MIDI ports are unavailable.", and prints every other
// message as the library would. Does nothing where ALSA is not used.
namespace AlsaErrorRoute
{
    // Safe to call more than once.
    void install();
}
