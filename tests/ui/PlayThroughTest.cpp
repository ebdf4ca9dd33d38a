#include "Classes/Actions/Construction.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Building/UIBuildingItem.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonDot.h"
#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/NewTownTest.h"

namespace {

using BuildingId::kTownHall;

constexpr int kMainMission = 1;
constexpr int kPeopleForPromotion = 20;
constexpr int kGearTabs = 6;
constexpr int kBatch = 7;
constexpr float kReadingSeconds = 0.78f;
// A new choice after the tap that closed a screen, longer than a double tap takes.
constexpr float kNextChoiceSeconds = 0.4f;
// It pays the silver that the shops need for their second level.
constexpr int kBearMission = 1012;
constexpr int kMineMission = 1021;

// A mayor who looks at the town to decide what to do, but changes it only by tapping and waiting.
class PlayThrough : public NewTownTest {
 protected:
  // News can arrive between any two taps.
  void Tap(const std::string& control) {
    DismissNews();
    Play("reveal " + control + "\ntap " + control);
  }

  void Tap(Node& control) {
    DismissNews();
    if (auto* list = control.ancestor<ScrollView>()) list->reveal(control);
    driver->wait(0.3f);
    // The news that came while the list slid would take the touch.
    DismissNews();
    const Vec2 point = control.stageBox().center();
    Play(fmt::format("tap {} {}", point.x, point.y));
  }

  // The dispatch dialog closes on a tap beside it.
  void TapOutsideTheDispatch() {
    DismissNews();
    Play("tap 100 360");
  }

  // Drags the thumb from where it rests to that many pieces, aiming at the middle of the step.
  void Slide(const std::string& slider, int pieces) {
    DismissNews();
    const auto& bar = dynamic_cast<const engine::Slider&>(drive::findTarget(slider, 1));
    const Vec2 origin = engine::Director::instance().visibleRect().origin;
    const Vec2 from = drive::sliderPoint(bar, bar.value()) - origin;
    const Vec2 to = drive::sliderPoint(bar, static_cast<float>(pieces) + 0.5f) - origin;
    Play(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  }

  bool TapIfEnabled(const std::string& button) {
    const bool enabled = dynamic_cast<Button&>(drive::findTarget(button, 1)).isEnabled();
    if (enabled) Tap(button);
    return enabled;
  }

  // Of a list's entries, the last is the finest. False when the list is empty.
  bool TapLast(const std::string& entry) {
    int count = 0;
    try {
      while (true) drive::findTarget(entry, ++count);
    } catch (const drive::Failure&) {
      --count;
    }
    if (count > 0) Tap(fmt::format("{} {}", entry, count));
    return count > 0;
  }

  void DismissNews() {
    DismissMissionNews();
    if (drive::isOpen("UIManufactureResult")) Play("until-no UIManufactureResult");
  }

  void Wait(float seconds) {
    driver->wait(seconds);
    DismissNews();
  }

  void Recruit() {
    Tap("UITown.OnAddHero");
    while (Population() < kPeopleForPromotion) {
      const auto waiting =
          std::ranges::find(data.recruitCandidates, false, &peopleInfo::IsRecruited);
      if (waiting == data.recruitCandidates.end()) {
        ASSERT_GE(data.diamonds, 100);
        Tap("UIHeroRecruit.OnMoneyRefresh");
        Wait(3);
        continue;
      }
      Tap(fmt::format("UIHeroRecruitItem.OnClick {}",
                      waiting - data.recruitCandidates.begin() + 1));
      Tap("UIHeroRecruitSelect.OnSelect");
    }
    Tap("UIHeroRecruit.OnBack");
  }

  // A batch of the finest formula on each tab, as far as the materials go.
  void CraftGear() {
    Tap("UITown.OnMaking");
    for (int tab = 0; tab < kGearTabs; ++tab) {
      Tap(fmt::format("UIEquipLabel.OnBtn{}", tab));
      if (!TapLast("UIManufactureItem.OnClick")) continue;
      Tap("UIManufacture.OnMaking");
      if (!drive::isOpen("UIManufactureBatch")) continue;
      Slide("UIManufactureBatch.mBar", kBatch);
      // He reads the time and the cost before he starts.
      Wait(kReadingSeconds);
      Tap("UIManufactureBatch.OnOk");
      ASSERT_EQ(data.manufactureQueue.size(), 1u);
      EXPECT_EQ(data.ManufactureItemNum(data.manufactureQueue.begin()->first), kBatch);
      while (!data.manufactureQueue.empty()) Wait(1);
    }
    Tap("UIManufacture.OnBack");
  }

  // A busy team does not go shopping, so the mayor fits them out.
  void EquipTeam() {
    Tap("UITown.OnHero");
    Tap("UIHero.OnShowAll");
    for (int member = 1; member <= std::ssize(Dispatch::Members(0)); ++member) {
      Tap(fmt::format("UIHeroItem_.OnClick {}", member));
      Tap(UIHero::Selected()->equipment.contains(0) ? "UIHeroAttr.gift0" : "UIHeroAttr.OnEqu0");
      for (int slot = 0; slot < kGearTabs; ++slot) {
        if (slot > 0) Tap(fmt::format("UIZengSong.OnEqu{}", slot));
        if (TapLast("UIZengSongItem.OnClick")) Tap("UIZengSong.OnBtn0");
      }
      Tap("UIZengSong.OnBtn1");
      Wait(kNextChoiceSeconds);
    }
    Tap("UIHero.OnBack");
  }

  void ShelveGear() {
    Tap("UITownBottomMenuNew.OnClick 5");
    Tap("UIShopWeapon.OnSale");
    for (int tab = 0; tab < kGearTabs; ++tab) {
      Tap(fmt::format("UIEquipLabel.OnBtn{}", tab));
      if (HouseBagTableViewLayer::Self()->IdAt(0) == 0) continue;
      Tap("UIHouseBag.OnSelectAll");
      Tap("UIHouseBag.OnSale");
      Tap("UISetPrice.OnOk");
    }
    Tap("UIHouseBag.OnBack");
    Tap("UIShopWeapon.OnBack");
  }

  void Build(int building) {
    Tap("UITown.OnBuilding");
    Tap(*UIBuildingItem::Self()->parent()->childByTag<UIBuildingItem>(building)->mBuilding);
    EXPECT_TRUE(Construction::IsRunning(building));
    Tap("UISceneBuild08.back");
  }

  void BuildInTurn(std::initializer_list<int> buildings) {
    for (const int building : buildings) {
      Build(building);
      while (Construction::IsRunning(building)) Wait(10);
    }
  }

  // The mine is too hard for a team in its first gear.
  void Refit() {
    using namespace BuildingId;
    BuildInTurn({kHallOfHonour, kMagicAssociation, kAbbey, kSkillUnion, kWeaponShop, kArmourShop,
                 kJewelleryShop});
    CraftGear();
    EquipTeam();
  }

  // The main mission once the team is fit for it, and until then the hardest that it can manage.
  std::optional<int> ChooseMissionSlot() const {
    const std::vector<Hero*> team = Dispatch::Members(0);
    int levels = 0;
    for (const Hero* member : team) levels += member->level;
    std::optional<int> choice;
    int bestWorth = 0;
    for (int slot = 0; slot < std::ssize(data.missionList); ++slot) {
      const auto [id, state] = data.missionList[slot];
      if (state != MissionState::kOffered || !missonConfigMgr::Instance().contains(id)) continue;
      const missonConfig& mission = missonConfigMgr::Instance().Get(id);
      const int worth = mission.kind == kMainMission ? 1000 : mission.level;
      if (mission.level > levels / std::ssize(team) + 1 || worth <= bestWorth) continue;
      bestWorth = worth;
      choice = slot;
    }
    return choice;
  }

  void KeepTeamBusy() {
    const auto slot = ChooseMissionSlot();
    const bool offersAboutToChange = data.missionCountdown < 20;
    if (!slot || offersAboutToChange || Dispatch::Errand(0) != 0) return;
    Tap("UITownBottomMenuNew.OnBattleMap");
    Wait(0.5f);
    if (Node* show = FindControl(UIMisson::Self(), "OnToRightClick")) Tap(*show);
    Tap(*UIMisson::Self()->MarkerAt(*slot));
    Tap("UIMissonAward.OnClick");
    Tap("UIMissonIntro.OnClick");
    Tap("UIMissonGarrison.OnClick");
    // The team cannot go while a member is out, asleep or in the church.
    if (!TapIfEnabled("UIMissonGarrisonView.OnGoTaskClick")) TapOutsideTheDispatch();
    Tap("UIMisson.back");
  }

  void Promote() {
    Tap("UITownBottomMenuNew.OnClick 1");
    Tap("UITownClass.OnStepUp");
    for (int scene = 0; scene < 10 && IsCelebrating(); ++scene) Play("wait 2\ntap 640 360");
  }

  static bool IsCelebrating() {
    return drive::isOpen("UITownClassStep1") || drive::isOpen("UITownClassStep2") ||
           drive::isOpen("UITownClassStep3");
  }

  static int Population() { return EntityManager::Instance().GetCount(); }
  int OnOwnShelves() {
    return static_cast<int>(
        std::ranges::count_if(data.shelves[kTownSeller], &shopItemInfo::IsOnSale));
  }
  bool HasWon(int mission) const { return data.missionRecord.contains(mission); }
};

TEST_F(PlayThrough, FromTheFirstLaunchToTheSecondClassAndBackAfterANightAway) {
  FoundTown();
  ObeyUntil();
  // A town's time away is counted from the first launch after its founding.
  QuitAndReturn();

  Recruit();
  BuildInTurn({BuildingId::kArmourShop, BuildingId::kJewelleryShop});
  CraftGear();
  EquipTeam();
  ShelveGear();
  const int shelved = OnOwnShelves();
  ASSERT_GE(shelved, kBatch);

  bool refitted = false;
  for (int minutes = 0; !HasWon(kMineMission); ++minutes) {
    ASSERT_LT(minutes, 300) << "the mine was never opened";
    if (data.GetBuildingLev(kTownHall) == 1 &&
        Construction::StateOf(kTownHall) == Construction::kUpgrade)
      Build(kTownHall);
    if (!refitted && data.GetBuildingLev(kTownHall) == 2 && HasWon(kBearMission)) {
      Refit();
      refitted = true;
    }
    KeepTeamBusy();
    Wait(60);
  }
  EXPECT_LT(OnOwnShelves(), shelved) << "nobody bought anything";

  Promote();
  ASSERT_EQ(data.GetCurTownClassLevel(), 2);

  const auto goldAtNight = data.gold;
  QuitAndReturn(8 * 3600);
  Play("until UIProfit0\nuntil UIProfit1\nexpect-text you have been away for");
  EXPECT_GT(data.gold, goldAtNight);
  EXPECT_EQ(data.GetCurTownClassLevel(), 2);
}

}  // namespace
