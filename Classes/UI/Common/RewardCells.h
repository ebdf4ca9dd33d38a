#pragma once

#include <string>
#include <vector>

#include "Classes/Config/RewardKind.h"
#include "Classes/UI/Common/Screen.h"

// Filling the cells that show a reward or a piece of goods. The layout gives the frame and the icon
// their sizes, as the ItemCell template does, and every picture is fitted to those.
//
// An empty reward hides the count's parent, which is the cell, and nothing here shows it again. A
// kind that a cell does not know only clears its frame.
namespace Helper {

// A mission's reward. Given a parent, it also opens the reward's tooltip there.
void UpdateItem(Sprite* frame, Sprite* icon, Label* count, const Reward& reward,
                Node* parent = nullptr);
// What came out of a box, a pack or the lucky draw.
void UpdateItemSp(Sprite* frame, Sprite* icon, Label* count, const Reward& reward);
// What an expedition brought home, with its name.
void UpdateItemSp2(Sprite* frame, Button* icon, Label* count, Label* name, const Reward& reward);

// The tooltip of a mission's reward.
void ShowRewardInfo(Node* parent, const Reward& reward);

// The frame and icon, and the tooltip, of a material or a piece of equipment by its id in a bag.
void UpdateGoods(Sprite* frame, Sprite* icon, int id);
// The pictures that UpdateGoods shows for it: its frame and its icon.
std::vector<std::string> GoodsPictures(int id);
void ShowGoodsInfo(Node* parent, int id);

}  // namespace Helper
