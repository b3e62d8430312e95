// The benchmark program's main: the JUCE GUI support lives for the whole run
// (the model and the widgets are components), and HOME points at a temporary
// folder so the model's start-up never reads or writes the real user folder.
#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    auto home = juce::File::createTempFile ("v5310-bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    int status = 0;
    {
        juce::ScopedJuceInitialiser_GUI framework;
        benchmark::Initialize (&argc, argv);

        if (benchmark::ReportUnrecognizedArguments (argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();

        benchmark::Shutdown();
    }

    home.deleteRecursively();
    return status;
}
