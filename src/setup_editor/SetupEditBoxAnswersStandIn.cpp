// STAND-IN until zone copy, duplicate and delete land: the confirmation's
// answers only close the box. Replace this file with the real answers.

#include "setup_editor/SetupEdit.h"

#include "widgets/Message_Box.h"

void SetupEdit::okClicked (Message_Box* box, int context)
{
    cancelClicked (box, context);
}

void SetupEdit::cancelClicked (Message_Box* box, int)
{
    if (box == nullptr || box != messageBox)
        return;

    removeChildComponent (messageBox);
    delete messageBox;
    messageBox = nullptr;
}

void SetupEdit::timedOut (Message_Box* box, int context)
{
    cancelClicked (box, context);
}
