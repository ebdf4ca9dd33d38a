#pragma once

#include <map>

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Goods/GoodsDetails.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"

// The warehouse: the town's goods by category, to be put on the shelves or melted for gold.
class UIHouseBag final : public Dialog<UIHouseBag>, private GoodsDetails {
  SCREEN(UIHouseBag)
 public:
  // No quality chosen, and no goods described.
  static constexpr int kNone = -1;
  // Far above any real warehouse: a slot each for as many pieces as this, and no more.
  static constexpr int kMostSlots = 100000;

  // Opens on the step's tab, at the step's depth and with its tag among the parent's children.
  static UIHouseBag* Open(Node* parent, UIEquipLabel::Step step);
  // For a press on a button that opens it on the step, or the pointer coming over one: has the
  // pictures that it shows first decoded and uploaded ahead (TextureCache::uploadAhead).
  static void ReadyAhead(UIEquipLabel::Step step);
  // The warehouse as it would open on the step, not open: its first tab lit and listed, its texts
  // drawn ahead (drawTextsAhead). Made as the pointer comes over a button that opens it, and opened
  // as it is by that button's tap (OpenMadeAhead). It takes nothing back from the shelves and saves
  // nothing, as only the warehouse that opens does.
  static UIHouseBag* MakeAhead(UIEquipLabel::Step step);
  // Opens the one made ahead if there is one for the step, else one made now, as Open does.
  static UIHouseBag* OpenMadeAhead(Node* parent, UIEquipLabel::Step step, UIHouseBag* ahead);

  bool ShowsMaterials() const { return mCategory == ItemSlot::kMaterial; }

  void BtnState(int category);
  void SortState(int sortKey);
  // Builds the list of the current category afresh, with its first entry selected.
  void LoadItems();
  // Describe a piece of equipment, and a material.
  void UpdateLable1(int id);
  void UpdateLable2(int id);
  // Brings the grid's marks and their count up to date.
  void ShowSelection();
  // Describes the goods of the grid's slot, and selects the slot, or unselects it.
  void ChooseSlot(int index);

  void OnBtn0(Sender, Event) { BtnState(ItemSlot::kWeapon); }
  void OnBtn1(Sender, Event) { BtnState(ItemSlot::kHead); }
  void OnBtn2(Sender, Event) { BtnState(ItemSlot::kChest); }
  void OnBtn3(Sender, Event) { BtnState(ItemSlot::kFeet); }
  void OnBtn4(Sender, Event) { BtnState(ItemSlot::kNecklace); }
  void OnBtn5(Sender, Event) { BtnState(ItemSlot::kRing); }
  void OnBtn6(Sender, Event) { BtnState(ItemSlot::kMaterial); }

  // Both ask first: the price, and whether to melt.
  void AskPriceOfSelection();
  // Also called by the tutorial.
  void OnSale(Sender, Event) {
    engine::LogHandler("OnSale");
    AskPriceOfSelection();
  }
  void OnDestory(Sender, Event);

  // Selects, or unselects, every piece of the goods being described.
  void OnSelectAll(Sender, Event);
  void OnDescription(Sender, Event);
  void OnBack(Sender, Event) { Close(); }

  Button* mBtnSale = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void TakeStock();
  // A tab readies what its list shows first while the finger is down, or from when the pointer
  // comes over it.
  void ReadyTabsAhead(UIEquipLabel& tabs);
  std::vector<int> ListedIds();
  void OnQualityEvent(int quality);
  void SetShownId(int id);
  void SetSelectAll(bool on);

  HouseBagTableViewLayer* Grid() const { return grid_.get(); }
  std::vector<int> SelectedPieces() const;
  void PutSelectionOnSale(int basePrice, int chosenPrice);
  void MeltSelection();
  void ReloadAfterTrade();

  Label* mName1 = nullptr;
  Label* mText1 = nullptr;
  Sprite* mFrame1 = nullptr;
  Sprite* mIcon1 = nullptr;
  Node* mContainer = nullptr;
  Node* mInfoBg11 = nullptr;
  Node* mInfoBg22 = nullptr;
  Node* mTools = nullptr;
  Button* mBtnDestory = nullptr;
  Button* mBtnSelectAll = nullptr;

  int mCategory = ItemSlot::kWeapon;
  int mSortKey = 0;
  int mQualityState = kNone;
  int mShownId = kNone;
  bool mSelectAll = false;
  UIEquipLabel::Step step_ = UIEquipLabel::kWeapons;
  engine::Weak<HouseBagTableViewLayer> grid_;
  engine::Weak<UINewHouseBagFilter> filters_;
  // By category, the counts as they were on entering or after the last trade.
  std::map<int, std::map<int, int>> mTypeItems;
  // Made ahead and not yet entered.
  bool listedAhead_ = false;
};
