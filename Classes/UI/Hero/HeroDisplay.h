#pragma once

#include "Classes/UI/Common/Screen.h"

class Hero;

// What the adventurer screens show alike.
namespace HeroDisplay {

// The slots that an adventurer wears equipment in, numbered from 0; kNoSlot is none of them.
inline constexpr int kSlots = 6;
inline constexpr int kNoSlot = -1;

// The frame behind a portrait, and the ribbon with the rank's name.
std::string QualityFrame(int quality);
std::string RankRibbon(int quality);

// The tooltip of a born or learned talent.
void ShowTalentInfo(Node* parent, int giftId);
// The tooltip of what it wears in a slot, if anything.
void ShowWornInfo(Node* parent, const Hero* hero, int slotIndex);

// Lays cells of 103 points out in rows, and fills the rest of the last row, and five rows at least,
// with empty frames.
void FillGrid(ScrollView* view, std::vector<Node*> cells, const std::string& emptyPicture,
              int columns = 5);

// Binds prefix + "0", prefix + "1" and so on to one action, which is given the number.
void BindSeries(Binder& b, const std::string& prefix, int count,
                const std::function<void(int)>& action);
// The same, each button first writing its own name to the debug log.
void BindLoggedSeries(Binder& b, const std::string& prefix, int count,
                      const std::function<void(int)>& action);

}  // namespace HeroDisplay
