/*
 * Builds a popup of a row's possible values, each labelled as the row's display kind formats it,
 * and turns the chosen item back into a value.
 */
#include "model/MidiCntrState.h"

#include "model/ParameterValueMenu.h"
#include "params/ParameterValueText.h"
#include "widgets/PopupMenuLook.h"

namespace
{
    // The text of a value that has no entry of its own.
    const char* const noEntryText = "*/*";
}

juce::PopupMenu makeParameterValueMenu (int lowest, int highest, const std::function<juce::String (int)>& textOfValue)
{
    juce::PopupMenu menu;

    // Item ids are the value plus parameterValueIdOffset, and parameterValueOfMenuResult turns the
    // chosen id back into a value.
    for (int value = lowest; value <= highest; ++value)
    {
        // Id 0 means "no choice": a value that low cannot be offered.
        if (value + parameterValueIdOffset <= 0)
            continue;

        const auto text = textOfValue (value);

        // Values that format as the no-entry text are left out of the menu.
        if (text != noEntryText)
            menu.addItem (value + parameterValueIdOffset, text);
    }

    return menu;
}

int MidiCntrState::showParameterValueMenu (int row)
{
    const int displayKind = parameterTable.displayKind[row];

    auto menu = makeParameterValueMenu (parameterTable.minValue[row], parameterTable.maxValue[row],
                                        [this, displayKind] (int value)
                                        {
                                            juce::String text;
                                            formatParameterValue (text, store, displayKind, value);
                                            return text;
                                        });

    return parameterValueOfMenuResult (showPopupMenu (menu));
}
