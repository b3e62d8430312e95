#include "app/MainComp.h"

#include "model/MidiCntrState.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "pickers/FxcSelClass.h"
#include "pickers/ObjectPickers.h"
#include "pickers/PickerPreparation.h"
#include "pickers/StpSelClass.h"
#include "pickers/iPrgSelClass.h"

namespace
{
    constexpr int mixerScreenId = 113;
    constexpr int programListScreenId = 122;
    constexpr int parkY = -3000;
    constexpr int parkSize = 50;
} // namespace

// The program list window lies below the app bar and the mixer strip, which
// program mode shows above it.
void MainComp::openProgramList (bool show, int channel, int program)
{
    const juce::Rectangle<int> area (0, barHeight, getWidth(), getHeight() - barHeight);

    if (show && model.store.deviceMode == 1)
        showMixerStrip();

    if (programList == nullptr)
    {
        programList = new iPrgSelClass (&model);
        addChildComponent (programList);
        programList->addListener (this);
    }

    programListShown = show;

    if (show)
        showAboveStrip (*programList, channel, program, area);
    else
        parkProgramListWindow();

    if (programPageShown)
        openProgramPage (show, channel, program);

    if (model.keyboardPanelFlag != 0)
        bringKeyboardToFront();
}

// Only the mixer's header with the channels' programs, under the app bar.
void MainComp::showMixerStrip()
{
    mixerShown = true;
    mixer->setBoundsAndLayout (0, barHeight, getWidth(), mixerStripHeight);
    mixer->shown = true;
    mixer->setVisible (true);
    model.previousScreenId = model.screenId;
    model.screenId = mixerScreenId;
}

// The favourites panel goes with the window: the next opening shows the list.
void MainComp::parkProgramListWindow()
{
    if (programList == nullptr)
        return;

    programList->closeFavorites();

    programList->savedX = programList->getX();
    programList->savedY = programList->getY();
    programList->savedWidth = programList->getWidth();
    programList->savedHeight = programList->getHeight();
    programList->shown = false;
    programList->setVisible (false);
    programList->setBounds (-3600, parkY, parkSize, parkSize);
}

void MainComp::showAboveStrip (iPrgSelClass& list, int channel, int program, juce::Rectangle<int> area)
{
    auto& grid = list.getGrid();
    grid.channel = channel;
    grid.gridId = 11;
    list.contentKind = 4;
    list.contentFilter = 0;
    grid.setContent (4, 0);

    for (int row = 0; row < grid.getIds().size(); ++row)
        if (grid.getIds()[row] == program)
            grid.selectIndex (row);

    list.channel = channel;
    list.shown = true;
    list.setAlwaysOnTop (false);
    list.setAlwaysOnTop (true);
    model.previousScreenId = model.screenId;
    model.screenId = programListScreenId;
    list.setBounds (area.withTrimmedTop (mixerStripHeight));
    list.setVisible (list.shown);
    list.repaint();
    list.layOutChildren();
}

// The six number-pad pickers: made on first use, given a new grid on every
// show; closing parks the picker and shows the screen that was open before.
template <typename List>
void MainComp::openTemplateList (List*& list, bool& listShown, bool show, int channel, int id, int parkX)
{
    if (list == nullptr)
    {
        list = new List (&model);
        addChildComponent (list);
        list->addChangeListener (this);
    }

    listShown = show;

    if (show)
    {
        preparePickerForShow (*list, channel, id, getWidth(), getHeight());
        return;
    }

    list->savedBounds = list->getBounds();
    list->shown = false;
    list->setVisible (false);
    list->setBounds (parkX, parkY, parkSize, parkSize);

    // A relayout records the list over itself; restoring that would show
    // the list that is closing again.
    if (model.previousScreenId != list->getKind().screenId)
        restoreScreen (model.previousScreenId);
}

void MainComp::openSongList (bool show, int channel, int id)
{
    openTemplateList (songList, songListShown, show, channel, id, -3700);
}

void MainComp::openAlgList (bool show, int channel, int id)
{
    openTemplateList (algorithmList, algorithmListShown, show, channel, id, -3100);
}

void MainComp::openKeyMapList (bool show, int channel, int id)
{
    openTemplateList (keyMapList, keyMapListShown, show, channel, id, -3300);
}

void MainComp::openIntonationList (bool show, int channel, int id)
{
    openTemplateList (intonationList, intonationListShown, show, channel, id, -3400);
}

void MainComp::openShiftPatternList (bool show, int channel, int id)
{
    openTemplateList (shiftPatternList, shiftPatternListShown, show, channel, id, -3900);
}

void MainComp::openVelocityPatternList (bool show, int channel, int id)
{
    openTemplateList (velocityPatternList, velocityPatternListShown, show, channel, id, -3500);
}

// The pickers below the app bar, each where its own layout puts it.
void MainComp::layOutPickers (int w, int h)
{
    constexpr int pickerTop = 152, footerBand = 20;
    // Laying a list out again is no new screen: the ids stay, so that closing
    // the list still shows the page below it.
    auto layOutList = [&] (TemplateSelClass* list, bool listShown)
    {
        if (!listShown || list == nullptr)
            return;

        const int current = model.screenId, previous = model.previousScreenId;
        list->showAt (0, pickerTop, w, h - pickerTop - footerBand);
        model.screenId = current;
        model.previousScreenId = previous;
    };

    layOutList (algorithmList, algorithmListShown);
    layOutList (keyMapList, keyMapListShown);
    layOutList (intonationList, intonationListShown);
    layOutList (shiftPatternList, shiftPatternListShown);
    layOutList (velocityPatternList, velocityPatternListShown);
    layOutList (songList, songListShown);

    if (fxChainListShown && fxChainList != nullptr && fxChainList->shown)
    {
        const int current = model.screenId, previous = model.previousScreenId;
        fxChainList->showAt (fxChainList->getChannel(), fxChainList->getSlotKind(), 0, barHeight, w,
                             h - barHeight - footerBand, fxChainList->getCurrentChain());
        model.screenId = current;
        model.previousScreenId = previous;
    }

    if (programListShown && programList != nullptr)
    {
        programList->shown = true;
        programList->setAlwaysOnTop (false);
        programList->setAlwaysOnTop (true);
        model.previousScreenId = model.screenId;
        model.screenId = programListScreenId;
        programList->setBounds (0, pickerTop, w, h - pickerTop - footerBand);
        programList->setVisible (true);
        programList->repaint();
    }

    if (setupListShown && setupList != nullptr)
        placeSetupList (h - barHeight - footerBand);
}

// The number-pad pickers report nothing the main component acts on.
bool MainComp::drainTemplateListReport (juce::ChangeBroadcaster* source)
{
    for (auto [list, listShown] : {std::pair<TemplateSelClass*, bool>{songList, songListShown},
                                   {algorithmList, algorithmListShown},
                                   {keyMapList, keyMapListShown},
                                   {intonationList, intonationListShown},
                                   {shiftPatternList, shiftPatternListShown},
                                   {velocityPatternList, velocityPatternListShown}})
    {
        if (listShown && list != nullptr && source == list)
        {
            list->events.clearQuick();
            return true;
        }
    }

    return false;
}
