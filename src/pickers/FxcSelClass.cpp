/*
 * Builds and runs the FX-chain picker page. The constructor makes the display, keypad, knob and
 * button lists once; prepareList puts a new grid over the FX-chain bank; showAt lays every part
 * out around a horizontal origin that centres the 1010-wide layout. Clicks are routed by the
 * button list that holds the button. A category press either hands a kind and filter to the grid
 * or, for an FX slot, shows one of the holder's category lists. Grid and knob change messages come
 * back through changeListenerCallback, and what the owner must act on leaves through `events` and
 * a change message.
 */
#include "pickers/FxcSelClass.h"
#include "pickers/GridAndKnobReports.h"

#include "model/MidiCntrState.h"
#include "model/ProgramCategoryNames.h"
#include "pickers/FxTypeTable.h"
#include "pickers/KeypadEntry.h"
#include "widgets/FeelAndLook.h"

namespace
{
    // Keypad and category buttons share keyStyle, while EXIT and SELECT NONE take functionStyle.
    constexpr int keyStyle = OrbBut::imageStyle;
    constexpr int functionStyle = OrbBut::flatAliasStyle;
    constexpr int faceHeight = 20;
    constexpr float keyFont = 12.0f, stepKeyFont = 15.0f;
    const juce::Colour white (0xffffffff);

    // Ids 0-9 are the digits, 99 is Clear and 100 is Enter, the values pressNumberPadKey
    // dispatches on; the keys form a three-column grid 57 px apart across and 36 px apart down.
    constexpr PadKeyPlace padKeys[] {
        { "1", 1, 786, 28 },       { "2", 2, 843, 28 },  { "3", 3, 900, 28 },
        { "4", 4, 786, 64 },       { "5", 5, 843, 64 },  { "6", 6, 900, 64 },
        { "7", 7, 786, 100 },      { "8", 8, 843, 100 }, { "9", 9, 900, 100 },
        { "Clear", 99, 786, 136 }, { "0", 0, 843, 136 }, { "Enter", 100, 900, 136 },
    };

    // Index i becomes button id firstCategoryId + i, so "Reverb" is 101 and "EQ" 117; these texts
    // are also what categoryForButtonText reads back to pick a list.
    const char* const categoryTexts[] {
        "------", "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo",
        "Panner", "Organ", "Delay", "Echo", "Distortion", "Compressor",
        "Enhancer", "Filter", "Drums", "Pitcher", "Guitar", "EQ",
    };

    // Button i sits at column i % 6 and row i / 6, so "Delay" (index 8) lands at (370 + 2 * 84,
    // 300 + 60) = (538, 360) before the origin shift.
    constexpr int categoriesPerRow = 6;
    constexpr int categoryLeft = 370, categoryTop = 300, categoryStepX = 84, categoryStepY = 60;

    constexpr int displayLeft = 386, displayTop = 44, displayLine3X = 140;
    constexpr int displayBoxWidth = 280, displayBoxHeight = 150;
    constexpr int gridLeft = 36, gridTop = 36;
    // The knob is built at this size but placed only in showAt, shifted by the origin.
    const juce::Rectangle<int> knobHome { 660, 28, 120, 120 };
    const juce::Rectangle<int> listArea { 0, 0, 274, 544 };
    constexpr int knobBackgroundSize = 200;

    // Where resized puts EXIT: 80 px left of the layout's right edge, 70 px above the component's
    // bottom, and 36 px high instead of its home 20.
    constexpr int exitRightGap = 80, exitBottomGap = 70, exitHeight = 36;
    // Only a bank with this type code and a record of length at least 24 gets a program-category
    // name in the display; categoryMinimumSpan goes into every category byte read.
    constexpr int programTypeCode = 138, categoryMinimumLength = 24, categoryMinimumSpan = 50;
    // The content kinds given to the grid's setContent; only kind 2 can be turned into a category
    // list here.
    constexpr int everyRecordKind = 4, rangeKind = 1, categoryKind = 2;

    // Only the insert slot and the two AUX slots (kinds 0, 3 and 6) get the FX-category lists.
    bool isFxSlot (int slotKind)
    {
        return slotKind == FxcSelClass::insertSlot || slotKind == FxcSelClass::aux1Slot
            || slotKind == FxcSelClass::aux2Slot;
    }
}

FxcSelClass::FxcSelClass (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);
    // The build order fixes the list indexes the getters rely on: EXIT is function button 0,
    // SELECT NONE is 1, and ALL is category button 18, after the 18 texts.
    buildDisplay();
    buildKeypad();
    buildKnob();
    buildFunctionButtons();
    buildCategoryButtons();
}

FxcSelClass::~FxcSelClass()
{
    // The grid exists only after prepareList, whereas the knob is made in the constructor.
    if (grid != nullptr)
        grid->removeChangeListener (this);

    knob->removeChangeListener (this);
}

//==============================================================================
OrbBut& FxcSelClass::addButton (juce::OwnedArray<OrbBut>& list, const juce::String& text, int id, int style,
                                float fontSize)
{
    // Each button starts hidden with white text; the build step that calls this makes it visible
    // and decides whether it gets a listener.
    auto* button = list.add (std::make_unique<OrbBut> (text, id, style, false, faceHeight, fontSize));
    addChildComponent (*button);
    button->textColour = white;
    return *button;
}

void FxcSelClass::buildDisplay()
{
    display = std::make_unique<LCD_Comp> (2, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    addChildComponent (*display);
    // Starts blank, with chain 0, no categories, no name and no slot line, until updateSlotLabel
    // runs.
    display->setContent (0, 0, 0, {}, {}, {}, {});
    display->setBounds (0, 0, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    display->scale = 1.0f;
    display->line3X = displayLine3X;
    display->setVisible (true);
}

void FxcSelClass::buildKeypad()
{
    for (const auto& key : padKeys)
        addButton (keypadButtons, key.text, key.id, keyStyle, keyFont).setArea (key.x, key.y, 45, 34);

    // Named as the step keys of every other list page, and just below the
    // knob so that their names do not lie under it.
    addButton (keypadButtons, "+", stepForwardId, keyStyle, stepKeyFont).setArea (716, 148, 45, 34);
    // Ids 200 and 201 are the ones pressNumberPadKey steps the selection back and forward with.
    addButton (keypadButtons, "-", stepBackId, keyStyle, stepKeyFont).setArea (660, 148, 45, 34);

    // Every keypad key, the step keys included, reports to buttonClicked, and none of them shows
    // an LED.
    for (auto* key : keypadButtons)
    {
        key->addListener (this);
        key->hasLed = false;
        key->setVisible (true);
    }
}

void FxcSelClass::buildKnob()
{
    knob = std::make_unique<BigKnob>();
    addChildComponent (*knob);
    knob->setBounds (knobHome.withPosition (0, 0));

    // The knob's backdrop is painted once here with the page's texture and kept as an image.
    juce::Image background (juce::Image::ARGB, knobBackgroundSize, knobBackgroundSize, true);
    {
        juce::Graphics g (background);
        g.fillAll (juce::Colour (0xff191919));
        model->feelAndLook.paintTexture (g, 0, 0, knobBackgroundSize, knobBackgroundSize, juce::Colour (0xff161616));
    }
    knob->background = background;
    knob->hasBackground = true;
    knob->addChangeListener (this);
    knob->setVisible (true);
}

void FxcSelClass::buildFunctionButtons()
{
    // Both function buttons carry id 0, so pressFunction tells them apart by list index: 0 is
    // exitIndex and 1 is selectNoneIndex.
    addButton (functionButtons, "EXIT", 0, functionStyle, keyFont).setArea (790, 500, 60, 20);
    addButton (functionButtons, "SELECT NONE", 0, functionStyle, keyFont).setArea (370, 480, 100, 36);

    for (auto* button : functionButtons)
    {
        button->addListener (this);
        button->hasLed = false;
        button->setVisible (true);
    }
}

void FxcSelClass::buildCategoryButtons()
{
    for (int index = 0; index < categoryButtonCount; ++index)
    {
        auto& button = addButton (categoryButtons, categoryTexts[index], firstCategoryId + index, keyStyle, keyFont);
        button.setArea (categoryLeft + categoryStepX * (index % categoriesPerRow),
                        categoryTop + categoryStepY * (index / categoriesPerRow), 72, 36);

        // "------" is shown but answers nothing.
        if (index > 0)
            button.addListener (this);

        button.setVisible (true);
    }

    // ALL goes last, at allIndex 18, with id 200, which chooseCategory tests before its id > 99
    // test.
    auto& all = addButton (categoryButtons, "ALL", allButtonId, keyStyle, keyFont);
    all.setArea (370, 242, 68, 34);
    all.addListener (this);
    all.setVisible (true);
}

//==============================================================================
void FxcSelClass::prepareList (int slotKindToServe, int channelToServe, int chainId)
{
    slotKind = slotKindToServe;

    // The old grid stops reporting before it is replaced; assigning the new unique_ptr destroys
    // it.
    if (grid != nullptr)
        grid->removeChangeListener (this);

    auto* holder = model->store.fxChainBank;
    // Without a bank holder, the grid is built over no bank.
    grid = std::make_unique<OrbGrid> (holder != nullptr ? &holder->bank : nullptr);
    addChildComponent (*grid);
    grid->applyListLook();
    grid->setVisible (true);
    grid->designRect = listArea;
    grid->setBounds (listArea);
    grid->addChangeListener (this);

    // Channel and slot kind go into the grid's words, so each word passed up carries them.
    grid->channel = channelToServe;
    grid->gridId = slotKindToServe;
    contentKind = everyRecordKind;
    contentFilter = 0;
    grid->setContent (everyRecordKind, 0);

    // Every row whose id equals chainId goes to selectIndex; a chain that is not listed leaves the
    // selection as setContent left it.
    for (int row = 0; row < grid->getIds().size(); ++row)
        if (grid->getIds()[row] == chainId)
            grid->selectIndex (row);
}

template <typename Function>
void FxcSelClass::forEachButton (Function&& function) const
{
    for (auto* button : categoryButtons)
        function (*button);

    for (auto* button : functionButtons)
        function (*button);

    for (auto* button : keypadButtons)
        function (*button);
}

void FxcSelClass::showAt (int channelToServe, int slotKindToServe, int x, int y, int width, int height, int chainId)
{
    channel = channelToServe;
    slotKind = slotKindToServe;
    currentChain = chainId;
    shown = true;
    // Clearing the flag first makes the second call a real change, and that change is what brings
    // the picker in front of its siblings again when it was already on top.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);

    model->previousScreenId = model->screenId;
    model->screenId = screenId;

    // Centres the 1010-wide layout: a width of 1210 gives originX 100, and a narrower area gives a
    // negative origin that shifts parts past the left edge.
    originX = (width - layoutWidth) / 2;
    originY = 0;

    display->setBounds (originX + displayLeft, displayTop, (int) ((float) LCD_Comp::displayWidth * display->scale),
                        (int) ((float) LCD_Comp::displayHeight * display->scale));

    if (grid != nullptr)
    {
        const auto& stored = grid->designRect;
        // The grid goes 36 px in from the origin at its design rectangle's offset, and its bounds
        // become the frame that paint draws around it.
        grid->setBounds (originX + stored.getX() + gridLeft, originY + stored.getY() + gridTop, stored.getWidth(),
                         stored.getHeight());
        frameArea = grid->getBounds();
    }

    // Recorded for paint, which draws the black box at the display's corner.
    displayPosition = display->getPosition();
    knob->setBounds (knobHome.translated (originX, originY));
    // Every button returns to its home area shifted by the origin; this also puts EXIT back at its
    // home area until a resize moves it.
    forEachButton ([this] (OrbBut& button) { button.setBounds (button.getArea().translated (originX, originY)); });

    updateSlotLabel (channel, slotKind, chainId);
    setVisible (true);
    // Bounds are set only after the children are placed, so a change of size here runs resized
    // against the new origin.
    setBounds (x, y, width, height);
    repaint();
}

// Only a change of size moves "EXIT" to the bottom right and makes it taller.
void FxcSelClass::resized()
{
    getExitButton().setBounds (originX + layoutWidth - exitRightGap, originY + getHeight() - exitBottomGap, 60,
                               exitHeight);
}

juce::String FxcSelClass::slotLine (int channelNumber, int kind)
{
    // The channel comes in 0-based: slotLine (2, 6) gives "Ch. 3   AUX 2", and the three leading
    // spaces belong to each slot name.
    const char* slotName = kind == insertSlot ? "   Insert" : kind == aux1Slot ? "   AUX 1" : kind == aux2Slot ? "   AUX 2" : nullptr;

    if (slotName == nullptr)
        return {};

    return "Ch. " + juce::String (channelNumber + 1) + slotName;
}

void FxcSelClass::updateSlotLabel (int channelOfChain, int slotKindOfChain, int chainId)
{
    // The chain is stored even for another channel or slot, but then the display is left alone.
    currentChain = chainId;

    if (channelOfChain != channel || slotKindOfChain != slotKind)
        return;

    const auto* holder = model->store.fxChainBank;

    if (holder == nullptr)
    {
        display->setContent (chainId, 0, 0, {}, {}, slotLine (channel, slotKind), {});
        return;
    }

    const auto& bank = holder->bank;
    // Category bytes are read as signed, so a stored 0xFF becomes -1 rather than 255.
    const auto signedByte = [&bank, chainId] (int offset)
    { return (int) (juce::int8) bank.readRecordByte (chainId, offset, categoryMinimumSpan); };
    const int mainCategory = signedByte (bank.categoryOffset);
    const int subCategory = signedByte (bank.subCategoryOffset);
    // When this is false, the display's fifth text is empty.
    const bool programCategory = bank.typeCode == programTypeCode && bank.getRecordLength (chainId) >= categoryMinimumLength;

    display->setContent (chainId, mainCategory, subCategory, bank.getRecordName (chainId),
                         programCategory ? getProgramCategoryName (mainCategory) : juce::String(),
                         slotLine (channel, slotKind), {});
}

//==============================================================================
void FxcSelClass::setListContent (int kind, int filter)
{
    auto* holder = model->store.fxChainBank;

    // Anything but a category press in an FX slot with a bank holder goes to the grid as kind and
    // filter and is recorded in contentKind and contentFilter.
    if (kind != categoryKind || ! isFxSlot (slotKind) || holder == nullptr)
    {
        applyContent (kind, filter);
        return;
    }

    // The button's text, not its index, picks the list: filter 8 reads "Delay" and shows the delay
    // list, while an index outside the buttons gives empty text, which categoryForButtonText maps
    // to EQ.
    const auto text = juce::isPositiveAndBelow (filter, categoryButtons.size()) ? categoryButtons[filter]->getText()
                                                                                : juce::String();

    // Built once, at the first category press: a later reload of the bank
    // leaves the lists as they were.
    if (! holder->categoryListsBuilt)
    {
        holder->categoryListsBuilt = true;
        FxTypes::buildCategoryLists (*holder);
    }

    // The grid shows the list's ids directly, and contentKind and contentFilter keep their earlier
    // values.
    if (grid != nullptr)
        grid->showIds (holder->categoryLists[FxTypes::categoryForButtonText (text)]);
}

void FxcSelClass::applyContent (int kind, int filter)
{
    contentKind = kind;
    contentFilter = filter;

    if (grid != nullptr)
        grid->setContent (kind, filter);
}

//==============================================================================
void FxcSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Grid words are moved into events with one change message from the picker, and knob turns
    // move the grid's selection.
    passOnGridAndKnobReports (source, grid.get(), knob.get(), events, *this);
}

void FxcSelClass::buttonClicked (OrbBut* button, int id)
{
    // Sorted by the list that holds the button, not by id, because ALL and the "-" step key both
    // have id 200.
    if (const int category = categoryButtons.indexOf (button); category >= 0)
        chooseCategory (category, id);
    else if (keypadButtons.contains (button))
        pressKeypad (id);
    else if (const int function = functionButtons.indexOf (button); function >= 0)
        pressFunction (function);
}

void FxcSelClass::chooseCategory (int index, int id)
{
    // Only the last category button pressed stays lit, ALL included; litCategory starts at 0, the
    // "------" button, which has no listener.
    if (auto* lit = categoryButtons[litCategory]; lit != nullptr && lit->ledOn)
        lit->setLed (false);

    litCategory = index;

    if (! categoryButtons[index]->ledOn)
        categoryButtons[index]->setLed (true);

    // Category ids run from 100 to 117, so "Delay" (108) lists with filter 8; ALL (200) is tested
    // first because it would also pass id > 99.
    if (id == allButtonId)
        applyContent (everyRecordKind, 0);
    else if (id > 99)
        setListContent (categoryKind, id - firstCategoryId);
    else
        applyContent (rangeKind, id);
}

void FxcSelClass::pressKeypad (int id)
{
    // Enter first lists every record, which also resets contentKind to 4, so the typed chain can
    // be found.
    pressNumberPadKey (id, *display, grid.get(), [this] { applyContent (everyRecordKind, 0); });
}

void FxcSelClass::pressFunction (int index)
{
    // EXIT only asks the owner to close: the word 13 << 48 is queued and a change message is sent.
    if (index == exitIndex)
    {
        events.add (closeRequest);
        sendChangeMessage();
        return;
    }

    // "SELECT NONE": the grid's chosen word with no chain, its highlight kept.
    if (grid != nullptr)
    {
        // The word goes onto the grid's own queue, so it comes back through changeListenerCallback
        // like any chosen row, with value 0 for no chain.
        grid->events.add (makeEventCode (OrbGridCore::chosenEvent, grid->gridId, grid->gridId, grid->channel, 0));
        grid->sendChangeMessage();
    }
}

//==============================================================================
void FxcSelClass::paint (juce::Graphics& g)
{
    // Before the first showAt, and after the owner clears shown, paint draws nothing.
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff191919));

    auto& skin = model->feelAndLook;
    // The texture covers only the 1010 x 660 layout at the origin, and the rest keeps the plain
    // fill.
    skin.paintTexture (g, originX, originY, layoutWidth, layoutHeight, juce::Colour (0xff161616));
    // frameArea comes from showAt, so the frame surrounds the grid where it was last placed.
    skin.drawFrame (g, frameArea.getX(), frameArea.getY(), frameArea.getWidth(), frameArea.getHeight());
    paintCentredBlackBox (g, displayPosition.x, displayPosition.y, displayBoxWidth, displayBoxHeight,
                          display->getWidth(), display->getHeight());

    // The buttons keep their home areas: each shadow follows its button to
    // where it is now ("EXIT" moves on a resize).
    forEachButton ([&g] (OrbBut& button)
    {
        const auto home = button.getArea();
        // The offset is the button's shift from its home area; originX 100 gives (100, 0) for
        // every button except a resized EXIT.
        button.drawShadow (g, button.getX() - home.getX(), button.getY() - home.getY());
    });
}
