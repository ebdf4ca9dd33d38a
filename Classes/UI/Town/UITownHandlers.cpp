/*
 * Opens the town's screens, both for taps on the HUD's buttons and for the requests that Answer
 * maps onto the same methods. For some buttons a screen may already have been made while the
 * pointer was over them: its handler claims that one through TakeMadeAhead, or else opens a new
 * one, so a tap works without any hovering before it. Crafting, research and the class skills
 * check their buildings again at the tap, whatever was made ahead.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <utility>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Assistant/UIAssistant.h"
#include "Classes/UI/Battle/FollowedView.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Battle/UIBattleSence.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Develop/UIDevelop.h"
#include "Classes/UI/Gashapon/UIGashapon.h"
#include "Classes/UI/Guide/UIYinDao.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Login/Login.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/NewShop/UIShopLog.h"
#include "Classes/UI/NewTeam/UITeam2.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Pokedex/UIPokekdex.h"
#include "Classes/UI/Recruit/UIHeroRecruit.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UISceneBuild08.h"
#include "Classes/UI/Settings/UISetting.h"
#include "Classes/UI/Skill/UIOccupationSkill.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/UI/Town/UITownInfo.h"
#include "Classes/UI/TownSkin/UITownSkin.h"

namespace {

// The buildings of which one must stand for crafting, research and the class skills to open.
constexpr std::array<int, 3> kShops{BuildingId::kWeaponShop, BuildingId::kArmourShop,
                                    BuildingId::kJewelleryShop};
constexpr std::array<int, 1> kWorkshop{BuildingId::kWorkshop};
constexpr std::array<int, 4> kHalls{BuildingId::kHallOfHonour, BuildingId::kMagicAssociation,
                                    BuildingId::kAbbey, BuildingId::kSkillUnion};

// Both the making ahead and RequireAnyOf ask this, so a screen is made ahead under the same
// condition that lets the tap open it.
bool AnyStands(std::span<const int> buildings) {
  return std::ranges::any_of(buildings,
                             [](int id) { return DataManager::Instance().IsBuildingExist(id, 1); });
}

}  // namespace

// Empties the member whatever it held, so a screen made for another button is dropped here: the
// cast gives null for it and the caller gets an empty Ref. A screen that already has a parent is
// not handed out either, as callers go on to add it to the town. The local Ref keeps the screen
// alive until the returned one holds it.
template <class T>
engine::Ref<T> UITown::TakeMadeAhead() {
  const engine::Ref<ScreenBase> made = std::exchange(screenAhead_, {});
  // A step still waiting under this key could otherwise put a screen into the member after the tap
  // has been served.
  unschedule("screenAhead");
  auto* screen = dynamic_cast<T*>(made.get());
  return screen && !screen->parent() ? engine::Ref<T>(screen) : engine::Ref<T>();
}

void UITown::MakeScreensAheadOnTheirButtons() {
  // What each makes is what its handler opens; the handler fills it as it enters.
  MakeScreenAheadOn("OnAddHero", [] { return UIHeroRecruit::createNode(); });
  MakeScreenAheadOn("OnTeam", [] { return UITeam2::createNode(); });
  // The buildings are checked each time the maker runs, not when it is registered, so a shop
  // raised later counts without registering again.
  MakeScreenAheadOn("OnMaking", []() -> ScreenBase* {
    return AnyStands(kShops) ? UIManufacture::createNode() : nullptr;
  });
  MakeScreenAheadOn("OnFormula", []() -> ScreenBase* {
    return AnyStands(kWorkshop) ? UIDevelop::createNode() : nullptr;
  });
  MakeScreenAheadOn("OnSkill", []() -> ScreenBase* {
    return AnyStands(kHalls) ? UIOccupationSkill::createNode() : nullptr;
  });
  MakeScreenAheadOn("OnTask", [] { return UITask::createNode(); });
  MakeScreenAheadOn("OnBattleMap", [] {
    UIMisson* map = UIMisson::createNode();
    // Offers can change between the making and the tap, so the list is to be drawn up again on
    // entering.
    map->ListMissionsAgainAsItEnters();
    return map;
  });
}

bool UITown::RequireAnyOf(std::span<const int> buildings, int textCode) {
  if (AnyStands(buildings)) return true;
  UITextTip::ShowTip(this, Helper::TextFromCode(textCode));
  return false;
}

void UITown::OpenStore() {
  UIBigShop::OpenUnlessOpen(StoreTab::kFeatured);
}

void UITown::OnAddCoin(Sender, Event) {
  UIBigShop::OpenUnlessOpen(StoreTab::kGold);
}

void UITown::OnAddMoney(Sender, Event) {
  UIBigShop::OpenUnlessOpen(StoreTab::kDiamonds);
}

void UITown::OpenPokedex() {
  if (!UIPokekdex::Self()) UIPokekdex::Open();
}

void UITown::OnGashapon(Sender, Event) {
  if (!UIGashapon::Self()) UIGashapon::Open();
}

void UITown::OpenRecruitment() {
  if (const engine::Ref<UIHeroRecruit> made = TakeMadeAhead<UIHeroRecruit>()) {
    addChild(made.get());
  } else {
    UIHeroRecruit::Open(this);
  }
  UIYinDao::ShowYinDao(this, TipGroup::kRecruitment, 0);
}

void UITown::OpenConstructionList() {
  addChild(UISceneBuild08::createNode(UISceneBuild08::Tab::kConstruction, "UISceneBuild08.ccbi"));
}

void UITown::OpenOrders() {
  if (const engine::Ref<UITask> made = TakeMadeAhead<UITask>()) {
    addChild(made.get());
  } else {
    UITask::Open(this);
  }
  UIYinDao::ShowYinDao(this, TipGroup::kOrders, 0);
}

void UITown::OnMaking(Sender, Event) {
  // Taken before the check, so that a refused tap also lets go of a screen made ahead.
  // OpenResearch and OnSkill keep the same order.
  const engine::Ref<UIManufacture> made = TakeMadeAhead<UIManufacture>();
  if (!RequireAnyOf(kShops, TextCode::BuildShop)) return;
  if (made) {
    // Not simply added like the other screens, because it also has to be told which kind of
    // equipment to start with.
    UIManufacture::Open(this, *made.get(), UIEquipLabel::kWeapons);
  } else {
    UIManufacture::Open(this, UIEquipLabel::kWeapons);
  }
  UIYinDao::ShowYinDao(this, TipGroup::kManufacture, 0);
}

void UITown::OpenResearch() {
  const engine::Ref<UIDevelop> made = TakeMadeAhead<UIDevelop>();
  if (!RequireAnyOf(kWorkshop, TextCode::BuildWorkshop)) return;
  if (made) {
    addChild(made.get());
  } else {
    UIDevelop::Open(this);
  }
  UIYinDao::ShowYinDao(this, TipGroup::kResearch, 0);
}

void UITown::OnSkill(Sender, Event) {
  const engine::Ref<UIOccupationSkill> made = TakeMadeAhead<UIOccupationSkill>();
  if (!RequireAnyOf(kHalls, TextCode::BuildTownHall)) return;
  if (made) {
    addChild(made.get());
  } else {
    UIOccupationSkill::Open(this);
  }
  UIYinDao::ShowYinDao(this, TipGroup::kSkills, 0);
}

void UITown::OpenHeroes() {
  // The hero list has a member of its own, so whatever is held here belongs to another button and
  // is let go.
  screenAhead_ = {};
  // The list made as the pointer came over Heroes is the one that opens, its layout built and its
  // texts drawn; it lists the town as it is now as it enters, as one made at the tap does.
  if (engine::Ref<UIHero> ahead = std::exchange(heroListAhead_, {}); ahead && !UIHero::Self()) {
    // The exchange has emptied the member by now, in the other branch too: if a hero list is
    // already open, the one made ahead is dropped.
    addChild(ahead.get());
  } else {
    UIHero::Open(this);
  }
  UIYinDao::ShowYinDao(this, TipGroup::kHeroes, 0);
}

void UITown::OnTeam(Sender, Event) {
  if (const engine::Ref<UITeam2> made = TakeMadeAhead<UITeam2>()) {
    addChild(made.get());
  } else {
    UITeam2::Open(this);
  }
}

UIMisson* UITown::OpenMissions() {
  const engine::Ref<UIMisson> made = TakeMadeAhead<UIMisson>();
  // The returned pointer outlives `made`, because the town holds the map as its child from here
  // on.
  UIMisson* map = made ? addChild(made.get()) : UIMisson::Open(this);
  UIYinDao::ShowYinDao(this, TipGroup::kMissions, 0);
  return map;
}

void UITown::OnLog(Sender, Event) {
  addChild(UIShopLog::createNode(LogIndex::kTown));
}

void UITown::OnAssistant(Sender, Event) {
  UIAssistant::Open(this);
}

void UITown::OnSkin(Sender, Event) {
  if (!UITownSkin::Self()) UITownSkin::Open(this);
}

void UITown::OpenInfo() {
  UITownInfo::ShowInfo(this);
  // False, so that opening the card doesn't take a second off the missions on offer.
  UpdateInfo(false);
}

void UITown::OpenSettings() {
  UISetting::Open(this);
}

void UITown::OnSetting(Sender sender, Event event) {
  engine::LogHandler("OnSetting");
  if (event == Event::Code) return OpenBattleView(sender.number());
  OpenSettings();
}

// Each does the work of a button, and writes the line of its handler as a tap on it would.
void UITown::Answer(TownEvent::HudRequest request) {
  using enum TownEvent::HudRequest;
  // The Pokedex and store requests write no line, since the handlers of those buttons write none
  // themselves.
  switch (request) {
    case kSettings: engine::LogHandler("OnSetting"); return OpenSettings();
    case kPokedex: return OpenPokedex();
    case kStore: return OpenStore();
    case kLeave: engine::LogHandler("OnHome"); return LeaveTown();
    case kMissions:
      engine::LogHandler("OnBattleMap");
      // Returned from separately, because OpenMissions gives back the map and this method returns
      // nothing.
      OpenMissions();
      return;
    case kOrders: engine::LogHandler("OnTask"); return OpenOrders();
    case kResearch: engine::LogHandler("OnFormula"); return OpenResearch();
    case kHeroes: engine::LogHandler("OnHero"); return OpenHeroes();
    case kFinishedWork: return CheckManufacture();
  }
}

void UITown::OpenBattleView(int floorCode) {
  const int scenery = SceneryOfFloor(floorCode);
  // A floor without scenery opens nothing.
  if (scenery == 0) return;
  // One node holds scenery and battle, so both come and go together, with the battle added last to
  // lie on top. It goes beside the HUD under their common parent, and the one constant serves as
  // its layer and as the tag to find it by.
  auto* view = make<Node>();
  view->addChild(UIBattleSence::createNode(scenery));
  view->addChild(UIBattle::createNode());
  parent()->addChild(view, kFollowedPlaceTag, kFollowedPlaceTag);
}

void UITown::LeaveTown() {
  // A second request while the login scene is up would save and report the leaving again.
  if (Login::Self()) return;
  // Saved first, while the town's scene is still in place and before the slot is reported as left.
  DataManager::Instance().Save();
  engine::Director::instance().replaceScene(Login::createScene());
  HttpHelper::Instance().OnSlotLeft();
  HttpHelper::Instance().ReportPlay(false);
}
