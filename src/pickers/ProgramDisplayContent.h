#pragma once

class LCD_Comp;
class ObjProgramBankClass;

// Shows a channel's program on a display: number, category picture, name,
// category name, "Ch. n" and engine; a missing or short record shows no name
// and category 0. Ends any number entry.
void showChannelProgram (LCD_Comp& display, const ObjProgramBankClass& programs, int channel, int program);
