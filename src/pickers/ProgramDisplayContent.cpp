/*
 * Fills a display with one program's details, taking main and sub category from bytes of its
 * record and the name, category name and engine from the bank.
 */
#include "pickers/ProgramDisplayContent.h"

#include "model/ObjProgramBankClass.h"
#include "model/ProgramCategoryNames.h"
#include "widgets/LCD_Comp.h"

void showChannelProgram (LCD_Comp& display, const ObjProgramBankClass& programs, int channel, int program)
{
    constexpr int namedRecordSpan = 50;
    // The int8 cast turns a stored byte above 127 negative, e.g. 0xFF gives -1.
    const int mainCategory = (juce::int8) programs.bank.readRecordByte (program, 30, namedRecordSpan);
    const int subCategory = (juce::int8) programs.bank.readRecordByte (program, 31, namedRecordSpan);

    display.setContent (program, mainCategory, subCategory, programs.getProgramName (program),
                        getProgramCategoryName (mainCategory), "Ch. " + juce::String (channel + 1),
                        programs.getProgramEngineName (program));
}
