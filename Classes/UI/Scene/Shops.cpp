#include "Classes/UI/Scene/Shops.h"

#include <functional>
#include <utility>

#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/ShopSJ/UIShopSJ.h"
#include "Classes/UI/ShopSell/UIShopSell.h"

Interior::Plan ShopInterior::PlanOf(int category) {
  static constexpr Stage kStages[] = {Stage::WeaponShop, Stage::ArmorShop, Stage::JewelryShop};
  static constexpr Keeper kKeepers[] = {
      {"mNpc2", "npc2", 0.35f, 999992},
      {"mNpc3", "npc3", 0.35f, 999993},
      {"mNpc4", "npc4", 0.35f, 999994},
  };
  return {.stage = kStages[category],
          .log = ShopOfCategory(category),
          .keepers = {&kKeepers[category], 1}};
}

ShopInterior::ShopInterior(int category) : Interior(PlanOf(category)), category_(category) {
  LetGoOnLanguageChange(warehouseAhead_);
  LetGoOnLanguageChange(shelvesAhead_);
  LetGoOnLanguageChange(marketAhead_);
}

void ShopInterior::Bind(Binder& b) {
  static constexpr const char* kMarketHandlers[] = {"OnOldWeapon", "OnOldArmor", "OnOldJewelry"};
  Interior::Bind(b);
  b.Button("OnSale", &ShopInterior::OnSale);
  b.Button("OnManufacture", &ShopInterior::OnManufacture);
  b.Member("mShelves", mShelves);
  b.Member("mMarket", mMarket);
  b.Button("OnShopSj", &ShopInterior::OnShopSj);
  b.Button(kMarketHandlers[category_], &ShopInterior::OnMarket);
}

UIEquipLabel::Step ShopInterior::FirstStep() const {
  return static_cast<UIEquipLabel::Step>(category_ + 1);
}

void ShopInterior::Loaded() {
  Interior::Loaded();
  // Each trade screen is readied while the finger is down, or from when the pointer comes over its
  // button: its frame, and the first rows of this shop's goods that it opens on, which its layout
  // cannot name.
  // The warehouse is made too for the pointer, listed and its texts drawn ahead, and the tap opens
  // the one made: its first frame drew its texts, 3-4 ms of the tap's frame, and then built and
  // listed it, 1-1.5 ms.
  mBtn0->setOnPress([step = FirstStep()] { UIHouseBag::ReadyAhead(step); });
  mBtn0->setOnHover([this, step = FirstStep()] {
    UIHouseBag::ReadyAhead(step);
    if (!UIHouseBag::Self()) warehouseAhead_ = UIHouseBag::MakeAhead(step);
  });
  // The shelves and the market are made too for the pointer, listed and their texts drawn ahead,
  // and the tap opens the one made: their first frames built them and drew their texts, the
  // market's 11 ms of the tap's frame.
  mShelves->setOnPress([step = FirstStep()] { UIShopSJ::ReadyAhead(step); });
  mShelves->setOnHover([this, step = FirstStep()] {
    UIShopSJ::ReadyAhead(step);
    if (!UIShopSJ::Self() && !shelvesAhead_) shelvesAhead_ = UIShopSJ::MakeAhead(step);
  });
  mMarket->setOnPress([step = FirstStep()] { UIShopSell::ReadyAhead(step); });
  mMarket->setOnHover([this, step = FirstStep()] {
    UIShopSell::ReadyAhead(step);
    if (!UIShopSell::Self() && !marketAhead_) marketAhead_ = UIShopSell::MakeAhead(step);
  });
}

template <class GoodsScreen>
void ShopInterior::ShowTradeScreen() {
  GoodsScreen::Open(this, FirstStep());
}

void ShopInterior::ShowWarehouse() {
  if (!UIHouseBag::Self()) UIHouseBag::OpenMadeAhead(this, FirstStep(), warehouseAhead_.get());
  warehouseAhead_ = {};
}

void ShopInterior::ShowManufacture() {
  if (!UIManufacture::Self()) ShowTradeScreen<UIManufacture>();
}

void ShopInterior::OnShopSj(Sender, Event) {
  if (!UIShopSJ::Self()) UIShopSJ::OpenMadeAhead(this, FirstStep(), shelvesAhead_.get());
  shelvesAhead_ = {};
}

void ShopInterior::OnMarket(Sender, Event) {
  UIShopSell::OpenMadeAhead(this, FirstStep(), marketAhead_.get());
  marketAhead_ = {};
}
