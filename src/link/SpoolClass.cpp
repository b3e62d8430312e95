/*
 * Moves the spool's current item on, and once the last one is passed, clears its items, block and
 * names.
 */
#include "link/SpoolClass.h"

SpoolClass::~SpoolClass() = default;

void SpoolClass::advance()
{
    if (currentIndex < 0)
        return;

    if (currentIndex >= itemCount)
    {
        reset();
        return;
    }

    if (hold)
        return;

    if (++currentIndex == itemCount)
        reset();
}

void SpoolClass::reset()
{
    itemCount = 0;
    currentIndex = 0;
    running = false;
    itemStart.clear();
    itemEnd.clear();
    data.reset();
    itemNames.clear();
}
