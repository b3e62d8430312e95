// Stand-ins for the settings, ports and favourites files and for bank loading,
// with the least behaviour, until the library side defines them: default
// settings in memory, ports "NONE", no bank loaded, empty favourites.
#include "model/MidiCntrState.h"

void MidiCntrState::syncSettingsFile (int mode)
{
    if (mode != 0)
        return;

    settingsItems.clear();

    for (int i = 0; i < settingsFileItemCount; ++i)
        settingsItems.add ("0");

    settingsItems.set (0, "1.0.6 - 0 0 0");

    for (int i : { 1, 2, 3 })
        settingsItems.set (i, "-1");

    settingsItems.set (4, "100");
    settingsItems.set (6, {});
    settingsItems.set (7, {});
    settingsItems.set (8, "1");
    settingsItems.set (47, "1");
}

void MidiCntrState::syncPortsFile (int)
{
    while (portNames.size() < 3)
        portNames.add ("NONE");
}

void MidiCntrState::selectInputPort (int) {}
void MidiCntrState::selectOutputPort (int) {}

void MidiCntrState::loadFavorites()
{
    favorites.setSize (96, true);
}

void NV3Class::loadBank (int) {}
