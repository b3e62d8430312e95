/*
 * Declares the controller row types and the row pages of the wheel, slider, knob, pedal, pressure,
 * switch, pad and key-trigger screens as bare components. The rows hold owned TesCont controls,
 * and their refresh calls do nothing. Every page comes from one template that paints a dark fill,
 * ignores change messages and owns rows of its parameter type. The pages differ only in their row
 * type and name, except the key-trigger page, which also records a zone.
 */
#pragma once

// STAND-IN until the controller-assignment rows and the controller, switch
// and key-trigger pages land: the members the setup editor calls, nothing
// more. Replace this file with the real classes.

#include "widgets/EventCode.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

class Multi_Slider : public juce::Component
{
public:
    void refresh (int) {}
    juce::OwnedArray<TesCont> controls;
};

class Multi_Switch : public juce::Component
{
public:
    void refresh (int) {}
    void loadKeyVelocities() {}
    juce::OwnedArray<TesCont> controls;
};

class Multi_Key : public juce::Component
{
public:
    int switchId = 0;
    juce::OwnedArray<TesCont> controls;
};

// Row picks the row type. The owned array deletes the rows when the page goes.
template <typename Row>
class StandInRowPage : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    explicit StandInRowPage (MidiCntrState* modelToUse)
        : model (modelToUse)
    {
        // The page is opaque because paint fills its whole bounds.
        setOpaque (true);
    }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* model;
    juce::Array<EventCode> events;
    int zone = 0;
    // The row and control indices start at 0 and are not changed by any code in this class.
    int rowIndex = 0, controlIndex = 0;
    juce::OwnedArray<Row> rows;
};

// The five slider pages, like the three switch pages below, add nothing to the template but their
// name.
class Setp_Wheel : public StandInRowPage<Multi_Slider>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_Sliders : public StandInRowPage<Multi_Slider>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_Knobs : public StandInRowPage<Multi_Slider>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_CCPedal : public StandInRowPage<Multi_Slider>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_Pressure : public StandInRowPage<Multi_Slider>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_Switches : public StandInRowPage<Multi_Switch>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_PedalSW : public StandInRowPage<Multi_Switch>
{
    using StandInRowPage::StandInRowPage;
};
class Setp_Pads : public StandInRowPage<Multi_Switch>
{
    using StandInRowPage::StandInRowPage;
};

class Setp_KeyTrig : public StandInRowPage<Multi_Key>
{
public:
    using StandInRowPage::StandInRowPage;
    // This is the only page-level refresh here, and it just stores the zone.
    void refresh (int z) { zone = z; }
};
