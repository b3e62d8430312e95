/*
 * Builds request blocks for the instrument from a six-field header: each is a fixed 12 bytes, with
 * four zero placeholders ahead of the header. Stored-object requests carry a 14-bit id as two
 * 7-bit bytes plus the stored-location marker, while other requests send zeros there. Also copies
 * clamped byte ranges out of blocks.
 */
#include "link/RequestBuilders.h"

#include "link/VendorFrame.h"

namespace
{
    constexpr int programMessage = 0x02;
    constexpr int globalMessage = 0x04;
    constexpr int setupMessage = 0x0b;
    constexpr int type13Message = 0x0d;
    constexpr int storedObject = 0x20;

    struct RequestHeader
    {
        int type = 0;
        int idHigh = 0;
        int idLow = 0;
        int location = 0;
        int selector = 0;
        int extra = 0;
    };

    juce::MemoryBlock makeRequest (const RequestHeader& header)
    {
        // The casts keep only the low eight bits of each header field.
        const juce::uint8 bytes[] { 0, 0, 0, 0,
                                    (juce::uint8) header.type,
                                    (juce::uint8) header.idHigh,
                                    (juce::uint8) header.idLow,
                                    (juce::uint8) header.location,
                                    (juce::uint8) header.selector,
                                    (juce::uint8) header.extra,
                                    0x00,  // direction: a request
                                    VendorFrame::sysExEnd };
        return { bytes, sizeof (bytes) };
    }

    juce::MemoryBlock makeStoredRequest (int type, int selector, int id, bool isStored)
    {
        // This is the current object: the id bytes and location are zero, and only type and
        // selector are set.
        if (! isStored)
            return makeRequest ({ type, 0, 0, 0, selector, 0 });

        // For example, id 300 gives idHigh 2 and idLow 44 (2 × 128 + 44). The masks drop any bits
        // above the fourteenth.
        return makeRequest ({ type, (id >> 7) & 0x7f, id & 0x7f, storedObject, selector, 0 });
    }
}

juce::MemoryBlock makeProgramEditRequest (int channel)
{
    return makeRequest ({ programMessage, 0, 0, channel, 0x00, 0 });
}

juce::MemoryBlock makeProgramEditDataRequest (int channel)
{
    return makeRequest ({ programMessage, 0, 0, channel, 0x04, 0 });
}

juce::MemoryBlock makeSetupEditRequest()
{
    return makeRequest ({ setupMessage, 0, 0, 0, 0x00, 0 });
}

juce::MemoryBlock makeSetupEditDataRequest()
{
    return makeRequest ({ setupMessage, 0, 0, 0, 0x01, 0 });
}

juce::MemoryBlock makeGlobalObjectRequest()
{
    return makeRequest ({ globalMessage, 0, 0, 0, 0x00, 0 });
}

juce::MemoryBlock makeSetupZoneRequest (int zone)
{
    return makeRequest ({ setupMessage, 0, 0, 0, 0x02, zone });
}

juce::MemoryBlock makeSetupZoneControlsRequest (int zone)
{
    return makeRequest ({ setupMessage, 0, 0, 0, 0x05, zone });
}

juce::MemoryBlock makeStoredSetupRequest (int id)
{
    return makeStoredRequest (setupMessage, 0x33, id, id >= 1);
}

juce::MemoryBlock makeStoredObjectRequest13 (int id)
{
    return makeStoredRequest (type13Message, 0x10, id, id != 0);
}

juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& source, int offset, int length)
{
    // Only the part of [offset, offset + length) that lies inside the source is copied.
    const auto start = juce::jlimit ((juce::int64) 0, (juce::int64) source.getSize(), (juce::int64) offset);
    // Clamping end to no less than start turns a negative length into an empty copy. Offset -3
    // with length 5 on a 12-byte source copies bytes 0 and 1.
    const auto end = juce::jlimit (start, (juce::int64) source.getSize(), (juce::int64) offset + length);

    if (end == start)
        return {};

    return { static_cast<const char*> (source.getData()) + start, (size_t) (end - start) };
}
