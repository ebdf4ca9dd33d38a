// Selling and melting what is selected in the warehouse.
#include "Classes/Actions/MakeActions.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Goods/Parts.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/NewHouseBag/UIHouseBagSale.h"

std::vector<int> UIHouseBag::SelectedPieces() const {
  const HouseBagTableViewLayer* grid = Grid();
  return grid ? grid->GetSelectIds() : std::vector<int>{};
}

void UIHouseBag::AskPriceOfSelection() {
  // No shelf shows a material, so a listed one would be lost.
  if (ShowsMaterials()) return;
  if (const Refusal why = MakeActions::CheckShelving(CategoryOfSlot(mCategory))) {
    return UITextTip::Show(why);
  }
  const std::vector<int> pieces = SelectedPieces();
  if (pieces.empty()) return;

  const int price = DataHelper::StandardPrice(pieces.front());
  const auto sell = [this, price](int chosen) { PutSelectionOnSale(price, chosen); };
  const char* layout = pieces.size() == 1 ? UISetPrice::kLayout : UISetPrice::kSeveralLayout;
  UISetPrice::Ask(this, price, price, sell, layout);
}

void UIHouseBag::PutSelectionOnSale(int basePrice, int chosenPrice) {
  if (ShowsMaterials()) return;
  const std::vector<int> pieces = SelectedPieces();
  if (pieces.empty()) return;
  const Refusal why =
      MakeActions::PutOnShelves(CategoryOfSlot(mCategory), pieces, basePrice, chosenPrice);
  if (why) return UITextTip::Show(why);
  ReloadAfterTrade();
}

void UIHouseBag::OnDestory(Sender, Event) {
  const std::vector<int> selected = SelectedPieces();
  if (const Refusal why = MakeActions::CheckMelt(selected)) return UITextTip::Show(why);
  // The yes logs "OnDestory", as a tap does, and melts what is selected then.
  UIHouseBagSale::Ask(this, MakeActions::MeltOffer(selected),
                      {this, engine::Logged("OnDestory", [this] { MeltSelection(); })});
}

void UIHouseBag::MeltSelection() {
  const std::vector<int> selected = SelectedPieces();
  // Asked again: gold earned behind the question would otherwise be lost past the vault's top.
  if (const Refusal why = MakeActions::Melt(selected)) return UITextTip::Show(why);
  ReloadAfterTrade();
}

void UIHouseBag::ReloadAfterTrade() {
  if (auto* filters = PartOf<UINewHouseBagFilter>(*this)) filters->Reset();
  TakeStock();
  LoadItems();
}
