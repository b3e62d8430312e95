#pragma once

#include <functional>

class LCD_Comp;
class OrbGridCore;

// Where a number pad key sits in its picker's layout.
struct PadKeyPlace
{
    const char* text;
    int id, x, y;
};

// A digit key of a picker's number pad: the display's typed number grows by
// the digit, up to four digits; a 0 before any other digit is ignored.
void typeEntryDigit (LCD_Comp& display, int digit);

// Any key of a picker's number pad: "Clear" (99) ends the entry, "Enter"
// (100) lists every record (listEverything) and selects the typed id with
// notification, the step keys (200 back, 201 forward) move the selection,
// and every other id is a digit. Without a grid only the display changes.
void pressNumberPadKey (int id, LCD_Comp& display, OrbGridCore* grid, const std::function<void()>& listEverything);
