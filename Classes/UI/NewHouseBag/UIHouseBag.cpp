#include "Classes/UI/NewHouseBag/UIHouseBag.h"

#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Goods/Parts.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewFilter/UIAttrSort.h"
#include "Classes/UI/NewHouseBag/UIHouseBagItem.h"

namespace {

constexpr float kSlotRowHeight = 113.f;

}  // namespace

void UIHouseBag::Bind(Binder& b) {
  BindDetails(b);
  b.Member("mName1", mName1);
  b.Member("mText1", mText1);
  b.Member("mFrame1", mFrame1);
  b.Member("mIcon1", mIcon1);
  b.Member("mContainer", mContainer);
  b.Member("mInfoBg11", mInfoBg11);
  b.Member("mInfoBg22", mInfoBg22);
  b.Member("mTools", mTools);
  b.Member("mBtnSale", mBtnSale);
  b.Member("mBtnDestory", mBtnDestory);
  b.Member("mBtnSelectAll", mBtnSelectAll);
  b.LoggedButton("OnBack", &UIHouseBag::OnBack);
  b.Button("OnSale", &UIHouseBag::OnSale);
  b.LoggedButton("OnDestory", &UIHouseBag::OnDestory);
  b.LoggedButton("OnSelectAll", &UIHouseBag::OnSelectAll);
  b.Button("OnDescription", &UIHouseBag::OnDescription);
}

UIHouseBag* UIHouseBag::Open(Node* parent, UIEquipLabel::Step step) {
  UIHouseBag* bag = createNode();
  bag->step_ = step;
  return parent->addChild(bag, step, step);
}

void UIHouseBag::Entered() {
  filters_ = PartOf<UINewHouseBagFilter>(*this);
  Trade::UpdateShopSJ();
  TakeStock();
  if (auto* tabs = PartOf<UIEquipLabel>(*this)) tabs->ShowMenu(step_);
  listen(UIEquipLabel::kEvent, [this](const EventData& event) { BtnState(event.number); });
  listen(UIAttrSort::kEvent, [this](const EventData& event) { SortState(event.number); });
  listen(UIQualityFilter::kEvent, [this](const EventData& event) { OnQualityEvent(event.number); });
}

void UIHouseBag::Leaving() {
  DataManager::Instance().Save(true);
}

void UIHouseBag::TakeStock() {
  mTypeItems.clear();
  for (const auto& [id, count] : DataManager::Instance().GetWorldBag()) {
    if (count > 0) mTypeItems[DataHelper::FilterItems2(id)][id] = count;
  }
}

void UIHouseBag::BtnState(int category) {
  mCategory = category;
  if (auto* tabs = PartOf<UIEquipLabel>(*this)) tabs->Highlight(category);
  mInfoBg22->setVisible(ShowsMaterials());
  for (Node* node : std::initializer_list<Node*>{mInfoBg11, mTools, mBtnSale}) {
    node->setVisible(!ShowsMaterials());
  }
  LoadItems();
}

void UIHouseBag::SortState(int sortKey) {
  mSortKey = sortKey;
  LoadItems();
}

void UIHouseBag::OnQualityEvent(int quality) {
  if (quality != UINewHouseBagFilter::kApplied) {
    mQualityState = quality;
    LoadItems();
    return;
  }
  mQualityState = kNone;
  if (auto* dropDown = PartOf<UIQualityFilter>(*this)) dropDown->Reset();
  LoadItems();
  Grid()->UpdateSelectIds(HouseBagTableViewLayer::kEveryId, true);
  SetSelectAll(true);
  ShowSelection();
}

std::vector<int> UIHouseBag::ListedIds() {
  std::vector<int> ids;
  DataHelper::Bag shown;
  const UINewHouseBagFilter* filters = filters_.get();
  for (const auto& [id, count] : mTypeItems[mCategory]) {
    if (ShowsMaterials()) {
      // Past the filters, which their tab hides: a level chosen for equipment emptied it unseen.
      ids.push_back(id);
    } else if ((mQualityState == kNone || mQualityState == ItemQualityOf(id)) &&
               (!filters || filters->Passes(id))) {
      shown[id] = count;
    }
  }
  // A damaged count near the int maximum listed a slot per piece until memory ran out.
  if (!ShowsMaterials()) ids = DataHelper::Pieces(shown, kMostSlots);
  Trade::Sort(ids, mSortKey);
  return ids;
}

void UIHouseBag::ChooseSlot(int index) {
  HouseBagTableViewLayer* grid = Grid();
  if (!grid) return;
  const int id = grid->IdAt(index);
  if (id == 0) return;

  if (ShowsMaterials()) {
    UpdateLable2(id);
  } else {
    UpdateLable1(id);
  }
  grid->UpdateIds(index, ShowsMaterials());
  ShowSelection();
}

void UIHouseBag::LoadItems() {
  const std::vector<int> ids = ListedIds();
  mInfoBg11->parent()->setVisible(!ids.empty());
  SetSelectAll(false);

  if (auto* old = Grid()) old->removeFromParent();
  const Rect box = mContainer->boundingBox();
  mContainer->setVisible(false);
  auto* grid = mContainer->parent()->addChild(
      HouseBagTableViewLayer::Load(ids, {box.size.width, kSlotRowHeight}, box.size, box.origin,
                                   mSortKey, [this](int index) { ChooseSlot(index); }));
  grid_ = grid;
  // Only now, and not whenever the row scrolls back in: that would select what the player had
  // unselected.
  grid->ChooseFirst();
}

void UIHouseBag::SetShownId(int id) {
  if (id != mShownId) SetSelectAll(false);
  mShownId = id;
}

void UIHouseBag::UpdateLable1(int id) {
  SetShownId(id);
  ShowDetails(id);
}

void UIHouseBag::UpdateLable2(int id) {
  SetShownId(id);
  const materialConfig* material = DataHelper::FindMaterial(id);
  if (!material) return;
  Helper::UpdateGoods(mFrame1, mIcon1, id);
  mName1->setText(material->name);
  mText1->setText(Indented(material->desc));
}

void UIHouseBag::SetSelectAll(bool on) {
  mSelectAll = on;
  UpdateFrame(mBtnSelectAll, on ? "btnSelectAll_2.png" : "btnSelectAll.png");
}

void UIHouseBag::ShowSelection() {
  HouseBagTableViewLayer* grid = Grid();
  grid->UpdateAll();
}

void UIHouseBag::OnSelectAll(Sender, Event) {
  HouseBagTableViewLayer* grid = Grid();
  if (!grid) return;
  SetSelectAll(!mSelectAll);
  grid->UpdateSelectIds(mShownId, mSelectAll);
  ShowSelection();
}

void UIHouseBag::OnDescription(Sender, Event) {
  mText->parent()->setVisible(!mText->parent()->isVisible());
}
