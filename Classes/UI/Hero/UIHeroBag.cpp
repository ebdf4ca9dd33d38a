#include "Classes/UI/Hero/UIHeroBag.h"

#include <fmt/format.h>

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/UIHeroBagItem.h"

namespace {

// A purse may hold more than an int.
std::string PurseText(std::int64_t gold) {
  if (gold < 1000) return std::to_string(gold);
  return fmt::format("{},{:03}", PurseText(gold / 1000), gold % 1000);
}

}  // namespace

void UIHeroBag::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mFood", mFood);
  b.Member("mCoin", mCoin);
}

void UIHeroBag::UpdateInfo() {
  const Hero* hero = Shown();
  if (!hero) return;
  UpdateLable(mFood, static_cast<int>(hero->food), hero->GetMaxFood());
  mCoin->setText(PurseText(hero->coin));

  // Materials stack; each piece of equipment has a cell of its own, and diamonds have none.
  constexpr int kDiamonds = 999;
  std::vector<Node*> cells;
  for (const auto& [id, count] : hero->bag) {
    if (id == kDiamonds) continue;
    const int stacks = id > kDiamonds ? count : std::min(count, 1);
    for (int i = 0; i < stacks; ++i) cells.push_back(MakeBagCell(id, count, Over()));
  }
  constexpr int kColumns = 4;
  HeroDisplay::FillGrid(mContainer, std::move(cells), "bb_wp.png", kColumns);
}
