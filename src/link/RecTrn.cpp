/*
 * Builds the transfer panel's button column and runs the progress dialog's life. A kind button
 * creates or reuses the ProgBar, sets model->transferRouting and makes the dialog modal. The
 * dialog's CANCEL starts a short timer whose callback clears the routing, deletes the dialog and,
 * for a receive that got no answer, shows the notice. The routing flag is cleared on every close
 * path, destruction included.
 */
#include "link/RecTrn.h"

#include "link/FIFO_Class.h"
#include "link/ProgBar.h"
#include "model/MidiCntrState.h"

#include <utility>

namespace
{
    struct KindButton
    {
        const char* text;
        int objectType;   // 999: every kind in turn
        bool shown;
    };

    // The hidden All Objects entry still takes the first row of the column.
    constexpr KindButton kindButtons[] {
        { "All Objects", ProgBar::allObjectsType, false },
        { "Programs", 138, true },
        { "Multi", 155, true },
        { "FX Chains", 156, true },
        { "Key Maps", 133, true },
    };

    constexpr int buttonStyle = OrbBut::textButtonStyle;
    constexpr int buttonFaceHeight = 20;
    constexpr float buttonFontSize = 16.0f;
}

RecTrn::RecTrn (MidiCntrState* owningModel)
    : model (owningModel)
{
    exitButton = buttons.add (new OrbBut ("EXIT", exitButtonId, buttonStyle, false, buttonFaceHeight, buttonFontSize));
    addAndMakeVisible (exitButton);

    for (const auto& kind : kindButtons)
    {
        auto* button = buttons.add (new OrbBut (kind.text, kind.objectType, buttonStyle, false,
                                                buttonFaceHeight, buttonFontSize));
        if (kind.shown)
            addAndMakeVisible (button);
        else
            addChildComponent (button);
    }

    // One column 50 pixels apart; EXIT at the height of the last kind.
    for (int i = 1; i < buttons.size(); ++i)
        buttons[i]->setArea (120, 50 * i - 10, 140, 30);

    // EXIT is buttons[0] and is skipped by the loop, so the five kinds sit at y 40 to 240 and EXIT
    // goes to x 660, y 240.
    exitButton->setArea (660, buttons.getLast()->getY(), 100, 30);

    for (auto* button : buttons)
        button->addListener (this);
}

RecTrn::~RecTrn()
{
    stopTimer();

    // A panel deleted in mid-transfer leaves no routing behind.
    if (progress != nullptr)
    {
        model->transferRouting = false;
        closeProgress();
    }
}

void RecTrn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}

void RecTrn::buttonClicked (OrbBut* button, int buttonId)
{
    // EXIT is tested first because it is also in buttons and would otherwise open the dialog with
    // id 1111.
    if (button == exitButton)
    {
        exitCode = exitButtonId;
        sendChangeMessage();
        return;
    }

    if (buttons.contains (button))
    {
        openProgress (buttonId);
        return;
    }

    // Only the current dialog's CANCEL counts while routing is on. The timeout flag is kept only
    // for receives, and closing waits for the timer instead of deleting the dialog inside its own
    // click.
    if (model->transferRouting && progress != nullptr && button == progress->cancelButton.get())
    {
        receiveGotNoAnswer = progress->endedWithoutAnswer && progress->mode == ProgBar::receiveMode;
        model->store.transfer->currentId = 0;
        startTimer (closeDelayMs);
    }
}

void RecTrn::openProgress (int objectType)
{
    if (progress == nullptr)
    {
        progress = new ProgBar (model, getWidth(), getHeight());
        addAndMakeVisible (progress);
    }

    model->transferRouting = true;
    progress->setAlwaysOnTop (false);
    progress->setAlwaysOnTop (true);
    // A one-pixel bar keeps a reused dialog from showing the last transfer's progress.
    progress->bar->setSize (1, progress->bar->getHeight());
    progress->cancelButton->addListener (this);
    progress->enterModalState (true, nullptr, false);
    progress->configure (objectType, mode, 0);
    exitButton->setVisible (false);
}

void RecTrn::timerCallback()
{
    stopTimer();
    model->transferRouting = false;
    exitButton->setVisible (true);
    closeProgress();

    // exchange clears the flag while reading it, so the next close starts without a stale notice.
    if (std::exchange (receiveGotNoAnswer, false))
        notice.show (*this, noAnswerText);
}

void RecTrn::closeProgress()
{
    if (progress == nullptr)
        return;

    progress->exitModalState (0);
    delete progress;
    progress = nullptr;
}
