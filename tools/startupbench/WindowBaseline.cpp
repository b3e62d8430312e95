// The least JUCE window program: one window without title bar at 100, 0,
// 1024 x 768, filled with one colour; SIGINT quits it like the application.
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    // Opaque content that covers the whole window with one colour.
    struct Fill : public juce::Component
    {
        void paint (juce::Graphics& g) override   { g.fillAll (juce::Colour (0xff191919)); }
    };

    class BaselineApplication : public juce::JUCEApplication
    {
    public:
        const juce::String getApplicationName() override      { return "Window Baseline"; }
        const juce::String getApplicationVersion() override   { return "1.0.0"; }

        void initialise (const juce::String&) override
        {
            // No title bar buttons; added to the desktop at once.
            window = std::make_unique<juce::DocumentWindow> ("Window Baseline", juce::Colours::black, 0, true);
            window->setUsingNativeTitleBar (false);
            window->setContentOwned (new Fill(), false);
            // JUCE's own title bar at zero height leaves the content filling the window.
            window->setTitleBarHeight (0);
            window->setResizable (true, false);
            // Same area the probe watches.
            window->setBounds (100, 0, 1024, 768);
            window->setVisible (true);
        }

        // Destroys the window together with its owned content.
        void shutdown() override   { window.reset(); }

    private:
        std::unique_ptr<juce::DocumentWindow> window;
    };
}

START_JUCE_APPLICATION (BaselineApplication)
