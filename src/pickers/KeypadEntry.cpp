/*
 * Turns number pad presses into the display's typed number and the grid's selection; the grid is
 * optional.
 */
#include "pickers/KeypadEntry.h"

#include "pickers/OrbGridCore.h"
#include "widgets/LCD_Comp.h"

void typeEntryDigit (LCD_Comp& display, int digit)
{
    constexpr int maximumDigits = 4;
    const int typed = display.getEntryValue();

    // With no entry yet (0 or less), a first digit 0 is dropped and any other digit starts the
    // number.
    if (typed <= 0)
    {
        if (digit != 0)
            display.setEntryValue (digit);

        return;
    }

    const auto text = juce::String (typed);
    // Appends as text: 12 then 5 gives 125, while at four digits 1234 stays 1234.
    display.setEntryValue (text.length() < maximumDigits ? (text + juce::String (digit)).getIntValue() : typed);
}

void pressNumberPadKey (int id, LCD_Comp& display, OrbGridCore* grid, const std::function<void()>& listEverything)
{
    constexpr int clearId = 99, enterId = 100, stepBackId = 200, stepForwardId = 201;

    switch (id)
    {
        case clearId:
            display.clearEntry();
            break;

        case enterId:
            // The whole list is restored before the typed id is looked up, so a filtered list
            // cannot hide it.
            listEverything();

            if (grid != nullptr)
                grid->selectByValue (display.getEntryValue(), true);
            break;

        case stepBackId:
        case stepForwardId:
            if (grid != nullptr)
                grid->moveSelection (id == stepBackId ? -1 : 1);
            break;

        default:
            typeEntryDigit (display, id);
            break;
    }
}
