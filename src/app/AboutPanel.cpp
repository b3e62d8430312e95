/*
 * Shows the About picture with a version label and a web link, and decides when it should close.
 * If the constructor gets milliseconds of 1 or more, it arms a one-shot timer. When that timer
 * fires, the panel either asks to close at once, because the instrument has already answered, or
 * starts a hidden MIDI_scan child. The panel listens to that scan and, when the scan broadcasts,
 * closes it and asks to close. The panel and the model share the model's scanOpen and
 * identityAnswered flags. Every close request is a change message to the owner.
 */
#include "app/AboutPanel.h"

#include "link/MIDI_scan.h"
#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"

namespace
{
    const char* const productPage = "https://example.org/v5310-61-controller";

    const char* const creditLines[] = {
        "Editor and librarian for the V5310 keyboard workstation",
        "V5310-61 Controller. All rights reserved by its authors.",
        "V5310 is a trademark of its owner; used here to name the instrument only.",
    };
}

AboutPanel::AboutPanel (MidiCntrState* owningModel, int milliseconds)
    : model (owningModel),
      webLink ("Visit Webpage", juce::URL (productPage))
{
    // The image is loaded once here; paint scales the whole image into the 1024 x 768 design area,
    // whatever its own size.
    aboutImage = getEmbeddedImage (aboutPictureName);

    // It fills its whole area: what lies beneath is not drawn while it shows
    // (at start-up, the whole main component and the pictures it would decode).
    setOpaque (true);

    versionLabel.setText ("Version: 1.0.6 - 0 0 0", juce::dontSendNotification);
    versionLabel.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    versionLabel.setEditable (false, false, false);
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xfffffbfb));
    versionLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    versionLabel.setBounds (50, 32, 150, 24);
    addAndMakeVisible (versionLabel);

    webLink.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xbbffffff));
    webLink.setFont (juce::Font ("Arial", 20.0f, juce::Font::bold | juce::Font::underlined), false,
                     juce::Justification::centredLeft);
    webLink.setBounds (50, 50, 150, 30);
    addAndMakeVisible (webLink);

    // With less than 1 ms no timer runs, so no scan ever starts and only a click asks to close.
    if (milliseconds >= 1)
    {
        timerArmed = true;
        startTimer (milliseconds);
    }
}

AboutPanel::~AboutPanel()
{
    // The timer is stopped first so timerCallback cannot start a scan while the panel is being
    // destroyed.
    stopTimer();

    // Closed while its scan runs: the scan ends with it.
    if (scanPanel != nullptr)
    {
        scanPanel.reset();
        // Cleared so the model does not keep counting on a scan that no longer exists.
        model->scanOpen = false;
    }
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    // Any click asks to close, the start-up panel included.
    sendChangeMessage();
}

void AboutPanel::paint (juce::Graphics& g)
{
    // Centres the design area; a width of 1280 gives (1280 - 1024) / 2 = 128, and a width below
    // 1024 gives a negative origin that clips both sides equally.
    const int x0 = originX();

    g.fillAll (juce::Colour (0xff000000));
    g.drawImage (aboutImage, x0, 0, designWidth, designHeight,
                 0, 0, aboutImage.getWidth(), aboutImage.getHeight());

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));

    // The credit lines sit on baselines 720, 736 and 752, inside the 768-pixel design height.
    int baseline = 720;

    for (auto* line : creditLines)
    {
        g.drawSingleLineText (line, x0 + 570, baseline);
        baseline += 16;
    }
}

void AboutPanel::resized()
{
    const int x0 = originX();
    // Keeps the link and label at the same offsets inside the centred area; the constructor's
    // bounds assume an origin of 0.
    webLink.setBounds (x0 + 50, 50, 150, 30);
    versionLabel.setBounds (x0 + 50, 32, 150, 24);
}

void AboutPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A message from anything else, or one arriving after closeScan has reset the pointer, is
    // ignored.
    if (model->scanOpen && scanPanel != nullptr && source == scanPanel.get())
    {
        model->scanOpen = false;
        // The flag is cleared and the scan destroyed before the owner is told, so the owner sees
        // no scan running.
        closeScan();
        sendChangeMessage();
    }
}

void AboutPanel::timerCallback()
{
    // The timer is one-shot: isTimerArmed reports false from here on, even if a scan follows.
    timerArmed = false;
    stopTimer();

    // The instrument already identified itself, so no scan is needed.
    if (model->identityAnswered)
    {
        sendChangeMessage();
        return;
    }

    startScan();
}

void AboutPanel::startScan()
{
    // Set before the scan exists; only changeListenerCallback or the destructor clear it.
    model->scanOpen = true;

    // Invisible while it runs: it shows itself only when nothing answered.
    scanPanel = std::make_unique<MIDI_scan> (model);
    addChildComponent (scanPanel.get());
    scanPanel->addChangeListener (this);

    // Cleared before the first port is tried.
    model->identityAnswered = false;

    // Without a device list, the name refresh and the port counts are skipped.
    if (auto* devices = model->midiDevices.get())
    {
        devices->refreshInputNames();
        devices->refreshOutputNames();
        scanPanel->inputCount = devices->inputNames.size();
        scanPanel->outputCount = devices->outputNames.size();
    }

    scanPanel->interval = 200;
    scanPanel->tryNextPort (true, 0, 0);
}

void AboutPanel::closeScan()
{
    scanPanel->setVisible (false);
    // Stops listening before the reset so the dying scan is no longer tied to this panel.
    scanPanel->removeChangeListener (this);
    scanPanel.reset();
}
