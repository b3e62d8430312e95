#include "model/SubObjProgramCommClass.h"
