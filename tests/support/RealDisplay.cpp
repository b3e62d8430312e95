/*
 * Tells whether DISPLAY is set and, if so, installs an X error handler that ignores every error.
 */
#include "support/RealDisplay.h"

#include <juce_core/juce_core.h>

#include <dlfcn.h>

bool prepareRealDisplay()
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return false;

    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    // Without libX11 or the symbol, no handler is set, yet true is still returned.
    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
        if (auto* setHandler = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });

    return true;
}
