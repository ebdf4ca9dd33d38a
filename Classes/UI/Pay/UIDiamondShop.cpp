/*
 * Lists the rows of tokenbuyConfigMgr as cells under the player's diamond balance. The list is
 * built on entry; after that a kDiamondsBought event redraws only the balance and shows a tip with
 * the amount. Leaving the dialog saves the data.
 */
#include "Classes/UI/Pay/UIDiamondShop.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Pay/StoreEvents.h"
#include "Classes/UI/Pay/UIDiamondShopItem.h"
#include "Classes/Util/Format.h"
#include "engine/widgets/ScrollView.h"

void UIDiamondShop::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mDiamond", mDiamond);
  b.Button("OnBack", &UIDiamondShop::OnBack);
}

void UIDiamondShop::Entered() {
  listen(StoreEvent::kDiamondsBought, [this](const EventData& amount) {
    // The cell posts the event with the result of BuyDiamonds, so that call has finished by the
    // time the balance is read here.
    ShowDiamonds();
    UITextTip::ShowTip(
        this, Helper::Format(Helper::TextFromCode(TextCode::DiamondsBought), amount.number));
  });
  LoadItems();
}

void UIDiamondShop::Leaving() {
  DataManager::Instance().Save(true);
}

void UIDiamondShop::LoadItems() {
  ShowDiamonds();
  std::vector<Node*> cells;
  for (const auto& [id, pack] : tokenbuyConfigMgr::Instance()) {
    UIDiamondShopItem* cell = UIDiamondShopItem::createNode();
    // Tags count from zero where ids count from one: id 1 gets tag 0.
    cell->setTag(id - 1);
    cell->UpdateInfo(&pack);
    cells.push_back(cell);
  }
  mContainer->setItems(cells);
}

void UIDiamondShop::ShowDiamonds() {
  UpdateMoney(mDiamond);
}
