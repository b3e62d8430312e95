/*
 * Shows the description text of a program or a setup and lets the user replace it. Program panels
 * listen to the edit buffers (or the program bank) and redraw when an info-changed code arrives
 * for the keyboard channel; setup panels are fed through setInfoData or by the setup bank. A click
 * sends "ShowInfoInput" to the info listeners, and the owner answers with beginTextEntry, which
 * turns the panel into a full-size editor with OK and Cancel. OK on a program panel sends the new
 * description as an object message built from the edit buffer's info block.
 */
#include "program_editor/InfoDescClass.h"

#include "link/ObjectMessages.h"
#include "model/MidiCntrState.h"
#include "program_editor/DescriptionBlocks.h"
#include "widgets/OrbBut.h"
#include "widgets/TextEntryKeys.h"

namespace
{
    constexpr int programType = 2;
    constexpr int descriptionSelector = 4;
    constexpr juce::uint32 entryShade = 0xdd000000, entryFrame = 0xff222222;
}

InfoDescClass::InfoDescClass (int objectTypeToUse, bool useBank, bool multi, MidiCntrState* modelToUse)
    : model (modelToUse), objectType (objectTypeToUse), useBankObject (useBank), multiLine (multi)
{
    // The constructor and destructor both get their sources from watchedSources, so the holders
    // released are the ones listened to only while the store's holders stay the same in between.
    for (auto* source : watchedSources())
        source->addChangeListener (this);

    // There is one read cursor per edit buffer, capped at 16 like bufferCursors, so
    // changeListenerCallback can take only the codes logged since its last read.
    for (int i = 0; i < model->store.programEdits.size() && i < 16; ++i)
        bufferCursors[i] = model->store.programEdits[i]->changedParts.makeCursor();

    editor = std::make_unique<juce::TextEditor> ("new text editor");
    editor->setMultiLine (multiLine);
    editor->setReadOnly (false);
    editor->setCaretVisible (true);
    addChildComponent (editor.get());
    // The editor is parked off screen until beginTextEntry shows it and resized places it.
    editor->setBounds (-1000, 0, 10, 10);

    okButton = std::make_unique<OrbBut> ("OK", okId, OrbBut::textButtonStyle, false, 20, 12.0f);
    cancelButton = std::make_unique<OrbBut> ("Cancel", cancelId, OrbBut::textButtonStyle, false, 20, 12.0f);

    for (auto* b : { okButton.get(), cancelButton.get() })
    {
        b->setSize (100, 36);
        addChildComponent (b);
        b->addListener (this);
    }

    TextEntryKeys::answerWithButtons (*editor, *okButton, okId, *cancelButton, cancelId, *this);

    setSize (20, 20);
}

InfoDescClass::~InfoDescClass()
{
    for (auto* source : watchedSources())
        source->removeChangeListener (this);
}

juce::Array<juce::ChangeBroadcaster*> InfoDescClass::watchedSources() const
{
    auto& store = model->store;
    juce::Array<juce::ChangeBroadcaster*> sources;

    // Program panels watch every edit buffer, or the program bank in bank mode; setup panels watch
    // the setup bank in bank mode and otherwise the multi holder.
    if (isProgramPanel() && ! useBankObject)
        for (auto* buffer : store.programEdits)
            sources.add (buffer);
    else if (isProgramPanel())
        sources.add (store.programBank);
    else if (useBankObject)
        sources.add (store.setupBank);
    else
        sources.add (store.multi);

    // Holders the store has not created are dropped, so no listener is added to a null pointer.
    sources.removeAllInstancesOf (nullptr);
    return sources;
}

void InfoDescClass::setProgramInfoData (const juce::MemoryBlock& info)
{
    if (isProgramPanel())
        showText (DescriptionBlocks::programDescription (info, multiLine));
    else
        repaint();
}

void InfoDescClass::setInfoData (const juce::MemoryBlock& info)
{
    // The raw block is kept for every panel type, though only setup panels show text from it.
    rawInfo = info;

    if (! isProgramPanel())
        showText (DescriptionBlocks::setupDescription (info, multiLine));
    else
        repaint();
}

void InfoDescClass::showText (const juce::String& newText)
{
    editor->setMultiLine (multiLine);
    text = newText;
    editor->setText (text, true);
    repaint();
}

void InfoDescClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto& store = model->store;

    if (useBankObject)
    {
        // The setup bank holder reports no change code, so its stored setups
        // are told apart by id alone.
        if (! isProgramPanel() && source == store.setupBank && store.setupBank->receivedId == awaitedId)
            setInfoData (store.setupBank->receivedData);
        else if (isProgramPanel() && source == store.programBank && store.programBank->receivedId == awaitedId
                 && store.programBank->receivedEventCode == ObjProgramEditClass::infoChanged)
            setProgramInfoData (store.programBank->receivedData);

        return;
    }

    // Outside bank mode only program panels react here; setup panels get their text through
    // setInfoData.
    if (! isProgramPanel())
        return;

    const auto buffer = store.programEdits.indexOf (dynamic_cast<ObjProgramEditClass*> (source));

    // A source that is not among the first 16 edit buffers has no cursor and is ignored.
    if (buffer < 0 || buffer >= 16)
        return;

    // The codes are taken before the keyboard-channel check, so they are read from every buffer
    // that reports, but only the shown buffer's info changes reach the panel.
    const auto codes = store.programEdits[buffer]->changedParts.takeSince (bufferCursors[buffer]);

    // keyboardChannel counts from 1 and buffers count from 0, so channel 3 is buffer 2.
    if (buffer != model->keyboardChannel - 1)
        return;

    for (auto code : codes)
        if (code == ObjProgramEditClass::infoChanged)
            setProgramInfoData (store.programEdits[buffer]->infoData);
}

void InfoDescClass::addInfoListener (infoListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    infoListeners.addIfNotAlreadyThere (listener);
}

void InfoDescClass::removeInfoListener (infoListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    infoListeners.removeAllInstancesOf (listener);
}

void InfoDescClass::mouseDown (const juce::MouseEvent&)
{
    if (state == textEntry)
        return;

    message = "ShowInfoInput";
    // The copy is walked backwards and each listener is checked against the live list, so a
    // listener removed by an earlier callback is not called.
    auto listeners = infoListeners;

    for (int i = listeners.size(); --i >= 0;)
        if (infoListeners.contains (listeners[i]))
            listeners[i]->infoMessage (this, message);
}

void InfoDescClass::beginTextEntry (int width, int height)
{
    // The state and bounds are saved so that endTextEntry can restore both.
    savedState = state;
    savedBounds = getBounds();
    state = textEntry;
    // The editor starts from the text already shown, and false keeps this change from sending a
    // text-change message.
    editor->setText (text, false);

    for (auto* c : { (juce::Component*) editor.get(), (juce::Component*) okButton.get(), (juce::Component*) cancelButton.get() })
        c->setVisible (true);

    setBounds (0, 0, width, height);
    resized();
    // Turning always-on-top off and on again re-applies it even if it was already set; toFront
    // then raises the panel without taking focus.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    toFront (false);
    repaint();
    TextEntryKeys::takeKeyboard (*editor);
}

void InfoDescClass::endTextEntry()
{
    state = savedState;

    for (auto* c : { (juce::Component*) editor.get(), (juce::Component*) okButton.get(), (juce::Component*) cancelButton.get() })
        c->setVisible (false);

    setBounds (savedBounds);

    // Only the normal state repaints here; any other restored state is left as it is.
    if (state == normal)
        repaint();
}

void InfoDescClass::buttonClicked (OrbBut* button, int)
{
    if (button == cancelButton.get())
    {
        // Cancel drops the edit, so text keeps its old value.
        endTextEntry();
        return;
    }

    if (button != okButton.get())
        return;

    // The text is taken before endTextEntry hides the editor. Setup panels only keep it; program
    // panels also send it.
    text = editor->getText();
    endTextEntry();

    if (isProgramPanel())
        sendDescription();
}

void InfoDescClass::sendDescription()
{
    const auto channel = model->keyboardChannel - 1;
    auto* buffer = model->store.programEdits[channel];

    // Nothing is sent without an edit buffer holding an info block, because the new block is built
    // from that block's other entries.
    if (buffer == nullptr || buffer->infoData.isEmpty())
        return;

    juce::MemoryBlock out;
    // The message names the program type, the channel's buffer and the description selector, and
    // carries the rebuilt info block as its data.
    buildObjectMessage (0, programType, channel, descriptionSelector, 0,
                        DescriptionBlocks::programInfoWithDescription (buffer->infoData, text), 1, out);
    model->sendSysEx (out);
}

void InfoDescClass::resized()
{
    // Layout is needed only while text entry shows the editor.
    if (! editor->isVisible())
        return;

    // The 500-pixel editor is centred across the panel. At a width of 1000 the editor sits at x
    // 250, Cancel at 385 and OK at 515, both at y 300 (140 + 160).
    editorX = (getWidth() - 500) / 2;
    editor->setBounds (editorX, 140, 500, 140);
    const auto cancelX = juce::jmax (0, (getWidth() - 230) / 2);
    const auto buttonY = editor->getHeight() + 160;
    cancelButton->setArea (cancelX, buttonY, 100, 20);
    okButton->setArea (cancelX + 130, buttonY, 100, 20);
}

void InfoDescClass::paint (juce::Graphics& g)
{
    if (state == textEntry)
    {
        g.fillAll (juce::Colour (entryShade));
        g.setColour (juce::Colour (entryFrame));
        // The frame extends 10 pixels beyond the editor on every side, over the dimmed panel.
        g.fillRoundedRectangle (editor->getBounds().expanded (10).toFloat(), 5.0f);
        return;
    }

    if (state != normal)
        return;

    const auto background = juce::Colour (backgroundColour);
    g.setFont (11.0f);

    if (! multiLine)
    {
        // A backgroundColour of 0 means no background is drawn.
        if (backgroundColour != 0)
        {
            g.setColour (background);
            g.fillRoundedRectangle (0.0f, 0.0f, (float) getWidth(), 16.0f, 5.0f);
        }

        g.setColour (juce::Colours::white);
        // Single-line text is clipped to a 16-pixel strip, 6 pixels in from the left.
        g.drawText (text, 6, -1, getWidth(), 16, juce::Justification::centredLeft, true);
        return;
    }

    if (backgroundColour != 0)
    {
        g.setColour (background);
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
    }

    if (text.isEmpty())
        return;

    g.setColour (juce::Colours::white);
    g.drawMultiLineText (text, 6, 10, getWidth() - 12, juce::Justification::left, 0.0f);
}
