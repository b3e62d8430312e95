#pragma once

#include "pickers/FavoriteCont.h"
#include "pickers/OrbGrid_Prg.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// The touch-style window on which the user picks one channel's program: the
// program list, a display of the channel's program, bank and category
// filters, a number pad, a jog knob, page keys and the favourites. Every way
// of picking ends in the list reporting a selection; the window passes the
// list's words on unchanged and reports its own requests (edit, info,
// parameters, favourites) as words of its own, and tells its listeners when
// a reassigned favourite could not be written. It never closes itself.
class iPrgSelClass : public juce::Component,
                     public PrGridListener,
                     public orbbutListener,
                     public juce::ChangeListener
{
public:
    // Word types of the window's own reports.
    static constexpr int editRequest = 15, infoRequest = 16, assignRequest = 19, setupFavoriteRequest = 24,
                         parametersRequest = 25;
    static constexpr int eventNumber = 11;
    static constexpr int allId = 200, stepBackId = 200, stepForwardId = 201, clearId = 99, enterId = 100;
    static constexpr int firstCategoryId = 100, categoryCount = 13;

    explicit iPrgSelClass (MidiCntrState* model);
    ~iPrgSelClass() override;

    void addListener (iPrgSelListener* listener)    { listeners.add (listener); }
    void removeListener (iPrgSelListener* listener) { listeners.remove (listener); }

    void updateChannelProgram (int channel, int program);
    void openFavorites();
    // Hides the favourites panel, if it is open.
    void closeFavorites();
    void layOutChildren();

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;
    void gridEvent (OrbGrid_Prg* grid, int kind, int value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (OrbBut* button, int buttonId) override;

    // Written by the opener.
    bool shown = false;
    int savedX = 0, savedY = 0, savedWidth = 0, savedHeight = 0;
    int channel = 0;
    int contentKind = 0, contentFilter = 0;

    OrbGrid_Prg& getGrid() const noexcept              { return *grid; }
    LCD_Comp& getDisplay() const noexcept              { return *display; }
    InfoDescClass& getInfoLine() const noexcept        { return *infoLine; }
    BigKnob& getKnob() const noexcept                  { return *knob; }
    FavoriteCont* getFavorites() const noexcept        { return favorites.get(); }
    const juce::Array<OrbBut*>& getBankButtons() const noexcept     { return bankButtons; }
    const juce::Array<OrbBut*>& getKeypadButtons() const noexcept   { return keypadButtons; }
    const juce::Array<OrbBut*>& getPageButtons() const noexcept     { return pageButtons; }
    const juce::Array<OrbBut*>& getCategoryButtons() const noexcept { return categoryButtons; }

private:
    struct PlacedButton
    {
        std::unique_ptr<OrbBut> button;
        int baseX, baseY, width, height;
    };

    OrbBut* addButton (juce::Array<OrbBut*>& group, const juce::String& text, int id, int x, int y, int w, int h,
                       float fontSize);
    void buildKnob();

    void send (EventCode word);
    void sendOwn (int type, int aux, int value);
    void forwardGridWords();

    void pressFilterButton (OrbBut* button);
    void pressKeypadButton (OrbBut* button);
    void pressPageButton (OrbBut* button);
    void showEverything();
    int channelProgram() const;

    void favoritePressed (FavBut& slot);
    void favoriteHeld (FavBut& slot);
    void assignmentChanged();
    void highlightFavorite (FavBut& slot);
    int slotOf (const FavBut& slot) const;

    OrbListenerList<iPrgSelListener> listeners;
    MidiCntrState* model;
    int litCategoryIndex = 0, litBankIndex = 0;
    std::unique_ptr<OrbGrid_Prg> grid;
    std::vector<PlacedButton> placedButtons;
    juce::Array<OrbBut*> bankButtons, keypadButtons, pageButtons, categoryButtons;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<InfoDescClass> infoLine;
    std::unique_ptr<BigKnob> knob;
    std::unique_ptr<FavoriteCont> favorites;
    juce::Rectangle<int> knobBase { 680, 28, 120, 110 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};
