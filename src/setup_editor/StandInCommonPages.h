/*
 * Declares the common, FX, riff, ribbon and mix page classes as bare components. Each page paints
 * one flat dark fill and ignores change messages. It keeps just a model pointer, an event list,
 * owned TesCont controls and index fields. The refresh calls have empty bodies, and nothing in
 * these classes sends or reads the instrument's data.
 */
#pragma once

// STAND-IN until the common, mix, multi FX, ribbon and riff pages land: the
// members the setup editor calls, nothing more. Replace this file with the
// real classes.

#include "widgets/EventCode.h"
#include "widgets/LscrollClass.h"
#include "widgets/TesCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

class StandInPage : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    explicit StandInPage (MidiCntrState* modelToUse)
        : model (modelToUse)
    {
        // The page is opaque because paint fills its whole bounds, so JUCE need not paint what
        // lies behind it.
        setOpaque (true);
    }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* model;
    juce::Array<EventCode> events;
};

class Setp_Common : public StandInPage
{
public:
    using StandInPage::StandInPage;
    void refresh() {}
    int clickedIndex = 0;
    juce::OwnedArray<TesCont> controls;
};

class Setp_FX : public StandInPage
{
public:
    using StandInPage::StandInPage;
    void refresh() {}
    int clickedIndex = 0;
    juce::OwnedArray<TesCont> controls;
};

class Setp_Riff : public StandInPage
{
public:
    using StandInPage::StandInPage;
    // The riff page's refresh takes an argument and ignores it, unlike the other pages' refresh.
    void refresh (int) {}
    int clickedIndex = 0;
    juce::OwnedArray<TesCont> controls;
};

// This is a plain component whose owned array deletes its controls with it.
class Multi_Ribbon : public juce::Component
{
public:
    juce::OwnedArray<TesCont> controls;
};

class Setp_Ribbon : public StandInPage
{
public:
    using StandInPage::StandInPage;
    void refresh() {}
    int requestRow = 0, requestControl = 0;
    juce::OwnedArray<Multi_Ribbon> rows;
};

class Setp_Mix : public StandInPage
{
public:
    explicit Setp_Mix (MidiCntrState* modelToUse)
        : StandInPage (modelToUse)
    {
        pageSelector = std::make_unique<LscrollClass>();
        // addChildComponent leaves the selector hidden. Nothing in this class shows it.
        addChildComponent (*pageSelector);
    }
    // This only records the page. It does no layout and no repaint.
    void showZonePage (int page) { currentPage = page; }

    juce::OwnedArray<TesCont> statusControls, volumeControls, panControls, programControls, transposeControls;
    int clickedRow = 0, clickedZone = 0;
    int currentPage = 0;
    std::unique_ptr<LscrollClass> pageSelector;
    juce::Rectangle<int> area;
};
