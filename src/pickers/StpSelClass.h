#pragma once

#include "pickers/FavoriteCont.h"
#include "pickers/OrbGrid_Mlt.h"
#include "program_editor/InfoDescClass.h"
#include "setup_editor/ZonesArray.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The page on which the user picks the current setup: the setup list, a
// number pad with its display, a knob, the ranges "FACTORY", "USER" and
// "ALL", the chosen setup's information and zones, "EDIT" and "FAVORITES".
// It acts on nothing itself: the grid's words and its own (15 edit, 24 a
// program favourite, 19 reassign a favourite) go to its StpSelListeners,
// which select, send and open pages; they also hear when a reassigned
// favourite could not be written.
//
// The owner shows it: grid channel and gridId 114, content (4, 0), the
// current setup's row selected, `shown`, then bounds; parking it clears
// `shown` and moves it off-screen.
class StpSelClass : public juce::Component,
                    public orbbutListener,
                    public juce::ChangeListener
{
public:
    static constexpr int listNumber = 114;
    static constexpr int layoutWidth = 1000;
    static constexpr int editEvent = 15, assignEvent = 19, programFavoriteEvent = 24;
    static constexpr int allId = 200, stepBackId = 200, stepForwardId = 201;

    explicit StpSelClass (MidiCntrState& model);
    ~StpSelClass() override;

    void addListener (StpSelListener* listener)     { listeners.add (listener); }
    void removeListener (StpSelListener* listener)  { listeners.remove (listener); }

    // Creates the setup favourites panel on first use and shows it over the page.
    void openFavorites();

    OrbGrid_Mlt& getGrid() const noexcept           { return *grid; }
    LCD_Comp& getDisplay() const noexcept           { return *display; }
    BigKnob& getKnob() const noexcept               { return *knob; }
    ZonesArray& getZones() const noexcept           { return *zones; }
    InfoDescClass& getInfo() const noexcept         { return *info; }
    FavoriteCont* getFavorites() const noexcept     { return favorites.get(); }
    OrbBut& getRangeButton (int index) const        { return *rangeButtons[index]; }
    OrbBut& getKeypadButton (int index) const       { return *keypadButtons[index]; }
    OrbBut& getEditButton() const noexcept          { return *actionButtons[editIndex]; }
    OrbBut& getFavoritesButton() const noexcept     { return *actionButtons[favoritesIndex]; }
    int getActiveCategory() const noexcept          { return activeCategory; }
    int getOffset() const noexcept                  { return offset; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (OrbBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Written by the owner.
    bool shown = false;
    juce::Rectangle<int> savedBounds;
    int contentKind = 4, contentFilter = 0;
    // The layout values the owner records when it shows the page.
    int xOffset = 0, yOffset = 0, designWidth = 950, designHeight = 660;

private:
    OrbBut& addButton (juce::OwnedArray<OrbBut>& list, const juce::String& text, int id, float fontSize,
                       juce::Rectangle<int> base);
    void buildButtons();
    void pressRange (OrbBut& button);
    void pressKeypad (int id);
    void showEverything();
    void favoritePressed (FavBut& slot);
    void favoriteHeld (FavBut& slot);
    void assignmentChanged();
    void sendToListeners (EventCode word);
    void sendOwn (int type, int slot, int value);
    template <typename Function> void forEachButton (Function&& function) const;

    OrbListenerList<StpSelListener> listeners;
    MidiCntrState& model;
    std::unique_ptr<InfoDescClass> info;
    std::unique_ptr<OrbGrid_Mlt> grid;
    std::unique_ptr<FavoriteCont> favorites;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<BigKnob> knob;
    std::unique_ptr<ZonesArray> zones;
    int activeCategory = 2;
    juce::OwnedArray<OrbBut> rangeButtons, keypadButtons, actionButtons;
    static constexpr int editIndex = 0, favoritesIndex = 1;
    int offset = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
