/*
 * Replaces the ALSA library's error printer with one that collapses repeated sequencer open
 * failures into a single notice per process and prints every other message in the library's own
 * format. On other platforms install does nothing.
 */
#include "link/AlsaErrorRoute.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
 #include <alsa/asoundlib.h>

 #include <atomic>
 #include <cstdarg>
 #include <cstdio>
 #include <cstring>

namespace
{
    std::atomic<bool> missingSequencerReported { false };

    // The sequencer's open function reports a missing or unusable device; the
    // framework opens it again at every scan of the ports.
    bool isSequencerOpenFailure (const char* function) noexcept
    {
        return function != nullptr && std::strcmp (function, "snd_seq_hw_open") == 0;
    }

    // A null file or function prints as "?", and the error text follows only for a nonzero code.
    void printLibraryMessage (const char* file, int line, const char* function, int error, const char* format, va_list arguments)
    {
        std::fprintf (stderr, "ALSA lib %s:%i:(%s) ", file != nullptr ? file : "?", line, function != nullptr ? function : "?");

        if (format != nullptr)
            std::vfprintf (stderr, format, arguments);

        if (error != 0)
            std::fprintf (stderr, ": %s", snd_strerror (error));

        std::fputc ('\n', stderr);
    }

    void routeLibraryMessage (const char* file, int line, const char* function, int error, const char* format, ...)
    {
        if (isSequencerOpenFailure (function))
        {
            // exchange returns the old flag, so only the first failure across all threads prints
            // the notice.
            if (! missingSequencerReported.exchange (true))
                std::fputs ("No ALSA sequencer: MIDI ports are unavailable.\n", stderr);

            return;
        }

        va_list arguments;
        va_start (arguments, format);
        printLibraryMessage (file, line, function, error, format, arguments);
        va_end (arguments);
    }
}

void AlsaErrorRoute::install()
{
    // Sets the handler for the whole process; a second call sets the same one again.
    snd_lib_error_set_handler (routeLibraryMessage);
}
#else
void AlsaErrorRoute::install() {}
#endif
