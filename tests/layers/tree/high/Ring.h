#pragma once

#include "Ring2.h"
