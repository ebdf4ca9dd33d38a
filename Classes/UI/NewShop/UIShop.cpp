/*
 * Shows one shop's goods from one of two lists in a grid, and acts on the selected one. A new tab,
 * list or sort key, a purchase and a withdrawal all end in LoadItems, which rebuilds shown_ and
 * selects its first record. The grid's cells read shown_ and selected_ whenever they are filled,
 * so a change to either needs a refill to be seen. Records with a seller other than the town also
 * run a one-second clock that refreshes their price.
 */
#include "Classes/UI/NewShop/UIShop.h"

#include "Classes/Actions/MakeActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/NewFilter/SortMenu.h"
#include "Classes/UI/NewShop/UIShopItem.h"
#include "Classes/UI/NewShop/UIShopLog.h"
#include "engine/widgets/TableView.h"

namespace {

constexpr int kShopColumns = 5;
// A short list still fills the grid with empty slots, 25 of them when there are no goods.
constexpr int kFewestShopRows = 5;
constexpr float kShopRowHeight = 113.f;
// The name by which ToggleSelection starts the price clock and UpdateCurrentPrice stops it.
constexpr std::string_view kPriceClock = "SellTimeP";

bool IsShopBuilt(int category) {
  // A Refusal tests true when there is a reason to refuse, so the shop counts as built when there
  // is none.
  return !MakeActions::CheckShopOpen(category);
}

}  // namespace

void UIShop::Bind(Binder& b) {
  BindDetails(b);
  b.Member("mBtnFirst", mBtnFirst);
  b.Member("mPrice", mPrice);
  b.Member("mShop0", mShop0);
  b.Member("mShop1", mShop1);
  b.Member("mSaleTime", mSaleTime);
  b.Member("mNeedCion", mNeedCion);
  b.Member("mContainer", mContainer);
  b.Member("mDetails", mDetails);
  b.Member("mSortBk", mSortBk);
  b.Member("mSortName", mSortName);
  b.Member("mSwitch", mSwitch);
  b.Member("mBtnSort0", mBtnSort0);
  b.Member("mBtnSort1", mBtnSort1);
  b.Button("OnBack", &UIShop::OnBack);
  b.Button("OnBtn0", &UIShop::OnBtn0);
  b.Button("OnBtn1", &UIShop::OnBtn1);
  b.Button("OnBtn2", &UIShop::OnBtn2);
  b.Button("OnBuy", &UIShop::OnBuy);
  b.Button("OnDel", &UIShop::OnDel);
  b.Button("OnModify", &UIShop::OnModify);
  b.Button("OnSale", &UIShop::OnSale);
  b.Button("OnSort", &UIShop::OnSort);
  b.Button("OnLog", &UIShop::OnLog);
  SortMenu::BindOptions(b, [this](int key) { SortBy(key); });
}

void UIShop::Entered() {
  mSortBk->setVisible(false);
  // The first open shop in this order is shown. With none open, mShopTab stays kNone and no list
  // is loaded.
  for (int category : {ShopCategory::kWeapon, ShopCategory::kArmour, ShopCategory::kJewellery}) {
    if (IsShopBuilt(category)) return ShowShop(category);
  }
}

void UIShop::Leaving() {
  // None of the handlers here calls Save itself; the screen does so as it leaves.
  DataManager::Instance().Save(true);
}

void UIShop::ShowShop(int category) {
  if (const Refusal why = MakeActions::CheckShopOpen(category)) {
    UITextTip::Show(why);
  } else {
    mShopTab = category;
    LoadItems();
  }
  // Runs after a refusal too: mShopTab is then unchanged, so the highlight stays with the shop
  // whose goods are listed.
  UpdateSelectTab();
}

void UIShop::UpdateSelectTab() {
  for (Node* child : mBtnFirst->parent()->children()) {
    // Each button beside mBtnFirst counts as a tab, and its tag must equal the shop's category.
    if (auto* tab = dynamic_cast<Button*>(child)) tab->setHighlighted(tab->tag() == mShopTab);
  }
}

void UIShop::LoadItems() {
  const bool own = mListMode == ListMode::Own;
  mShop0->setVisible(!own);
  mShop1->setVisible(own);
  shown_ = own ? Trade::OwnGoods() : Trade::ConsignedGoods();
  std::erase_if(shown_, [this](const ShelfItem& item) {
    return DataHelper::FilterItems(item->itemId) != mShopTab;
  });
  Trade::Sort(shown_, mSortKey);
  // Cleared before ToggleSelection below, which would otherwise unselect the first record if it
  // was the selected one already.
  selected_ = nullptr;

  const int count = static_cast<int>(shown_.size());
  // Rounds up to whole rows: 26 goods give (26 + 4) / 5 = 6 rows, while 12 give 3, raised to 5.
  const int rows = std::max(kFewestShopRows, (count + kShopColumns - 1) / kShopColumns);
  mContainer->setSource({{mContainer->size().width, kShopRowHeight},
                         [rows] { return rows; },
                         [this](Node& cell, int row) { FillRow(cell, row); }});
  mDetails->setVisible(count > 0);
  // ToggleSelection reads through its record, so an empty list must not reach it.
  if (count > 0) ToggleSelection(shown_.front());
}

void UIShop::FillRow(Node& cell, int row) {
  for (int column = 0; column < kShopColumns; ++column) {
    const int index = row * kShopColumns + column;
    // Row 1, column 2 is index 7. Past the end of the list the record is null, which UpdateInfo
    // draws as an empty slot.
    const ShelfItem item = index < std::ssize(shown_) ? shown_[index] : nullptr;
    SlotInColumn<UIShopItem>(cell, column, kShopColumns)
        ->UpdateInfo(item, mSortKey, item == selected_,
                     [this](ShelfItem chosen) { ToggleSelection(std::move(chosen)); });
  }
}

void UIShop::ToggleSelection(ShelfItem item) {
  UpdateLable1(item->itemId, item->price);
  if (item->sellerId != kTownSeller) {
    // Started before the update below, which stops the clock again at once if no further discount
    // is due. In the other order it would be left running until its first tick.
    schedule(kPriceClock, 1.f, [this, item] { UpdateCurrentPrice(*item); });
    // Now, not at the first tick: till then the last good's price would stand as this one's.
    UpdateCurrentPrice(*item);
  }
  selected_ = item == selected_ ? nullptr : item;
  // The cells on show are refilled so that the highlight moves without reloading the list.
  for (const auto& [row, cell] : mContainer->liveCells()) FillRow(*cell, row);
}

void UIShop::UpdateLable1(int itemId, int price) {
  ShowDetails(itemId);
  UpdateLable(mPrice, price);
}

void UIShop::UpdateCurrentPrice(const shopItemInfo& item) {
  const std::optional<int> nextCut = Trade::SecondsToNextDiscount(item);
  UpdateLable(mNeedCion, Shelf::CurrentPrice(item));
  mSaleTime->setText(nextCut ? DataManager::FormatTime(*nextCut) : "--:--:--");
  // With no discount to count down to, the clock has nothing left to do and ends itself.
  if (!nextCut) unschedule(kPriceClock);
}

// This screen says nothing of a refusal: the list it shows again tells what happened.
void UIShop::OnBuy(Sender, Event) {
  // A second tap on the selected good leaves none selected, and an empty list has none.
  if (!selected_) return;
  MakeActions::Buy(selected_);
  LoadItems();
}

void UIShop::OnDel(Sender, Event) {
  if (!selected_) return;
  MakeActions::Withdraw(selected_);
  LoadItems();
}

void UIShop::OnModify(Sender, Event) {
  if (!selected_) return;
  // Captures the record now, so the answer reprices the good that was asked about, whatever
  // selected_ holds by then.
  const auto reprice = [this, item = selected_](int price) {
    MakeActions::SetAskingPrice(item, price);
    ToggleSelection(item);
  };
  const int standard = DataHelper::StandardPrice(selected_->itemId);
  UISetPrice::Ask(this, standard, selected_->price, reprice);
}

void UIShop::OnSale(Sender, Event) {
  mListMode = mListMode == ListMode::Own ? ListMode::Consigned : ListMode::Own;
  const bool own = mListMode == ListMode::Own;
  // The knob's place follows the list: on a switch 200 wide it goes to 150 for own goods and to 50
  // for consigned ones.
  mBtnSort0->setX(mSwitch->size().width * (own ? 0.75f : 0.25f));
  UpdateFrame(mSwitch, own ? "sd_sj2.png" : "sd_jm2.png");
  LoadItems();
}

void UIShop::SortBy(int key) {
  // Set before LoadItems, which sorts by it and passes it on to the cells.
  mSortKey = key;
  mSortBk->setVisible(false);
  UpdateFrame(mBtnSort1, SortMenu::Picture(key));
  mSortName->setCaption(SortMenu::Caption(key));
  LoadItems();
}

void UIShop::OnLog(Sender, Event) {
  addChild(UIShopLog::createNode(LogIndex::kShopScreen));
}
