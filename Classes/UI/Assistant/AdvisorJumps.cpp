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
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Town/TownEvents.h"

namespace {

// The material types in the order of the orders' tabs.
constexpr std::array kOrderTabTypes{2, 3, 1, 4, 5, 9};

void Post(const char* event, const engine::EventData& data = {}) {
  engine::Events::instance().post(event, data);
}

void AskHud(TownEvent::HudRequest request) {
  Post(TownEvent::kHudAsked, static_cast<int>(request));
}

// Only the tabs that are not the first of their shop's are turned to; the others are the ones the
// screen opens on. The rings' too: left out, a ring's advice showed the necklaces.
void TurnToTab(int slot) {
  if (slot == ItemSlot::kChest || slot == ItemSlot::kFeet || slot == ItemSlot::kRing)
    engine::Events::instance().post(UIEquipLabel::kTurnAsked, slot);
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
  // The screens it leads to open on the HUD.
  if (!TownLayer()) return;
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
  if (DataManager::Instance().IsBuildingExist(shop, 1)) Post(TownEvent::kWorkshopGoodsAsked, slot);
  TurnToTab(slot);
}

void Open_UIHouseBag(int slot) {
  Post(TownEvent::kWarehouseGoodsAsked, slot);
  TurnToTab(slot);
}

void Open_UIShopSell(int slot) {
  Post(TownEvent::kMarketGoodsAsked, slot);
  TurnToTab(slot);
}

void Open_UITask(int tab) {
  if (!UITask::Self()) AskHud(TownEvent::HudRequest::kOrders);
  // The first tab is left as the screen has it; the board's places count from 0.
  if (tab > 1) Post(TownEvent::kOrdersTabAsked, tab - 1);
}

void Open_OnFormula() {
  if (!UIDevelop::Self()) AskHud(TownEvent::HudRequest::kResearch);
}

void Open_UIMisson(int region) {
  if (!UIMisson::Self()) AskHud(TownEvent::HudRequest::kMissions);
  Post(MapEvent::kDungeonAsked, region);
}

void Open_UIHero(const std::string& heroText) {
  const Hero* hero = FindHero(heroText);
  if (!hero || hero->IsDismissed()) return;
  if (!UIHero::Self()) AskHud(TownEvent::HudRequest::kHeroes);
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
    if (hero->AdvisorText() == text) return &*hero;
  }
  return nullptr;
}
