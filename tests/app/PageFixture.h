#pragma once

#include "app/AboutPanel.h"
#include "app/ShellFixture.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/kontrols.h"
#include "pickers/ObjectPickers.h"
#include "pickers/PrgSelClass.h"
#include "pickers/StpSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "program_editor/ProgramEdit.h"
#include "setup_editor/SetupEdit.h"
#include "support/MessageLoop.h"

#include <algorithm>

// A main component at 1024 x 768 whose start-up About panel is gone without
// choosing a view, so each test starts with no page open.
class PageTest : public ShellTest
{
protected:
    using Bytes = std::vector<juce::uint8>;

    void SetUp() override
    {
        main = makeMainComp();
        main->openPanel (102, false, 0, 0, 0);
        main->setSize (1024, 768);
        model->screenId = model->previousScreenId = 0;
        ports.takeSentBytes();
    }

    void TearDown() override { main.reset(); }

    int width() const { return main->getWidth(); }
    int height() const { return main->getHeight(); }

    // The pages the main component holds as open, by name, in a fixed order.
    std::string openPages() const
    {
        const std::pair<bool, const char*> flags[] = {
            {main->mixerShown, "mixer"},
            {main->controlsShown, "controls"},
            {main->setupEditorShown, "setupEditor"},
            {main->programEditorShown, "programEditor"},
            {main->organEditorShown, "organEditor"},
            {main->programListShown, "programs"},
            {main->programPageShown, "programPage"},
            {main->setupListShown, "setups"},
            {main->fxChainListShown, "fxChains"},
            {main->songListShown, "songs"},
            {main->algorithmListShown, "algorithms"},
            {main->keyMapListShown, "keyMaps"},
            {main->intonationListShown, "intonation"},
            {main->shiftPatternListShown, "shiftPatterns"},
            {main->velocityPatternListShown, "velocityPatterns"},
            {main->midiSetupShown, "midi"},
            {main->aboutShown, "about"},
            {model->keyboardPanelFlag != 0, "keys"},
        };

        std::string names;

        for (auto& [open, name] : flags)
            if (open)
                names += names.empty() ? name : std::string (" ") + name;

        return names;
    }

    // A program editor in the main component's slot, shown for a channel,
    // as the program editor's opener leaves it.
    ProgramEdit& showProgramEditor (int channel)
    {
        if (main->programEditor == nullptr)
        {
            main->programEditor = new ProgramEdit (processor.get());
            main->addChildComponent (main->programEditor);
            main->programEditor->addChangeListener (main.get());
        }

        main->programEditorShown = true;
        main->programEditor->showForChannel (channel, {0, 64, width(), height() - 64});
        return *main->programEditor;
    }

    static bool contains (const Bytes& bytes, const Bytes& part)
    {
        return std::search (bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
    }

    std::unique_ptr<MainComp> main;
};
