#pragma once

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/Scene/Interior.h"
#include "Classes/UI/ShopSJ/UIShopSJ.h"
#include "Classes/UI/ShopSell/UIShopSell.h"

// The inside of one of the three shops. Each trade screen opens on the shop's own category.
class ShopInterior : public Interior {
 public:
  // The warehouse, to put pieces on the shelves; and the workshop.
  void ShowWarehouse();
  void ShowManufacture();
  void OnSale(Sender, Event) { ShowWarehouse(); }
  void OnManufacture(Sender, Event) { ShowManufacture(); }
  void OnShopSj(Sender, Event);
  // The layouts call it "OnOldWeapon", "OnOldArmor" and "OnOldJewelry".
  void OnMarket(Sender, Event);

  // What the pointer has had made ahead and no tap has opened yet, if anything.
  const UIShopSJ* ShelvesMadeAhead() const { return shelvesAhead_.get(); }
  const UIShopSell* MarketMadeAhead() const { return marketAhead_.get(); }
  const UIHouseBag* WarehouseMadeAhead() const { return warehouseAhead_.get(); }

  // Who stands behind the counter of the shop of that category.
  static std::span<const Keeper> KeepersOf(int category) { return PlanOf(category).keepers; }

 protected:
  // By ShopCategory.
  explicit ShopInterior(int category);

  void Bind(Binder& b) override;
  void Loaded() override;

 private:
  static Plan PlanOf(int category);
  // The tab of this shop's category, on which its trade screens open.
  UIEquipLabel::Step FirstStep() const;
  // A trade screen reads its category from its tag.
  // Opens a goods screen on the tab of this shop's category.
  template <class GoodsScreen>
  void ShowTradeScreen();

  int category_;
  // The warehouse, the shelves and the market made as the pointer came over their buttons, held
  // until their tap opens them as they are: their texts are drawn between frames meanwhile.
  engine::Ref<UIHouseBag> warehouseAhead_;
  engine::Ref<UIShopSJ> shelvesAhead_;
  engine::Ref<UIShopSell> marketAhead_;
  Button* mShelves = nullptr;
  Button* mMarket = nullptr;
};

class UIShopWeapon final : public Screen<UIShopWeapon, ShopInterior> {
  SCREEN(UIShopWeapon)
  static constexpr const char* kLayout = "ShopWeapon.ccbi";

 public:
  UIShopWeapon() : Screen(ShopCategory::kWeapon) {}
};

class UIShopArmor final : public Screen<UIShopArmor, ShopInterior> {
  SCREEN(UIShopArmor)
  static constexpr const char* kLayout = "ShopArmor.ccbi";

 public:
  UIShopArmor() : Screen(ShopCategory::kArmour) {}
};

class UIShopJewelry final : public Screen<UIShopJewelry, ShopInterior> {
  SCREEN(UIShopJewelry)
  static constexpr const char* kLayout = "ShopJewelry.ccbi";

 public:
  UIShopJewelry() : Screen(ShopCategory::kJewellery) {}
};
