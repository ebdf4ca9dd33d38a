#include "Classes/UI/NewHouseBag/UIHouseBag.h"

#include <algorithm>
#include <set>
#include <utility>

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
#include "engine/layout/LayoutRoot.h"
#include "engine/text/Label.h"

namespace {

constexpr float kSlotRowHeight = 113.f;

// The category's goods as the grid lists them: materials each in one slot, and equipment a slot
// for each piece that passes the quality and the filters.
std::vector<int> Listing(const std::map<int, int>& goods, int category, int quality,
                         const UINewHouseBagFilter* filters, int sortKey) {
  const bool materials = category == ItemSlot::kMaterial;
  std::vector<int> ids;
  DataHelper::Bag shown;
  for (const auto& [id, count] : goods) {
    if (materials) {
      // Past the filters, which their tab hides: a level chosen for equipment emptied it unseen.
      ids.push_back(id);
    } else if ((quality == UIHouseBag::kNone || quality == ItemQualityOf(id)) &&
               (!filters || filters->Passes(id))) {
      shown[id] = count;
    }
  }
  // A damaged count near the int maximum listed a slot per piece until memory ran out.
  if (!materials) ids = DataHelper::Pieces(shown, UIHouseBag::kMostSlots);
  Trade::Sort(ids, sortKey);
  return ids;
}

// What the step's first tab lists as the screen opens.
std::vector<int> ListedFirst(UIEquipLabel::Step step) {
  const int category = UIEquipLabel::FirstSlotOf(step);
  std::map<int, int> goods;
  for (const auto& [id, count] : DataManager::Instance().GetWorldBag()) {
    if (count > 0 && DataHelper::FilterItems2(id) == category) goods[id] = count;
  }
  return Listing(goods, category, UIHouseBag::kNone, nullptr, 0);
}

const std::string& DescriptionOf(int id) {
  if (!DataHelper::IsMaterial(id)) return itemConfigMgr::Instance().Get(ItemRowOf(id)).desc;
  static const std::string none;
  const materialConfig* material = DataHelper::FindMaterial(id);
  return material ? material->desc : none;
}

// For a press on a button that shows a list of the ids, or the pointer coming over one: has the
// pictures of its first rows and of the first goods' description, which the screen's code makes and
// its layout cannot name, decoded and uploaded ahead, with the others given, and the fonts of that
// description loaded: the materials name their places with a Chinese comma, which brings in the
// Chinese font (2-3 ms) the first time one is shown.
void ReadyListAhead(std::vector<std::string> pictures, const std::vector<int>& ids) {
  std::set<std::string, std::less<>> named(pictures.begin(), pictures.end());
  const auto add = [&](const std::string& picture) {
    if (named.insert(picture).second) pictures.push_back(picture);
  };
  constexpr std::size_t kSlotsShownFirst =
      HouseBagTableViewLayer::kColumns * HouseBagTableViewLayer::kFewestRows;
  for (std::size_t slot = 0; slot < std::min(ids.size(), kSlotsShownFirst); ++slot) {
    for (const std::string& picture : GoodsCell::PicturesOf(ids[slot])) add(picture);
  }
  if (ids.size() < kSlotsShownFirst) add(UIHouseBagItem::kEmptySlot);
  if (!ids.empty()) {
    for (const std::string& picture : Helper::GoodsPictures(ids.front())) add(picture);
  }
  engine::TextureCache::instance().uploadAhead(pictures);
  if (!ids.empty()) engine::text::loadFonts(DescriptionOf(ids.front()), {});
}

}  // namespace

void UIHouseBag::ReadyAhead(UIEquipLabel::Step step) {
  std::vector<std::string> pictures = engine::layoutPictures(UsualLayout());
  const std::vector<std::string> cell = engine::layoutPictures(UIHouseBagItem::UsualLayout());
  pictures.insert(pictures.end(), cell.begin(), cell.end());
  ReadyListAhead(std::move(pictures), ListedFirst(step));
}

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

UIHouseBag* UIHouseBag::MakeAhead(UIEquipLabel::Step step) {
  UIHouseBag* bag = createNode();
  bag->step_ = step;
  bag->filters_ = PartOf<UINewHouseBagFilter>(*bag);
  bag->TakeStock();
  if (auto* tabs = PartOf<UIEquipLabel>(*bag)) tabs->ShowMenuLit(step);
  bag->BtnState(UIEquipLabel::FirstSlotOf(step));
  bag->listedAhead_ = true;
  engine::drawTextsAhead(*bag);
  return bag;
}

UIHouseBag* UIHouseBag::OpenMadeAhead(Node* parent, UIEquipLabel::Step step, UIHouseBag* ahead) {
  if (!ahead || ahead->step_ != step || ahead->parent()) return Open(parent, step);
  return parent->addChild(ahead, step, step);
}

void UIHouseBag::Entered() {
  filters_ = PartOf<UINewHouseBagFilter>(*this);
  Trade::UpdateShopSJ();
  const bool listedAhead = std::exchange(listedAhead_, false);
  const auto stockAhead = std::exchange(mTypeItems, {});
  TakeStock();
  listen(UIEquipLabel::kEvent, [this](const EventData& event) { BtnState(event.number); });
  listen(UIAttrSort::kEvent, [this](const EventData& event) { SortState(event.number); });
  listen(UIQualityFilter::kEvent, [this](const EventData& event) { OnQualityEvent(event.number); });
  // The first tab is listed now: the window may draw the screen before the scene steps again, and
  // a tab pressed a step on left the rack empty for a picture.
  auto* tabs = PartOf<UIEquipLabel>(*this);
  if (tabs) ReadyTabsAhead(*tabs);
  // One made ahead on the stock there is now lists what the tap's own would: only the shelves'
  // returns, taken back just now, have it listed again.
  if (listedAhead && mTypeItems == stockAhead && mCategory == UIEquipLabel::FirstSlotOf(step_) &&
      mQualityState == kNone && mSortKey == 0) {
    return;
  }
  if (tabs) tabs->ShowMenuNow(step_);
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

void UIHouseBag::ReadyTabsAhead(UIEquipLabel& tabs) {
  const auto readyList = [this](Button* tab, int category) {
    const auto readyAhead = [this, category] {
      const auto goods = mTypeItems.find(category);
      if (goods == mTypeItems.end()) return ReadyListAhead({}, {});
      ReadyListAhead({}, Listing(goods->second, category, mQualityState, filters_.get(), mSortKey));
    };
    tab->setOnPress(readyAhead);
    tab->setOnHover(readyAhead);
  };
  int category = ItemSlot::kWeapon;
  for (Button* tab : {tabs.mBtn0, tabs.mBtn1, tabs.mBtn2, tabs.mBtn3, tabs.mBtn4, tabs.mBtn5}) {
    readyList(tab, category++);
  }
  readyList(tabs.mBtn6, ItemSlot::kMaterial);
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
  return Listing(mTypeItems[mCategory], mCategory, mQualityState, filters_.get(), mSortKey);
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
  Node* box = mText->parent();
  box->setVisible(!box->isVisible());
  ShowFold(box->isVisible());
}
