#pragma once

struct peopleInfo;

// A town's first goods and its first people. The login screen and the tutorial call these.
namespace NewTown {

// For InitHero: as many as it takes to fill the town's first population.
inline constexpr int kFillUp = -1;

// Run on every entry into a slot, once it is loaded. Finishes the buildings that are due and, the
// first time, grants the starting goods and saves.
void InitGame();

// Brings in new adventurers, the first `leveled` of them at `level`. With scatter some of them
// start inside the town. False when there was nobody to bring.
bool InitHero(int count, int leveled, int level, bool scatter);
// Brings in one given candidate, who waits `delay` seconds at the gate.
void InitGame(const peopleInfo& candidate, int exp, int level, float delay, bool scatter);

}  // namespace NewTown
