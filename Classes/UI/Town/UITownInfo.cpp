/*
 * Fills the town's card with figures from the town's data and from the card times in the save. The
 * figures are written on entering and again at every kTownInfoUpdated. ShowCards must run just
 * once per opening, because without a card it shrinks the panel, and a second run would shrink it
 * further.
 */
#include "Classes/UI/Town/UITownInfo.h"

#include <algorithm>
#include <limits>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Town/TownLoop.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"

namespace {

// The 64-bit time left is cut to this before it is narrowed to int, where a larger value would not
// fit.
constexpr std::int64_t kLongestTimeShown = std::numeric_limits<int>::max();

}  // namespace

void UITownInfo::ShowInfo(Node* parent) {
  // Serves as layer and as tag; the tag is how an earlier card is found and removed.
  constexpr int kLayer = 999;
  parent->removeChildByTag(kLayer);
  parent->addChild(createNode(), kLayer, kLayer);
}

void UITownInfo::Bind(Binder& b) {
  b.Members("mText", mText);
  b.Member("mPanel", mPanel);
  b.Member("mCards", mCards);
}

void UITownInfo::Entered() {
  CloseOnPressOutside(mPanel);
  ShowTownFigures();
  ShowCards();
  listen(TownEvent::kTownInfoUpdated, [this](const EventData&) { ShowTownFigures(); });
}

void UITownInfo::ShowTownFigures() {
  const DataManager& town = DataManager::Instance();
  const LevelProgress progress = TownLevelProgress(static_cast<float>(town.GetWorldExp()));
  UpdateLable(mText[kLevel], town.worldLevel);
  UpdateLable(mText[kExp], static_cast<int>(progress.gathered), static_cast<int>(progress.needed));
  UpdateCoin(mText[kGoldCap], town.MaxCoin());
  UpdateHeroCount(mText[kAdventurers]);
}

void UITownInfo::ShowCards() {
  const std::int64_t timedUntil = UserData::GetTimeValue(SlotKey::kTimedCard, SlotKey::kAbsent);
  const bool hasCard =
      timedUntil != SlotKey::kAbsent ||
      UserData::GetTimeValue(SlotKey::kLastingCard, SlotKey::kAbsent) != SlotKey::kAbsent;
  UpdateFrame(mPanel, hasCard ? "cz_ts_2.png" : "cz_ts.png");
  mCards->setVisible(hasCard);
  if (!hasCard) {
    // The panel hangs from its top and ends where the cards' lines would begin.
    const float unused = mCards->size().height;
    mPanel->setSize({mPanel->size().width, mPanel->size().height - unused});
    // Positions count from the bottom edge. If a panel of 300 loses 100, a part at 250 moves to
    // 150 and stays 50 below the top.
    for (Node* part : mPanel->children()) part->setY(part->position().y - unused);
    return;
  }

  // A factor of 1.5 becomes 150 and is shown as 50%.
  UpdateLable(mText[kBonus], "%d%%", static_cast<int>(DataManager::CardFactor() * 100.f) - 100);
  const auto showTimeLeft = [this, timedUntil] {
    const std::int64_t left = std::clamp<std::int64_t>(
        Helper::SecondsBetween(engine::Clock::seconds(), timedUntil), 0, kLongestTimeShown);
    UpdateTime(mText[kTimeLeft], static_cast<int>(left));
    if (left == 0) unschedule("UITownInfo");
  };
  schedule("UITownInfo", 1.f, showTimeLeft);
  // Called after scheduling, so that a time already run out cancels the schedule at once.
  showTimeLeft();
}
