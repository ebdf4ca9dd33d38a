#pragma once

// Tells the tutorial which step opens each lesson. Called once as the game starts, before a town
// can resume its tutorial.
void RegisterLessons();
