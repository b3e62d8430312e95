/*
 * Shows a value picker beside one control. fillFor lists every value in the control's range that
 * has non-empty text, selects the current one and shows the panel. Picking from the list, moving
 * the slider, stepping or typing on the keypad then writes the chosen value straight to the
 * control through applyValue. The list and the slider are two views of the same item index:
 * bringSliderInLine keeps the slider in step, and toggleSliderMode swaps which one is visible. All
 * layout hangs off the right edge of getLayoutWidth, and a click left of the column hides the
 * panel.
 */
#include "pickers/i_Control.h"

#include "model/MidiCntrState.h"
#include "params/ParameterValueText.h"

namespace
{
    constexpr int keyStyle = OrbBut::textButtonStyle;
    constexpr int faceHeight = 20;
    constexpr float keyFont = 12.0f, stepKeyFont = 15.0f, sliderKeyFont = 13.0f;
    const juce::Colour white (0xffffffff);
    const juce::Colour labelText (0xffdadada);
    const juce::Colour columnFill (0xff222222);
    const juce::Colour columnOutline (0xdd457089);
    const juce::Colour dimming (0x66000000);

    // These hold only until the first fillFor replaces them.
    constexpr int initialItemCount = 128;
    constexpr int initialSliderMaximum = 1300;
    constexpr int longFormKinds = 2000;   // object references: one kind more gives the long text

    // Bounds against W, the panel's layout width.
    constexpr int listLeft = 270, listTop = 60, listWidth = 240, listHeight = 480;
    constexpr int sliderLeft = 180;
    // Offsets subtracted from the layout width: pad key index % 3 picks the column and index / 3
    // picks the row, so key "1" sits at W - 250, y 550, and "C" sits at W - 154, y 694.
    constexpr int keyColumns[] { 250, 202, 154 };
    constexpr int keyRows[] { 550, 598, 646, 694 };
    constexpr int keySize = 40;

    struct PadKey
    {
        const char* text;
        int id;
    };

    // The order sets each key's grid cell and its index in keypadButtons, 0 to 11.
    constexpr PadKey padKeys[] {
        { "1", 1 }, { "2", 2 }, { "3", 3 }, { "4", 4 }, { "5", 5 },  { "6", 6 },
        { "7", 7 }, { "8", 8 }, { "9", 9 }, { "-", -1 }, { "0", 0 }, { "C", 99 },
    };

    int digitCount (int number)
    {
        // Counts the characters of the decimal text, including a minus sign: 128 gives 3, and -5
        // gives 2.
        return juce::String (number).length();
    }
}

i_Control::i_Control (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    background = std::make_unique<ContainerClass>();
    background->fill = true;
    background->colour = columnFill;
    background->setOpaque (true);
    addAndMakeVisible (*background);

    slider = std::make_unique<iScrollClass>();
    // The slider starts hidden because the panel opens in list mode.
    addChildComponent (*slider);
    slider->maximum = initialSliderMaximum;
    slider->addChangeListener (this);

    buildLabels();
    buildList();
    buildKeypad();

    // Shares its id with the DEC key, but buttonClicked tests this button's pointer first, so a
    // click only toggles the mode.
    sliderButton = std::make_unique<OrbBut> ("SLIDER", decKeyId, keyStyle, false, faceHeight, sliderKeyFont);
    addAndMakeVisible (*sliderButton);
    sliderButton->addListener (this);

    layOut();
}

i_Control::~i_Control()
{
    slider->removeChangeListener (this);
    list->removeChangeListener (this);
}

//==============================================================================
void i_Control::buildLabels()
{
    for (auto* label : { &nameLabel, &valueLabel, &entryLabel })
    {
        *label = std::make_unique<juce::Label>();
        auto& made = **label;
        made.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
        made.setJustificationType (juce::Justification::centred);
        made.setEditable (false);
        made.setColour (juce::Label::textColourId, labelText);
        addAndMakeVisible (made);
    }
}

void i_Control::buildList()
{
    list = std::make_unique<i_Grid> (model);
    list->count = initialItemCount;
    list->listWidth = 204;
    list->rowHeight = 30;
    list->thumbHeight = 43;
    list->scrollAreaWidth = 36;
    list->numberFontSize = 10.0f;
    list->nameFontSize = 15.0f;
    addAndMakeVisible (*list);
    list->addChangeListener (this);
}

OrbBut& i_Control::addKey (const juce::String& text, int id, float fontSize)
{
    // Keys are added hidden; buildKeypad makes them visible once they are styled.
    auto* key = keypadButtons.add (std::make_unique<OrbBut> (text, id, keyStyle, false, faceHeight, fontSize));
    addChildComponent (*key);
    return *key;
}

void i_Control::buildKeypad()
{
    for (const auto& key : padKeys)
        addKey (key.text, key.id, keyFont);

    // The step keys and ENTER follow the twelve pad keys at indices 12, 13 and 14; layOut finds
    // them by these stored indices.
    decIndex = keypadButtons.size();
    addKey ("DEC", decKeyId, stepKeyFont);
    incIndex = keypadButtons.size();
    addKey ("INC", incKeyId, stepKeyFont);
    enterIndex = keypadButtons.size();
    addKey ("ENTER", enterKeyId, keyFont);

    for (auto* key : keypadButtons)
    {
        key->textColour = white;
        key->addListener (this);
        key->setVisible (true);
        key->hasLed = false;
    }
}

void i_Control::layOut()
{
    // With a width of 1024 the list starts at 754 and the background at 752.
    const int w = getLayoutWidth();

    background->setBounds (w - 272, 14, 248, 730);
    nameLabel->setBounds (w - 270, 15, 240, 20);
    valueLabel->setBounds (w - 270, 35, 240, 20);
    entryLabel->setBounds (w - 278, 35, 50, 20);
    list->setBounds (w - listLeft, listTop, listWidth, listHeight);
    slider->setup (w - sliderLeft);

    for (int index = 0; index < (int) std::size (padKeys); ++index)
        keypadButtons[index]->setArea (w - keyColumns[index % 3], keyRows[index / 3], keySize, keySize);

    keypadButtons[incIndex]->setArea (w - 86, 598, keySize, keySize);
    keypadButtons[decIndex]->setArea (w - 86, 646, keySize, keySize);
    keypadButtons[enterIndex]->setArea (w - 96, 694, 60, keySize);
    sliderButton->setArea (w - 96, 558, 60, 25);
}

void i_Control::resized()
{
    layOut();
}

//==============================================================================
juce::String i_Control::valueText (int displayKind, int value) const
{
    // An empty result marks a value that gets no list entry.
    juce::String text;
    formatParameterValue (text, model->store, displayKind, value);
    return text;
}

void i_Control::fillFor (TesCont* controlToSet, juce::Rectangle<int> area)
{
    setBounds (area);
    // Toggling the flag off and on brings the panel to the front even when it was already set.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    shown = true;
    setVisible (true);
    control = controlToSet;

    // With no control the panel still opens, but its list and labels keep their previous contents.
    if (control == nullptr)
        return;

    // Kinds from 2000 up use the next kind for the list text, while the value label keeps the
    // control's own kind.
    const int listKind = control->displayKind + (control->displayKind >= longFormKinds ? 1 : 0);
    juce::Array<int> values;
    juce::StringArray texts;
    const int span = control->minimum <= control->maximum ? control->maximum - control->minimum + 1 : 0;
    values.ensureStorageAllocated (span);
    texts.ensureStorageAllocated (span);

    // Values with empty text are skipped, so a list index is not an offset from the minimum: for
    // min 0 and max 3 with no text for 1, the ids are {0, 2, 3} and value 2 sits at index 1.
    for (int value = control->minimum; value <= control->maximum; ++value)
    {
        auto text = valueText (listKind, value);

        if (text.isNotEmpty())
        {
            values.add (value);
            texts.add (std::move (text));
        }
    }

    const int current = values.indexOf (control->getValue());
    list->setItems (std::move (values), std::move (texts));
    list->selectIndex (current, false);

    // Slider positions 0 to count - 1 stand for list indices.
    slider->maximum = list->count - 1;
    bringSliderInLine();

    nameLabel->setText (control->label, juce::dontSendNotification);
    valueLabel->setText (valueText (control->displayKind, control->getValue()), juce::dontSendNotification);
}

void i_Control::hidePanel()
{
    // Parked off-screen as well as hidden, and shown stops paint from drawing.
    setBounds (-500, -500, 50, 50);
    shown = false;
    setVisible (false);
}

//==============================================================================
void i_Control::applyValue (int value)
{
    // Callers check that control is set before calling this.
    control->setValueAndNotify (value, true, true);
    valueLabel->setText (valueText (control->displayKind, control->getValue()), juce::dontSendNotification);
}

void i_Control::applyListWords()
{
    const auto words = list->events;
    // The queue is copied and cleared first, so words are dropped, not kept, when there is no
    // control.
    list->events.clearQuick();

    if (control == nullptr)
        return;

    for (auto word : words)
    {
        // The low 16 bits are read as a signed value, so 0xffff gives -1. The top 16 bits carry
        // the event kind, and a double-click applies the value before hiding the panel.
        applyValue ((juce::int16) (word & 0xffff));

        if ((int) (word >> 48) == i_Grid::doubleClickedEvent)
            hidePanel();
    }
}

// A position with no value behind it sets nothing.
void i_Control::applySliderValue()
{
    if (control != nullptr && juce::isPositiveAndBelow (slider->value, list->ids.size()))
        applyValue (list->ids[slider->value]);
}

void i_Control::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == list.get())
        applyListWords();
    else if (source == slider.get())
        applySliderValue();
}

void i_Control::buttonClicked (OrbBut* button, int buttonId)
{
    if (button == sliderButton.get())
        toggleSliderMode();
    else if (keypadButtons.contains (button))
        handleKey (buttonId);
}

//==============================================================================
void i_Control::bringSliderInLine()
{
    const int selected = list->getSelected();

    if (slider->value == selected)
        return;

    // Clamped to the slider range: selection -1 gives 0, and 200 with a maximum of 127 gives 127.
    const int position = juce::jmax (0, juce::jmin (selected, slider->maximum));

    if (position != slider->value)
    {
        slider->value = position;
        slider->repaint();
    }
}

void i_Control::handleKey (int buttonId)
{
    auto entry = entryLabel->getText();
    const int typed = entry.getIntValue();
    const int selected = list->getSelected();

    switch (buttonId)
    {
        case signKeyId:
            // A positive entry gains a minus sign, and anything below 1 is negated: "-5" becomes
            // "5", and an empty entry becomes "0".
            entry = typed < 1 ? juce::String (-typed) : "-" + juce::String (typed);
            break;

        case clearKeyId:
            entry.clear();
            break;

        case incKeyId:
            // The step keys move the selection without touching the typed entry; from no selection
            // (-1), INC selects index 0, and at index 0 DEC does nothing.
            if (selected >= -1 && selected + 1 < list->count)
                list->selectIndex (selected + 1, true);
            bringSliderInLine();
            return;

        case decKeyId:
            if (selected >= 1 && selected <= list->count)
                list->selectIndex (selected - 1, true);
            bringSliderInLine();
            return;

        case enterKeyId:
            if (entry.isEmpty())
                return;

            // The typed number is looked up among the listed values rather than used as an index,
            // and the entry is cleared after the lookup.
            list->selectIndex (list->ids.indexOf (typed), true);
            bringSliderInLine();
            entry.clear();
            break;

        default:
            typeDigit (buttonId);
            return;
    }

    entryLabel->setText (entry, juce::dontSendNotification);
}

// A 0 typed so far starts the number again; digits beyond the item count's
// digits plus one (plus one more for the sign) are dropped.
void i_Control::typeDigit (int digit)
{
    auto entry = entryLabel->getText();
    const int typed = entry.getIntValue();

    if (typed == 0)
        entry.clear();

    // A count of 128 allows 4 characters, or 5 for a negative entry; a lone "-" reads as 0, so the
    // next digit replaces it.
    const int limit = digitCount (list->count) + 1 + (typed < 0 ? 1 : 0);

    if (entry.length() < limit)
        entry << digit;

    entryLabel->setText (entry, juce::dontSendNotification);
}

void i_Control::toggleSliderMode()
{
    sliderMode = ! sliderMode;
    sliderButton->setText (sliderMode ? "LIST" : "SLIDER");
    sliderButton->repaint();

    if (sliderMode)
    {
        // Entering slider mode first moves the slider to the list's selection.
        bringSliderInLine();
        slider->setVisible (true);
        list->setVisible (false);
        return;
    }

    slider->setVisible (false);
    list->setVisible (true);

    // On leaving slider mode the list takes the slider's position without notifying, because the
    // slider already applied that value.
    if (list->count >= 1 && juce::isPositiveAndBelow (slider->value, list->count))
        list->selectIndex (slider->value, false);
}

//==============================================================================
void i_Control::mouseDown (const juce::MouseEvent& event)
{
    // Clicks on the dimmed area left of the column close the panel.
    if (event.x < getLayoutWidth() - columnWidth)
        hidePanel();
}

void i_Control::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    // The whole panel is dimmed, then the column is drawn as a rounded box on top.
    g.fillAll (dimming);

    const juce::Rectangle<float> column ((float) (getLayoutWidth() - columnWidth), 10.0f, (float) columnWidth, 748.0f);
    g.setColour (columnFill);
    g.fillRoundedRectangle (column, 10.0f);
    g.setColour (columnOutline);
    g.drawRoundedRectangle (column, 10.0f, 3.0f);
}
