/*
 * Fills the shop with a cell for each gold offer and keeps the diamonds on show up to date. A cell
 * that sells posts kGoldBought, and the shop listens for it to redraw the balance. Leaving the
 * shop saves the game's data.
 */
#include "Classes/UI/Town/UICoinShop.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UICoinShopItem.h"
#include "engine/widgets/ScrollView.h"

void UICoinShop::Bind(Binder& b) {
  b.Member("mDiamond", mDiamond);
  b.Member("mContainer", mContainer);
  b.LoggedButton("OnBack", &UICoinShop::OnBack);
}

void UICoinShop::Entered() {
  LoadItems();
  listen(TownEvent::kGoldBought, [this](const EventData&) { ShowDiamonds(); });
}

void UICoinShop::Leaving() {
  DataManager::Instance().Save();
}

void UICoinShop::LoadItems() {
  ShowDiamonds();
  std::vector<Node*> cells;
  // Ids are tried from 1 upwards and the first one missing ends the list, so an offer after a gap
  // would not show.
  for (int id = 1; const goldbuyConfig* offer = goldbuyConfigMgr::Instance().Find(id); ++id) {
    UICoinShopItem* cell = UICoinShopItem::createNode();
    // The tips belong to the shop, and go when it closes.
    cell->UpdateInfo(*offer, [this](std::string_view text) { UITextTip::ShowTip(this, text); });
    cells.push_back(cell);
  }
  mContainer->setItems(cells);
}

void UICoinShop::ShowDiamonds() {
  UpdateMoney(mDiamond);
}
