/*
 * Builds one pad's panel from eight note controls and eight velocity controls, made from specs and
 * kept in that order, so position k is note k and 8 + k is its velocity. The controls draw over a
 * background picture of the texture, title and labels. loadPad fills their values and channel from
 * the edit buffer, and setVelocityMode shows or hides the velocity half. A control's value-entry
 * request is passed up with its position.
 */
#include "program_editor/Pad_Cntrol.h"

#include "model/MidiCntrState.h"
#include "program_editor/ControlSpec.h"
#include "program_editor/ValueEntryEvents.h"
#include "widgets/TesCont.h"

namespace
{
    constexpr int noteParameter = 132, velocityParameter = 136;
    constexpr int padSettingsSection = 7, firstNoteField = 37, firstVelocityField = 45;
    constexpr int rowStep = 30;

    // The address's fourth part names the pad, so each pad's notes reach their own pad.
    ControlSpec noteSpec (int pad, int k)
    {
        static const juce::String names[] { "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8" };
        // Note k has its field at 37 + k and its row at y 32 + 30 k, so Key4 (k 3) has field 40
        // and y 122.
        return { names[k].toRawUTF8(), k, 122, 1, padSettingsSection, pad, firstNoteField + k, 0, -1, 127, -1, 132,
                 { 50, 32 + rowStep * k, 50, 22 }, 0 };
    }

    ControlSpec velocitySpec (int pad, int k)
    {
        // Velocity k uses field 45 + k and sits on note k's row, 110 pixels further right.
        return { "Velocity", 8, 122, 1, padSettingsSection, pad, firstVelocityField + k, 0, 1, 127, 1, 136,
                 { 160, 32 + rowStep * k, 40, 22 }, 0 };
    }
}

Pad_Cntrol::Pad_Cntrol (MidiCntrState* modelToUse, int number)
    : padNumber (number), model (modelToUse)
{
    setOpaque (true);

    for (int k = 0; k < notesPerPad; ++k)
        controls.add (makeControl (*model, noteSpec (padNumber, k)));

    for (int k = 0; k < notesPerPad; ++k)
        controls.add (makeControl (*model, velocitySpec (padNumber, k)));

    for (auto* c : controls)
    {
        addChildComponent (c);
        c->addChangeListener (this);
        c->labelHidden = true;
    }

    // Only the notes show at first; the velocities wait for setVelocityMode.
    for (int k = 0; k < notesPerPad; ++k)
        controls[k]->setVisible (true);

    // The size is set before the picture is rendered, and each control keeps that picture as its
    // background.
    setSize (width, height);
    const auto picture = renderPicture();

    for (auto* c : controls)
        c->captureBackground (picture);
}

Pad_Cntrol::~Pad_Cntrol()
{
    for (auto* c : controls)
        c->removeChangeListener (this);
}

void Pad_Cntrol::loadPad (int channel)
{
    auto& edit = *model->store.programEdits[channel];

    for (int k = 0; k < notesPerPad; ++k)
    {
        controls[k]->setValue (edit.getPadParameter (noteParameter, k, padNumber));
        controls[notesPerPad + k]->setValue (edit.getPadParameter (velocityParameter, k - notesPerPad, padNumber));
    }

    for (auto* c : controls)
        c->channel = (juce::uint8) channel;
}

void Pad_Cntrol::setVelocityMode (int velocityMode)
{
    const auto perNote = velocityMode < 0;

    for (int k = notesPerPad; k < controls.size(); ++k)
        if (controls[k]->isVisible() != perNote)
            controls[k]->setVisible (perNote);

    repaint();
}

void Pad_Cntrol::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int p = 0; p < controls.size(); ++p)
    {
        if (source != controls[p])
            continue;

        // p is the control's position: 0-7 for notes and 8-15 for velocities.
        ValueEntryEvents::passRequestUp (controls[p]->events, p, events, requestingPosition, *this);
        return;
    }
}

void Pad_Cntrol::drawControlLabel (const TesCont& control, juce::Graphics& g, int dy, int offset)
{
    g.setColour (control.labelColour);
    g.setFont (juce::Font ("Arial", control.labelFontSize, juce::Font::plain));
    // The label box is 200 pixels wide, and no ellipsis is added when a label is too long.
    g.drawText (control.label, control.getX() - offset, control.getY() - dy, 200, control.getHeight() + dy,
                juce::Justification::centredLeft, false);
}

juce::Image Pad_Cntrol::renderPicture() const
{
    juce::Image picture (juce::Image::ARGB, width, height, true);
    juce::Graphics g (picture);

    model->feelAndLook.paintTexture (g, 0, 0, width, height, juce::Colour (0xff000000));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * titleScale, juce::Font::bold));
    g.drawText ("Pad " + juce::String (padNumber + 1), 32, 12, 100, 12, juce::Justification::centredLeft, false);

    for (int k = 0; k < notesPerPad; ++k)
        drawControlLabel (*controls[k], g, 0, 40);

    // Velocity labels are drawn only while the velocities show, judged by the first velocity
    // control.
    if (controls[notesPerPad]->isVisible())
        for (int k = notesPerPad; k < controls.size(); ++k)
            drawControlLabel (*controls[k], g, 0, 50);

    return picture;
}

void Pad_Cntrol::paint (juce::Graphics& g)
{
    // The picture is rendered again on each paint, so the labels follow the current velocity
    // visibility.
    g.drawImageAt (renderPicture(), 0, 0);
}
