/*
 * Fills the strip's slots with the buildings that stand, and posts its taps as town events for
 * others to act on. UpdateMenu empties and refills every slot as the strip enters, and again when
 * a building is raised or the town's class changes. The tag it puts on a slot is the id that
 * OnClick posts and that BuildingButtonOnScreen looks for, and the count it leaves decides whether
 * TurnPage may turn.
 */
#include "Classes/UI/Town/UITownBottomMenuNew.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Actions/TownActions.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/TownClass/UITownClassCompleteTip.h"
#include "engine/layout/LayoutRoot.h"

namespace {

// The order in which slots fill, whichever building was raised first. UpdateMenu doesn't check its
// index into mBtn, so this list must not outgrow the fourteen slots; it has thirteen entries.
constexpr int kMenuOrder[] = {
    BuildingId::kTownHall,
    BuildingId::kAssociation,
    BuildingId::kHotel,
    TownActions::kChurch,
    BuildingId::kWeaponShop,
    BuildingId::kArmourShop,
    BuildingId::kJewelleryShop,
    BuildingId::kPlaza,
    BuildingId::kWorkshop,
    BuildingId::kHallOfHonour,
    BuildingId::kMagicAssociation,
    BuildingId::kAbbey,
    BuildingId::kSkillUnion,
};
constexpr Color kIdleSwitchColor{166, 166, 166};

}  // namespace

void UITownBottomMenuNew::Bind(Binder& b) {
  b.Member("mToolBarBk", mToolBarBk);
  b.Members("mBtn", mBtn);
  b.Member("mRefresh", mRefresh);
  b.Button("OnHide", &UITownBottomMenuNew::OnHide);
  b.Button("OnShow", &UITownBottomMenuNew::OnShow);
  b.Button("OnRefresh", &UITownBottomMenuNew::OnRefresh);
  b.Button("OnClick", &UITownBottomMenuNew::OnClick);
  b.Button("OnBattleMap", &UITownBottomMenuNew::OnBattleMap);
}

int UITownBottomMenuNew::UpdateMenu() {
  for (Button* slot : mBtn) {
    slot->setVisible(false);
    slot->setTag(kNoTag);
    // A slot that falls out of use must not go on readying the screen of the building it had
    // before.
    slot->setOnPress(nullptr);
    slot->setOnHover(nullptr);
  }
  count_ = 0;
  for (const int building : kMenuOrder) {
    // The church takes its slot without being looked up, so at least one slot is in use.
    if (building != TownActions::kChurch && !DataManager::Instance().IsBuildingExist(building, 1))
      continue;
    // Slots fill without gaps: with no association standing, the hotel takes the second slot.
    Button* slot = mBtn[count_++];
    slot->setVisible(true);
    slot->setTag(building);
    slot->title().setCaption(fmt::format("town.short{}", building));
    UpdateFrame(slot, fmt::format("cd_jz{:02}_1.png", building),
                fmt::format("cd_jz{:02}_2.png", building));
    // The building's screen is readied while the finger is down, or from when the pointer comes
    // over the slot, as for its door on the map, which makes its room ahead too.
    if (std::string screen = MainTown::ScreenBehindDoor(building); !screen.empty()) {
      // This copies the name, and must do so before the hover handler below moves it away.
      const auto readyAhead = [screen] { engine::readyLayoutAhead(screen); };
      slot->setOnPress(readyAhead);
      slot->setOnHover([screen = std::move(screen), building] {
        engine::readyLayoutAhead(screen);
        if (MainTown* town = MainTown::Self()) town->MakeRoomAhead(building);
      });
    }
  }

  // The part of the bar that has no buttons hangs out of the window.
  const float slotWidth = mBtn[1]->position().x - mBtn[0]->position().x;
  // With five buildings the bar moves two slot widths to the left of its loaded place; with seven
  // or more it stays there.
  mToolBarBk->setX(fullBarX_ - slotWidth * static_cast<float>(std::max(0, kSlotsPerPage - count_)));
  // Only the colour changes here; it is TurnPage that refuses to turn when one page holds
  // everything.
  mRefresh->setColor(count_ > kSlotsPerPage ? kPlainColor : kIdleSwitchColor);
  return count_;
}

void UITownBottomMenuNew::CheckTip() {
  if (DataManager::Instance().townClassCounter < 1) return UITownClassCompleteTip::CloseIfOpen();
  if (!UITownClassCompleteTip::Self()) UITownClassCompleteTip::Open(this);
}

void UITownBottomMenuNew::ToggleStrip() {
  shown_ = !shown_;
  // The first digit is the page and the second whether the strip is shown: hiding the first page
  // plays "step00", bringing it back "step01". The `:d` prints the bool as a digit instead of a
  // word.
  playTimeline(fmt::format("step{}{:d}", static_cast<int>(page_), shown_));
}

void UITownBottomMenuNew::TurnPage() {
  // Turning the page of a strip that is away would hide the button that brings it back.
  if (count_ <= kSlotsPerPage || !shown_) return;
  page_ = page_ == Page::kFirst ? Page::kSecond : Page::kFirst;
  playTimeline(fmt::format("step{}", static_cast<int>(page_)));
}

Node* UITownBottomMenuNew::BuildingButtonOnScreen(int building) {
  // A slot's button is tagged by its building.
  Node* page = OpenControl("page0");
  return page ? page->childByTag(building) : nullptr;
}

void UITownBottomMenuNew::OnClick(Sender sender, Event) {
  engine::Events::instance().post(TownEvent::kBuildingChosen, sender.tag());
}

void UITownBottomMenuNew::OnBattleMap(Sender, Event) {
  engine::Events::instance().post(TownEvent::kHudAsked,
                                  static_cast<int>(TownEvent::HudRequest::kMissions));
}

void UITownBottomMenuNew::Entered() {
  UpdateMenu();
  listen(TownEvent::kBuildingRaised, [this](const EventData&) { UpdateMenu(); });
  listen(TownEvent::kTownClassChanged, [this](const EventData&) { UpdateMenu(); });
}
