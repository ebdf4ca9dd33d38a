/*
 * Fills the board's two lists with rows and keeps track of the one row chosen across them. A tab
 * leads through ShowTab and ShowFamily to both lists, and the rows report back through the
 * callbacks they are given, which end in Select or UpdateCost. Publish and Revoke act on the
 * chosen row and then fill the lists again. material_ and order_ point at rows inside the lists,
 * so they have to be dropped whenever their list is refilled.
 */
#include "Classes/UI/Task/UITask.h"

#include <algorithm>
#include <iterator>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Task/UITaskItem1.h"
#include "Classes/UI/Task/UITaskItem2.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/widgets/ScrollView.h"

namespace {

// The family of each tab, by its place.
constexpr int kTabFamilies[] = {UITask::kOre,        UITask::kGem,     UITask::kCloth,
                                UITask::kMagicStone, UITask::kLeather, UITask::kSpecial};

// The rows are made by code as the screen opens, for the first tab's materials and the open
// orders: their layouts' pictures and their materials' are read with the screen's, as the pointer
// comes over its button. Chosen as the screen opened, they held its first frame back.
const bool kRowsReadWithTheScreen = engine::registerLayoutPictures(UITask::UsualLayout(), [] {
  std::vector<std::string> pictures = engine::layoutPictures(UITaskItem1::UsualLayout());
  std::ranges::copy(engine::layoutPictures(UITaskItem2::UsualLayout()),
                    std::back_inserter(pictures));
  // Entered opens the tab at place 0, so the pictures must be those of the first family in the
  // table.
  std::vector<const materialConfig*> materials = Orders::Orderable(kTabFamilies[0]);
  std::ranges::copy(Orders::Open(), std::back_inserter(materials));
  for (const materialConfig* material : materials) {
    std::ranges::copy(Helper::GoodsPictures(material->id), std::back_inserter(pictures));
  }
  return pictures;
});

// `prepare` tells each new row what it needs of the board.
template <class Row, class Prepare>
void FillOrderList(ScrollView& list, const std::vector<const materialConfig*>& materials,
                   const Prepare& prepare) {
  std::vector<Node*> rows;
  for (const materialConfig* material : materials) {
    Row* row = Row::createNode();
    // The callbacks are in place before the row is filled.
    prepare(*row);
    row->Show(*material);
    rows.push_back(row);
  }
  list.setItems(rows, 1, {0, 4});
}

}  // namespace

void UITask::Bind(Binder& b) {
  b.Member("mBtnFirst", mBtnFirst);
  b.Member("mPublishBtn", mPublishBtn);
  b.Member("mDelBtn", mDelBtn);
  b.Member("mContainer1", mContainer1);
  b.Member("mContainer2", mContainer2);
  b.Member("mNeedCoin", mNeedCoin);
  b.Member("mDir", mDir);
  b.LoggedButton("OnBtn0", &UITask::OnBtn0);
  b.LoggedButton("OnBtn1", &UITask::OnBtn1);
  b.LoggedButton("OnBtn2", &UITask::OnBtn2);
  b.LoggedButton("OnBtn3", &UITask::OnBtn3);
  b.LoggedButton("OnBtn4", &UITask::OnBtn4);
  b.LoggedButton("OnBtn5", &UITask::OnBtn5);
  b.LoggedButton("OnPublish", &UITask::OnPublish);
  b.LoggedButton("OnDel", &UITask::OnDel);
  b.LoggedButton("OnBack", &UITask::OnBack);
}

void UITask::Entered() {
  // family_ starts at 0, which is no family, so this first call gets past the early return in
  // ShowItems1.
  OpenTab(0);
  listen(TownEvent::kOrdersTabAsked, [this](const EventData& tab) { OpenTab(tab.number); });
}

void UITask::OpenTab(int place) {
  // The place may come from an event's number. With six tabs, 0 to 5 pass and 6 or -1 leaves the
  // board as it is.
  if (place < 0 || place >= std::ssize(kTabFamilies)) return;
  ShowTab(mBtnFirst->parent()->childByTag<Button>(place), kTabFamilies[place]);
}

void UITask::Leaving() {
  DataManager::Instance().Save();
}

void UITask::ShowTab(Sender tab, int family) {
  if (auto* button = tab.as<Button>()) {
    // The old highlight goes off before the new one comes on, so a second tap on the same tab
    // still leaves it lit.
    if (highlighted_) highlighted_->setHighlighted(false);
    highlighted_ = button;
    button->setHighlighted(true);
    OfferActions(false, false);
  }
  ShowFamily(family);
}

void UITask::ShowFamily(int family) {
  ShowItems1(family);
  ShowItems2();
}

void UITask::ShowItems1(int family) {
  // The rows of the family on show are kept, and material_ with them until ShowItems2 drops it.
  // The special family is listed afresh each time.
  if (family == family_ && family != kSpecial) return;
  family_ = family;
  material_ = nullptr;
  FillOrderList<UITaskItem1>(*mContainer1, Orders::Orderable(family), [this](UITaskItem1& row) {
    row.SetBoard({.chosen = [this](UITaskItem1* chosen) { Select(chosen, nullptr); },
                  .quantitySet = [this] { UpdateCost(); }});
  });
}

UITaskItem1* UITask::LastMaterialOnScreen() {
  if (!Self()) return nullptr;
  const std::vector<Node*> rows = Self()->mContainer1->children();
  return rows.empty() ? nullptr : dynamic_cast<UITaskItem1*>(rows.back());
}

void UITask::ShowItems2() {
  // Mends a row that still looked chosen after the choice was dropped.
  if (material_) material_->ShowSelected(false);
  material_ = nullptr;
  order_ = nullptr;
  FillOrderList<UITaskItem2>(*mContainer2, Orders::Open(), [this](UITaskItem2& row) {
    row.SetChosen([this](UITaskItem2* chosen) { Select(nullptr, chosen); });
  });
  UpdateCost();
}

void UITask::RefreshLists() {
  // Without a button ShowTab leaves the highlight alone and skips OfferActions, hence the call
  // after it.
  ShowTab(nullptr, family_);
  OfferActions(false, false);
}

void UITask::OfferActions(bool publish, bool cancel) {
  mPublishBtn->setEnabled(publish);
  mDelBtn->setEnabled(cancel);
  mDir->setScaleX(cancel ? -1.f : 1.f);
}

void UITask::Select(UITaskItem1* material, UITaskItem2* order) {
  if (material_ && material_ != material) {
    material_->ShowSelected(false);
    // This calls UpdateCost while material_ is still the old row. The price is put right by the
    // call at the end, once the new choice is stored.
    material_->UpdateItemNum(0);
  }
  if (order_) order_->ShowSelected(false);
  material_ = material;
  order_ = order;
  if (material) material->ShowSelected(true);
  if (order) order->ShowSelected(true);
  OfferActions(material != nullptr, order != nullptr);
  UpdateCost();
}

void UITask::UpdateCost() {
  price_ = material_ ? Orders::QuoteOrder(material_->MaterialId(), material_->Quantity()) : Quote();
  UpdateCoinLable(mNeedCoin, price_);
}

void UITask::Publish() {
  if (!mPublishBtn->isEnabled()) return;
  if (!material_) return UITextTip::ShowTip(TextCode::OrderSelectToPublish);

  // The room left may have shrunk since the quantity was chosen.
  material_->UpdateItemNum(material_->Quantity());
  const int count = material_->Quantity();
  if (const Refusal why = Orders::Publish(material_->MaterialId(), count, price_)) {
    return UITextTip::Show(why);
  }
  // RefreshLists may keep this row, which would go on showing the published quantity, and it also
  // clears material_, so the reset comes first.
  material_->UpdateItemNum(0);
  RefreshLists();
}

void UITask::Revoke() {
  if (!mDelBtn->isEnabled()) return;
  if (!order_) return UITextTip::ShowTip(TextCode::OrderSelectToRevoke);
  if (const Refusal why = Orders::Cancel(order_->MaterialId(), order_->UnitPrice())) {
    UITextTip::Show(why);
  }
  // Refreshed after a refusal too, unlike Publish, which then leaves the choice standing.
  RefreshLists();
}
