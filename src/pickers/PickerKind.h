#pragma once

// What tells the six number-pad pickers apart.
struct PickerKind
{
    int listTypeCode;   // the picker's type code, written before every show
    int gridTypeCode;   // the grid's id in its event words
    int bankTypeCode;   // the bank the grid lists
    int screenId;       // written into the model by showAt
    bool secondCategoryBank;
    int displayX, displayY; // the display's place in the 950-pixel layout

    static const PickerKind songs, algorithms, intonationTables, shiftPatterns, keyMaps, velocityPatterns;
};
