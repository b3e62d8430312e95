#pragma once

#include "widgets/LscrollClass.h"

// Lists of 50-pixel rows follow their scroll bar exactly while it is held or
// turned, and settle on a whole row when it is let go: a remainder of more
// than half a row rounds up.
namespace ScrollSnap
{
    constexpr int rowStep = 50;

    constexpr int toWholeRow (int position) noexcept
    {
        const auto rows = position / rowStep;
        return position - rows * rowStep > rowStep / 2 ? (rows + 1) * rowStep : rows * rowStep;
    }

    inline int positionOf (const LscrollClass& bar) noexcept
    {
        return bar.eventCode == LscrollClass::changing ? bar.value : toWholeRow (bar.value);
    }
}
