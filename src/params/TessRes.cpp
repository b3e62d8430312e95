#include "params/TessRes.h"
