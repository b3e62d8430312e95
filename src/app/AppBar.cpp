/*
 * Builds the bar's seven OrbBut tabs from a table. tabIndex maps each TabRole to the tab's row in
 * that table and in the tabs array, which were filled in the same order. Tab clicks, the settings
 * button and drags on the bar all go through report. report stores one command and sends a change
 * message, and the receiver reads command, plus dragPosition for moveWindowCommand. The bar
 * deletes the tabs, the settings button and the window strip itself in its destructor.
 */
#include "app/AppBar.h"

#include "app/AppSetBarBut.h"
#include "widgets/OrbBut.h"
#include "widgets/WinMovCan.h"
#include "widgets/DragCursor.h"

namespace
{
    // text is the tab's label, command is given to the tab when it is made, and area is its bounds
    // on the bar.
    struct TabDefinition
    {
        const char* text;
        int command;
        juce::Rectangle<int> area;
    };

    // In creation order: the order of the tab array.
    const TabDefinition tabDefinitions[] = {
        { "PROGRAM",  AppBar::programCommand,  { 40, 12, 96, 44 } },
        { "MULTI",    AppBar::multiCommand,    { 141, 12, 96, 44 } },
        { "MIDI",     AppBar::midiCommand,     { 484, 12, 66, 44 } },
        { "KEYS",     AppBar::keysCommand,     { 555, 12, 66, 44 } },
        { "MIXER",    AppBar::mixerCommand,    { 262, 12, 96, 44 } },
        { "CONTROLS", AppBar::controlsCommand, { 363, 12, 96, 44 } },
        { "ABOUT",    AppBar::aboutCommand,    { 626, 12, 66, 44 } },
    };

    // Placed left to right on screen.
    const AppBar::TabRole placementOrder[] = {
        AppBar::programTab, AppBar::multiTab, AppBar::mixerTab, AppBar::controlsTab,
        AppBar::midiTab, AppBar::keysTab, AppBar::aboutTab
    };

    constexpr int flatTabStyle = 12;
    constexpr int tabFaceHeight = 20;
    constexpr float tabFontSize = 13.0f;
}

AppBar::AppBar()
{
    settingsButton = new AppSetBarBut();
    settingsButton->setSize (36, 36);
    settingsButton->setVisible (true);
    addAndMakeVisible (settingsButton);
    settingsButton->setBounds (2, 20, 36, 36);
    settingsButton->addChangeListener (this);

    // The table rows follow the TabRole enum order, so the identity tabIndex maps each role to its
    // row; tabs are added hidden and shown only in the next loop.
    for (const auto& definition : tabDefinitions)
    {
        auto* tab = new OrbBut (definition.text, definition.command, flatTabStyle, true, tabFaceHeight, tabFontSize);
        addChildComponent (tab);
        tabs.add (tab);
    }

    for (auto* tab : tabs)
    {
        tab->textColour = juce::Colour (0xffeeeeee);
        tab->setLed (false);
        tab->setVisible (true);
        tab->addListener (this);
    }

    // Each role looks up its own row; mixerTab (4) takes the MIXER row at x 262, third from the
    // left, so the order here does not change the result.
    for (auto role : placementOrder)
    {
        const auto& area = tabDefinitions[tabIndex[role]].area;
        getTab (role)->setArea (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }

    // Its bounds come from resized, which the setSize below triggers.
    windowTools = new WinMovCan (true, true, true);
    windowTools->setVisible (true);
    addAndMakeVisible (windowTools);

    setSize (1024, 64);
}

AppBar::~AppBar()
{
    // Deleting a tab removes it from the bar, so deleteAllChildren then deletes only the settings
    // button and the window strip.
    while (! tabs.isEmpty())
        delete tabs.removeAndReturn (tabs.size() - 1);

    settingsButton->removeChangeListener (this);
    deleteAllChildren();
}

void AppBar::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (getDragCursor());
}

void AppBar::mouseDown (const juce::MouseEvent& event)
{
    // Stored without a message; only mouseDrag reports.
    downPosition = event.getPosition();
}

void AppBar::mouseDrag (const juce::MouseEvent& event)
{
    dragPosition = event.getPosition();
    // Every drag event resends the same command, so receivers must read dragPosition rather than
    // watch command change.
    report (moveWindowCommand);
}

void AppBar::paint (juce::Graphics& g)
{
    for (auto* tab : tabs)
        tab->drawShadow (g, 0, 0);
}

void AppBar::resized()
{
    // Guards against a resize before the strip exists.
    if (windowTools != nullptr)
        windowTools->setBounds (2, 1, 54, 22);
}

void AppBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == settingsButton)
        report (settingsButton->command);
}

void AppBar::buttonClicked (OrbBut* button, int)
{
    if (tabs.contains (button))
        report (button->getButtonId());
}

void AppBar::report (int newCommand)
{
    // Change messages are asynchronous and coalesced, so two reports before delivery leave only
    // the later command.
    command = newCommand;
    sendChangeMessage();
}
