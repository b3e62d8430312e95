/*
 * Hosts the shared main component inside the plug-in editor, with a resize corner bounded by the
 * size limits. The size comes from the processor on opening and goes back to it on every resize,
 * so a reopened editor keeps the last size.
 */
#include "app/ZephynAudioProcessorEditor.h"

#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"

namespace
{
    constexpr int cornerSize = 16;
}

ZephynAudioProcessorEditor::ZephynAudioProcessorEditor (ZephynAudioProcessor& owningProcessor)
    : juce::AudioProcessorEditor (owningProcessor),
      owner (owningProcessor)
{
    sizeLimits.setSizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);

    mainComp = std::make_unique<MainComp> (&owner);
    addAndMakeVisible (mainComp.get());
    // The placeholder size is replaced once setSize below calls resized.
    mainComp->setBounds (0, 0, 10, 10);
    mainComp->addChangeListener (this);

    resizeCorner = std::make_unique<juce::ResizableCornerComponent> (this, &sizeLimits);
    addAndMakeVisible (resizeCorner.get());

    // Called after both children exist, so the resized it triggers sizes the main component and
    // places the corner.
    setSize (owner.editorWidth, owner.editorHeight);
    owner.addChangeListener (this);
}

ZephynAudioProcessorEditor::~ZephynAudioProcessorEditor()
{
    // Listeners are removed before the children go, so no callback reaches a half-destroyed
    // editor.
    owner.removeChangeListener (this);
    mainComp->removeChangeListener (this);
    mainComp.reset();
    resizeCorner.reset();
}

void ZephynAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void ZephynAudioProcessorEditor::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    if (mainComp != nullptr)
        mainComp->setSize (w, h);

    if (resizeCorner != nullptr)
        resizeCorner->setBounds (w - cornerSize, h - cornerSize, cornerSize, cornerSize);

    owner.editorWidth = w;
    owner.editorHeight = h;
}

// The main component's messages are not for the editor. The processor's would
// drop host-bound lists that the model does not keep, so nothing is left to do.
void ZephynAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
}
