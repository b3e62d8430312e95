#pragma once

#include "model/MidiCntrState.h"
#include "model/ObjMultiClass.h"
#include "widgets/TesCont.h"

// What the setup editor does alike to every page made of rows: loading the
// rows for a zone, and finding the control that a page reported.
namespace SetupPageRows
{
    inline void indexCurrentSetup (MidiCntrState& model)
    {
        if (model.store.multi != nullptr)
            model.store.multi->indexZones();
    }

    // Controller-assignment rows: the setup locates its zones, then every row
    // shows the zone; a page given with a repaint repaints.
    template <typename Page> void refreshSliderRows (MidiCntrState& model, Page* page, int zone, bool withRepaint)
    {
        if (page == nullptr)
            return;

        indexCurrentSetup (model);
        for (auto* row : page->rows)
            row->refresh (zone);

        if (withRepaint)
            page->repaint();
    }

    // Switch rows: the page takes the zone too.
    template <typename Page> void refreshSwitchRows (MidiCntrState& model, Page* page, int zone)
    {
        if (page == nullptr)
            return;

        page->zone = zone;
        indexCurrentSetup (model);
        for (auto* row : page->rows)
            row->loadZone (zone);
    }

    template <typename Array> TesCont* controlAt (Array& controls, int index)
    {
        return juce::isPositiveAndBelow (index, controls.size()) ? controls[index] : nullptr;
    }

    template <typename Rows> TesCont* rowControlAt (Rows& rows, int row, int control)
    {
        return juce::isPositiveAndBelow (row, rows.size()) ? controlAt (rows[row]->controls, control) : nullptr;
    }
} // namespace SetupPageRows
