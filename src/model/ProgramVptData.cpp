/*
 * The constructors pre-fill every column with 39 zeros, and names with 39 empty strings, so a
 * parse can set the first entries by index without appending.
 */
#include "model/ProgramVptData.h"

ProgramControlList::ProgramControlList()
{
    ids.insertMultiple (0, 0, ProgramVptData::initialColumnSize);
    values.insertMultiple (0, 0, ProgramVptData::initialColumnSize);

    for (int i = 0; i < ProgramVptData::initialColumnSize; ++i)
        names.add ({});
}

ProgramVptData::ProgramVptData()
{
    for (auto* column : { &entryControlIds, &entryControllers, &entryLocations, &entryValues })
        column->insertMultiple (0, 0, initialColumnSize);
}
