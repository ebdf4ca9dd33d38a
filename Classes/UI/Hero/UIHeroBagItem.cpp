/*
 * Builds the cells of an adventurer's bag: MakeBagCell makes a button, puts an equipment or a
 * material cell in it, and opens the matching tooltip when pressed.
 */
#include "Classes/UI/Hero/UIHeroBagItem.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UIEquInfo.h"

void UIHeroBagItemE::Bind(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mIcon", mIcon);
}

void UIHeroBagItemE::UpdateInfo(int itemId) {
  Helper::UpdateGoods(mQuality, mIcon, itemId);
}

void UIHeroBagItemM::Bind(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mIcon", mIcon);
  b.Member("mNum", mNum);
}

void UIHeroBagItemM::UpdateInfo(int materialId, int count) {
  Helper::UpdateGoods(mQuality, mIcon, materialId);
  UpdateLable(mNum, count);
}

// The count is displayed for materials alone; UIHeroBag asks for one cell per piece of equipment.
Button* MakeBagCell(int id, int count, Node* tooltipParent) {
  // The handler keeps the bare pointer, so `tooltipParent` must live as long as the button can be
  // pressed.
  auto* button = make<Button>("empty_103.png", [id, tooltipParent](Sender, Event) {
    engine::Log::debug("Click");
    if (DataHelper::IsMaterial(id)) return Helper::ShowGoodsInfo(tooltipParent, id);
    // A bag names its equipment plainly, whatever its quality.
    constexpr int kPlainName = 1;
    UIEquInfo::ShowInfo(tooltipParent, itemConfigMgr::Instance().Get(ItemRowOf(id)).name,
                        UIEquInfo::Stats::Of(id), kPlainName);
  });
  button->setTag(id);
  button->setName("cell");
  // The same test as in the handler, so that a cell and its tooltip agree on the kind of goods.
  if (DataHelper::IsMaterial(id)) {
    UIHeroBagItemM::Open(button)->UpdateInfo(id, count);
  } else {
    UIHeroBagItemE::Open(button)->UpdateInfo(id);
  }
  return button;
}
