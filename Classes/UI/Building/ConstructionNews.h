#pragma once

// Rewards a building's new level, and shows it on the map, the menu and the tip bar. The HUD calls
// it when a construction's time runs out, and the construction list when one finishes or is rushed
// there.
void CompleteConstruction(int building);
