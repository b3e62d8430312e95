/*
 * The confirmation overlay. It lays out its text around a centre line and places two OrbBut
 * buttons a fixed distance below it. Presses and the owner's timer are reported to MSGBListener
 * objects with the current context number. The box listens to its own buttons.
 */
#include "widgets/Message_Box.h"

#include "widgets/OrbBut.h"

namespace
{
    constexpr int buttonWidth = 80;
    constexpr int buttonHeight = 30;
    // Two 80-pixel buttons with a 20-pixel gap. OK is placed 100 px to the right of CANCEL.
    constexpr int buttonRowWidth = 180;   // both buttons with the gap between them
    constexpr int buttonsBelowText = 46;
    constexpr int textHeight = 30;
    constexpr int topMargin = 8;
    constexpr float fontHeight = 18.0f;
}

Message_Box::Message_Box (const juce::String& text, int contextNumber, int width, int height)
    : message (text),
      context (contextNumber),
      textY ((height - textHeight) / 2)
{
    setBounds (0, 0, width, height);

    // A 400-pixel box gives left 110: CANCEL at x 110 and OK at x 210.
    const int left = (width - buttonRowWidth) / 2;
    okButton = makeButton ("OK", left + 100, textY + buttonsBelowText);
    cancelButton = makeButton ("CANCEL", left, textY + buttonsBelowText);
}

Message_Box::~Message_Box()
{
    stopTimer();
}

std::unique_ptr<OrbBut> Message_Box::makeButton (const juce::String& caption, int x, int y)
{
    // flatAliasStyle is stored by OrbBut as its flat style, with a 20-pixel face and a 12-point
    // caption. The box keeps ownership through the returned pointer. Adding the button as a child
    // does not transfer it.
    auto button = std::make_unique<OrbBut> (caption, 0, OrbBut::flatAliasStyle, false, 20, 12.0f);
    button->textColour = juce::Colour (0xddffffff);
    button->addListener (this);
    button->setArea (x, y, buttonWidth, buttonHeight);
    addAndMakeVisible (*button);
    return button;
}

void Message_Box::addListener (MSGBListener* listener)
{
    listeners.add (listener);
}

void Message_Box::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xdd000000));
    g.setColour (juce::Colours::white);

    const auto lines = juce::StringArray::fromLines (message);
    const auto area = getTextArea();
    const int lineHeight = area.getHeight() / juce::jmax (1, lines.size());
    // Up to 18 points, smaller when crowded lines leave less than 22.5 px each. Each line is
    // centred across the full width and shortened with an ellipsis when too long.
    g.setFont (juce::Font (juce::Font::getDefaultSansSerifFontName(),
                           juce::jmin (fontHeight, (float) lineHeight * 0.8f), juce::Font::plain));

    for (int i = 0; i < lines.size(); ++i)
        g.drawText (lines[i], 0, area.getY() + i * lineHeight, getWidth(), lineHeight, juce::Justification::centred, true);
}

juce::Rectangle<int> Message_Box::getTextArea() const
{
    // A message of several lines grows upwards: its last line stays just above the buttons.
    const int lineCount = juce::jmax (1, juce::StringArray::fromLines (message).size());
    const int bottom = textY + textHeight;
    // room is never below 30. With textY 135, a three-line message gets 30-pixel lines starting at
    // 75. In a 60-pixel box the three lines shrink to 12 px each, starting at 9.
    const int room = juce::jmax (textHeight, bottom - topMargin);
    const int lineHeight = juce::jmin (textHeight, room / lineCount);
    return { 0, bottom - lineCount * lineHeight, getWidth(), lineCount * lineHeight };
}

// A listener may delete the box: each report works on copies and touches
// nothing of the box once the first listener has been called.
void Message_Box::buttonClicked (OrbBut* button, int)
{
    auto* self = this;
    const int ctx = context;

    // A press of any other button is ignored.
    if (button == okButton.get())
        listeners.call ([self, ctx] (MSGBListener& l) { l.okClicked (self, ctx); });
    else if (button == cancelButton.get())
        listeners.call ([self, ctx] (MSGBListener& l) { l.cancelClicked (self, ctx); });
}

void Message_Box::timerCallback()
{
    // Stopped first, so each start gives one report, and a listener may restart the timer or
    // delete the box.
    stopTimer();

    auto* self = this;
    const int ctx = context;
    listeners.call ([self, ctx] (MSGBListener& l) { l.timedOut (self, ctx); });
}
