#pragma once

class Hero;

// Rolls a drop box and grants its contents to the adventurer or, without one, to the town.
// heroFlag is newDropFun's equip. With show, the loot pop-up lists what was given. The caller
// saves.
void OpenBoxId(int boxId, Hero* hero, bool heroFlag, bool show);

// The same for one reward, which may be a treasure box.
void OpenBoxId(int kind, int id, int amount, Hero* hero, bool heroFlag, bool show);
