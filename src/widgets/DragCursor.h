#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The cursor over whatever moves a window or a panel when dragged: the
// system's own move cursor. The framework's dragging hand is not used: it is
// decoded from a built-in picture by a reader that reads before its buffer.
inline juce::MouseCursor getDragCursor()
{
    return juce::MouseCursor::UpDownLeftRightResizeCursor;
}
