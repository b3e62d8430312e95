#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The common part of the current setup: a copy of the setup's first 462
// bytes, with its parameters by number.
class subObjMltCommon : public juce::Component
{
public:
    static constexpr int commonPartSize = 462;

    subObjMltCommon() = default;

    // The 20 name bytes: every non-zero byte one character, 128-255 as Latin-1.
    juce::String getName() const;

    int getParameter (int id) const;
    void setParameter (int id, int value);

    bool newFormat = false;
    juce::MemoryBlock data;

private:
    JUCE_DECLARE_NON_COPYABLE (subObjMltCommon)
};
