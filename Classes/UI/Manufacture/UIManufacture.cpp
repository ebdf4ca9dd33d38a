/*
 * Runs the list side of the craft screen: which formulas stand under each tab, how they become
 * lines, and how a line is selected. On entering, known formulas are sorted into mTabFormulas,
 * then the strip's event leads through OnTab and ShowTab to ShowItems, which makes the cells and
 * selects one. Selecting refreshes the panel and, for a running job, opens its countdown through
 * ShowJob. mTabIndex, listing_, mFormulaId and the weak handles to dialogs tie these steps
 * together, and changes of production come back through UpdateItemMapState.
 */
#include "Classes/UI/Manufacture/UIManufacture.h"

#include <algorithm>
#include <map>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/ManufactureRules.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Manufacture/CraftEvents.h"
#include "Classes/UI/Manufacture/UIManufactureBatch.h"
#include "Classes/UI/Manufacture/UIManufactureBatchTime.h"
#include "Classes/UI/Manufacture/UIManufactureItem.h"
#include "Classes/UI/Manufacture/UIManufactureSelect.h"
#include "Classes/UI/NewFilter/SortMenu.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/widgets/ScrollView.h"

namespace {

// Tabs follow the order of the equipment slots, so tab 0 is the weapon slot and tab 2 is the slot
// two after it.
int CategoryOfTab(int tab) {
  return CategoryOfSlot(ItemSlot::kWeapon + tab);
}

int ShopLevelOfTab(int tab) {
  return DataManager::Instance().GetBuildingLev(ShopOfCategory(CategoryOfTab(tab)));
}

bool IsInProduction(int formulaId) {
  return DataManager::Instance().IsManufacture(formulaId);
}

// One line of the list: a product at the best quality known.
struct ListedProduct {
  // The greatest id seen for the row, which stands for the best quality.
  int formulaId = 0;
  // Index 0 is quality 1. ShowSelected hands this to the quality buttons.
  UIManufacture::Qualities known{};
};

// From the highest level down.
std::vector<ListedProduct> ListProducts(const std::vector<int>& formulas, bool inStockOnly) {
  // Formulas of one item row fold into one product. With inStockOnly, a quality whose materials
  // are lacking is dropped before the folding, so it is missing from `known` too and its button
  // stays disabled.
  const formulaConfigMgr& table = formulaConfigMgr::Instance();
  std::map<int, ListedProduct> byRow;
  for (int id : formulas) {
    if (inStockOnly && !HasMaterialsFor(table.Get(id))) continue;
    ListedProduct& product = byRow[ItemRowOf(id)];
    product.formulaId = std::max(product.formulaId, id);
    // The clamp keeps the index inside the array: quality 5 sets index 4, and so would 7, while 0
    // sets index 0.
    product.known[std::clamp(ItemQualityOf(id), 1, UIManufacture::kQualities) - 1] = true;
  }
  std::vector<ListedProduct> products;
  products.reserve(byRow.size());
  for (const auto& [row, product] : byRow) products.push_back(product);
  // The map hands over the rows in ascending order and the stable sort keeps that order within a
  // level. Reversing then turns both round: rows 10 and 11 at level 5 and row 12 at level 3 sort
  // to 12, 10, 11 and end as 11, 10, 12.
  std::ranges::stable_sort(products, {}, [&table](const ListedProduct& product) {
    return table.Get(product.formulaId).lv;
  });
  std::ranges::reverse(products);
  return products;
}

// The result can lie outside 0 to kTabs - 1 for items of other slots, so it has to be checked
// before it indexes mTabFormulas.
int TabOf(int formulaId) {
  return itemConfigMgr::Instance().Get(ItemRowOf(formulaId)).slot - ItemSlot::kWeapon;
}

// Craft opens the first tab, whose rows and the panel of the selected one are made by code as the
// screen opens: their pictures are read with the screen's, as the pointer comes over Craft. Chosen
// only as the screen opened, they came a picture or two after its frame.
const bool kRowsReadWithTheScreen =
    engine::registerLayoutPictures(UIManufacture::UsualLayout(), [] {
      std::vector<std::string> pictures = engine::layoutPictures(UIManufactureItem::UsualLayout());
      // The faces that TakeSelection and ShowState switch between while the screen is open.
      for (const char* face : {"zz_pf.png", "zz_pf2.png", "zz1_zzz.png", "zz1_zzz2.png"}) {
        pictures.emplace_back(face);
      }
      std::vector<int> firstTab;
      // Entered learns the shop's formulas before it builds the list, so the forecast of the first
      // tab starts from the formulas after learning.
      for (int id : FormulasAfterLearning()) {
        if (TabOf(id) == 0 && formulaConfigMgr::Instance().Find(id)) firstTab.push_back(id);
      }
      // Unfiltered, because listing_ starts as Known. The names built below have to match those in
      // UIManufactureItem::UpdateItemInfo, ShowProduct and ShowFormula, or the wrong pictures are
      // read ahead.
      for (const ListedProduct& product : ListProducts(firstTab, false)) {
        const int quality = ItemQualityOf(product.formulaId);
        pictures.push_back(fmt::format("{}.png", ItemRowOf(product.formulaId)));
        pictures.push_back(fmt::format("g_{}.png", quality));
        pictures.push_back(fmt::format("pf_{}.png", quality));
        pictures.push_back(fmt::format("yf_guang{}.png", quality - 1));
        // An id of 0 has no product picture, the same test as in ShowProduct.
        if (const int shown = itemConfigMgr::Instance().Get(ItemRowOf(product.formulaId)).id) {
          pictures.push_back(fmt::format("{}.png", shown));
        }
        for (const auto& [id, count] :
             formulaConfigMgr::Instance().Get(product.formulaId).Materials()) {
          if (count > 0) pictures.push_back(fmt::format("{}.png", id));
        }
      }
      return pictures;
    });

}  // namespace

// Touches no member, so a job can be completed while the screen is closed.
void UIManufacture::Fast(int formulaId, const std::vector<int>& extras, int& itemId, int count) {
  itemId = CompleteManufacture(formulaId, extras, count);
}

void UIManufacture::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mCheck", mCheck);
  b.Member("mSortBk", mSortBk);
  b.Member("mDetail", mDetail);
  b.Member("mGlow", mGlow);
  b.Member("mIcon", mIcon);
  b.Member("mName", mName);
  b.Member("mLevel", mLevel);
  b.Member("mWeaponType", mWeaponType);
  b.Member("mPostion", mPostion);
  b.Member("mPeopleType", mPeopleType);
  b.Member("mDescription", mDescription);
  b.Member("mHp", mHp);
  b.Member("mAtk", mAtk);
  b.Member("mDef", mDef);
  b.Member("mMAtk", mMAtk);
  b.Member("mMDef", mMDef);
  b.Member("mRecover", mRecover);
  b.Member("mNeedCoin", mNeedCoin);
  b.Member("mBtnMake", mBtnMake);
  b.Member("mSelectContainer", mSelectContainer);
  b.Member("mQualityMenu", mQualityMenu);
  b.Member("mBtnSelList", mBtnSelList);
  b.Member("mQualityName", mQualityName);
  b.Members("mBtnSel", mBtnSel);
  b.Members("mMIcon", mMIcon);
  b.Members("mMIconName", mMIconName);
  b.Members("mMIconNum", mMIconNum);
  forecast_.Bind(b);

  b.LoggedButton("OnBack", &UIManufacture::OnBack);
  b.LoggedButton("OnHide", &UIManufacture::OnHide);
  b.LoggedButton("OnMaking", &UIManufacture::OnMaking);
  // OnAddItem and the OnSelect handlers write their own log line, since cells call them directly
  // as well. They are therefore bound as plain buttons.
  b.Button("OnAddItem", &UIManufacture::OnAddItem);
  b.LoggedButton("OnSelectList", &UIManufacture::OnSelectList);
  b.LoggedButton("OnDescription", &UIManufacture::OnDescription);
  b.LoggedButton("OnSort", &UIManufacture::OnSort);
  BindNumberedHandlers(b);
}

// "OnBtn0_" to "OnBtn2_", "OnSelect0" to "OnSelect4" and "OnSort0" to "OnSort7".
void UIManufacture::BindNumberedHandlers(Binder& b) {
  for (std::size_t i = 0; i < mMIcon.size(); ++i) {
    b.LoggedButton(fmt::format("OnBtn{}_", i), [this, i](Sender, Event) { ShowMaterialInfo(i); });
  }
  for (int i = 0; i < kQualities; ++i) {
    // Buttons count from 0 and qualities from 1: "OnSelect2" chooses quality 3.
    b.Button(fmt::format("OnSelect{}", i), [this, i](Sender, Event) { OnSelect(i + 1); });
  }
  SortMenu::BindLoggedOptions(b, [this](int key) { RelabelSort(key); });
}

UIManufacture* UIManufacture::Open(Node* parent, UIEquipLabel::Step step) {
  return Open(parent, *createNode(), step);
}

UIManufacture* UIManufacture::Open(Node* parent, UIManufacture& made, UIEquipLabel::Step step) {
  // Set before the node joins its parent, because Entered reads step_ to choose the first tab.
  made.step_ = step;
  return parent->addChild(&made, step, step);
}

void UIManufacture::Entered() {
  // Learning comes first, as FilterItems copies the town's formulas once and later additions would
  // not reach the tabs.
  LearnShopFormulas();
  FilterItems();
  // Registered before ShowMenuNow below, so that the strip's first choice already finds its
  // listener. The event carries an item slot, and slots without a tab here are ignored.
  listen(UIEquipLabel::kEvent, [this](const EventData& slot) {
    const int tab = slot.number - ItemSlot::kWeapon;
    if (tab >= 0 && tab < kTabs) OnTab(tab);
  });
  // The first tab is filled now: the window may draw the screen before the scene steps again,
  // and a tab pressed a step on left the list and the panel empty for a picture.
  if (UIEquipLabel* tabs = find<UIEquipLabel>("tabs")) {
    tabs->ShowMenuNow(std::clamp(step_, UIEquipLabel::kWeapons, UIEquipLabel::kJewellery));
  }
  // The chosen pieces belonged to the job that has ended, so the panel goes back to a forecast
  // without any.
  listen(CraftEvents::kResultClosed, [this](const EventData&) { ShowSelectItems({}); });
  listen(TownEvent::kManufactureFinished, [this](const EventData&) {
    UpdateItemMapState(false);
    ShowSelectItems({});
  });
}

void UIManufacture::Leaving() {
  DataManager::Instance().Save();
}

// Leaves out formulas of other slots and ids without a table entry. It appends without clearing;
// ListProducts would fold repeated ids into one line.
void UIManufacture::FilterItems() {
  for (int id : DataManager::Instance().formulas) {
    const int tab = TabOf(id);
    if (tab >= 0 && tab < kTabs && formulaConfigMgr::Instance().Find(id)) {
      mTabFormulas[tab].push_back(id);
    }
  }
}

void UIManufacture::OnTab(int tab) {
  engine::LogHandler(fmt::format("OnBtn{}", tab));
  ShowTab(tab);
}

void UIManufacture::OnSelect(int quality) {
  // Logs the button's name, which is one below the quality: quality 3 writes "OnSelect2".
  engine::LogHandler(fmt::format("OnSelect{}", quality - 1));
  UpdateSelectItem(quality);
}

void UIManufacture::OnAddItem(Sender, Event) {
  engine::LogHandler("OnAddItem");
  AddPieces();
}

void UIManufacture::ShowTab(int tab) {
  // A refused tab leaves mTabIndex and the list as they were, so the call to UpdateSelectBtn after
  // the branch moves the light back to the former tab.
  if (const Refusal why = MakeActions::CheckShopOpen(CategoryOfTab(tab))) {
    UITextTip::Show(why);
  } else {
    ShowItems(mTabFormulas[tab], tab);
    mDescription->parent()->setVisible(false);
  }
  UpdateSelectBtn();
}

// The strip lights whichever tab is pressed, also one that was refused.
void UIManufacture::UpdateSelectBtn() {
  if (auto* strip = find<UIEquipLabel>("tabs")) strip->Highlight(ItemSlot::kWeapon + mTabIndex);
}

// Rebuilds the list from scratch and selects a line. The picker is closed first, since its pieces
// were being chosen for the formula selected before.
void UIManufacture::ShowItems(const std::vector<int>& formulas, int tab) {
  mTabIndex = tab;
  ClosePicker();

  // The old cell pointers go before setItems replaces the cells they point to.
  mItemMap.clear();
  UIManufactureItem* selected = nullptr;
  for (const auto& [formulaId, known] : ListProducts(formulas, listing_ == Listing::InStock)) {
    UIManufactureItem* cell = mItemMap.emplace_back(UIManufactureItem::createNode());
    cell->SetOnClick([this](UIManufactureItem& tapped) { Select(tapped); });
    // Has to be filled before Select, which passes it on to Update5Btn.
    cell->known = known;
    cell->UpdateItemInfo(formulaId);
    // The first line is the default, and a later line whose listed formula is in production
    // replaces it. If the third of five lines is being made, the third is selected.
    if (!selected || IsInProduction(formulaId)) selected = cell;
  }
  mContainer->setItems({mItemMap.begin(), mItemMap.end()}, 1, {0, 2});
  // An empty list, for example with nothing in stock, hides the panel and selects nothing.
  mDetail->setVisible(selected != nullptr);
  if (!selected) return;

  Select(*selected);
  // The new cells get their first ShowState here, after the selection. A later tap relies on the
  // production mark it sets.
  UpdateItemMapState(false);
}

// Ignored under an open batch dialog, whose job was set from the current formula. Tapping the
// selected line again refreshes nothing but can still reopen its countdown.
void UIManufacture::Select(UIManufactureItem& cell) {
  if (UIManufactureBatch::Self()) return;
  ClosePicker();
  if (cell.TakeSelection()) ShowSelected(cell);
  if (!cell.InProduction()) return;
  // InProduction holds for the whole item row, this test for the exact formula. If quality 2 is
  // being made and the line shows quality 4, the first passes, this one fails and no countdown
  // opens.
  if (!DataManager::Instance().IsManufacture(cell.FormulaId())) return;
  ShowJob(cell.FormulaId());
}

void UIManufacture::ShowJob(int formulaId) {
  // Comes before the early return, so the marks are refreshed even when no countdown opens.
  UpdateItemMapState(false);
  if (UIManufactureBatchTime::Self() || !UIManufactureBatchTime::HasTimeLeft(formulaId)) return;
  UpdateItemInfo(formulaId);
  // UpdateItemInfo empties the extra pieces, so those of the job are shown after it.
  ShowExtras(ExtraPieces::OfJob(formulaId));
  // Once the countdown has gone, the marks are read again, the pieces are emptied and mNeedCoin
  // shows the price of a single piece again.
  const YesAction closed(this, [this, formulaId] {
    UpdateItemMapState(false);
    UpdateItemInfo(formulaId);
  });
  UIManufactureBatchTime::Show(*this, formulaId, mNeedCoin, closed);
}

// Passing false does not mean idle: the queue is still asked about all formulas of the tab. True
// forces the busy look. With an empty list nothing changes, the make button included.
void UIManufacture::UpdateItemMapState(bool busy) {
  if (mItemMap.empty()) return;
  // The job may be that of a formula which the filter hides.
  busy = busy || std::ranges::any_of(mTabFormulas[mTabIndex], IsInProduction);
  for (UIManufactureItem* cell : mItemMap) cell->ShowState(busy);
  mBtnMake->setEnabled(!busy);
}

void UIManufacture::OnHide(Sender, Event) {
  listing_ = listing_ == Listing::Known ? Listing::InStock : Listing::Known;
  mCheck->setVisible(listing_ == Listing::InStock);
  // Goes straight to ShowItems, as the shop of the current tab needs no new check.
  ShowItems(mTabFormulas[mTabIndex], mTabIndex);
}

void UIManufacture::OnSort(Sender sender, Event) {
  // Kept for RelabelSort, which changes the picture of the button that opened the menu.
  sortButton_ = sender.as<Button>();
  mSortBk->setVisible(!mSortBk->isVisible());
}

void UIManufacture::RelabelSort(int key) {
  UpdateFrame(sortButton_, SortMenu::Picture(key));
  mSortBk->setVisible(false);
}

void UIManufacture::OfferBatch() {
  if (UIManufactureSelect::Self() || UIManufactureBatch::Self()) return;
  // A disabled make button means that a job runs in this tab.
  if (!SelectedCell() || !mBtnMake->isEnabled()) return;
  // Checked against shown_, the stock taken when the panel was last refreshed.
  const Refusal why = MakeActions::CheckCraft(mFormulaId, shown_, CategoryOfTab(mTabIndex),
                                              ShopLevelOfTab(mTabIndex));
  if (why) return UITextTip::Show(why);

  const int largest = LargestBatch(mFormulaId, mSuCaiList.items);
  // The dialog's slider starts at 1, so a smaller maximum would leave it no valid range.
  if (largest < 1) return;
  UIManufactureBatch* dialog = UIManufactureBatch::createNode();
  // The id is copied, so the countdown belongs to the formula the batch was opened for even if
  // mFormulaId changes.
  const YesAction started(this, [this, id = mFormulaId] { ShowJob(id); });
  // The job is set before addChild, because the dialog's Entered already shows prices from it.
  dialog->SetJob(mFormulaId, largest, mSuCaiList, mNeedCoin, started);
  batch_ = addChild(dialog);
}
