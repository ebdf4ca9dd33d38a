/*
 * Holds the pieces that adventurer screens share: picture names, tooltips, a padded grid, and
 * numbered buttons bound to one action.
 */
#include "Classes/UI/Hero/HeroDisplay.h"

#include <fmt/format.h>

#include <algorithm>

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
  // The ribbon files are numbered one lower than the quality: quality 3 gives sx_chenghao2.png.
  return fmt::format("sx_chenghao{}.png", quality - 1);
}

void ShowTalentInfo(Node* parent, int giftId) {
  const giftConfig& row = giftConfigMgr::Instance().Get(giftId);
  UISKillInfo::ShowInfo(parent, row.name, row.desc);
}

void ShowWornInfo(Node* parent, const Hero* hero, int slotIndex) {
  if (!hero) return;
  const auto worn = hero->equipment.find(slotIndex);
  // An entry whose id is 0 counts as an empty slot, the same as no entry.
  if (worn != hero->equipment.end() && worn->second > 0) UIEquInfo::ShowInfo(parent, worn->second);
}

void FillGrid(ScrollView* view, std::vector<Node*> cells, const std::string& emptyPicture,
              int columns) {
  constexpr int kFewestRows = 5;
  // With 5 columns, 3 cells are padded to 25 and 27 to 30.
  while (std::ssize(cells) < columns * kFewestRows || std::ssize(cells) % columns != 0) {
    cells.push_back(make<Sprite>(emptyPicture));
  }
  // The columns share the whole width of the view.
  constexpr float kCell = 103.f;
  constexpr float kGap = 5.f;
  // With 5 columns, a width of 545 gives each 109 and a gap of 6; at 520 only 1 is left over, so
  // the gap is held at 5.
  const float across = std::max(kGap, view->size().width / static_cast<float>(columns) - kCell);
  view->setItems(cells, columns, {across, kGap});
}

void BindSeries(Binder& b, const std::string& prefix, int count,
                const std::function<void(int)>& action) {
  for (int i = 0; i < count; ++i) {
    // The action and the number are copied into the button, which is tapped after this loop has
    // ended.
    b.Button(prefix + std::to_string(i), [action, i](Sender, Event) { action(i); });
  }
}

void BindLoggedSeries(Binder& b, const std::string& prefix, int count,
                      const std::function<void(int)>& action) {
  for (int i = 0; i < count; ++i) {
    b.LoggedButton(prefix + std::to_string(i), [action, i](Sender, Event) { action(i); });
  }
}

}  // namespace HeroDisplay
