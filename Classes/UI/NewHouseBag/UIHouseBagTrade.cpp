// Selling and melting what is selected in the warehouse.
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/NewHouseBag/UIHouseBagSale.h"

namespace {

// Goods that are sold together all get the markup that was chosen for the first.
int ListingPrice(int itemId, bool soldAlone) {
  const int standard = DataHelper::StandardPrice(itemId);
  const UISetPrice* dialog = UISetPrice::Self();
  if (!dialog) return standard;
  if (soldAlone) return dialog->ChosenPrice();
  if (dialog->BasePrice() == 0) return standard;
  const float markup =
      static_cast<float>(dialog->ChosenPrice()) / static_cast<float>(dialog->BasePrice());
  return ClampToInt(static_cast<float>(standard) * markup);
}

}  // namespace

std::vector<int> UIHouseBag::SelectedPieces() const {
  const HouseBagTableViewLayer* grid = HouseBagTableViewLayer::Self();
  return grid ? grid->GetSelectIds() : std::vector<int>{};
}

void UIHouseBag::OnSale(Sender sender, Event) {
  // No shelf shows a material, so a listed one would be lost.
  if (ShowsMaterials()) return;
  if (sender) {
    AskPrice();
  } else {
    PutSelectionOnSale();
  }
}

void UIHouseBag::AskPrice() {
  const int category = CategoryOfSlot(mCategory);
  if (!DataManager::Instance().IsBuildingExist(ShopOfCategory(category), 1)) {
    return UITextTip::ShowTip(TextCode::BuildWeaponShop + category);
  }
  const std::vector<int> pieces = SelectedPieces();
  if (pieces.empty()) return;

  const int price = DataHelper::StandardPrice(pieces.front());
  const auto sell = [this](int) { OnSale(nullptr, Event::UpInside); };
  const char* layout = pieces.size() == 1 ? UISetPrice::kLayout : UISetPrice::kSeveralLayout;
  UISetPrice::Ask(this, price, price, sell, layout);
}

void UIHouseBag::PutSelectionOnSale() {
  const std::vector<int> pieces = SelectedPieces();
  if (pieces.empty()) return;
  for (int id : Trade::PiecesInStock(pieces)) {
    Trade::PutOnSale(id, ListingPrice(id, pieces.size() == 1));
  }
  ReloadAfterTrade();
}

void UIHouseBag::OnDestory(Sender sender, Event) {
  const std::vector<int> selected = SelectedPieces();
  if (selected.empty()) return;

  DataManager& data = DataManager::Instance();
  // Only pieces still in the bag are paid for: a melt must not pay for one that has gone.
  const std::vector<int> pieces = Trade::PiecesInStock(selected);
  const int gold = Trade::MeltValue(pieces);
  if (!sender) {
    data.AddCoin(gold);
    for (int id : pieces) data.UpdateWorldBagItemNum(id, -1);
    ReloadAfterTrade();
  } else if (gold > data.MaxCoin() - data.gold) {
    UITextTip::ShowTip(TextCode::VaultFull);
  } else {
    UIHouseBagSale::Open(this)->UpdateInfo(gold);
  }
}

void UIHouseBag::ReloadAfterTrade() {
  if (auto* filters = UINewHouseBagFilter::Self()) filters->Reset();
  TakeStock();
  LoadItems();
}
