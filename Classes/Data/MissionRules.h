#pragma once

#include "Classes/Data/Records.h"

// Draws the missions on offer, keeping the main mission first and those under way listed. Then
// restarts the countdown and saves.
void RefreshMisson(MissionList& list);

// The diamonds it takes to draw them again before the countdown ends.
int MissonRefreshPrice();

// Charges time spent away against the town's countdown, drawing new offers if it runs out.
void UpdateMissonRefreshTime(int elapsed);
