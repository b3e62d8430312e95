/*
 * Decodes the controller messages recorded by the fake MIDI output into edits, so tests can
 * compare what was sent with an expected list. sentEdits walks the sent messages in order.
 * Controller 110 starts a new edit and takes the channel from the status byte. Controllers 111 to
 * 114 fill the other address parts, 118 holds the high seven bits, and 119 completes the value and
 * appends the edit. edit() builds an expected entry on channel 0.
 */
#pragma once

#include "support/FakeMidiPorts.h"

#include <ostream>
#include <vector>

// The controller-sequence edits that reached the fake output, decoded: the
// five address parts, the value (the 14-bit pair less 8192) and the channel
// byte of the status.
struct SentEdit
{
    int a = -1, b = -1, c = -1, d = -1, e = -1, value = 0, channel = -1;

    bool operator== (const SentEdit& other) const
    {
        return a == other.a && b == other.b && c == other.c && d == other.d && e == other.e && value == other.value
               && channel == other.channel;
    }
};

inline std::ostream& operator<< (std::ostream& out, const SentEdit& edit)
{
    return out << "{" << edit.a << "," << edit.b << "," << edit.c << "," << edit.d << "," << edit.e << " = "
               << edit.value << " ch " << edit.channel << "}";
}

inline SentEdit edit (int a, int b, int c, int d, int e, int value)
{
    return {a, b, c, d, e, value, 0};
}

// Only three-byte control-change messages count. A 119 with no 110 before it appends an edit whose
// address parts and channel are still -1.
inline std::vector<SentEdit> sentEdits (const FakeMidiPortLayer& ports)
{
    std::vector<SentEdit> edits;
    SentEdit current;
    // high is kept across edits, so a 119 sent without a fresh 118 reuses the previous high byte.
    int high = 0;

    for (const auto& message : ports.sentMessages())
    {
        if (message.size() != 3 || (message[0] & 0xf0) != 0xb0)
            continue;

        const int controller = message[1], data = message[2];
        switch (controller)
        {
            // Resetting current on 110 keeps address parts from an earlier edit out of this one.
            case 110: current = {}; current.a = data; current.channel = message[0] & 0x0f; break;
            case 111: current.b = data; break;
            case 112: current.c = data; break;
            case 113: current.d = data; break;
            case 114: current.e = data; break;
            case 118: high = data; break;
            case 119:
                // Worked example: high 65 and data 12 give 65*128+12 = 8332, less 8192 is 140.
                // High 64 and data 0 give 0.
                current.value = ((high << 7) | data) - 8192;
                edits.push_back (current);
                break;
            default: break;
        }
    }

    return edits;
}
