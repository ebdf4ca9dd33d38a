/*
 * Formats numbers, prices and times and writes them into labels, pictures and bars. The label
 * writers end in UpdateLable or UpdateLableWithColor, which hold the test for a null label. Those
 * that show a need also return whether it is met, with or without a label to show it on.
 */
#include "Classes/UI/Common/DisplayHelpers.h"

#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Util/Format.h"

namespace {

bool ShowNeed(Label* label, std::string_view text, bool met) {
  UpdateLableWithColor(label, text, met ? kGoodColor : kBadColor);
  return met;
}

}  // namespace

// Splits off three digits at a time: 1234567 becomes GroupDigits(1234) and "567", so "1,234,567".
// The padding to three keeps the zeros of 1005. Negative numbers come back without separators.
std::string GroupDigits(int number) {
  // A billion or more would not fit its label with the separators.
  constexpr int kLargestGrouped = 999'999'999;
  if (number < 1000 || number > kLargestGrouped) return std::to_string(number);
  return fmt::format("{},{:03}", GroupDigits(number / 1000), number % 1000);
}

void UpdateLable(Label* label, std::string_view text) {
  if (label) label->setText(text);
}

void UpdateLable(Label* label, int number) {
  UpdateLable(label, std::to_string(number));
}

void UpdateLable(Label* label, std::string_view format, int number) {
  UpdateLable(label, Helper::Format(format, number));
}

void UpdateLable(Label* label, int have, int of) {
  UpdateLable(label, fmt::format("{}/{}", have, of));
}

void UpdateLableWithColor(Label* label, std::string_view text, Color color) {
  if (!label) return;
  label->setText(text);
  label->setTextColor(color);
}

// Only a rise needs its sign added; std::to_string writes the minus itself.
void UpdateAttrLable(Label* label, int change) {
  UpdateLableWithColor(label, change > 0 ? fmt::format("+{}", change) : std::to_string(change),
                       change > 0   ? kGoodColor
                       : change < 0 ? kBadColor
                                    : kPlainColor);
}

void UpdateCoin(Label* label, int amount) {
  UpdateLable(label, GroupDigits(amount));
}

void UpdateCoin(Label* label) {
  UpdateCoin(label, DataManager::Instance().gold);
}

void UpdateMoney(Label* label) {
  UpdateCoin(label, DataManager::Instance().diamonds);
}

void UpdateRune(Label* label) {
  UpdateCoin(label, DataManager::Instance().GetRune());
}

void UpdateFishCoin(Label* label) {
  UpdateCoin(label, DataManager::Instance().GetFishCoin());
}

// The colour follows the quote as a whole, not the gold amount alone.
bool UpdateCoinLable(Label* label, const Quote& price) {
  return ShowNeed(label, GroupDigits(price.Amount(Currency::kGold)), price.Covered());
}

bool UpdateDiamondLable(Label* label, const Quote& price) {
  return ShowNeed(label, GroupDigits(price.Amount(Currency::kDiamonds)), price.Covered());
}

// Holding 3 of 5 reads "3/5" in red and returns false; 5 of 5 is enough.
bool UpdateItemLable(Label* label, int itemId, int needed) {
  const int owned = DataManager::Instance().GetBagItemNum(itemId);
  return ShowNeed(label, fmt::format("{}/{}", owned, needed), owned >= needed);
}

void UpdateHeroCount(Label* label) {
  UpdateLable(label, EntityManager::Instance().GetCount(), DataHelper::MaxPeople());
}

void UpdateTime(Label* label, int seconds) {
  UpdateLable(label, DataManager::FormatTime(seconds));
}

void UpdateRecruitTime(Label* label) {
  UpdateTime(label, DataManager::Instance().CalRecruitTime());
}

void UpdateFrame(Sprite* sprite, const std::string& picture) {
  if (sprite) sprite->setPicture(picture);
}

// If the normal picture cannot be loaded, all three states stay as they were. The disabled state
// gets the normal picture, so a caller that wants another sets it after this call.
void UpdateFrame(Button* button, const std::string& normal, const std::string& highlighted) {
  if (!button || !button->setPicture(normal)) return;
  button->setPicture(highlighted.empty() ? normal : highlighted, Button::State::Highlighted);
  button->setPicture(normal, Button::State::Disabled);
}

void UpdateBar(Sprite* bar, float fraction) {
  if (!bar) return;
  bar->setFraction(fraction);
  // A nine-slice bar too short for its two end caps is hidden: squeezed, the caps would overlap
  // and draw a longer bar than its fill.
  if (dynamic_cast<Panel*>(bar) && bar->texture()) {
    // With caps of 10 and 10 on a bar 100 wide, a fraction of 0.15 fills 15 and hides it, while
    // 0.25 fills 25 and shows it.
    const engine::Insets caps = bar->texture()->insets();
    bar->setVisible(bar->size().width * bar->fraction() > caps.left + caps.right);
  }
}
