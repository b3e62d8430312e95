/*
 * Appends a control list to a ByteWriter: a header word, a zero byte and the count's low byte,
 * then for each control four words and its name.
 */
#include "ControlList.h"

namespace factorybanks
{
    namespace
    {
        constexpr int listHeader = 0x0102;
    }

    void appendControlList (ByteWriter& target, const std::vector<ControlRecord>& controls)
    {
        target.append16 (listHeader);
        target.append8 (0);
        target.append8 ((int) controls.size());

        for (const auto& control : controls)
        {
            const auto length = control.nameLength >= 0 ? control.nameLength : (int) control.name.getNumBytesAsUTF8();
            target.append16 (0);
            target.append16 (control.controlId);
            target.append16 (control.initialValue);
            target.append16 (length);

            const auto nameStart = target.size();
            // Writes zeros first and then the name over them, so a name shorter than the length
            // ends in zero bytes.
            target.appendZeros (length);
            target.putText (nameStart, control.name.substring (0, length));
        }
    }
}
