#include "pickers/KeypadEntry.h"

#include "widgets/LCD_Comp.h"

void typeEntryDigit (LCD_Comp& display, int digit)
{
    constexpr int maximumDigits = 4;
    const int typed = display.getEntryValue();

    if (typed <= 0)
    {
        if (digit != 0)
            display.setEntryValue (digit);

        return;
    }

    const auto text = juce::String (typed);
    display.setEntryValue (text.length() < maximumDigits ? (text + juce::String (digit)).getIntValue() : typed);
}
