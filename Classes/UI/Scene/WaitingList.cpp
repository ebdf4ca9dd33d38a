#include "Classes/UI/Scene/WaitingList.h"

#include <algorithm>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/UITextTip.h"

namespace {

// Those with less time left are as good as out of the door.
constexpr float kShortestListedWait = 5;

// Runs for a double tap's length after a payment.
constexpr std::string_view kSettling = "settling";

struct RowAttribute {
  const char* member;
  int HeroAttr::*value;
};
constexpr RowAttribute kRowAttributes[] = {
    {"mAtt", &HeroAttr::attack},  {"mAttM", &HeroAttr::magicAttack},
    {"mDef", &HeroAttr::defence}, {"mDefM", &HeroAttr::magicDefence},
    {"mHp", &HeroAttr::maxHp},    {"mRestor", &HeroAttr::restore},
};

}  // namespace

float Wait::Left(int heroId) const {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  return hero && hero->Location() == place ? hero->*timer : 0.f;
}

void WaitingRow::Bind(Binder& b) {
  b.Member("mQulity", tile_.quality);
  b.Member("mIcon", tile_.portrait);
  b.Member("mType", tile_.type);
  b.Member("mName", mName);
  b.Member("mLv", mLv);
  b.Member("mTime", mTime);
  b.Member("mNeedCoin", mNeedCoin);
  for (std::size_t i = 0; i < attributes_.size(); ++i) {
    b.Member(kRowAttributes[i].member, attributes_[i]);
  }
}

void WaitingRow::Entered() {
  schedule("m_reviveTime", 1, [this] { ShowTimeLeft(); });
}

void WaitingRow::Show(int heroId) {
  heroId_ = heroId;
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  tile_.Show(*hero);
  mName->setText(hero->GetName());
  UpdateLable(mLv, "Lv.%d", hero->level);
  for (std::size_t i = 0; i < attributes_.size(); ++i) {
    UpdateLable(attributes_[i], hero->attr.*kRowAttributes[i].value);
  }
  ShowTimeLeft();
}

void WaitingRow::ShowTimeLeft() {
  const int seconds = ClampToInt(wait_.Left(heroId_));
  UpdateTime(mTime, seconds);
  price_ = TownActions::QuoteBuyOff(heroId_, wait_.buyOff);
  UpdateDiamondLable(mNeedCoin, price_);
  if (const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_)) ShowDetails(*hero);
}

void WaitingRow::BuyOff() {
  WaitingList* list = ancestor<WaitingList>();
  // Mends a quick double tap paying twice: its second touch found the next row slid up in place.
  if (list && list->JustSlidUp(heroId_)) return;
  // A row outlasts its wait by up to a second, and then there is nothing left to pay for.
  if (wait_.Left(heroId_) > 0) {
    if (const Refusal why = TownActions::BuyOffWait(heroId_, wait_.buyOff, price_)) {
      return UITextTip::Show(why);
    }
    if (list) list->Paid();
  }
  if (list) list->LoadItems();
}

void WaitingList::Bind(Binder& b) {
  SidePanel::Bind(b);
}

void WaitingList::Entered() {
  SidePanel::Entered();
  LoadItems();
  schedule("waits", 1, [this] { Tick(); });
}

void WaitingList::Leaving() {
  DataManager::Instance().Save();
}

void WaitingList::LoadItems() {
  heroIds_.clear();
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (wait_.Left(id) > kShortestListedWait) heroIds_.push_back(id);
  }
  mContainer->reload();
}

void WaitingList::Paid() {
  idsBeforePayment_ = heroIds_;
  scheduleOnce(kSettling, kDoubleTapInterval, [this] { idsBeforePayment_.clear(); });
}

bool WaitingList::JustSlidUp(int heroId) const {
  if (!isScheduled(kSettling)) return false;
  // The rows above the one paid for stayed where they were; a newcomer's row is in a new place.
  const auto before = std::ranges::find(idsBeforePayment_, heroId);
  const auto now = std::ranges::find(heroIds_, heroId);
  return before == idsBeforePayment_.end() ||
         before - idsBeforePayment_.begin() != now - heroIds_.begin();
}

void WaitingList::Tick() {
  if (std::ranges::any_of(heroIds_, [this](int id) { return wait_.Left(id) <= 0; })) LoadItems();
}
