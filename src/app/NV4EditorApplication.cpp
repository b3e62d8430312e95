#include "app/NV4EditorApplication.h"

#include "app/ArrangementBankStartup.h"
#include "app/MainComp.h"
#include "app/QuitSignals.h"
#include "app/StartupPreload.h"
#include "app/ZephynAudioProcessor.h"
#include "library/AtomicFileWriter.h"
#include "library/BankPreload.h"
#include "library/FileMan.h"
#include "library/Lib_Manager_Comp.h"
#include "library/UserBankWriter.h"
#include "performance/ChMixerComp.h"

namespace
{
    // The framework's own limit for a window's side.
    constexpr int largestWindowSide = 32768;

    // The files of the user folder that the application writes.
    juce::Array<juce::File> getWrittenUserFiles()
    {
        juce::Array<juce::File> files { MidiCntrState::getSettingsFile(), MidiCntrState::getPortsFile(),
                                        MidiCntrState::getFavoritesFile(), Lib_Manager_Comp::getLibraryFile() };

        for (auto typeCode : UserBankWriter::writtenTypeCodes)
            files.add (FileMan::getUserBankFile (typeCode));

        return files;
    }
}

NV4EditorApplication::NV4EditorApplication() = default;

NV4EditorApplication::~NV4EditorApplication()
{
    mainWindow.reset();
}

const juce::String NV4EditorApplication::getApplicationName()
{
    return JUCE_APPLICATION_NAME_STRING;
}

const juce::String NV4EditorApplication::getApplicationVersion()
{
    return JUCE_APPLICATION_VERSION_STRING;
}

bool NV4EditorApplication::moreThanOneInstanceAllowed()
{
    return true;
}

ZephynAudioProcessor* NV4EditorApplication::createProcessor (MidiPortLayer& ports)
{
    // Kept reachable for the whole process: the processor and its model are
    // never deleted. The list itself is never destroyed either, so that it
    // still holds them at exit, when a leak checker looks.
    static auto& processors = *new juce::Array<ZephynAudioProcessor*>();

    auto* newProcessor = new ZephynAudioProcessor (ports);
    processors.add (newProcessor);

    fillArrangementSlots (*newProcessor);
    return newProcessor;
}

void NV4EditorApplication::fillArrangementSlots (ZephynAudioProcessor& target)
{
    target.loadArrangementBank();
    ArrangementBankStartup::completeToSlotCount (target.model.plugBank.records);
}

void NV4EditorApplication::initialise (const juce::String&)
{
    // First of all: a signal now must not end the process mid-way.
    quitSignals = std::make_unique<QuitSignals> ([this] { quitSignalReceived(); });

    // A run killed while writing leaves its temporary files; none is in use now.
    AtomicFileWriter::removeLeftovers (getWrittenUserFiles());

    // One worker at a time comes before the window (the banks, then the
    // screen's pictures): creating the window, the framework forks a helper
    // process (it asks gsettings for the desktop's scale factor) and waits
    // for it, and the worker takes a core the message thread leaves idle
    // meanwhile. With all the workers begun beside that, their fresh memory
    // was copied for the fork and faulted again page by page, and the helper
    // shared the cores with them: the window came 40-50 ms later.
    StartupPreload preload;
    auto window = std::make_unique<MainWindow> (getApplicationName());
    preload.startListingFonts();
    processor = createProcessor();
    window->processor = processor;

    preload.waitForFontsAndScreenPictures();
    auto* mainComp = new MainComp (processor);
    window->setContentOwned (mainComp, false);
    mainComp->mainWindow = window.get();
    window->onFirstPaint = [this, mixer = juce::Component::SafePointer<ChMixerComp> (mainComp->mixer)]
    {
        StartupPreload::startAfterFirstScreen (processor->model, mixer.getComponent());
    };

    window->setTitleBarHeight (0);
    window->setResizable (true, false);
    window->setVisible (true);
    window->setBounds (windowX, windowY, windowWidth, windowHeight);
    window->setVisible (true);
    mainWindow = std::move (window);
}

void NV4EditorApplication::shutdown()
{
    mainWindow.reset();
    quitSignals.reset();
    StartupPreload::finishDeferredWork();
    BankPreload::finish();

    if (processor != nullptr)
        processor->model.stopTimer();
}

void NV4EditorApplication::anotherInstanceStarted (const juce::String&)
{
}

MainComp* NV4EditorApplication::getMainComp() const
{
    return mainWindow != nullptr ? dynamic_cast<MainComp*> (mainWindow->getContentComponent()) : nullptr;
}

// Every way to quit comes here (the window's close request, the app bar, the
// system, a signal): the files are saved while the window can still ask
// about a failure. Once they are written or given up, a signal ends the
// process at once again.
void NV4EditorApplication::systemRequestedQuit()
{
    const auto quitNow = [this]
    {
        if (quitSignals != nullptr)
            quitSignals->restoreDefaultHandling();

        quit();
    };

    if (auto* mainComp = getMainComp())
        mainComp->saveAndQuit (quitNow);
    else
        quitNow();
}

// The first signal quits as any request does. One that comes while the box
// about files that could not be saved asks (perhaps on a screen no one
// sees) gives them up: the process ends, with status 1 for the files lost.
void NV4EditorApplication::quitSignalReceived()
{
    if (auto* mainComp = getMainComp(); mainComp != nullptr && mainComp->quitWithoutFailedSaves())
    {
        setApplicationReturnValue (1);
        return;
    }

    systemRequestedQuit();
}

NV4EditorApplication::MainWindow::MainWindow (const juce::String& name)
    : juce::DocumentWindow (name,
                            juce::Desktop::getInstance().getDefaultLookAndFeel()
                                .findColour (juce::ResizableWindow::backgroundColourId),
                            0)
{
    setUsingNativeTitleBar (false);

    // Every page is laid out for the window's first size: smaller would clip them.
    setResizeLimits (windowWidth, windowHeight, largestWindowSide, largestWindowSide);
    addToDesktop();
}

NV4EditorApplication::MainWindow::~MainWindow() = default;

void NV4EditorApplication::MainWindow::paintOverChildren (juce::Graphics&)
{
    if (onFirstPaint == nullptr)
        return;

    // Posted, so that the frame reaches the screen before the call runs.
    juce::MessageManager::callAsync (std::move (onFirstPaint));
    onFirstPaint = nullptr;
}

void NV4EditorApplication::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
