#pragma once

#include "setup_editor/Multi_Ribbon.h"
#include "widgets/EventCode.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The RIBBON page of the setup editor: one section or three, and a row of
// settings per sector. It always shows the first zone. A change of the number
// of sections is written into the setup and reshapes the page; the rows'
// controls send their own edits and pass value-entry requests up.
class Setp_Ribbon : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int sectorTotal = 3;

    explicit Setp_Ribbon (MidiCntrState* model);
    ~Setp_Ribbon() override;

    // Reloads the sections and every row control from the first zone and
    // shows sectors 2 and 3 for three sections.
    void refresh();

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TesCont& getSectionsControl() noexcept { return *sections; }

    juce::Array<EventCode> events;
    juce::OwnedArray<Multi_Ribbon> rows;
    int requestRow = 0, requestControl = 0;

private:
    void handleRowControl (juce::ChangeBroadcaster* source);

    MidiCntrState* model;
    std::unique_ptr<TesCont> sections;
    float scale = 1.0f;
    int originX = 46, originY = 16;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Ribbon)
};
