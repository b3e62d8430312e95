#include "params/ParDes.h"
