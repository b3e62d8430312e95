/*
 * Readies a number-pad picker each time it is shown. It builds a new OrbGrid over the bank the
 * picker's kind names, adds the opener's category and ALL buttons once, unlights the first
 * category and resets the display. It then lists all content, selects the asked id and shows the
 * picker below the 152-pixel app bar and header.
 */
#include "pickers/PickerPreparation.h"

#include "model/MidiCntrState.h"
#include "pickers/TemplateSelClass.h"

namespace
{
    constexpr int appBarAndHeaderHeight = 152;
    const juce::Rectangle<int> firstCategoryArea { 426, 28, 54, 34 };
    const juce::Rectangle<int> allButtonArea { 370, 136, 54, 34 };
    const juce::Rectangle<int> gridArea { 0, 0, 274, 476 };

    std::unique_ptr<OrbBut> makeCategoryButton (const juce::String& text, int id)
    {
        return std::make_unique<OrbBut> (text, id, OrbBut::imageStyle, false, 20, 12.0f);
    }

    // Made once: a pair per show would pile "ALL" buttons on the page.
    void addOwnerCategoryButtons (TemplateSelClass& picker)
    {
        if (picker.openerAllButton != nullptr)
            return;

        picker.openerCategoryButton =
            &picker.addCategoryButton (makeCategoryButton ({}, TemplateSelClass::openerCategoryId));

        auto& all = picker.addCategoryButton (makeCategoryButton ("ALL", TemplateSelClass::allButtonId));
        all.textColour = juce::Colour (0xffffffff);
        all.setArea (allButtonArea.getX(), allButtonArea.getY(), allButtonArea.getWidth(), allButtonArea.getHeight());
        all.setVisible (true);
        picker.openerAllButton = &all;
    }

    // Every showing lists everything, so a lamp lit at an earlier showing
    // must not claim a filter.
    void showFirstCategory (TemplateSelClass& picker)
    {
        auto* first = picker.getCategoryButton (0);
        first->textColour = juce::Colour (0xffffffff);
        first->setLed (false);
        first->setVisible (true);
        first->setArea (firstCategoryArea.getX(), firstCategoryArea.getY(), firstCategoryArea.getWidth(),
                        firstCategoryArea.getHeight());
    }

    void resetDisplay (TemplateSelClass& picker)
    {
        auto& display = picker.getDisplay();
        display.setContent (0, 0, 0, "Nam", {}, {}, {});
        picker.displayOffset = {};
        display.setBounds (0, 0, LCD_Comp::smallWidth, LCD_Comp::smallHeight);
        display.scale = 1.0f;
        display.repaint();
        display.setVisible (true);
    }
}

void preparePickerForShow (TemplateSelClass& picker, int channel, int id, int width, int height)
{
    const auto& kind = picker.getKind();
    // A missing holder gives a grid with no bank, which lists no ids.
    auto* holder = picker.getModel().store.getBankHolder (kind.bankTypeCode);

    picker.typeCode = kind.listTypeCode;
    // A fresh grid at every show, so selection and scroll start clean.
    auto& grid = picker.replaceGrid (std::make_unique<OrbGrid> (holder != nullptr ? &holder->bank : nullptr));

    addOwnerCategoryButtons (picker);
    showFirstCategory (picker);

    // applyListLook clears the selection, so it has to run before setContent and the selection
    // loop below.
    grid.applyListLook();
    grid.setVisible (true);
    grid.designRect = gridArea;
    grid.setBounds (gridArea);

    resetDisplay (picker);

    // channel and gridId are set before setContent and selectIndex, so every queued word carries
    // them.
    grid.channel = channel;
    grid.gridId = kind.gridTypeCode;
    // Kind 4 with filter 0 lists everything, matching the unlit first category lamp.
    picker.contentKind = 4;
    picker.contentFilter = 0;
    grid.setContent (4, 0);

    // selectIndex queues a highlighted word for each matching row. An id that is not listed leaves
    // the grid with no selection.
    for (int row = 0; row < grid.getIds().size(); ++row)
        if (grid.getIds()[row] == id)
            grid.selectIndex (row);

    // The picker gets the height left below the app bar and header: a height of 800 leaves 648.
    picker.showAt (0, appBarAndHeaderHeight, width, height - appBarAndHeaderHeight);
}
