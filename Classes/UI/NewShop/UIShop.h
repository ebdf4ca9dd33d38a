#pragma once

#include "Classes/Config/GameIds.h"
#include "Classes/Data/Records.h"
#include "Classes/UI/Goods/GoodsDetails.h"

// All three shops on one screen, showing either the town's own goods or the consigned ones.
class UIShop final : public Dialog<UIShop>, private GoodsDetails {
  SCREEN(UIShop)
 public:
  // Lists the current shop's goods afresh, with the first selected.
  void LoadItems();
  // Describes the record and makes it the selected one; if it was, none is.
  void ToggleSelection(ShelfItem item);
  void UpdateLable1(int itemId, int price);

  void OnBtn0(Sender, Event) { ShowShop(ShopCategory::kWeapon); }
  void OnBtn1(Sender, Event) { ShowShop(ShopCategory::kArmour); }
  void OnBtn2(Sender, Event) { ShowShop(ShopCategory::kJewellery); }
  void OnBuy(Sender, Event);
  void OnDel(Sender, Event);
  void OnModify(Sender, Event);
  // Switches between the town's goods and the consigned ones.
  void OnSale(Sender, Event);
  void OnSort(Sender, Event) { mSortBk->setVisible(!mSortBk->isVisible()); }
  void OnLog(Sender, Event);
  void OnBack(Sender, Event) { Close(); }

 private:
  enum class ListMode { Own, Consigned };

  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void ShowShop(int category);
  void UpdateSelectTab();
  void SortBy(int key);
  void FillRow(Node& cell, int row);
  void UpdateCurrentPrice(const shopItemInfo& item);

  Button* mBtnFirst = nullptr;
  Label* mPrice = nullptr;
  // The panels of the consigned goods and of the town's own.
  Node* mShop0 = nullptr;
  Node* mShop1 = nullptr;
  Label* mSaleTime = nullptr;
  Label* mNeedCion = nullptr;
  TableView* mContainer = nullptr;
  Node* mDetails = nullptr;
  Sprite* mSortBk = nullptr;
  Label* mSortName = nullptr;
  // The switch between the two lists, its knob, and the sort menu's button.
  Sprite* mSwitch = nullptr;
  Button* mBtnSort0 = nullptr;
  Button* mBtnSort1 = nullptr;

  ListMode mListMode = ListMode::Own;
  int mShopTab = ShopCategory::kNone;
  int mSortKey = 0;
  ShelfList shown_;
  ShelfItem selected_;
};
