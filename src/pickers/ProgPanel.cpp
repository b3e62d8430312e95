/*
 * Builds the number-pad program picker panel: a grid over the program bank, an exit button, a
 * 12-key pad with + and -, three bank buttons and one button per category. Each button's area is
 * recorded when it is added and applied by placeButtons only when showAt runs, while the page that
 * owns the panel listens to all the buttons. showAt saves the previous screen id, sets the page
 * screen id and lays out the grid and buttons, and paint draws nothing until then.
 */
#include "pickers/ProgPanel.h"

#include "model/MidiCntrState.h"
#include "model/ProgramCategoryNames.h"
#include "widgets/FeelAndLook.h"

namespace
{
    constexpr int gridWidth = 274, gridHeight = 544, gridLeft = 30, gridTop = 26;
    constexpr int lastCategory = 14, organCategory = 4;
    constexpr int pageScreenId = 122;

    // Category k's key; FM lies left of the panel, never seen.
    juce::Rectangle<int> categoryArea (int category)
    {
        if (category == lastCategory)
            return { -490, 362, 86, 34 };

        // Categories 1-12 take cells 0-11 and category 13 takes cell 13, leaving cell 12 empty.
        // For example, category 6 is cell 5, at x 490 + 102 = 592 and y 218 + 48 = 266, four cells
        // to a row.
        const int cell = category == 13 ? 13 : category - 1;
        return { 490 + 102 * (cell % 4), 218 + 48 * (cell / 4), 86, 34 };
    }
}

ProgPanel::ProgPanel (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);

    // The grid reads the program bank straight from the model, so the model and its store must
    // outlive the panel.
    grid = std::make_unique<OrbGrid> (&model->store.programBank->bank);
    addChildComponent (*grid);
    grid->setVisible (true);

    exitButton = std::make_unique<OrbBut> ("EXIT", exitButtonId, OrbBut::flatAliasStyle, false, 20, 12.0f);
    addChildComponent (*exitButton);
    exitButton->setLed (false);
    exitButton->setArea (838, 518, 60, 36);
    exitButton->setVisible (true);

    // The keys fill a 3-column pad, laid out as 1 2 3 / 4 5 6 / 7 8 9 / Clear 0 Enter. Key k sits
    // at x 779 + 56 * (k % 3) and y 17 + 36 * (k / 3), so Enter is at (891, 125).
    const int keyIds[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, clearId, 0, enterId };
    const char* keyTexts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Enter" };
    for (int key = 0; key < 12; ++key)
        addButton (keypadButtons, keyTexts[key], keyIds[key], { 779 + 56 * (key % 3), 17 + 36 * (key / 3), 44, 34 },
                   12.0f);
    addButton (keypadButtons, "+", stepForwardId, { 709, 125, 44, 34 }, 15.0f);
    addButton (keypadButtons, "-", stepBackId, { 653, 125, 44, 34 }, 15.0f);

    for (auto* key : keypadButtons)
        key->setLed (false);

    addButton (bankButtons, "FACTORY", 0, { 380, 268, 74, 34 }, 11.0f);
    addButton (bankButtons, "USER", 1, { 380, 316, 74, 34 }, 11.0f);
    addButton (bankButtons, "ALL", allId, { 380, 220, 74, 34 }, 11.0f);

    for (int category = 0; category <= lastCategory; ++category)
    {
        if (category == 0)
        {
            // Kept only so that the ids stay indexes; never seen.
            auto* hidden = categoryButtons.add (new OrbBut ("- - - - -", firstCategoryId, OrbBut::flatStyle, false, 20, 11.0f));
            addChildComponent (hidden);
            hidden->setArea (-1000, 208, 86, 34);
            hidden->setVisible (false);
            continue;
        }

        auto* button = addButton (categoryButtons, getProgramCategoryName (category), firstCategoryId + category,
                                  categoryArea (category), 11.0f);
        // The organ category is drawn with a different text colour.
        if (category == organCategory)
            button->textColour = juce::Colour (0xff00abdf);
    }

    grid->applyListLook();
    grid->designRect = { 0, 0, gridWidth, gridHeight };
    grid->setBounds (grid->designRect);
}

ProgPanel::~ProgPanel()
{
    for (auto* group : { &keypadButtons, &bankButtons, &categoryButtons })
        while (! group->isEmpty())
            group->removeLast();
}

OrbBut* ProgPanel::addButton (juce::OwnedArray<OrbBut>& group, const juce::String& text, int id,
                              juce::Rectangle<int> area, float fontSize)
{
    auto* button = group.add (new OrbBut (text, id, OrbBut::flatStyle, false, 20, fontSize));
    button->textColour = juce::Colour (0xffffffff);
    addChildComponent (button);
    button->setVisible (true);
    // The area only takes effect in placeButtons, which means a button has no size before the
    // first showAt.
    places.push_back ({ button, area });
    return button;
}

void ProgPanel::placeButtons()
{
    for (const auto& place : places)
        place.button->setArea (place.area.getX(), place.area.getY(), place.area.getWidth(), place.area.getHeight());
}

void ProgPanel::showAt (int width, int height)
{
    shown = true;
    setAlwaysOnTop (true);
    // The screen id in place before the panel opened is kept in previousScreenId.
    model->previousScreenId = model->screenId;
    model->screenId = pageScreenId;

    // Sized first: the layout puts the grid back at its base, which would
    // undo the place it takes while the panel is shown.
    setBounds (0, 0, width, height);
    grid->setBounds (grid->designRect.translated (gridLeft, gridTop));
    placeButtons();
    setVisible (true);
    repaint();
}

void ProgPanel::resized()
{
    grid->designRect = { 0, 0, gridWidth, gridHeight };
    grid->setBounds (grid->designRect);
}

void ProgPanel::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    g.fillAll (juce::Colour (0xff131313));

    for (auto* group : { &keypadButtons, &bankButtons })
        for (auto* button : *group)
            button->drawShadow (g, 0, 0);

    // The BANK caption goes above ALL, the top bank button, and starts 12 pixels left of the
    // button column. The CATEGORY caption goes above category 1, the first visible key.
    paintCaption (g, bankButtons[1]->getX() - 12, bankButtons[2]->getY() - 20, 98, "BANK");
    paintCaption (g, categoryButtons[1]->getX() - 12, categoryButtons[1]->getY() - 20, 416, "CATEGORY");
}
