#pragma once

#include "tree/high/High.h"
