#include "link/MIDI_scan.h"

#include "model/MidiCntrState.h"

namespace
{
    // Neutral until the product has a support page of its own.
    const char* const hostSettingsAddress = "https://example.org/v5310-61-controller/support";
}

MIDI_scan::MIDI_scan (MidiCntrState* owningModel)
    : model (owningModel),
      hostSettings ("Host settings", juce::URL (hostSettingsAddress))
{
    hostSettings.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xcc8ed3ff));
    hostSettings.setBounds (350, 10, 150, 24);
    addAndMakeVisible (hostSettings);

    if (auto* devices = model->midiDevices.get())
    {
        inputPositionBefore = devices->currentInput + 1;
        outputPositionBefore = devices->currentOutput + 1;
    }

    portNamesBefore = model->portNames;
    setBounds (panelBounds);
}

MIDI_scan::~MIDI_scan()
{
    stopTimer();

    if (! model->identityAnswered)
        restoreEarlierPorts();
}

void MIDI_scan::tryNextPort (bool inputs, int inputIndex, int outputIndex)
{
    scanningInputs = inputs;

    if (inputs)
    {
        inputPosition = inputIndex + 1;

        // Every input position has been tried.
        if (inputIndex > inputCount)
        {
            if (model->identityAnswered)
            {
                stopTimer();
                sendChangeMessage();
            }
            else
            {
                giveUp();
            }

            return;
        }

        model->selectInputPort (inputIndex + 1);
        outputPosition = 0;
        scanningInputs = false;
    }
    else
    {
        outputPosition = outputIndex + 1;

        if (outputIndex <= outputCount)
            model->selectOutputPort (outputIndex + 1);
        else
            scanningInputs = true;
    }

    startTimer (juce::jmax (interval, 1));
    model->sendIdentityRequest();
}

void MIDI_scan::timerCallback()
{
    stopTimer();

    // The instrument had one interval to answer the last step's request.
    if (model->identityAnswered)
    {
        sendChangeMessage();
        return;
    }

    tryNextPort (scanningInputs, inputPosition, outputPosition);
    failedFace = true;
    setBounds (panelBounds);
}

// Nothing answered: the earlier ports come back and the panel says so.
void MIDI_scan::giveUp()
{
    restoreEarlierPorts();
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
}

void MIDI_scan::mouseDown (const juce::MouseEvent&)
{
    stopTimer();
    sendChangeMessage();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    if (! failedFace)
        return;

    const auto face = juce::Rectangle<float> (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f);
    g.setColour (juce::Colour (0xee15222a));
    g.fillRoundedRectangle (face, 10.0f);
    g.setColour (juce::Colour (0xddffffff));
    g.drawRoundedRectangle (face, 10.0f, 3.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 17.0f, juce::Font::bold));
    g.drawSingleLineText ("NOT CONNECTED!", 10, 30);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawSingleLineText ("- Check USB/MIDI cables.", 30, 55);
}

// The scan's tries must not become the user's choice: the ports in use before
// it are opened again and the ports file keeps their names.
void MIDI_scan::restoreEarlierPorts()
{
    if (portsSettled)
        return;

    portsSettled = true;

    model->selectInputPort (inputPositionBefore);

    if (outputPositionBefore > 0)
        model->selectOutputPort (outputPositionBefore);
    else if (model->midiDevices != nullptr)
        model->selectPort (0, -1);

    model->portNames = portNamesBefore;
}
