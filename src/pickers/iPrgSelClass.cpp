/*
 * Builds and runs the window for picking one channel's program. The constructor creates the grid,
 * the display, the info line, the knob and four button groups, and layOutChildren places them all
 * at a horizontal offset that centres a fixed-width layout. Input arrives through
 * changeListenerCallback, buttonClicked and gridEvent. Each input goes to a small handler that
 * either drives the grid (filter, step, select by value) or reports a request word through
 * sendOwn. Words the grid queues in its events array are drained and forwarded unchanged. The
 * favourites panel is built on first open and reused after that.
 */
#include "pickers/iPrgSelClass.h"

#include "model/MidiCntrState.h"
#include "model/ProgramCategoryNames.h"
#include "pickers/KeypadEntry.h"
#include "pickers/ProgramDisplayContent.h"

namespace
{
    // Horizontal sizes feeding the centring offset: a 1100-wide window gives (1100 - 320 - 664) /
    // 2 = 58, and a 900-wide one gives a negative value that layOutChildren raises to 10.
    constexpr int gridWidth = 320, rowHeight = 58, gridTop = 22, rightPartWidth = 664;
    constexpr int displayWidth = 280, displayHeight = 150;
    // The channel's program sits in parameter row channel * 16 + 11, so channel 2 reads row 43.
    constexpr int programRowInChannel = 11, channelRows = 16;
    // Programs whose bank record is shorter than this get no EDIT or INFO request.
    constexpr int shortestEditableRecord = 21;
    // Matches the header's stepBackId, but bank and keypad ids are only compared within their own
    // group, so the two never meet.
    constexpr int bankAllId = 200;
    constexpr int programObjectType = 2;
}

iPrgSelClass::iPrgSelClass (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);

    // The window listens to the grid twice: as a change listener to drain its queued words, and as
    // a grid listener for gridEvent.
    grid = std::make_unique<OrbGrid_Prg> (&model->store.programBank->bank);
    grid->applyProgramListLook();
    addChildComponent (*grid);
    grid->addChangeListener (this);
    grid->addListener (this);
    grid->setVisible (true);

    // pressPageButton works by position in pageButtons, not by id: 0 EDIT, 1 INFO, 2 FAVORITES, 3
    // PARAMETERS.
    addButton (pageButtons, "EDIT", 6, 516, 200, 86, 36, 12.0f);
    addButton (pageButtons, "INFO", 6, 618, 200, 86, 36, 12.0f);
    addButton (pageButtons, "FAVORITES", 0, 824, 200, 86, 36, 12.0f);
    addButton (pageButtons, "PARAMETERS", 6, 720, 200, 86, 36, 12.0f);

    // The order FACTORY, USER, ALL matters: paint reads bankButtons[1] and [2], and the FACTORY
    // and USER ids become the bank filter value.
    addButton (bankButtons, "FACTORY", 0, 400, 334, 70, 34, 11.0f);
    addButton (bankButtons, "USER", 1, 400, 380, 70, 34, 11.0f);
    addButton (bankButtons, "ALL", bankAllId, 400, 288, 70, 34, 11.0f);

    display = std::make_unique<LCD_Comp> (0, displayWidth, displayHeight);
    addChildComponent (*display);
    display->addChangeListener (this);
    display->setVisible (true);

    // Twelve pad keys in three columns, with CLEAR and ENTER beside 0 on the last row; key "5"
    // (index 4) lands at x 806 + 62 = 868, y 28 + 36 = 64.
    const int keyIds[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, clearId, 0, enterId };
    const char* keyTexts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "CLEAR", "0", "ENTER" };
    for (int key = 0; key < 12; ++key)
        addButton (keypadButtons, keyTexts[key], keyIds[key], 806 + 62 * (key % 3), 28 + 36 * (key / 3), 50, 34, 12.0f);
    addButton (keypadButtons, "+", stepForwardId, 736, 136, 50, 34, 15.0f);
    addButton (keypadButtons, "-", stepBackId, 680, 136, 50, 34, 15.0f);

    buildKnob();

    // Categories 1 to 12 fill cells 0 to 11 of a 4-column grid, and the last category skips cell
    // 12 and goes to cell 13 (x 618, y 432). Its id, firstCategoryId + category, later turns back
    // into the category number.
    for (int category = 1; category <= categoryCount; ++category)
    {
        const int cell = category == categoryCount ? 13 : category - 1;
        auto* button = addButton (categoryButtons, getProgramCategoryName (category), firstCategoryId + category,
                                  516 + 102 * (cell % 4), 288 + 48 * (cell / 4), 86, 34, 11.0f);
        if (category == 4)
            button->textColour = juce::Colour (0xff00abdf);
    }

    infoLine = std::make_unique<InfoDescClass> (programObjectType, false, false, model);
    infoLine->backgroundColour = 0xff222222;
    addChildComponent (*infoLine);
    infoLine->setVisible (true);

    // An unsized window has width 0 here, so this first pass uses the minimum offset of 10.
    layOutChildren();
}

iPrgSelClass::~iPrgSelClass()
{
    // Unregisters from each child this window subscribed to.
    grid->removeChangeListener (this);
    grid->removeListener (this);
    display->removeChangeListener (this);
    knob->removeChangeListener (this);

    if (favorites != nullptr)
        favorites->removeOwner (this);
}

// The button is owned by placedButtons, together with its unshifted position, and the group keeps
// only a raw pointer for lookup; every button starts with its LED off.
OrbBut* iPrgSelClass::addButton (juce::Array<OrbBut*>& group, const juce::String& text, int id, int x, int y, int w,
                                 int h, float fontSize)
{
    auto button = std::make_unique<OrbBut> (text, id, OrbBut::selectableStyle, false, 20, fontSize);
    button->textColour = juce::Colour (0xffffffff);
    button->setLed (false);
    button->addListener (this);
    addChildComponent (*button);
    button->setVisible (true);
    group.add (button.get());
    placedButtons.push_back ({ std::move (button), x, y, w, h });
    return group.getLast();
}

void iPrgSelClass::buildKnob()
{
    // The knob is opaque: it draws a piece of the page's own texture behind it.
    juce::Image texture (juce::Image::ARGB, 200, 200, true);
    {
        // The Graphics object lives in its own block so that it is gone before the image is
        // cropped below.
        juce::Graphics g (texture);
        g.fillAll (juce::Colour (0xff191919));
        model->feelAndLook.paintTexture (g, 0, 0, 200, 200, juce::Colour (0xff161616));
    }

    knob = std::make_unique<BigKnob>();
    // The 20-pixel inset keeps the crop inside the painted texture, and createCopy detaches the
    // knob's background from the temporary texture image.
    knob->background = texture.getClippedImage ({ 20, 20, BigKnob::knobSize, BigKnob::knobSize }).createCopy();
    knob->hasBackground = true;
    knob->setOpaque (true);
    addChildComponent (*knob);
    knob->addChangeListener (this);
    knob->setVisible (true);
}

//==============================================================================
void iPrgSelClass::layOutChildren()
{
    // The grid is always 320 wide; measuring it before it was ever placed
    // would push a freshly built window's first layout far to the right.
    const int offset = juce::jmax ((getWidth() - gridWidth - rightPartWidth) / 2, 10);

    // The display sits 360 right of the grid's left edge, and the info line sits 154 below the
    // display's top.
    display->setBounds (offset + 360, gridTop, displayWidth, displayHeight);
    infoLine->setBounds (display->getX(), display->getY() + 154, 620, 20);
    knob->setBounds (knobBase.translated (offset, 0));

    // Buttons keep their constructor position plus the current offset, so repeated layouts never
    // add up.
    for (auto& placed : placedButtons)
        placed.button->setArea (placed.baseX + offset, placed.baseY, placed.width, placed.height);

    // Below a height of 146 the grid keeps its old bounds; otherwise its height is rounded down to
    // whole rows, so 600 gives 570 / 58 = 9 rows, or 522.
    if (getHeight() > 145)
        grid->setBounds (offset, gridTop, gridWidth, (getHeight() - 30) / rowHeight * rowHeight);
}

void iPrgSelClass::resized()
{
    layOutChildren();

    // A hidden favourites panel stays parked off-screen at zero size; only an open one follows the
    // window.
    if (favorites != nullptr && favorites->isVisible())
        favorites->setBounds (getLocalBounds());
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    // Nothing is drawn until the opener sets shown.
    if (! shown)
        return;

    auto& skin = model->feelAndLook;
    skin.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0xff191919));

    const auto* user = bankButtons[1];
    const auto* all = bankButtons[2];
    // ALL is the topmost bank button (y 288), so the BANK panel starts above it and is aligned to
    // the USER column.
    skin.paintTitledPanel (g, user->getX() - 12, all->getY() - 20, 92, "BANK");

    const auto* firstCategory = categoryButtons[0];
    skin.paintTitledPanel (g, firstCategory->getX() - 12, firstCategory->getY() - 20, 416, "CATEGORY");

    for (auto* button : pageButtons)
        button->drawShadow (g, 0, 0);
    for (auto* button : keypadButtons)
        button->drawShadow (g, 0, 0);
}

//==============================================================================
void iPrgSelClass::send (EventCode word)
{
    listeners.call ([word] (iPrgSelListener& listener) { listener.programListCallback (word); });
}

void iPrgSelClass::sendOwn (int type, int aux, int value)
{
    // The channel in the word is taken from the grid, not from this window's channel field.
    send (makeEventCode (type, aux, eventNumber, grid->channel, value));
}

void iPrgSelClass::forwardGridWords()
{
    // The queue is copied and cleared before sending, so a word the grid queues while listeners
    // run is kept for the next broadcast.
    const auto words = grid->events;
    grid->events.clear();

    for (auto word : words)
        send (word);
}

void iPrgSelClass::gridEvent (OrbGrid_Prg*, int kind, int)
{
    // Only a double-click matters; it is reported as the same parameters request as the PARAMETERS
    // key.
    if (kind == OrbGrid_Prg::doubleClickKind)
        sendOwn (parametersRequest, 0, 0);
}

void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
        forwardGridWords();
    else if (source == display.get())
        sendOwn (parametersRequest, 0, 0);
    else if (source == knob.get())
        grid->moveSelection (knob->getDirection());
    else if (favorites != nullptr && source == &favorites->getAssignmentControl())
        assignmentChanged();
    else if (auto* slot = dynamic_cast<FavBut*> (source))
    {
        if (slot->code == FavBut::pressedCode)
            favoritePressed (*slot);
        else if (slot->code == FavBut::heldCode)
            favoriteHeld (*slot);
    }
}

void iPrgSelClass::buttonClicked (OrbBut* button, int)
{
    // The favourites exit button is checked first because it is not in any of the window's own
    // groups.
    if (favorites != nullptr && button == &favorites->getExitButton())
        closeFavorites();
    else if (bankButtons.contains (button) || categoryButtons.contains (button))
        pressFilterButton (button);
    else if (keypadButtons.contains (button))
        pressKeypadButton (button);
    else if (pageButtons.contains (button))
        pressPageButton (button);
}

//==============================================================================
void iPrgSelClass::pressFilterButton (OrbBut* button)
{
    // Both previously lit buttons go dark, so only one filter across the bank and category groups
    // stays lit. For example, pressing a category switches off the bank LED too.
    for (auto* lit : { categoryButtons[litCategoryIndex], bankButtons[litBankIndex] })
        if (lit->ledOn)
            lit->setLed (false);

    const bool isBank = bankButtons.contains (button);
    (isBank ? litBankIndex : litCategoryIndex) = (isBank ? bankButtons : categoryButtons).indexOf (button);

    if (! button->ledOn)
        button->setLed (true);

    const int id = button->getButtonId();

    // The content mapping: a category id of 105 gives kind 2 with filter 5; USER (id 1) gives kind
    // 1 with filter 1; ALL gives kind 4 with filter 0.
    if (! isBank)
        contentKind = 2, contentFilter = id - firstCategoryId;
    else if (id == bankAllId)
        contentKind = 4, contentFilter = 0;
    else
        contentKind = 1, contentFilter = id;

    grid->setFilteredContent (contentKind, contentFilter);
}

void iPrgSelClass::pressKeypadButton (OrbBut* button)
{
    const int id = button->getButtonId();

    if (id == stepBackId)
        grid->moveSelection (-1);
    else if (id == stepForwardId)
        grid->moveSelection (1);
    else if (id == clearId)
        display->clearEntry();
    else if (id == enterId)
    {
        // The list is unfiltered first so that the typed number can be found whatever filter was
        // active.
        showEverything();
        grid->selectByValue (display->getEntryValue(), true);
    }
    else
        typeEntryDigit (*display, id);
}

void iPrgSelClass::pressPageButton (OrbBut* button)
{
    const int index = pageButtons.indexOf (button);

    if (index == 2)
    {
        openFavorites();
        return;
    }

    if (index == 3)
    {
        sendOwn (parametersRequest, 0, 0);
        return;
    }

    // EDIT and INFO both act on the channel's current program, and INFO carries that program
    // number in the aux field.
    const int program = channelProgram();

    if (model->store.programBank->bank.getRecordLength (program) < shortestEditableRecord)
        return;

    if (index == 0)
        sendOwn (editRequest, 0, 0);
    else
        sendOwn (infoRequest, program, 0);
}

void iPrgSelClass::showEverything()
{
    contentKind = 4;
    contentFilter = 0;
    // Same content as the ALL button, but the filter LEDs are left as they are.
    grid->setContent (4, 0);
}

int iPrgSelClass::channelProgram() const
{
    const int row = channel * channelRows + programRowInChannel;
    const auto& values = model->parameterTable.value;
    // A missing row or a value below 1 gives program 1; for channel 0 with row 11 holding 0, the
    // result is 1.
    const int program = values.contains (row) ? values[row] : 1;
    return program < 1 ? 1 : program;
}

//==============================================================================
void iPrgSelClass::openFavorites()
{
    if (favorites == nullptr)
    {
        favorites = std::make_unique<FavoriteCont> (model, FavoriteCont::programKind);
        addChildComponent (*favorites);
        // A new panel is parked off-screen at zero size until showAt sizes it to the window.
        favorites->setBounds (-100, -100, 0, 0);
        favorites->addOwner (this, this);
    }

    favorites->showAt (getWidth(), getHeight());
}

void iPrgSelClass::closeFavorites()
{
    if (favorites == nullptr)
        return;

    favorites->setVisible (false);
    // Parking it again is what lets resized tell a closed panel from an open one.
    favorites->setBounds (-100, -100, 0, 0);
}

int iPrgSelClass::slotOf (const FavBut& slot) const
{
    // Reached only from favourite callbacks, which come from an existing panel.
    return favorites->slotIndexOf (slot);
}

void iPrgSelClass::favoritePressed (FavBut& slot)
{
    // A slot holding an object of another kind is reported with its slot index and object id; a
    // program slot selects that program in the full list; an empty slot is only highlighted.
    if (slot.objectId >= 1 && slot.objectKind != FavoriteCont::programKind)
    {
        sendOwn (setupFavoriteRequest, slotOf (slot), slot.objectId);
        return;
    }

    if (slot.objectId >= 1)
    {
        showEverything();
        grid->selectByValue (slot.objectId, true);
    }

    highlightFavorite (slot);
}

void iPrgSelClass::highlightFavorite (FavBut& pressed)
{
    favorites->highlightOnly (pressed);
}

void iPrgSelClass::favoriteHeld (FavBut& slot)
{
    // The slot index is kept in the assignment control so that assignmentChanged knows which slot
    // to write; the cast keeps only the low 8 bits.
    favorites->getAssignmentControl().fieldCode = (juce::uint8) slotOf (slot);
    sendOwn (assignRequest, 0, 0);

    if (slot.lit)
    {
        slot.lit = false;
        slot.repaint();
    }
}

void iPrgSelClass::assignmentChanged()
{
    // Returns early unless the panel confirms that a new assigned value is waiting.
    if (! favorites->takeAssignedValue())
        return;

    auto& control = favorites->getAssignmentControl();
    const int program = control.getValue();
    if (const auto saved = favorites->assignFavorite (control.fieldCode, FavoriteCont::programKind, program); saved.failed())
        listeners.call ([&saved] (iPrgSelListener& listener) { listener.favoritesNotSaved (saved); });

    // A program below 1 is still saved to the slot but selects nothing.
    if (program < 1)
        return;

    if (contentKind != 4)
        showEverything();

    grid->selectByValue (program, true);
}

//==============================================================================
void iPrgSelClass::updateChannelProgram (int programChannel, int program)
{
    // Updates for other channels are ignored.
    if (programChannel != channel)
        return;

    const auto& programs = *model->store.programBank;
    showChannelProgram (*display, programs, channel, program);
    infoLine->objectNumber = program;
    infoLine->text = programs.bank.getProgramInfoText (program);
    infoLine->repaint();
}
