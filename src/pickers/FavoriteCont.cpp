/*
 * Keeps 32 favourite buttons in step with the model's favourites block, which holds three bytes
 * per slot. labelAllFromFile reloads the block and relabels every slot, and assignFavorite writes
 * one entry back and saves the file. Slot buttons sit on a four-column grid, and resized centres
 * that grid in a 1024-pixel-wide area. The owner registered with addOwner hears every slot and the
 * assignment control. The timer replays a press and release on pendingSlot.
 */
#include "pickers/FavoriteCont.h"

#include "model/MidiCntrState.h"
#include "model/ProgramCategoryNames.h"

namespace
{
    // Each entry is the object kind followed by the id as high and low byte; slot 5 starts at byte
    // 15.
    constexpr int entryBytes = 3;
    constexpr int categoryByte = 30, namedRecordSpan = 50;

    // Bytes past the block's end read as 0, so a short or empty block yields kind 0 with id 0,
    // which is a blank program slot.
    int favoriteByte (const juce::MemoryBlock& block, int position)
    {
        return position < (int) block.getSize() ? (int) (juce::uint8) block[(size_t) position] : 0;
    }
}

FavoriteCont::FavoriteCont (MidiCntrState* modelToUse, int kindToUse)
    : model (modelToUse), kind (kindToUse)
{
    exitButton = std::make_unique<OrbBut> ("EXIT", exitButtonId, OrbBut::flatAliasStyle, false, 20, 12.0f);
    addAndMakeVisible (*exitButton);
    exitButton->textColour = juce::Colour (0xffffffff);
    exitButton->setLed (false);

    for (int slot = 0; slot < slotCount; ++slot)
    {
        auto* button = slotButtons.add (new FavBut());
        // Column slot % 4 steps by 224 px and row slot / 4 steps by 110 px; slot 5 lands at (236,
        // 144).
        button->baseX = 12 + 224 * (slot % 4);
        button->baseY = 34 + 110 * (slot / 4);
        button->setBounds (0, 0, FavBut::buttonWidth, FavBut::buttonHeight);
        addChildComponent (button);
        // Slots 20-31 are created and labelled but stay hidden.
        button->setVisible (slot < visibleSlotCount);
    }

    // Never shown and never sending: the owner binds it to the value-entry
    // panel to pick the object of a held slot.
    assignmentControl = std::make_unique<TesCont> (model, model->orbResor);
    const bool programs = kind == programKind;
    assignmentControl->label = programs ? "Program Assign" : "Multi Assign";
    assignmentControl->displayKind = programs ? 2100 : 2800;
    assignmentControl->fieldCode = programs ? 0 : 93;
    assignmentControl->addressA = 0;
    assignmentControl->setRange (0, 8191);
    assignmentControl->setValue (0);
    addChildComponent (*assignmentControl);

    labelAllFromFile();
}

FavoriteCont::~FavoriteCont()
{
    stopTimer();
    while (! slotButtons.isEmpty())
        slotButtons.removeLast();
}

void FavoriteCont::labelAllFromFile()
{
    model->loadFavorites();
    const auto& block = model->favorites;

    for (int slot = 0; slot < slotCount; ++slot)
    {
        const int at = entryBytes * slot;
        // Bytes 1, 2, 5 give kind 1 (setup) and id 2 * 256 + 5 = 517.
        setFavorite (slot, favoriteByte (block, at), favoriteByte (block, at + 1) * 256 + favoriteByte (block, at + 2));
    }
}

void FavoriteCont::setFavorite (int slot, int objectKind, int id)
{
    if (! isSlot (slot))
        return;

    auto& button = *slotButtons[slot];
    button.objectId = id;
    button.objectKind = objectKind;

    // The id and kind are stored for any kind, but only program and setup kinds relabel; for any
    // other kind the button keeps its old content.
    if (objectKind != programKind && objectKind != setupKind)
        return;

    if (id < 1)
    {
        // A number of 0 makes showObject hide the display, leaving a blank button.
        button.showObject (0, 0, {}, {}, 0, {});
    }
    else if (objectKind == programKind)
    {
        const auto& programs = *model->store.programBank;
        // The category byte is read as signed, so stored values above 127 become negative.
        const int category = (juce::int8) programs.bank.readRecordByte (id, categoryByte, namedRecordSpan);
        button.showObject (id, category, programs.getProgramName (id), getProgramCategoryName (category), 0,
                           programs.getProgramEngineName (id));
    }
    else
    {
        button.showObject (id, 0, model->store.setupBank->getSetupName (id), {}, 1, {});
    }
}

void FavoriteCont::addOwner (orbbutListener* buttonListener, juce::ChangeListener* changeListener)
{
    exitButton->addListener (buttonListener);

    for (auto* slot : slotButtons)
        slot->addChangeListener (changeListener);

    assignmentControl->addChangeListener (changeListener);
}

void FavoriteCont::removeOwner (juce::ChangeListener* changeListener)
{
    for (auto* slot : slotButtons)
        slot->removeChangeListener (changeListener);

    assignmentControl->removeChangeListener (changeListener);
}

void FavoriteCont::highlightOnly (FavBut& pressed)
{
    for (auto* slot : slotButtons)
    {
        // Buttons are matched by address, so passing a button from another panel puts out every
        // slot here.
        const bool lit = slot == &pressed;

        if (slot->lit != lit)
        {
            slot->lit = lit;
            slot->repaint();
        }
    }
}

bool FavoriteCont::takeAssignedValue()
{
    auto& control = *assignmentControl;
    bool changed = false;

    // Scanning stops at the first request or change: a queue holding a type-19 word before a
    // type-17 word gives false. The whole queue is emptied either way.
    for (auto word : control.events)
    {
        // The event type sits in the top 16 bits of each 64-bit word.
        const int type = (int) (word >> 48);

        if (type == TesCont::listRequestEvent)
            break;

        if (type == TesCont::valueChangedEvent)
        {
            changed = true;
            break;
        }
    }

    control.events.clear();
    return changed;
}

juce::Result FavoriteCont::assignFavorite (int slot, int objectKind, int id)
{
    if (! isSlot (slot))
        return juce::Result::ok();

    auto& block = model->favorites;
    const int at = entryBytes * slot;

    // If the block is too short for this slot, it is left as it is, yet the label still changes
    // and the save still runs.
    if (at + entryBytes <= (int) block.getSize())
    {
        block[(size_t) at] = (char) objectKind;
        // Id 517 is stored as 2 and 5.
        block[(size_t) at + 1] = (char) (id / 256);
        block[(size_t) at + 2] = (char) (id % 256);
    }

    setFavorite (slot, objectKind, id);
    return model->saveFavorites();
}

void FavoriteCont::showAt (int width, int height)
{
    for (auto* button : slotButtons)
    {
        // Each button returns to its grid position; resized adds the centring offset to these.
        button->positionX = button->baseX;
        button->positionY = button->baseY;
        button->setBounds (button->baseX, button->baseY, FavBut::buttonWidth, FavBut::buttonHeight);
    }

    // The panel is raised above its siblings without taking keyboard focus.
    toFront (false);
    setBounds (0, 0, width, height);
    setVisible (true);
}

void FavoriteCont::resized()
{
    // A width of 1224 gives an offset of 100; any width below 1028 gives the minimum offset of 2.
    const int centring = (getWidth() - 1024) / 2;
    const int offset = centring > 2 ? centring : 2;

    for (auto* button : slotButtons)
        button->setBounds (button->positionX + offset, button->positionY,
                           (int) ((float) FavBut::buttonWidth * button->scale),
                           (int) ((float) FavBut::buttonHeight * button->scale));

    // EXIT stays 80 px from the right and 60 px from the bottom, and is raised so that no slot
    // button covers it.
    exitButton->setArea (getWidth() - 80, getHeight() - 60, 60, 36);
    exitButton->toFront (false);
}

void FavoriteCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    g.setFont (juce::Font ("Arial", 23.2f, juce::Font::plain));
    g.setColour (juce::Colour (0xfff0f0f0));
    g.drawText ("Favorites", 24, 0, 200, 30, juce::Justification::centredLeft, true);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xff858383));
    g.drawText ("Press and hold to reassign favorite Programs or Multi ", 180, 0, 500, 30,
                juce::Justification::centredLeft, true);

    // Both panels show what the file holds, whichever of them changed it.
    labelAllFromFile();
}

void FavoriteCont::timerCallback()
{
    // A pendingSlot outside 0-31 only stops the timer.
    if (! isSlot (pendingSlot))
    {
        stopTimer();
        return;
    }

    auto& button = *slotButtons[pendingSlot];
    // press sends 501 and starts the slot's hold timer, and release stops it at once, so the owner
    // hears only a short press. This panel's timer is stopped too, so it fires once.
    button.press();
    stopTimer();
    button.release();
}
