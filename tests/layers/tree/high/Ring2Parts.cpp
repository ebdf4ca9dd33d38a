#include "tree/high/Ring2.h"

#include "tree/high/Ring.h"
