#pragma once

// Adventurers who join the town as a reward.

// Nothing happens when that special adventurer is in town already. Level 0 stands for level 1.
void GrantSpecialHero(int specialId, int level);

// Generates an adventurer of a class, after a gashapon's record unless the index is -1. Returns
// its level.
int GrantGeneratedHero(int classId, int gashaponIndex);
