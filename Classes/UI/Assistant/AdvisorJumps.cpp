#include "Classes/UI/Assistant/AdvisorJumps.h"

#include <algorithm>
#include <array>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Services/Advisor.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Develop/UIDevelop.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/ShopSell/UIShopSell.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Town/UITown.h"

namespace {

// By then a new screen has pressed its own first tab.
constexpr float kTabDelay = 0.15f;
// The material types in the order of the orders' tabs.
constexpr std::array kOrderTabTypes{2, 3, 1, 4, 5, 9};

// The goods screens read this from their tag.
int ShopGroup(int slot) {
  return CategoryOfSlot(slot) + 1;
}

template <class GoodsScreen>
void OpenGoodsScreen(int slot) {
  if (GoodsScreen::Self() || !UITown::Self()) return;
  UITown::Self()->addChild(GoodsScreen::createNode(), ShopGroup(slot), ShopGroup(slot));
}

void TurnToTab(int slot) {
  UIEquipLabel* tabs = UIEquipLabel::Self();
  if (!tabs) return;
  tabs->scheduleOnce("Advice", kTabDelay, [tabs, slot] {
    if (slot == ItemSlot::kChest) tabs->OnBtn2(tabs->mBtn2, Event::UpInside);
    if (slot == ItemSlot::kFeet) tabs->OnBtn3(tabs->mBtn3, Event::UpInside);
  });
}

void OpenOrdersFor(const std::string& name) {
  const materialConfig* material = FindMaterial(name);
  if (!material || !DataManager::Instance().materialOrders.contains(material->id)) return;
  const auto* type = std::ranges::find(kOrderTabTypes, material->type);
  if (type != kOrderTabTypes.end())
    Open_UITask(static_cast<int>(type - kOrderTabTypes.begin()) + 1);
}

}  // namespace

void FollowAdvice(const assistantConfig& rule, const std::string& subject) {
  if (!UITown::Self()) return;
  switch (rule.kind) {
    case Advisor::kNothingInStock: return Open_UIManufacture(rule.index);
    case Advisor::kStockNotListed: return Open_UIHouseBag(rule.index);
    case Advisor::kHeroUnequipped: return Open_UIHero(subject);
    case Advisor::kMarketBargain: return Open_UIShopSell(rule.index);
    case Advisor::kWorkshopBuilt:
    case Advisor::kResearchPoints: return Open_OnFormula();
    case Advisor::kMaterials:
      if (rule.index == Advisor::kCarriedInBulk) return OpenOrdersFor(subject);
      return Open_UIManufacture(ItemSlot::kWeapon);
    case Advisor::kDungeonOpened:
      // Mends the news of the sixth and seventh regions leading nowhere: each opens its own map.
      if (const auto region = FindFuBen(subject)) Open_UIMisson(*region);
      return;
    default: return;
  }
}

void Open_UIManufacture(int slot) {
  const int shop = ShopOfCategory(CategoryOfSlot(slot));
  if (DataManager::Instance().IsBuildingExist(shop, 1)) OpenGoodsScreen<UIManufacture>(slot);
  TurnToTab(slot);
}

void Open_UIHouseBag(int slot) {
  OpenGoodsScreen<UIHouseBag>(slot);
  TurnToTab(slot);
}

void Open_UIShopSell(int slot) {
  OpenGoodsScreen<UIShopSell>(slot);
  TurnToTab(slot);
}

void Open_UITask(int tab) {
  if (!UITask::Self()) UITown::Self()->OnTask(nullptr, Event::UpInside);
  // The first tab is left as the screen has it.
  if (tab <= 1) return;
  // The buttons' tags count from 0.
  Node* tabs = UITask::Self()->mBtnFirst->parent();
  if (auto* button = tabs->childByTag<Button>(tab - 1)) button->send(Event::UpInside);
}

void Open_OnFormula() {
  if (!UIDevelop::Self()) UITown::Self()->OnFormula(nullptr, Event::UpInside);
}

void Open_UIMisson(int region) {
  if (!UIMisson::Self()) UITown::Self()->OnBattleMap(nullptr, Event::UpInside);
  if (UIMisson* map = UIMisson::Self()) map->OpenFuBen(region);
}

void Open_UIHero(const std::string& heroText) {
  const Hero* hero = FindHero(heroText);
  if (!hero || hero->IsDismissed()) return;
  if (!UIHero::Self()) UITown::Self()->OnHero(nullptr, Event::UpInside);
  engine::Events::instance().post(HeroEvents::kRevealAsked, hero->ID());
}

const materialConfig* FindMaterial(const std::string& name) {
  for (const auto& [type, materials] : materialConfigMgr::Instance()) {
    for (const auto& [id, material] : materials) {
      if (material.name == name) return &material;
    }
  }
  return nullptr;
}

std::optional<int> FindFuBen(const std::string& name) {
  for (int region = 1; DataManager::IsFuBenMap(region); ++region) {
    if (Hero::MapIndexStr(MakeLayerCode(region, 1), false) == name) return region;
  }
  return std::nullopt;
}

Hero* FindHero(const std::string& text) {
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (Advisor::HeroText(*hero) == text) return &*hero;
  }
  return nullptr;
}
