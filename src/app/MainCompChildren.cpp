/*
 * Builds the main component's permanent children in a fixed order: the keyboard panel and app bar,
 * then the footer, the hidden mixer and, when needed, a timed About panel. Each of these children
 * reports to this component as a change listener. The keyboard's octave strip and wheels report to
 * it too. The final resize runs after layoutReady is set, so the layout sees every child.
 */
#include "app/MainComp.h"

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/OctaveKeyClass.h"
#include "performance/WheelCnt.h"
#include "model/MidiCntrState.h"
#include "widgets/WinMovCan.h"

namespace
{
    constexpr int aboutStartupMilliseconds = 1000;
}

// Builds the permanent children. The first sizing happens before layout is
// enabled, so nothing is laid out until every child exists; the identity
// request goes out before that.
void MainComp::createChildren()
{
    // Cleared first, because handleAppBarCommand ignores every command while transfer routing is
    // on.
    model.transferRouting = false;

    createKeyboardPanel();
    createAppBar();

    footer = new AppFoot (&model);
    footer->setVisible (true);
    addAndMakeVisible (footer);
    footer->addChangeListener (this);

    setSize (1028, 730);

    model.sendIdentityRequest();
    layoutReady = true;

    mixer = new ChMixerComp (zephynProcessor);
    addChildComponent (mixer);
    mixer->addChangeListener (this);

    // The About panel appears only when editorWasBuiltFor reports no earlier editor for this
    // model; the mark right after stops the next build from showing it.
    if (! editorWasBuiltFor (model))
        showStartupAboutPanel();

    markEditorBuiltFor (model);

    refreshDeviceModeView();
    setSize (1024, 798);
    pageWatch = std::make_unique<ChildrenWatch> (*this, [this] { refreshMixerLamp(); });
}

void MainComp::createKeyboardPanel()
{
    keyboard = new KeyBrd (&model);
    addChildComponent (keyboard);
    keyboard->setAlwaysOnTop (true);
    keyboard->addChangeListener (this);

    auto& strip = keyboard->getOctaveStrip();
    // Example: octave 5 gives lowest note 60 and octave 5; octave 11 gives 132, clamped to 127, so
    // the octave becomes 10.
    strip.lowestNote = juce::jlimit (0, 127, model.keyboardOctave * 12);
    strip.octave = strip.lowestNote / 12;
    strip.repaint();
    strip.addChangeListener (this);

    keyboard->setBounds (0, getHeight() - keyboardHeight, getWidth(), keyboardHeight);
    keyboard->getModWheel().addChangeListener (this);
    keyboard->getPitchWheel().addChangeListener (this);
}

void MainComp::createAppBar()
{
    appBar = new AppBar();
    appBar->setVisible (true);
    addAndMakeVisible (appBar);
    appBar->setBounds (0, 0, 1028, barHeight);
    appBar->addChangeListener (this);
    appBar->windowTools->addListener (this);
}

void MainComp::showStartupAboutPanel()
{
    openAboutPanel (true, aboutStartupMilliseconds);
    // Set after opening because openAboutPanel creates the panel; closeAboutPanel reads this flag
    // to decide whether to switch to program view.
    aboutPanel->isStartupPanel = true;
}
