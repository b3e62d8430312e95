/*
 * Builds the setup-picking page and routes what its children report. The constructor creates the
 * information strip, grid, display, knob, buttons and zone table; resized then places them against
 * a horizontal offset that centres the 1000-pixel layout, while each button keeps its base area
 * and only its bounds and painted shadow move. Button clicks, grid words, knob turns and
 * favourite-slot reports end either in calls on the grid or in event words handed to the
 * StpSelListeners. The favourites panel is made on first use, and a held favourite stores its slot
 * index in the panel's assignment control so the later assignment report knows which slot to
 * write.
 */
#include "pickers/StpSelClass.h"

#include "model/MidiCntrState.h"
#include "pickers/KeypadEntry.h"
#include "widgets/FeelAndLook.h"

namespace
{
    constexpr int buttonStyle = OrbBut::selectableStyle;
    constexpr int faceHeight = 20;
    constexpr float keyFont = 12.0f, stepKeyFont = 15.0f, rangeFont = 11.0f;
    const juce::Colour white (0xffffffff);

    constexpr int setupInfoType = 11;
    constexpr int displayKind = 1, displayWidth = 280, displayHeight = 150;
    // Content kinds handed to the grid: 4 lists every record, 1 filters by a range id and 2 by a
    // category offset, as pressRange chooses.
    constexpr int everyRecordKind = 4, rangeKind = 1, categoryKind = 2;

    // Layout against the page's offset o.
    constexpr int rightPartLeft = 350, displayTop = 16, infoTop = 172, infoWidth = 600, infoHeight = 20;
    constexpr int knobLeft = 653, knobTop = 17, knobSize = 120;
    constexpr int gridLeft = 16, gridTop = 16, gridWidth = 320, rowHeight = 58, smallestGridPageHeight = 151;
    constexpr int zonesTop = 228, zonesWidth = 670, zonesHeightLessThanGrid = 212;
    const juce::Rectangle<int> firstZonesArea { 0, 154, 670, 460 };

    // Number pad keys with their ids and base positions; each becomes a 48 by 34 key, shifted
    // right by the page offset in resized.
    constexpr PadKeyPlace padKeys[] {
        { "1", 1, 779, 17 },        { "2", 2, 839, 17 },  { "3", 3, 899, 17 },
        { "4", 4, 779, 53 },        { "5", 5, 839, 53 },  { "6", 6, 899, 53 },
        { "7", 7, 779, 89 },        { "8", 8, 839, 89 },  { "9", 9, 899, 89 },
        { "CLEAR", 99, 779, 125 },  { "0", 0, 839, 125 }, { "ENTER", 100, 899, 125 },
    };
}

StpSelClass::StpSelClass (MidiCntrState& modelToUse)
    : model (modelToUse)
{
    info = std::make_unique<InfoDescClass> (setupInfoType, true, true, &model);
    // White text needs the dark strip: the page's texture is too light under it.
    info->backgroundColour = 0xff222222;
    addChildComponent (*info);
    info->setVisible (true);

    grid = std::make_unique<OrbGrid_Mlt> (model);
    grid->applySetupListLook();
    addChildComponent (*grid);
    grid->setVisible (true);
    // The page hears the grid's change messages and forwards the words the grid queues in events.
    grid->addChangeListener (this);

    display = std::make_unique<LCD_Comp> (displayKind, displayWidth, displayHeight);
    addChildComponent (*display);
    display->setVisible (true);

    knob = std::make_unique<BigKnob>();
    addChildComponent (*knob);
    knob->setBounds (knobLeft, knobTop, knobSize, knobSize);
    knob->addChangeListener (this);
    knob->setVisible (true);

    buildButtons();

    // Edit mode: the table edits and sends the current setup's zones.
    zones = std::make_unique<ZonesArray> (&model, false);
    addChildComponent (*zones);
    // Starting place only; resized later sets the table's bounds from the display and the grid's
    // height.
    zones->setBounds (firstZonesArea.withX (display->getX()));
    zones->showAllRows();
    zones->setVisible (true);
}

StpSelClass::~StpSelClass()
{
    grid->removeChangeListener (this);
    knob->removeChangeListener (this);

    // The favourites panel exists only after openFavorites has run once.
    if (favorites != nullptr)
        favorites->removeOwner (this);
}

//==============================================================================
OrbBut& StpSelClass::addButton (juce::OwnedArray<OrbBut>& list, const juce::String& text, int id, float fontSize,
                                juce::Rectangle<int> base)
{
    // Every page button shares the selectable style; setArea stores a base area that resized and
    // paint shift by the offset rather than change.
    auto* button = list.add (std::make_unique<OrbBut> (text, id, buttonStyle, false, faceHeight, fontSize));
    addChildComponent (*button);
    button->textColour = white;
    button->addListener (this);
    button->setArea (base.getX(), base.getY(), base.getWidth(), base.getHeight());
    button->setVisible (true);
    return *button;
}

void StpSelClass::buildButtons()
{
    for (const auto& key : padKeys)
        addButton (keypadButtons, key.text, key.id, keyFont, { key.x, key.y, 48, 34 });

    addButton (keypadButtons, "-", stepBackId, stepKeyFont, { 653, 125, 48, 34 });
    addButton (keypadButtons, "+", stepForwardId, stepKeyFont, { 709, 125, 48, 34 });

    addButton (rangeButtons, "FACTORY", 0, rangeFont, { 550, 190, 84, 34 });
    addButton (rangeButtons, "USER", 1, rangeFont, { 450, 190, 84, 34 });
    addButton (rangeButtons, "ALL", allId, rangeFont, { 350, 190, 84, 34 });
    // activeCategory starts at 2, so the third range key, "ALL", is lit at first.
    rangeButtons[activeCategory]->setLed (true);

    addButton (actionButtons, "EDIT", 6, keyFont, { 650, 190, 84, 36 });
    addButton (actionButtons, "FAVORITES", 0, keyFont, { 750, 190, 100, 36 });
}

template <typename Function>
void StpSelClass::forEachButton (Function&& function) const
{
    // Walks range, action and keypad buttons in that order; layout and shadow painting both use
    // it, so the two cover the same buttons.
    for (auto* list : { &rangeButtons, &actionButtons, &keypadButtons })
        for (auto* button : *list)
            function (*button);
}

//==============================================================================
void StpSelClass::resized()
{
    const int w = getWidth(), h = getHeight();
    // Centres the 1000-pixel layout: a width of 1280 gives offset 140, while any width below 1004,
    // such as 1002, falls back to 2.
    offset = w - layoutWidth < 4 ? 2 : (w - layoutWidth) / 2;
    const int o = offset;

    info->setBounds (o + rightPartLeft, infoTop, infoWidth, infoHeight);
    display->setBounds (o + rightPartLeft, displayTop, (int) ((float) displayWidth * display->scale),
                        (int) ((float) displayHeight * display->scale));
    knob->setBounds (o + knobLeft, knobTop, knobSize, knobSize);

    forEachButton ([o] (OrbBut& button) { button.setBounds (button.getArea().translated (o, 0)); });

    if (h > smallestGridPageHeight)
    {
        // Grid height is a whole number of 58-pixel rows: a height of 660 gives (660 - 36) / 58 =
        // 10 rows, 580 pixels. At 151 or less the grid keeps its earlier bounds.
        grid->designRect = { o + gridLeft, gridTop, gridWidth, rowHeight * ((h - 36) / rowHeight) };
        grid->setBounds (grid->designRect);
    }

    // The zone table sits under the display and is 212 pixels shorter than the grid, so a
    // 580-pixel grid gives a 368-pixel table.
    zones->setBounds (display->getX(), zonesTop, zonesWidth, grid->getHeight() - zonesHeightLessThanGrid);

    // A visible favourites panel keeps covering the whole page as it resizes.
    if (favorites != nullptr && favorites->isVisible())
        favorites->setBounds (getLocalBounds());
}

void StpSelClass::paint (juce::Graphics& g)
{
    // Nothing is drawn until the owner sets shown.
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff191919));
    model.feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0xff161616));
    // The buttons keep their base areas; their shadows move with the offset.
    forEachButton ([this, &g] (OrbBut& button) { button.drawShadow (g, offset, 0); });
}

//==============================================================================
void StpSelClass::sendToListeners (EventCode word)
{
    listeners.call ([word] (StpSelListener& listener) { listener.setupListCallback (word); });
}

void StpSelClass::sendOwn (int type, int slot, int value)
{
    // Packs the page's own words with list number 114 and the grid's current channel, so listeners
    // receive them in the same form as the grid's words.
    sendToListeners (makeEventCode (type, slot, listNumber, grid->channel, value));
}

void StpSelClass::buttonClicked (OrbBut* button, int buttonId)
{
    // The favourites panel's EXIT is checked first; hiding it also parks it off-screen at zero
    // size, where it was first created.
    if (favorites != nullptr && button == &favorites->getExitButton())
    {
        favorites->setVisible (false);
        favorites->setBounds (-100, -100, 0, 0);
    }
    else if (rangeButtons.contains (button))
        pressRange (*button);
    else if (keypadButtons.contains (button))
        pressKeypad (buttonId);
    else if (button == &getEditButton())
        sendOwn (editEvent, 0, 0);
    else if (button == &getFavoritesButton())
        openFavorites();
}

void StpSelClass::pressRange (OrbBut& button)
{
    // Puts out the previously active range key's lamp, if any, before lighting the pressed one;
    // testing ledOn avoids needless setLed calls.
    if (auto* lit = rangeButtons[activeCategory]; lit != nullptr && lit->ledOn)
        lit->setLed (false);

    // activeCategory is the key's index in rangeButtons, not its id: USER at index 1 has id 1, ALL
    // at index 2 has id 200.
    activeCategory = rangeButtons.indexOf (&button);

    if (! button.ledOn)
        button.setLed (true);

    const int id = button.getButtonId();

    // Id 200 lists every record, ids up to 99 filter by range (USER gives rangeKind with filter
    // 1), and higher ids filter by category id - 100, e.g. 105 gives category 5.
    if (id == allId)
        contentKind = everyRecordKind, contentFilter = 0;
    else if (id <= 99)
        contentKind = rangeKind, contentFilter = id;
    else
        contentKind = categoryKind, contentFilter = id - 100;

    grid->setFilteredContent (contentKind, contentFilter);
}

void StpSelClass::showEverything()
{
    // Resets the page's own content state together with the grid's, so later checks of contentKind
    // match what is listed; unlike pressRange it calls setContent.
    contentKind = everyRecordKind;
    contentFilter = 0;
    grid->setContent (everyRecordKind, 0);
}

void StpSelClass::pressKeypad (int id)
{
    // Hands the key to the shared number pad handling with this page's display and grid; the
    // lambda lets it switch the list back to every record.
    pressNumberPadKey (id, *display, grid.get(), [this] { showEverything(); });
}

//==============================================================================
void StpSelClass::openFavorites()
{
    // Made on the first call only, parked off-screen at zero size and registered with this page;
    // later calls just show it again.
    if (favorites == nullptr)
    {
        favorites = std::make_unique<FavoriteCont> (&model, FavoriteCont::setupKind);
        addChildComponent (*favorites);
        favorites->setBounds (-100, -100, 0, 0);
        favorites->addOwner (this, this);
    }

    favorites->showAt (getWidth(), getHeight());
}

void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        // Copies the queued words and clears the grid's queue before sending, so anything queued
        // while listeners run stays in grid->events and the loop never walks a changing array.
        const auto words = grid->events;
        grid->events.clear();

        for (auto word : words)
            sendToListeners (word);
    }
    else if (source == knob.get())
    {
        // A knob turn moves the grid's selection in the direction the knob reports.
        grid->moveSelection (knob->getDirection());
    }
    else if (favorites != nullptr && source == &favorites->getAssignmentControl())
    {
        assignmentChanged();
    }
    else if (auto* slot = dynamic_cast<FavBut*> (source); slot != nullptr && favorites != nullptr)
    {
        if (slot->code == FavBut::pressedCode)
            favoritePressed (*slot);
        else if (slot->code == FavBut::heldCode)
            favoriteHeld (*slot);
        else
            favorites->highlightOnly (*slot);
    }
}

// As on the program list: a program favourite is handed on and leaves the
// lamps alone; any other press lights its favourite alone, and one that holds
// a setup selects it in the full list first.
void StpSelClass::favoritePressed (FavBut& slot)
{
    // Only an id of 1 or more counts as a filled slot; a program favourite sends event 24 with its
    // slot index and id and returns before highlightOnly.
    if (slot.objectId >= 1 && slot.objectKind == FavoriteCont::programKind)
    {
        sendOwn (programFavoriteEvent, favorites->slotIndexOf (slot), slot.objectId);
        return;
    }

    if (slot.objectId >= 1)
    {
        // The full list is shown first so a setup hidden by the current range filter can still be
        // selected.
        showEverything();
        grid->selectByValue (slot.objectId, true);
    }

    // An empty slot, objectId below 1, only changes the lamps.
    favorites->highlightOnly (slot);
}

void StpSelClass::favoriteHeld (FavBut& slot)
{
    // Stores the held slot's index, truncated to a byte, in the assignment control so
    // assignmentChanged later writes that slot.
    favorites->getAssignmentControl().fieldCode = (juce::uint8) favorites->slotIndexOf (slot);
    // Event 19 asks the listeners to start reassigning this favourite.
    sendOwn (assignEvent, 0, 0);

    // A held slot is left unlit; repaint runs only when the lamp actually changes.
    if (slot.lit)
    {
        slot.lit = false;
        slot.repaint();
    }
}

void StpSelClass::assignmentChanged()
{
    // Nothing happens unless the panel reports a newly assigned value.
    if (! favorites->takeAssignedValue())
        return;

    auto& control = favorites->getAssignmentControl();
    const int setup = control.getValue();
    // The favourite is written even when the value is below 1; only a failed write is reported,
    // with its result handed to each listener.
    if (const auto saved = favorites->assignFavorite (control.fieldCode, FavoriteCont::setupKind, setup); saved.failed())
        listeners.call ([&saved] (StpSelListener& listener) { listener.favoritesNotSaved (saved); });

    // A setup number below 1, such as 0, leaves the list selection unchanged.
    if (setup < 1)
        return;

    // Switches to every record only while a filter is active, so a setup outside the current
    // filter can be selected.
    if (contentKind != everyRecordKind)
        showEverything();

    grid->selectByValue (setup, true);
}
