#pragma once

#include "widgets/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OrbBut;

// The small dark panel that holds the name editor and its two buttons when
// the user gives an object a new name. Its owner builds the children (see
// buildRenameBox); the panel deletes them all with itself.
class RenameCnt : public juce::Component
{
public:
    RenameCnt() = default;
    ~RenameCnt() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RenameCnt)
};

// The children of a rename box, owned by its RenameCnt.
struct RenameBoxParts
{
    juce::TextEditor* editor = nullptr;
    OrbBut* cancelButton = nullptr;   // id 1113
    OrbBut* okButton = nullptr;       // id 1111
};

// Sizes the panel to 216 x 46 (its owner places it) and fills it with a
// one-line editor holding the current name (at most 16 characters of any
// kind) above "Cancel" and "OK", which report to the given listener.
RenameBoxParts buildRenameBox (RenameCnt& box, const juce::String& currentName, orbbutListener* buttonListener);
