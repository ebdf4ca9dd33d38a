#include "Classes/UI/Town/UITown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Town/TownLoop.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/ShopSell/UIShopSell.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UITownInfo.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

// The hero list opens from the town's bar with one tap, and an instant click leaves no press to
// decode its pictures in: its first frame waited for its backdrop (1280 by 720) and its first
// page's portraits, marks and icons. They are decoded and kept up while the town shows its bar
// (114 files, 19 MB with their smaller copies, in the late town), looked at this often: the first
// time once the town's first seconds (the time away caught up) are over. A followed place over the
// town lets them go for its own pictures.
constexpr float kHeroListUpEvery = 3.f;
// How soon a screen made ahead goes once the pointer has left its button.
constexpr float kScreenAheadLookedAtEvery = 0.25f;
// A room opened by a tap read the files of its adventurers' figures then, most of them for the
// first time: the square's crowd, 15 skeletons, took 5 ms of the tap. The town reads them a few
// at a time while it shows, so that a room finds them read.
constexpr float kRoomFiguresEvery = 0.5f;
constexpr std::size_t kRoomFiguresAtOnce = 4;

// What an adventurer's figure is read for, as its name says it (Hero::GetAniFileName), in one
// number: a special one's id, or an ordinary one's class and gender.
std::uint64_t FigureLookOf(const Hero& hero) {
  if (hero.IsSpecial()) return std::uint64_t{1} << 63 | static_cast<std::uint32_t>(hero.spId);
  return std::uint64_t{static_cast<std::uint32_t>(hero.classId)} << 32 |
         static_cast<std::uint32_t>(hero.gender);
}

}  // namespace

void UITown::Bind(Binder& b) {
  b.Member("mLevel", mLevel);
  b.Member("mLevelBar", mLevelBar);
  b.Member("mHeroCount", mHeroCount);
  b.Member("mBottomMenu", mBottomMenu);
  b.Member("mBuildTime", mBuildTime);
  b.Member("mVip", mVip);
  b.Member("mZsk", mZsk);
  b.Member("mZskDay", mZskDay);
  b.Member("mName", mName);
  b.Member("mAssistantBtn", mAssistantBtn);
  b.Member("mPokekdex", mPokekdex);
  b.Member("mState2", mState2);
  b.Member("mState2Txt", mState2Txt);

  // Each handler writes its name to the debug log, but the store's, the collection book's and the
  // skins': those that other screens call as well write it in their own bodies.
  b.Button("OnBigShop", &UITown::OnBigShop);
  b.LoggedButton("OnAddCoin", &UITown::OnAddCoin);
  b.LoggedButton("OnAddMoney", &UITown::OnAddMoney);
  b.Button("OnAddHero", &UITown::OnAddHero);
  b.Button("OnBuildTime", &UITown::OnBuildTime);
  b.Button("OnBuilding", &UITown::OnBuilding);
  b.LoggedButton("OnHouseBag", &UITown::OnHouseBag);
  b.LoggedButton("OnShop", &UITown::OnShop);
  b.Button("OnTask", &UITown::OnTask);
  b.LoggedButton("OnMaking", &UITown::OnMaking);
  b.Button("OnFormula", &UITown::OnFormula);
  b.LoggedButton("OnSkill", &UITown::OnSkill);
  b.Button("OnHero", &UITown::OnHero);
  b.LoggedButton("OnTeam", &UITown::OnTeam);
  b.LoggedButton("OnLog", &UITown::OnLog);
  b.Button("OnHome", &UITown::OnHome);
  b.Button("OnSetting", &UITown::OnSetting);
  b.Button("OnBattleMap", &UITown::OnBattleMap);
  b.LoggedButton("OnInfo", &UITown::OnInfo);
  b.LoggedButton("OnVip", &UITown::OnVip);
  b.LoggedButton("OnZsk", &UITown::OnZsk);
  b.Button("OnPokedex", &UITown::OnPokedex);
  b.LoggedButton("OnAssistant", &UITown::OnAssistant);
  b.LoggedButton("OnState2", &UITown::OnState2);
  b.LoggedButton("OnGashapon", &UITown::OnGashapon);
  b.Button("OnSkin", &UITown::OnSkin);
}

void UITown::Entered() {
  SeatHud(*this);
  PlayMusic();
  listen(TownEvent::kMusicChanged, [this](const EventData&) { PlayMusic(); });
  listen(TownEvent::kBattleViewAsked,
         [this](const EventData& floor) { OnSetting(Sender(floor.number), Event::Code); });
  listen(TownEvent::kHeroCountChanged, [this](const EventData&) {
    UpdateHeroCount();
    // Its first page changes with them.
    heroListStale_ = true;
  });
  listen(TownEvent::kAdviceWaiting, [this](const EventData& face) { ShowAdvice(face.text); });
  listen(TownEvent::kHudAsked, [this](const EventData& request) {
    Answer(static_cast<TownEvent::HudRequest>(request.number));
  });
  listen(TownEvent::kWorkshopGoodsAsked,
         [this](const EventData& slot) { OpenGoods<UIManufacture>(slot.number); });
  listen(TownEvent::kWarehouseGoodsAsked,
         [this](const EventData& slot) { OpenGoods<UIHouseBag>(slot.number); });
  listen(TownEvent::kMarketGoodsAsked,
         [this](const EventData& slot) { OpenGoods<UIShopSell>(slot.number); });
  mName->setText(DataManager::Instance().townName);
  UpdateFrame(mPokekdex, fmt::format("ui_LV{}.png", UserData::s_archiveIndex + 1));
  UpdateInfo(true);

  schedule("infoUpdate", 1.f, [this] { UpdateInfo(true); });
  schedule("fatigueUdpate", 60.f, [this] { CheckFatigue(); });
  schedule("mfUpdate", 1.f, [this] { CheckManufacture(); });
  schedule("offlineUpdate", 1.f, [this] { CheckExpedition(); });
  schedule("heroListUp", kHeroListUpEvery, [this] { KeepHeroListUp(); });
  schedule("roomFigures", kRoomFiguresEvery, [this] { ReadRoomFiguresAhead(); });
  // The list's texts were drawn as its first frame painted them, 2-5 ms of the tap's frame.
  if (auto* heroes = dynamic_cast<Button*>(FindControl(this, "OnHero"))) {
    heroes->setOnHover([this, list = engine::layoutFileOf("UIHero")] {
      engine::readyLayoutAhead(list);
      MakeHeroListAhead();
    });
  }
  MakeScreensAheadOnTheirButtons();
}

void UITown::MakeHeroListAhead() {
  if (UIHero::Self()) return;
  UIHero* list = UIHero::createNode();
  list->MakeAhead();
  engine::drawTextsAhead(*list);
  heroListAhead_ = list;
}

void UITown::MakeScreenAheadOn(std::string_view handler, std::function<ScreenBase*()> make) {
  auto* button = dynamic_cast<Button*>(FindControl(this, handler));
  if (!button) return;
  // The button reads its screen's pictures ahead already, as its layout says.
  button->setOnHover([this, button, readPictures = button->onHover(), make = std::move(make)] {
    if (readPictures) readPictures();
    screenAhead_ = {};
    // Each its own frame, as together they made the pointer's first frame over the button long:
    // the pictures are readied in that frame, the screen is made in the next and its texts are
    // drawn in the one after; then it is held while the pointer stays.
    schedule("screenAhead", 0.f, [this, button, make, frame = 0]() mutable {
      if (engine::Director::instance().touches().hovered() != button) {
        screenAhead_ = {};
        unschedule("screenAhead");
        return;
      }
      if (++frame == 2) {
        screenAhead_ = make();
        if (!screenAhead_) unschedule("screenAhead");
      } else if (frame == 3) {
        engine::drawTextsAhead(*screenAhead_.get());
        schedule("screenAhead", kScreenAheadLookedAtEvery, [this, button] {
          if (engine::Director::instance().touches().hovered() == button) return;
          screenAhead_ = {};
          unschedule("screenAhead");
        });
      }
    });
  });
}

void UITown::ReadRoomFiguresAhead() {
  // Every half second the names of all 205 adventurers of the late town were made again and
  // looked up among those made so far, and every figure's files resolved, long after each had
  // been read: 0.57 % of the still town's samples. Only the looks not read yet are named now.
  std::vector<std::uint64_t> looks;
  std::vector<std::string> names;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    const std::uint64_t look = FigureLookOf(*hero);
    if (roomFiguresRead_.contains(look) || std::ranges::find(looks, look) != looks.end()) continue;
    looks.push_back(look);
    names.push_back(hero->GetAniFileName());
  }
  if (names.empty()) return;
  if (MyArmature::ReadAhead(names, MyArmature::kRoomScale, kRoomFiguresAtOnce)) {
    roomFiguresRead_.insert(looks.begin(), looks.end());
  }
}

void UITown::KeepHeroListUp() {
  const std::string list = engine::layoutFileOf("UIHero");
  if (parent() && parent()->childByTag(kFollowedPlaceTag)) {
    if (std::exchange(heroListUp_, false)) engine::letLayoutGo(list);
    return;
  }
  if (heroListUp_ && !heroListStale_) return;
  engine::keepLayoutUp(list);
  heroListUp_ = true;
  heroListStale_ = false;
}

template <class GoodsScreen>
void UITown::OpenGoods(int slot) {
  if (GoodsScreen::Self()) return;
  // The steps of the tabs follow the shops' categories.
  GoodsScreen::Open(this, static_cast<UIEquipLabel::Step>(CategoryOfSlot(slot) + 1));
}

void UITown::Leaving() {
  heroListAhead_ = {};
  screenAhead_ = {};
  engine::letLayoutGo(engine::layoutFileOf("UIHero"));
  heroListUp_ = false;
  UnseatHud(*this);
}

void UITown::PlayMusic() {
  constexpr int kTunes = 5;
  const int tune = engine::Random::display().range(1, kTunes);
  engine::Audio::instance().playMusic(InTownSkin(fmt::format("zhuCheng{}.mp3", tune)));
}

void UITown::UpdateInfo(bool tick) {
  CheckMisson(tick);
  CheckBuilding();
  CheckVip();
  CheckTownClass();

  UpdateLable(mLevel, TownActions::SettleWorldLevel());
  UpdateBar(mLevelBar,
            Helper::CalWordExpPercent(static_cast<float>(DataManager::Instance().GetWorldExp())));
  UpdateHeroCount();
  engine::Events::instance().post(TownEvent::kTownInfoUpdated);
}

void UITown::UpdateHeroCount() {
  ::UpdateHeroCount(mHeroCount);
}

void UITown::ShowAdvice(const std::string& portrait) {
  mAssistantBtn->parent()->setVisible(true);
  UpdateFrame(mAssistantBtn, portrait);
}
