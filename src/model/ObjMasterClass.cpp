/*
 * Gives each of the four parts 200 zeroed bytes at construction, and deletes any child components
 * on destruction.
 */
#include "model/ObjMasterClass.h"

ObjMasterClass::ObjMasterClass()
{
    for (auto& part : parts)
        part.setSize ((size_t) partSize, true);
}

ObjMasterClass::~ObjMasterClass()
{
    deleteAllChildren();
}
