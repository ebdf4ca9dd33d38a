#include "Classes/UI/Building/UIBuilding.h"

#include <algorithm>
#include <cmath>

#include "Classes/Actions/Construction.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Building/ConstructionNews.h"
#include "Classes/UI/Building/UIBuildingItem.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kCardsInView = 4.2f;
constexpr std::size_t kFewestCells = 5;
// An arrow goes when the strip is this close to its end.
constexpr float kArrowSlack = 5.f;
constexpr float kReloadDelay = 0.1f;

}  // namespace

void UIBuilding::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mBtnLeft", mBtnLeft);
  b.Member("mBtnRight", mBtnRight);
  b.Member("mAllTab", mAllTab);
  b.Member("mReadyTab", mReadyTab);
  b.LoggedButton("OnBack", &UIBuilding::OnBack);
  b.LoggedButton("OnShowAll", &UIBuilding::OnShowAll);
  b.LoggedButton("OnKjz", &UIBuilding::OnKjz);
}

void UIBuilding::Entered() {
  mContainer->setScrollHandler([this] { ShowArrows(); });
  LoadItems(true);
  // From the town hall's second level a finished building may bring the guild halls on offer.
  listen(TownEvent::kConstructionFinished, [this](const EventData&) {
    if (!DataManager::Instance().IsBuildingExist(BuildingId::kTownHall, 2)) return;
    scheduleOnce("Reload", kReloadDelay, [this] { LoadItems(true); });
  });
  // Mends a construction that never ended while the list stayed open on the ready buildings:
  // they leave out one that the diamonds cannot finish, whose card would end it, and the HUD
  // waits for the list to close.
  schedule("Unlisted", 1.f, [this] { FinishUnlisted(); });
}

void UIBuilding::FinishUnlisted() {
  int building = 0;
  if (!DataManager::Instance().GetCurBuilding(building) || ItemOnScreen(building)) return;
  if (Construction::SecondsLeft(building) > 0) return;
  CompleteConstruction(building);
  engine::Events::instance().post(TownEvent::kConstructionFinished, building);
}

int UIBuilding::CheckBuildState(int building) {
  return Construction::StateOf(building);
}

int UIBuilding::CheckBuildState(int building, int level) {
  return Construction::RequirementOf(buildingConfigMgr::Instance().Get(building, level));
}

void UIBuilding::LoadItems(bool all) {
  std::vector<int> buildings = Construction::Offered();
  const auto rest = std::stable_partition(buildings.begin(), buildings.end(),
                                          [](int id) { return CheckBuildState(id) > 0; });
  if (all) {
    std::stable_partition(rest, buildings.end(), [](int id) { return CheckBuildState(id) < 0; });
  } else {
    buildings.erase(rest, buildings.end());
  }
  mAllTab->setHighlighted(all);
  mReadyTab->setHighlighted(!all);
  LoadItems(buildings);
}

void UIBuilding::LoadItems(const std::vector<int>& buildings) {
  const Size view = mContainer->size();
  const float cellWidth = view.width / kCardsInView;
  const auto cells = static_cast<float>(std::max(buildings.size(), kFewestCells));
  mContainer->removeAllChildren();
  mContainer->setContentSize({std::trunc(cells * cellWidth), view.height});
  mContainer->setOffset({});

  float x = 1.f;
  for (const int building : buildings) {
    UIBuildingItem* card = UIBuildingItem::createNode();
    card->ExplainOver(this);
    card->setPosition(x, (view.height - card->size().height) / 2);
    mContainer->addChild(card, 0, building)->UpdateInfo(building);
    x += cellWidth;
  }
  ShowArrows();
}

UIBuildingItem* UIBuilding::ItemOnScreen(int building) {
  // The cards are tagged by building.
  return Self() ? Self()->mContainer->childByTag<UIBuildingItem>(building) : nullptr;
}

void UIBuilding::ShowArrows() {
  const float x = std::trunc(mContainer->offset().x);
  mBtnLeft->setVisible(std::abs(mContainer->maxOffset().x - x) > kArrowSlack);
  mBtnRight->setVisible(std::abs(mContainer->minOffset().x - x) > kArrowSlack);
}
