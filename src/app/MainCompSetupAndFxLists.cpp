#include "app/MainComp.h"

#include "app/EventCodeFields.h"
#include "model/MidiCntrState.h"
#include "performance/ChMixerComp.h"
#include "pickers/FxChainSlot.h"
#include "pickers/FxcSelClass.h"
#include "pickers/StpSelClass.h"
#include "pickers/i_Control.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramTW7Edit.h"

namespace
{
    constexpr int parkY = -3000, parkSize = 50;
    constexpr int setupListParkX = -3800, fxChainListParkX = -3200;
    constexpr int setupListDesignWidth = 950, setupListDesignHeight = 660;
    constexpr int setupListScreenId = 123;
    constexpr int everyRecordKind = 4;
    constexpr int footerBand = 20;
    // A setup record shorter than this holds no categories.
    constexpr int setupCategorySpan = 50;

    enum FxChainListWord
    {
        chosenWord = 7,
        closeWord = 13,
        highlightedWord = 14,
        editWord = 15
    };

    void park (juce::Component& page, int x)
    {
        page.setVisible (false);
        page.setBounds (x, parkY, parkSize, parkSize);
    }
} // namespace

// Made once and parked when closed; showing it hides the mixer, whose
// program slots are brought up to date on the way.
void MainComp::openSetupList (bool show, int channel, int id)
{
    if (setupList == nullptr)
    {
        setupList = new StpSelClass (model);
        addChildComponent (setupList);
        setupList->addListener (this);
    }

    setupListShown = show;

    if (!show)
    {
        setupList->savedBounds = setupList->getBounds();
        setupList->shown = false;
        park (*setupList, setupListParkX);
        return;
    }

    mixerShown = false;
    mixer->savedBounds = mixer->getBounds();
    mixer->shown = false;
    mixer->setBounds (-4000, 50, parkSize, parkSize);
    mixer->setVisible (false);
    refreshMixerProgramRows();

    auto& grid = setupList->getGrid();
    grid.channel = channel;
    grid.gridId = StpSelClass::listNumber;
    setupList->contentKind = everyRecordKind;
    setupList->contentFilter = 0;
    grid.setContent (everyRecordKind, 0);

    for (int row = 0; row < grid.getIds().size(); ++row)
        if (grid.getIds()[row] == id)
            grid.selectIndex (row);

    placeSetupList (getHeight() - barHeight);
}

// In front, centred in its design width, below the app bar.
void MainComp::placeSetupList (int height)
{
    setupList->shown = true;
    setupList->setAlwaysOnTop (false);
    setupList->setAlwaysOnTop (true);
    setupList->xOffset = (getWidth() - setupListDesignWidth) / 2;
    setupList->yOffset = 0;
    setupList->designWidth = setupListDesignWidth;
    setupList->designHeight = setupListDesignHeight;
    setupList->setVisible (true);
    setupList->setBounds (0, barHeight, getWidth(), height);
    setupList->repaint();
}

void MainComp::restoreSetupList()
{
    if (setupList == nullptr)
        return;

    setupListShown = true;
    setupList->setBounds (setupList->savedBounds);
    setupList->shown = true;
    setupList->setAlwaysOnTop (false);
    setupList->setAlwaysOnTop (true);
    setupList->setVisible (true);
    model.previousScreenId = model.screenId;
    model.screenId = setupListScreenId;
}

// While the setup list is shown, a selected setup becomes the current one
// and the list's display, information line and zones follow it.
void MainComp::showCurrentSetupOnList (int setup)
{
    if (!setupListShown || setupList == nullptr)
        return;

    model.store.currentSetup = setup;
    const auto& bank = model.store.setupBank->bank;
    const int mainCategory = (juce::int8) bank.readRecordByte (setup, bank.categoryOffset, setupCategorySpan);
    const int subCategory = (juce::int8) bank.readRecordByte (setup, bank.subCategoryOffset, setupCategorySpan);
    setupList->getDisplay().setContent (setup, mainCategory, subCategory, bank.getRecordName (setup), {}, {}, {});

    auto& info = setupList->getInfo();
    info.objectNumber = setup;
    info.text = model.store.setupInfoBank.getEntryName (setup);
    info.repaint();

    setupList->getZones().loadSetup (*model.store.multi);
}

// A new list per show; closing deletes it and shows the screen below again.
void MainComp::openFxChainList (bool show, int slotKind, int channel, int id)
{
    fxChainListShown = show;

    if (!show)
    {
        if (fxChainList == nullptr)
            return;

        fxChainList->shown = false;
        park (*fxChainList, fxChainListParkX);
        delete fxChainList;
        fxChainList = nullptr;
        restoreScreen (model.previousScreenId);
        return;
    }

    if (fxChainList == nullptr)
    {
        fxChainList = new FxcSelClass (&model);
        addChildComponent (fxChainList);
        fxChainList->addChangeListener (this);
    }

    fxChainList->prepareList (slotKind, channel, id);
    fxChainList->showAt (channel, slotKind, 0, barHeight, getWidth(), getHeight() - barHeight - footerBand, id);
}

void MainComp::showValueEntryPanel (TesCont* control)
{
    if (control == nullptr)
        return;

    if (valueEntryPanel == nullptr)
    {
        valueEntryPanel = new i_Control (&model);
        addChildComponent (valueEntryPanel);
        valueEntryPanel->addChangeListener (this);
    }

    valueEntryPanel->fillFor (control, getLocalBounds());
}

// Walked on a copy: a close deletes the list, and with it its queue.
void MainComp::handleFxChainListEvents (juce::Array<EventCode> words)
{
    for (auto e : words)
    {
        const auto word = EventCodeFields::of (e);

        switch (word.type)
        {
            case closeWord:
                openFxChainList (false, 0, 0, 0);
                return;

            case editWord:
                if (fxChainList != nullptr)
                {
                    fxChainList->shown = false;
                    park (*fxChainList, fxChainListParkX);
                }

                openFxEditor (true, word.number, word.channel, word.value);
                break;

            case chosenWord:
            case highlightedWord:
                applyChosenChain (e);
                break;

            default:
                break;
        }
    }

    if (fxChainList != nullptr)
        fxChainList->events.clearQuick();
}

// A chain chosen (stored and sent through the mixer) or only highlighted
// (shown) for a slot; the pages that show the slot follow.
void MainComp::applyChosenChain (EventCode e)
{
    const auto word = EventCodeFields::of (e);

    if (FxChainSlot::isSlotKind (word.number))
    {
        if (word.type == chosenWord)
            mixer->applyParameterEvent (e, true);
        else
            mixer->showParameter (word.channel * ParameterTable::channelParametersPerChannel + word.number,
                                  word.value);

        FxChainSlot::writeToEditBuffer (model, word.channel, word.number, (int) (e & 0xffff));
    }

    if (fxChainListShown && fxChainList != nullptr)
        fxChainList->updateSlotLabel (word.channel, word.number, word.value);

    // An editor parked behind the list keeps its flag and shows the chain
    // when it comes back.
    if (programEditorShown && programEditor != nullptr && programEditor->fxSection != nullptr)
        programEditor->fxSection->loadChannel (word.channel);

    if (organEditorShown && organEditor != nullptr && organEditor->fxSection != nullptr)
        organEditor->fxSection->loadChannel (word.channel);
}
