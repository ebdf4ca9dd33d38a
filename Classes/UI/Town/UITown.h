#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Town/TownEvents.h"

class UIMisson;
class UITownBottomMenuNew;

// The HUD over the town map. It opens most of the game's screens, and its schedules finish the
// town's timed work and save the game.
class UITown final : public Screen<UITown> {
  SCREEN(UITown)
 public:
  UITown() {
    LetGoOnLanguageChange(heroListAhead_);
    LetGoOnLanguageChange(screenAhead_);
  }

  // Starts one of the town's tunes.
  void PlayMusic();
  // The checks and the level display. With `tick`, one second passes for the missions on offer.
  void UpdateInfo(bool tick);
  void UpdateHeroCount();
  // The advisor has something to say, and wears this face for it. Her button shows from then on.
  void ShowAdvice(const std::string& portrait);

  void CheckMisson(bool tick);
  void CheckBuilding();
  void CheckVip();
  void CheckTownClass();
  // Once a minute: everybody tires, the game is saved and the advisor looks around.
  void CheckFatigue();
  // Each finishes one at most, so that their results come one after another.
  void CheckManufacture();
  void CheckExpedition();

  void OpenStore();
  void OnBigShop(Sender, Event) { OpenStore(); }
  void OnAddCoin(Sender, Event);
  void OnAddMoney(Sender, Event);
  void OpenRecruitment();
  void OnAddHero(Sender, Event) {
    engine::LogHandler("OnAddHero");
    OpenRecruitment();
  }
  // Opens the construction list of the town hall.
  void OpenConstructionList();
  // The handlers that other screens and the town call as well write their names themselves.
  void OnBuildTime(Sender, Event) {
    engine::LogHandler("OnBuildTime");
    engine::LogHandler("OnBuilding");
    OpenConstructionList();
  }
  void OnBuilding(Sender, Event) {
    engine::LogHandler("OnBuilding");
    OpenConstructionList();
  }
  // The warehouse and the shelves are reached through the shops.
  void OnHouseBag(Sender, Event) {}
  void OnShop(Sender, Event) {}
  void OpenOrders();
  void OnTask(Sender, Event) {
    engine::LogHandler("OnTask");
    OpenOrders();
  }
  void OnMaking(Sender, Event);
  void OpenResearch();
  void OnFormula(Sender, Event) {
    engine::LogHandler("OnFormula");
    OpenResearch();
  }
  void OnSkill(Sender, Event);
  void OpenHeroes();
  void OnHero(Sender, Event) {
    engine::LogHandler("OnHero");
    OpenHeroes();
  }
  void OnTeam(Sender, Event);
  void OnLog(Sender, Event);
  // Saves and goes back to the login scene.
  void LeaveTown();
  void OnHome(Sender, Event) {
    engine::LogHandler("OnHome");
    LeaveTown();
  }
  // Called by code with Event::Code and a map code for the number, it opens the battle view.
  void OnSetting(Sender sender, Event event);
  void OpenSettings();
  UIMisson* OpenMissions();
  void OnBattleMap(Sender, Event) {
    engine::LogHandler("OnBattleMap");
    OpenMissions();
  }
  // The town's card: its level, its cards and what they give.
  void OpenInfo();
  void OnInfo(Sender, Event) { OpenInfo(); }
  void OnVip(Sender, Event) { OpenInfo(); }
  void OnZsk(Sender, Event) { OpenInfo(); }
  void OpenPokedex();
  void OnPokedex(Sender, Event) { OpenPokedex(); }
  void OnAssistant(Sender, Event);
  // The vault's badge only shows a count.
  void OnState2(Sender, Event) {}
  void OnGashapon(Sender, Event);
  void OnSkin(Sender, Event);

  Label* mHeroCount = nullptr;
  UITownBottomMenuNew* mBottomMenu = nullptr;
  Button* mAssistantBtn = nullptr;

  // The hero list made as the pointer came over Heroes, until Heroes opens it or the town goes.
  const UIHero* HeroListMadeAhead() const { return heroListAhead_.get(); }
  // The screen made so as the pointer came over the button of recruiting, the teams, crafting,
  // research, the class skills, the orders or the map, until that button opens it, another of
  // the town's screens opens or the pointer leaves.
  ScreenBase* ScreenMadeAhead() const { return screenAhead_.get(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;
  void Answer(TownEvent::HudRequest request);

  void OpenBattleView(int floorCode);
  // Keeps the hero list's pictures up while nothing covers the town, and lets them go under a
  // followed place (a battle, a room) that hides its bar.
  void KeepHeroListUp();
  // As the pointer comes over Heroes: the hero list made as it would open, and its texts drawn and
  // uploaded between frames, so that the tap's frame finds them up; held until the tap.
  void MakeHeroListAhead();
  // As the pointer comes over the button of one of the other screens that fill themselves from
  // the town as they enter: the screen made by `make` (null where the tap would refuse) in the
  // frame after, its texts drawn in the one after that, and held for the tap while the pointer
  // stays on the button.
  void MakeScreenAheadOn(std::string_view handler, std::function<ScreenBase*()> make);
  // Those seven, each on its button.
  void MakeScreensAheadOnTheirButtons();
  // The screen made ahead, when it is of that class: the town holds it no longer either way.
  template <class T>
  engine::Ref<T> TakeMadeAhead();
  // Reads a few of the files of the figures that the rooms show the town's adventurers in, of
  // looks not read yet.
  void ReadRoomFiguresAhead();
  // Opens a goods screen on the shop group of an ItemSlot, unless one is open.
  template <class GoodsScreen>
  void OpenGoods(int slot);
  // Tells the player when none of the buildings stands.
  bool RequireAnyOf(std::span<const int> buildings, int textCode);

  // The hero list's pictures are kept up; those of a first page that has changed since.
  bool heroListUp_ = false;
  bool heroListStale_ = false;
  engine::Ref<UIHero> heroListAhead_;
  engine::Ref<ScreenBase> screenAhead_;
  // The looks of adventurers whose room figures have been read, by FigureLookOf.
  std::unordered_set<std::uint64_t> roomFiguresRead_;
  Label* mLevel = nullptr;
  Sprite* mLevelBar = nullptr;
  Label* mBuildTime = nullptr;
  Label* mName = nullptr;
  // The save slot's badge.
  Sprite* mPokekdex = nullptr;
  // The badges of the lasting fountain card, the timed one and the vault.
  Button* mVip = nullptr;
  Button* mZsk = nullptr;
  Label* mZskDay = nullptr;
  Button* mState2 = nullptr;
  Label* mState2Txt = nullptr;
};
