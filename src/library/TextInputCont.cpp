/*
 * Builds the question overlay: all three buttons and the Enter and Escape keys end in
 * libButtonClicked, which passes the stored inputId and the button's id to every listener. show
 * fills the texts and sets each button's visibility, then calls resized, which picks a two- or
 * three-button row from whether NO is visible.
 */
#include "library/TextInputCont.h"

namespace
{
    constexpr int buttonWidth = 100;
    constexpr int buttonHeight = 34;
    constexpr int buttonY = 116;
    constexpr int buttonStep = 120;
}

TextInputCont::TextInputCont()
{
    // Each button starts hidden and only OK is shown here; show later decides the visibility of
    // all three from their texts.
    for (auto* button : { &okButton, &cancelButton, &noButton })
    {
        addChildComponent (button);
        button->addListener (this);
    }

    okButton.setVisible (true);

    entry.setMultiLine (false);
    entry.setReturnKeyStartsNewLine (false);
    entry.setReadOnly (false);
    entry.setScrollbarsShown (true);
    entry.setCaretVisible (true);
    entry.setPopupMenuEnabled (true);
    addAndMakeVisible (entry);

    // Enter and Escape answer as the shown OK and Cancel buttons do.
    entry.onReturnKey = [this] { answerByKey (okButton, okId); };
    entry.onEscapeKey = [this] { answerByKey (cancelButton, cancelId); };

    prompt.setFont (juce::Font (juce::Font::getDefaultSansSerifFontName(), 27.0f, juce::Font::plain));
    prompt.setJustificationType (juce::Justification::centred);
    prompt.setEditable (false);
    prompt.setColour (juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible (prompt);

    setSize (600, 400);
}

TextInputCont::~TextInputCont() = default;

void TextInputCont::show (const juce::String& promptText, const juce::String& text, const juce::String& cancelText,
                          const juce::String& okText, const juce::String& noText, int idOfInput)
{
    prompt.setText (promptText, juce::dontSendNotification);
    entry.setText (text, true);
    inputId = idOfInput;

    setButton (cancelButton, cancelText);
    setButton (okButton, okText);
    setButton (noButton, noText);

    resized();
}

void TextInputCont::setButton (LibBut& button, const juce::String& caption)
{
    if (caption.isNotEmpty())
        button.setText (caption);

    button.setVisible (caption.isNotEmpty());
}

void TextInputCont::answerByKey (LibBut& button, int buttonId)
{
    // A key answers only while the overlay and that button are both visible, so Enter does nothing
    // while OK is hidden.
    if (isVisible() && button.isVisible())
        libButtonClicked (&button, buttonId);
}

// The clicked button itself is ignored; only its id reaches the listeners.
void TextInputCont::libButtonClicked (LibBut*, int buttonId)
{
    const auto id = inputId;
    listeners.call ([id, buttonId] (textmsgListener& listener) { listener.textInputAction (id, buttonId); });
}

void TextInputCont::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void TextInputCont::resized()
{
    const auto w = getWidth();
    // The entry is 280 wide and centred: at the default 600 width it starts at x 160.
    entry.setBounds ((w - 280) / 2, 64, 280, 24);
    prompt.setBounds (20, 24, w - 40, 30);

    auto place = [] (LibBut& button, int x)
    {
        button.setBounds (x, buttonY, buttonWidth, buttonHeight);
        button.repaint();
    };

    if (noButton.isVisible())
    {
        // Three buttons, each 100 wide and 120 apart, span 340; at 600 wide they sit at x 130, 250
        // and 370.
        const auto c = (w - 340) / 2;
        place (cancelButton, c);
        place (noButton, c + buttonStep);
        place (okButton, c + 2 * buttonStep);
    }
    else
    {
        // Two buttons span 220; at 600 wide Cancel sits at x 190 and OK at x 310.
        const auto c = (w - 220) / 2;
        place (cancelButton, c);
        place (okButton, c + buttonStep);
        // The hidden NO button keeps its old bounds and is only repainted.
        noButton.repaint();
    }
}
