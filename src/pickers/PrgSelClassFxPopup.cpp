// The program page's own FX-chain picker: opened by a click on an FX slot
// box, it covers the page; a chosen chain is stored and sent, a highlighted
// one only shown, and both go into the channel's edit buffer.
#include "pickers/PrgSelClass.h"

#include "app/ZephynAudioProcessor.h"
#include "pickers/FxChainSlot.h"
#include "pickers/FxcSelClass.h"

namespace
{
    constexpr int pageScreenId = 122;
    constexpr int channelParameters = 16;
    constexpr int chosenEvent = 7, closeEvent = 13, highlightedEvent = 14;
}

void PrgSelClass::openFxChainPopup (int slot)
{
    const int slotKind = FxChainSlot::kindOfSlot (slot);
    const int row = channel * channelParameters + slotKind;
    const int chain = model().parameterTable.value[row];

    closeFxChainPopup();
    retiredFxPopup.reset();

    fxPopup = std::make_unique<FxcSelClass> (&model());
    addChildComponent (*fxPopup);
    fxPopup->addChangeListener (this);
    fxPopup->prepareList (slotKind, channel, chain);
    fxPopup->showAt (channel, slotKind, 0, 0, getWidth(), getHeight(), chain);
}

void PrgSelClass::placeFxChainPopup()
{
    if (fxPopup != nullptr)
        fxPopup->showAt (fxPopup->getChannel(), fxPopup->getSlotKind(), 0, 0, getWidth(), getHeight(),
                         fxPopup->getCurrentChain());
}

void PrgSelClass::closeFxChainPopup()
{
    if (fxPopup == nullptr)
        return;

    fxPopup->removeChangeListener (this);
    fxPopup->shown = false;
    fxPopup->setVisible (false);
    fxPopup->setBounds (-3200, -3000, 50, 50);
    retiredFxPopup = std::move (fxPopup);
    model().screenId = pageScreenId;
}

void PrgSelClass::applyFxPopupWords()
{
    const auto words = fxPopup->events;
    fxPopup->events.clearQuick();

    for (auto word : words)
    {
        const int type = (int) (word >> 48);
        const int slotKind = (int) ((word >> 20) & 0xfff);
        const int value = (juce::int16) (word & 0xffff);

        // Words after a close request belong to a picker that is gone.
        if (type == closeEvent)
        {
            closeFxChainPopup();
            return;
        }

        if ((type != chosenEvent && type != highlightedEvent) || ! FxChainSlot::isSlotKind (slotKind))
            continue;

        const int row = channel * channelParameters + slotKind;

        if (type == chosenEvent)
            processor->setParameterValue (row, value);

        updateParameter (row, value);
        FxChainSlot::writeToEditBuffer (model(), channel, slotKind, value);
        fxPopup->updateSlotLabel (channel, slotKind, value);
    }
}
