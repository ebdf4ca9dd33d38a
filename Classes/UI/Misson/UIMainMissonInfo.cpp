/*
 * Shows a region's picture, description and drops, and tells the map through kDungeonPanel when
 * the panel opens and closes. UpdateMapInfo must run before the panel enters the scene, because
 * Entered posts the region stored there.
 */
#include "Classes/UI/Misson/UIMainMissonInfo.h"

#include "Classes/Config/MissionTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"
#include "Classes/Util/Format.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr int kDropColumns = 5;
constexpr Size kDropIconSize{64, 64};

}  // namespace

void UIMainMissonInfo::Bind(Binder& b) {
  b.Member("mFuBenName", mFuBenName);
  b.Member("mTextTTF", mTextTTF);
  b.Member("mDropItemList", mDropItemList);
  b.LoggedButton("OnSelect", &UIMainMissonInfo::OnSelect);
}

void UIMainMissonInfo::Entered() {
  CloseOnPressOutside(Frame());
  // Regions count from 1 but the map marks dungeons from 0, so region 1 is posted as 0.
  engine::Events::instance().post(MapEvent::kDungeonPanel, region_ - 1);
}

void UIMainMissonInfo::Leaving() {
  engine::Events::instance().post(MapEvent::kDungeonPanel, MapEvent::kNoSelection);
}

void UIMainMissonInfo::UpdateMapInfo(int region) {
  region_ = region;
  const forceConfig& road = forceConfigMgr::Instance().Get(region, forceConfig::kRoad);
  UpdateFrame(mFuBenName, Helper::Format("UI01%.2d.png", region));
  UpdateLable(mTextTTF, "        " + road.description);

  std::vector<Node*> cells;
  for (int id : Helper::SplitInts(road.materials)) cells.push_back(MakeDropCell(id));
  // Empty frames fill at least two rows and complete the last one: 3 drops become 10 cells, 11
  // become 15, and none still gives 10.
  while (cells.size() < 2 * kDropColumns || cells.size() % kDropColumns != 0) {
    cells.push_back(make<Sprite>("zd_cl.png"));
  }
  mDropItemList->setItems(cells, kDropColumns);
}

Node* UIMainMissonInfo::MakeDropCell(int materialId) {
  auto* cell = make<Sprite>("zd_cl.png");
  auto* icon = cell->addChild(
      make<Button>(std::to_string(materialId) + ".png",
                   [this, materialId](Sender, Event) { Helper::ShowGoodsInfo(this, materialId); }));
  icon->setSize(kDropIconSize);
  icon->setPosition(cell->size().width / 2, cell->size().height / 2);
  return cell;
}

void UIMainMissonInfo::ChooseTeam() {
  // The panel closes only if the dispatch dialog reports that it opened; otherwise it stays as it
  // was.
  if (UIMissonGarrisonView::OpenOnMap(region_)) Close();
}
