#pragma once

#include "pickers/OrbGridCore.h"
#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbListenerList.h"

// The touch-style program list: 58-pixel rows drawn straight onto the
// component from row pictures, with the plain program number, the name, the
// category, a category icon and an information line. A double click goes to
// the grid's PrGridListeners (kind 15 with the selected id), not the queue.
class OrbGrid_Prg : public OrbGridCore
{
public:
    static constexpr int doubleClickKind = 15;
    static constexpr int rowPictureWidth = 290, rowPictureHeight = 58;
    static constexpr int iconCellWidth = 100, iconCellHeight = 50;
    static constexpr int iconSheetColumns = 21, iconSheetRows = 5;

    explicit OrbGrid_Prg (ObjBankData* programBank);
    ~OrbGrid_Prg() override;

    // The look of the touch-style program list: columns 40 and 232
    // (columnCount 2), 58-pixel rows, rows 290 wide and the list fonts and
    // colours. Clears the selection, as setColumnWidths does.
    void applyProgramListLook();

    void addListener (PrGridListener* listener)     { listeners.add (listener); }
    void removeListener (PrGridListener* listener)  { listeners.remove (listener); }

    // The icon sheet cell of a row's record, or empty when the categories
    // name a cell outside the sheet.
    std::optional<juce::Rectangle<int>> iconCellAt (int row) const;

    void paint (juce::Graphics& g) override;

protected:
    void reportDoubleClick() override;

private:
    void paintRow (juce::Graphics& g, int row, int y) const;

    OrbListenerList<PrGridListener> listeners;
    juce::Image rowPicture, selectedRowPicture, iconSheet, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrbGrid_Prg)
};
