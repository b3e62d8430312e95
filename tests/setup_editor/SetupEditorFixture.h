#pragma once

#include "fixtures/SetupBuilder.h"
#include "model/MidiCntrState.h"
#include "model/RawBytes.h"
#include "support/FakeMidiPorts.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

// A model on the fake MIDI system with one output in use, whose current
// setup the tests shape zone by zone, and readers of what reached the wire.
class SetupEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ports.addOutput ("Instrument Out", "out-1");
        model.midiDevices->updateDeviceList (false);
        model.selectPort (0, 0);
    }

    ObjMultiClass& setup() { return *model.store.multi; }

    // A setup whose common part names `count` zones; the first `built` zones
    // (at most 16) are real zones, every one active unless changed.
    void loadSetup (int count, int built = -1)
    {
        fixtures::SetupShape shape;
        shape.zones.assign ((size_t) juce::jlimit (1, 16, built < 0 ? count : built), fixtures::ZoneShape());
        shape.zoneCountOverride = count;
        setup().loadSetup (fixtures::buildSetup (shape).bytes);

        for (int zone = 0; zone < juce::jmin (16, count); ++zone)
            setHeaderByte (zone, 2, 2);
    }

    void setHeaderByte (int zone, int position, int value)
    {
        auto& data = setup().zones[zone]->data;
        if ((int) data.getSize() <= position)
            data.setSize ((size_t) position + 1, true);
        RawBytes::write8 (data, position, value);
    }

    // Announces a change of the setup edit buffer as a reply would.
    void announce (std::initializer_list<int> codes)
    {
        for (const auto code : codes)
            setup().changedParts.append ((juce::uint16) code);
        setup().sendChangeMessage();
        MessageLoop::pump (10);
    }

    // The object requests and data sent, from the message type to the F7, as hex.
    juce::StringArray sentRequests() const
    {
        juce::StringArray requests;
        for (const auto& message : ports.sentMessages())
            if (message.size() > 5 && message.front() == 0xf0)
                requests.add (juce::String::toHexString (message.data() + 5, (int) message.size() - 5).toUpperCase());
        return requests;
    }

    // The fifth address part of every controller sequence sent, in order.
    std::vector<int> sentFifthParts() const
    {
        std::vector<int> parts;
        for (const auto& message : ports.sentMessages())
            if (message.size() == 3 && (message[0] & 0xf0) == 0xb0 && message[1] == 114)
                parts.push_back (message[2]);
        return parts;
    }

    FakeMidiPortLayer ports;
    MidiCntrState model{ports};
};

inline juce::String zoneRequest (int zone)
{
    return "0B 00 00 00 02 " + juce::String::toHexString (zone).paddedLeft ('0', 2).toUpperCase() + " 00 F7";
}

inline juce::String zoneControlsRequest (int zone)
{
    return "0B 00 00 00 05 " + juce::String::toHexString (zone).paddedLeft ('0', 2).toUpperCase() + " 00 F7";
}

inline const char* const setupHeaderRequest = "0B 00 00 00 00 00 00 F7";
inline const char* const setupDataRequest = "0B 00 00 00 01 00 00 F7";
inline const char* const storedSetupRequest = "0B 00 00 00 33 00 00 F7";
inline const char* const globalObjectRequest = "04 00 00 00 00 00 00 F7";

inline juce::StringArray zoneDataRequests (int zone)
{
    return {zoneRequest (zone), zoneControlsRequest (zone), setupDataRequest, storedSetupRequest};
}
