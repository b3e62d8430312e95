/*
 * Destroying a layer also deletes every child component added to it.
 */
#include "model/SubObjLayerClass.h"

SubObjLayerClass::~SubObjLayerClass()
{
    deleteAllChildren();
}
