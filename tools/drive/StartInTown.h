#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// Builds a prepared town in the first save slot and enters it, past the login and the tutorial.
void startInTown(Driver& driver, Driver::Town town);

}  // namespace drive
