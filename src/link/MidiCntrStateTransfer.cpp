/*
 * Starts a single-object transfer for a program or setup and sends its request. Only kinds 2 and
 * 11 with an id of at least 1 proceed, and only when a transfer object exists.
 */
#include "model/MidiCntrState.h"

#include "link/FIFO_Class.h"
#include "link/ObjectTransfer.h"

void MidiCntrState::requestObject (int kind, int id)
{
    constexpr int programKind = 2;
    constexpr int setupKind = 11;

    if ((kind != programKind && kind != setupKind) || id < 1 || store.transfer == nullptr)
        return;

    const auto type = kind == programKind ? 138 : 155;
    store.transfer->startTransfer (FIFO_Class::singleObjectTransfer, type, id, id);
    sendSysEx (ObjectTransfer::makeObjectRequest (type, id));
}
