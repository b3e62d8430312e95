/*
 * Destroys the holder together with any child components it still owns.
 */
#include "model/ObjBankHolder.h"

ObjBankHolder::~ObjBankHolder()
{
    deleteAllChildren();
}
