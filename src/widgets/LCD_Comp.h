#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The imitation of the instrument's display: an object number, the object's
// name on a red band and a few small lines; the large kinds show a picture
// behind it (kind 0 chosen by the program's sound category). The pickers'
// keypads type into it (entry mode). A touch leaves its code in touchCode and
// sends a change message.
class LCD_Comp : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int smallKind = -1;
    static constexpr int displayWidth = 212, displayHeight = 104;
    static constexpr int smallWidth = 216, smallHeight = 48;

    // Touch codes.
    static constexpr int numberTouched = 501, lowerPartTouched = 502, upperRightTouched = 503,
                         released = 506, wholeButtonTouched = 507;

    LCD_Comp (int kind, int width, int height);
    ~LCD_Comp() override;

    void setContent (int number, int mainCategory, int subCategory, const juce::String& line1,
                     const juce::String& line2, const juce::String& line3, const juce::String& line4);
    void setNumber (int number);
    // Switches between the large kinds (0, 1, 2); the picture and size stay.
    void setKind (int newKind);
    int getKind() const noexcept { return kind; }
    void setEntryValue (int value);
    // The number typed so far; 0 when nothing is typed.
    int getEntryValue() const noexcept { return entryValue; }
    // Forgets the typed number and shows the content again, unchanged.
    void clearEntry();

    // "PIANO" ... "MISC" for 0-13, any other number in decimal.
    static juce::String getCategoryName (int mainCategory);
    // Empty where the category has no sub-category of that number.
    static juce::String getSubCategoryName (int mainCategory, int subCategory);
    // The sheet's column and row of a category's picture.
    static juce::Point<int> getCategoryCell (int mainCategory, int subCategory);

    // The text below the large display: the category and, when there is one, its sub-category.
    juce::String getCategoryText() const;
    // The number field as it shows now.
    const juce::String& getShownNumber() const noexcept { return entryMode ? entryText : numberText; }
    juce::StringArray getLines() const  { return { line1, line2, line3, line4 }; }
    bool isInEntryMode() const noexcept { return entryMode; }
    // The content as last set (the number without a typed entry).
    int getNumber() const noexcept       { return number; }
    int getMainCategory() const noexcept { return mainCategory; }
    int getSubCategory() const noexcept  { return subCategory; }
    const juce::String& getNameLine() const noexcept  { return line1; }
    const juce::String& getSecondLine() const noexcept { return line2; }
    bool isPressed() const noexcept     { return pressed; }
    int getDisplayX() const noexcept    { return displayX; }
    int getDisplayY() const noexcept    { return displayY; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    // Set by owners after construction.
    float scale = 1.0f;
    int line3X = 180;
    bool wholeButton = false;

    int touchCode = 0;

private:
    juce::Rectangle<int> scaled (int x, int y, int w, int h) const;
    juce::Rectangle<int> onDisplay (int x, int y, int w, int h) const { return scaled (displayX + x, displayY + y, w, h); }
    void drawLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, float size, bool bold,
                   juce::Justification justification = juce::Justification::centredLeft);
    void paintSmall (juce::Graphics& g);
    void paintLarge (juce::Graphics& g);
    void paintBandAndName (juce::Graphics& g, int nameX);

    int kind;
    int number = 0;
    juce::String numberText;
    bool entryMode = false;
    int entryValue = 0;
    juce::String entryText;
    int mainCategory = 0, subCategory = 0;
    juce::String line1, line2, line3, line4;
    bool pressed = false;
    int displayX = 0, displayY = 0;
    int width = 0, height = 0;
    juce::Image image;   // the small display's plate

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};
