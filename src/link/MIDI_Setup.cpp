/*
 * Draws the port-choice page and turns presses into action codes for its listeners. Clicks inside
 * fixed bands open a pop-up of the input or output list, and the chosen position is stored and
 * reported; the four buttons report their own codes. Lists hold "NONE" at position 0, so position
 * n is name n - 1 of the list given to fillPortLists. Drawing reads the stored positions and the
 * lamp flags set by the owner.
 */
#include "link/MIDI_Setup.h"

#include "widgets/PopupMenuLook.h"

namespace
{
    constexpr int buttonStyle = OrbBut::textButtonStyle;
    constexpr int buttonFaceHeight = 20;
    constexpr float buttonFontSize = 18.0f;

    // Presses count only over the rows' width; each row has its band of y.
    constexpr int pressLeft = 235, pressRight = 783;

    // The second-input band lies below the output row and has no painted row of its own.
    struct PressBand
    {
        int top, bottom, code;
    };

    // Tried in this order.
    constexpr PressBand pressBands[] {
        { 221, 259, MIDI_Setup::inputChosen },
        { 401, 439, MIDI_Setup::secondInputChosen },
        { 311, 349, MIDI_Setup::outputChosen },
    };

    constexpr int inputRowY = 220;
    constexpr int outputRowY = 310;
    constexpr int rowX = 234, rowWidth = 550, rowHeight = 40;

    juce::Font arial (float height)
    {
        return juce::Font ("Arial", height, juce::Font::plain);
    }

    // The item at a position, empty outside the list.
    juce::String itemAt (const juce::StringArray& items, int position)
    {
        return juce::isPositiveAndBelow (position, items.size()) ? items[position] : juce::String();
    }
}

MIDI_Setup::MIDI_Setup()
{
    // Each button is a child of this page, reports to this page and stays owned by its unique_ptr
    // member.
    const auto makeButton = [this] (const char* text, int id, juce::Rectangle<int> area)
    {
        auto button = std::make_unique<OrbBut> (text, id, buttonStyle, false, buttonFaceHeight, buttonFontSize);
        addAndMakeVisible (*button);
        button->setArea (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        button->addListener (this);
        return button;
    };

    okButton = makeButton ("OK", 1111, { 326, 195, 100, 36 });
    pollButton = makeButton ("POLL", 999, { 326, 170, 100, 36 });
    receiveButton = makeButton ("RECEIVE DATA", 999, { 326, 195, 140, 36 });
    transmitButton = makeButton ("TRANSMIT DATA", 999, { 326, 170, 140, 36 });

    statusLabel.setText ("------");
    statusLabel.fontName = "Arial";
    statusLabel.fontSize = 24.0f;
    statusLabel.textColour = juce::Colour (0xffffffff);
    statusLabel.justification = juce::Justification::centred;
    statusLabel.setBounds (0, 2, 400, 40);
    addAndMakeVisible (statusLabel);
}

MIDI_Setup::~MIDI_Setup() = default;

void MIDI_Setup::addListener (MIDI_SetupListener* listener)
{
    listeners.add (listener);
}

void MIDI_Setup::removeListener (MIDI_SetupListener* listener)
{
    listeners.remove (listener);
}

void MIDI_Setup::fillPortLists (const juce::StringArray& inputNames, const juce::StringArray& outputNames)
{
    // Both lists are rebuilt from scratch, so stored positions keep their numbers but may now name
    // other ports or fall past the end.
    inputItems = juce::StringArray ("NONE");
    inputItems.addArray (inputNames);
    outputItems = juce::StringArray ("NONE");
    outputItems.addArray (outputNames);
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& event)
{
    if (event.x < pressLeft || event.x > pressRight)
        return;

    for (const auto& band : pressBands)
    {
        if (event.y >= band.top && event.y <= band.bottom)
        {
            showPortMenu (band.code);
            return;
        }
    }
}

void MIDI_Setup::showPortMenu (int code)
{
    // Both input codes share the input list; only 302 uses the output list.
    const auto& items = code == outputChosen ? outputItems : inputItems;

    // "NONE" alone offers no choice.
    if (items.size() < 2)
        return;

    juce::PopupMenu menu;

    // Ids start at 1 so that 0, which the code treats as no choice, names no item; choosing the
    // third item returns 3 and stores position 2.
    for (int i = 0; i < items.size(); ++i)
        menu.addItem (i + 1, items[i]);

    const int result = showPopupMenu (menu, *this);

    if (result == 0)
        return;

    const int position = result - 1;

    // The position is stored before listeners hear it, so a listener reading selectedInput or
    // selectedOutput sees the new choice.
    switch (code)
    {
        case inputChosen:        selectedInput = position; break;
        case secondInputChosen:  selectedSecondInput = position; break;
        case outputChosen:       selectedOutput = position; break;
        default:                 break;
    }

    tellListeners (code, position);
}

// Three buttons share one id: the pointer tells them apart.
void MIDI_Setup::buttonClicked (OrbBut* button, int)
{
    int code = 0;

    // A button that is none of the four reports nothing.
    if (button == okButton.get())
        code = okPressed;
    else if (button == pollButton.get())
        code = pollPressed;
    else if (button == receiveButton.get())
        code = receivePressed;
    else if (button == transmitButton.get())
        code = transmitPressed;
    else
        return;

    tellListeners (code, 0);
}

// A listener may close and delete the page: nothing here is touched afterwards.
void MIDI_Setup::tellListeners (int code, int value)
{
    listeners.call ([code, value] (MIDI_SetupListener& listener) { listener.midiSetupAction (code, value); });
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    // A translucent dark wash over the whole component, then the rounded panel with its outline.
    g.fillAll (juce::Colour (0x66000000));

    const juce::Rectangle<float> panel (214.0f, 120.0f, 600.0f, 425.0f);
    g.setColour (juce::Colour (0xdd15222a));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);

    // The second input has no row here; its position is kept but not drawn.
    paintPortRow (g, "MIDI In Port", inputRowY, inputItems, selectedInput, inputLamp);
    paintPortRow (g, "MIDI Out Port", outputRowY, outputItems, selectedOutput, outputLamp);
}

// The caption above the row, the row with the chosen item and its lamp.
void MIDI_Setup::paintPortRow (juce::Graphics& g, const juce::String& caption, int y,
                               const juce::StringArray& items, int position, bool lampLit) const
{
    g.setFont (arial (18.0f));
    g.setColour (juce::Colour (0xfff3f3f3));
    g.drawSingleLineText (caption, rowX, y - 6);

    const juce::Rectangle<int> row (rowX, y, rowWidth, rowHeight);
    g.setColour (juce::Colour (0xff282626));
    g.fillRect (row);
    g.setColour (juce::Colour (0xfffbffff));
    g.drawRect (row, 1);

    g.setColour (juce::Colours::white);
    // itemAt gives an empty string for a position outside the list, so an unfilled list draws a
    // blank row.
    g.drawText (itemAt (items, position), rowX + 10, y, rowWidth, rowHeight, juce::Justification::centredLeft, true);

    // The lamp sits 510 pixels into the row: lit, it is red with a dark outline; unlit, it is dark
    // with a black outline.
    const juce::Rectangle<float> lamp ((float) rowX + 510.0f, (float) y + 10.0f, 32.0f, 16.0f);
    const auto unlit = juce::Colour (0xff432d24);
    g.setColour (lampLit ? juce::Colour (0xffff0000) : unlit);
    g.fillRoundedRectangle (lamp, 4.0f);
    g.setColour (lampLit ? unlit : juce::Colours::black);
    g.drawRoundedRectangle (lamp, 4.0f, 1.0f);
}
