/*
 * Builds a one-bank picker whose grid is supplied later and whose results leave as queued words.
 * The constructor makes the action buttons, knob, number pad, category buttons and display;
 * replaceGrid swaps in a grid, and showAt places every child from its stored base area plus an
 * origin that centres the 950-pixel layout. Only the buttons within categoryCount and keypadCount
 * are laid out, shadowed and handled on click, so category buttons added through addCategoryButton
 * join the walk. Grid and knob reports go to events through passOnGridAndKnobReports, and OK
 * queues the close word and sends a change message.
 */
#include "pickers/TemplateSelClass.h"
#include "pickers/GridAndKnobReports.h"

#include "model/MidiCntrState.h"
#include "pickers/KeypadEntry.h"

#include <iterator>

namespace
{
    constexpr int buttonStyle = OrbBut::imageStyle;
    constexpr int faceHeight = 20;
    constexpr float keyFont = 12.0f, stepKeyFont = 15.0f;
    const juce::Colour white (0xffffffff);

    constexpr PadKeyPlace padKeys[] {
        { "1", 1, 784, 28 },      { "2", 2, 830, 28 },  { "3", 3, 876, 28 },
        { "4", 4, 784, 64 },      { "5", 5, 830, 64 },  { "6", 6, 876, 64 },
        { "7", 7, 784, 100 },     { "8", 8, 830, 100 }, { "9", 9, 876, 100 },
        { "Clear", 99, 784, 136 }, { "0", 0, 830, 136 }, { "Enter", 100, 876, 136 },
    };

    // Category kinds by type code 0-6; every listed bank's code is above 6.
    constexpr int categoryKindsByTypeCode[] { 5, 2, 2, 5, 2, 2, 5 };
    constexpr int rangeKind = 1, categoryKind = 2, everyRecordKind = 4;

    constexpr int songDisplayX = 116, songDisplayY = 30;
    constexpr int gridLeft = 30, gridTop = 132, knobLeft = 34;
    constexpr int displayBoxWidth = 320, displayBoxHeight = 84;
}

TemplateSelClass::TemplateSelClass (MidiCntrState* modelToUse, const PickerKind& pickerKind)
    : model (modelToUse),
      kind (pickerKind)
{
    setOpaque (true);
    buildActionButtons();

    knob = std::make_unique<BigKnob>();
    addChildComponent (*knob);
    knob->addChangeListener (this);
    // Unshifted place until showAt translates knobArea by the origin.
    knob->setBounds (knobArea);
    knob->setVisible (true);

    buildKeypad();
    buildCategoryButtons();

    // Added hidden; showAt gives it bounds scaled by the display's scale.
    display = std::make_unique<LCD_Comp> (LCD_Comp::smallKind, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    addChildComponent (*display);
}

TemplateSelClass::~TemplateSelClass()
{
    if (grid != nullptr)
        grid->removeChangeListener (this);

    knob->removeChangeListener (this);
}

//==============================================================================
OrbBut* TemplateSelClass::makeButton (juce::OwnedArray<OrbBut>& list, const juce::String& text, int id, float fontSize)
{
    // Buttons are added hidden with this picker as their listener; placeButton or the owner
    // decides what shows.
    auto* button = list.add (std::make_unique<OrbBut> (text, id, buttonStyle, false, faceHeight, fontSize));
    addChildComponent (*button);
    button->addListener (this);
    return button;
}

// A button the constructor places: white text, no lamp, its base area.
void TemplateSelClass::placeButton (OrbBut& button, juce::Rectangle<int> area)
{
    button.textColour = white;
    // Placed buttons never show a lamp; category buttons are not passed here, and chooseCategory
    // sets their lamps.
    button.hasLed = false;
    button.setArea (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    button.setVisible (true);
}

void TemplateSelClass::buildActionButtons()
{
    editButton = makeButton (otherButtons, "EDIT", 6, keyFont);
    placeButton (*editButton, { 36, 44, 60, 20 });
    libraryButton = makeButton (otherButtons, "LIBRARY", 6, keyFont);
    // A base x of -1000 keeps this 60-pixel button left of the page while originX stays below 940.
    placeButton (*libraryButton, { -1000, 30, 60, 36 });
    okButton = makeButton (otherButtons, "OK", 0, keyFont);
    placeButton (*okButton, { 820, 518, 60, 20 });
}

void TemplateSelClass::buildKeypad()
{
    for (const auto& key : padKeys)
        placeButton (*makeButton (keypadButtons, key.text, key.id, keyFont), { key.x, key.y, 44, 34 });

    // The two step keys have no text and follow the twelve pad keys, so keypadCount becomes 14.
    stepBackKey = makeButton (keypadButtons, {}, stepBackId, stepKeyFont);
    placeButton (*stepBackKey, { 654, 136, 40, 34 });
    stepForwardKey = makeButton (keypadButtons, {}, stepForwardId, stepKeyFont);
    placeButton (*stepForwardKey, { 714, 136, 40, 34 });
    keypadCount = keypadButtons.size();
}

void TemplateSelClass::buildCategoryButtons()
{
    // Category buttons are made without text or place; buttonClicked treats them by id: up to 99
    // ranges, 200 all, the rest categories.
    const auto addCategory = [this] (int id) { makeButton (categoryButtons, {}, id, keyFont); };

    for (int id = 0; id <= 19; ++id)
        addCategory (id);

    for (int id : { 25, 32, 33 })
        addCategory (id);

    // With the second bank there are 20 + 3 + 21 buttons before ALL, 45 in all; without it, 24.
    if (kind.secondCategoryBank)
        for (int id = 100; id <= 120; ++id)
            addCategory (id);

    makeButton (categoryButtons, "ALL", allButtonId, keyFont);
    categoryCount = categoryButtons.size();
}

//==============================================================================
OrbGrid& TemplateSelClass::replaceGrid (std::unique_ptr<OrbGrid> newGrid)
{
    jassert (newGrid != nullptr);

    // The old grid stops being heard before the unique_ptr assignment deletes it.
    if (grid != nullptr)
        grid->removeChangeListener (this);

    grid = std::move (newGrid);
    addChildComponent (*grid);
    grid->addChangeListener (this);
    return *grid;
}

OrbBut& TemplateSelClass::addCategoryButton (std::unique_ptr<OrbBut> button)
{
    auto* added = categoryButtons.add (std::move (button));
    addChildComponent (*added);
    added->addListener (this);
    // Updating the count here brings the new button into layout, shadows and click handling.
    categoryCount = categoryButtons.size();
    return *added;
}

//==============================================================================
template <typename Function>
void TemplateSelClass::forEachCountedButton (Function&& function) const
{
    // getUnchecked stays in range because each count is set from its array's size after additions.
    for (int i = 0; i < categoryCount; ++i)
        function (*categoryButtons.getUnchecked (i));

    for (auto* button : otherButtons)
        function (*button);

    for (int i = 0; i < keypadCount; ++i)
        function (*keypadButtons.getUnchecked (i));
}

void TemplateSelClass::showAt (int x, int y, int width, int height)
{
    shown = true;
    // Turning always-on-top off first makes the second call a real change each time, so the picker
    // is raised even if the flag was already set.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);

    // Keeps the screen shown before this picker, then records the picker's own screen id.
    model->previousScreenId = model->screenId;
    model->screenId = kind.screenId;

    // Centres the 950-pixel layout: a width of 1280 gives originX 165; a width under 950 gives a
    // negative origin.
    originX = (width - layoutWidth) / 2;
    originY = 0;

    const bool song = kind.screenId == PickerKind::songs.screenId;
    // Songs use a fixed display point, other kinds their own; with width 1280 and no displayOffset
    // a song's display lands at (281, 30).
    const auto displayPlace = juce::Point<int> (originX, 0) + displayOffset
                            + (song ? juce::Point<int> (songDisplayX, songDisplayY)
                                    : juce::Point<int> (kind.displayX, kind.displayY));
    display->setBounds (displayPlace.x, displayPlace.y, (int) ((float) LCD_Comp::smallWidth * display->scale),
                        (int) ((float) LCD_Comp::smallHeight * display->scale));

    if (grid != nullptr)
    {
        const auto& stored = grid->designRect;
        // Grid place is its stored designRect plus the origin plus (30, 132); without a grid,
        // frameArea keeps its earlier value.
        grid->setBounds (originX + stored.getX() + gridLeft, originY + stored.getY() + gridTop,
                         stored.getWidth(), stored.getHeight());
        frameArea = grid->getBounds();
    }

    // The black box painted behind the display is 320 by 84 from the display's top-left corner.
    displayBox = { display->getX(), display->getY(), displayBoxWidth, displayBoxHeight };
    // The knob moves by originX + 34, e.g. x 620 + 165 + 34 = 819 at width 1280.
    knob->setBounds (knobArea.translated (originX + knobLeft, originY));

    // Buttons keep their base areas; only their bounds carry the origin.
    forEachCountedButton ([this] (OrbBut& button) { button.setBounds (button.getArea().translated (originX, originY)); });

    setBounds (x, y, width, height);
    repaint();
}

//==============================================================================
void TemplateSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff191919));

    auto& skin = model->feelAndLook;
    // The texture covers only the layout area; the rest keeps the flat fill.
    skin.paintTexture (g, originX, originY, layoutWidth, layoutHeight, juce::Colour (0xff161616));
    skin.drawFrame (g, frameArea.getX(), frameArea.getY(), frameArea.getWidth(), frameArea.getHeight());
    paintCentredBlackBox (g, displayBox.getX(), displayBox.getY(), displayBox.getWidth(), displayBox.getHeight(),
                          display->getWidth(), display->getHeight());

    // Shadows use the same origin as the bounds set in showAt, so they line up with the buttons.
    forEachCountedButton ([this, &g] (OrbBut& button) { button.drawShadow (g, originX, originY); });
}

//==============================================================================
void TemplateSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    passOnGridAndKnobReports (source, grid.get(), knob.get(), events, *this);
}

void TemplateSelClass::buttonClicked (OrbBut* button, int id)
{
    // indexOf gives -1 for a button outside the array; the range check also skips buttons beyond
    // the counts.
    if (const int category = categoryButtons.indexOf (button); juce::isPositiveAndBelow (category, categoryCount))
        chooseCategory (category, id);
    else if (juce::isPositiveAndBelow (keypadButtons.indexOf (button), keypadCount))
        pressKeypad (id);
    else if (button != nullptr && button == okButton)
    {
        events.add (closeRequest);
        sendChangeMessage();
    }
}

void TemplateSelClass::chooseCategory (int index, int id)
{
    // Calls setLed only when the state differs; a null button from an out-of-range index is
    // ignored.
    auto setLamp = [] (OrbBut* button, bool on)
    {
        if (button != nullptr && button->ledOn != on)
            button->setLed (on);
    };

    setLamp (categoryButtons[litCategory], false);
    litCategory = index;
    setLamp (categoryButtons[index], true);

    // Ids up to 99 filter by range, 200 shows every record, others filter by category id - 100
    // with a kind chosen from typeCode, e.g. id 105 gives filter 5.
    if (id <= 99)
        applyContent (rangeKind, id);
    else if (id == allButtonId)
        applyContent (everyRecordKind, 0);
    else
        applyContent (categoryKindForTypeCode(), id - 100);
}

int TemplateSelClass::categoryKindForTypeCode() const noexcept
{
    // typeCode 3 gives kind 5 from the table; any code outside 0-6, such as a bank code above 6,
    // gives categoryKind 2.
    return juce::isPositiveAndBelow (typeCode, (int) std::size (categoryKindsByTypeCode))
               ? categoryKindsByTypeCode[typeCode]
               : categoryKind;
}

void TemplateSelClass::applyContent (int newKind, int newFilter)
{
    // The picker's own content state is updated even while no grid is attached.
    contentKind = newKind;
    contentFilter = newFilter;

    if (grid != nullptr)
        grid->setContent (newKind, newFilter);
}

void TemplateSelClass::pressKeypad (int id)
{
    // Hands the key to the shared number pad handling; the lambda lets it switch the list back to
    // every record.
    pressNumberPadKey (id, *display, grid.get(), [this] { applyContent (everyRecordKind, 0); });
}
