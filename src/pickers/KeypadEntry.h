#pragma once

class LCD_Comp;

// A digit key of a picker's number pad: the display's typed number grows by
// the digit, up to four digits; a 0 before any other digit is ignored.
void typeEntryDigit (LCD_Comp& display, int digit);
