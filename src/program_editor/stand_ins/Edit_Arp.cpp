#include "program_editor/stand_ins/Edit_Arp.h"

#include "program_editor/stand_ins/Arp_Cont.h"

Edit_Arp::Edit_Arp (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    panel = new Arp_Cont (model);
    addAndMakeVisible (panel);
}

Edit_Arp::~Edit_Arp()
{
    deleteAllChildren();
}
