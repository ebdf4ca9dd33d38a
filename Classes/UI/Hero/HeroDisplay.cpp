#include "Classes/UI/Hero/HeroDisplay.h"

#include <fmt/format.h>

#include "Classes/Config/HeroTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/UIEquInfo.h"
#include "Classes/UI/Common/UISKillInfo.h"
#include "engine/widgets/ScrollView.h"

namespace HeroDisplay {

std::string QualityFrame(int quality) {
  return fmt::format("mxz_pz{}.png", quality);
}

std::string RankRibbon(int quality) {
  return fmt::format("sx_chenghao{}.png", quality - 1);
}

void ShowTalentInfo(Node* parent, int giftId) {
  const giftConfig& row = giftConfigMgr::Instance().Get(giftId);
  UISKillInfo::ShowInfo(parent, row.name, row.desc);
}

void ShowWornInfo(Node* parent, const Hero* hero, int slotIndex) {
  if (!hero) return;
  const auto worn = hero->equipment.find(slotIndex);
  if (worn != hero->equipment.end() && worn->second > 0) UIEquInfo::ShowInfo(parent, worn->second);
}

void FillGrid(ScrollView* view, std::vector<Node*> cells, const std::string& emptyPicture) {
  constexpr int kColumns = 5;
  constexpr int kFewestRows = 5;
  while (std::ssize(cells) < kColumns * kFewestRows || cells.size() % kColumns != 0) {
    cells.push_back(make<Sprite>(emptyPicture));
  }
  view->setItems(cells, kColumns, {5, 5});
}

void BindSeries(Binder& b, const std::string& prefix, int count,
                const std::function<void(int)>& action) {
  for (int i = 0; i < count; ++i) {
    b.Button(prefix + std::to_string(i), [action, i](Sender, Event) { action(i); });
  }
}

}  // namespace HeroDisplay
