#pragma once

// Adventurers who join the town as a reward.

struct peopleInfo;

// Nothing happens when that special adventurer is in town already. Level 0 stands for level 1.
void GrantSpecialHero(int specialId, int level);

// Generates an adventurer of a class, after the looks, quality and experience that the gashapon
// drew for it, if any. Returns its level.
int GrantGeneratedHero(int classId, const peopleInfo* drawn);
