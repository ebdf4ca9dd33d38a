/*
 * Lets the player divide research points among the grades, shows the level, odds and price they
 * give, and spends them. mInvest holds the points put in and mRemain those left; ResetPoints
 * starts them afresh and MovePoints shifts points between them. Both end in UpdateAlgo, which also
 * sets the mRollQuality and price_ that OnDevelop hands on, so a change of mInvest must be
 * followed by it.
 */
#include "Classes/UI/Develop/UIDevelop.h"

#include <algorithm>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Develop/UIDevelopBar.h"
#include "Classes/UI/Develop/UIDevelopResult.h"
#include "Classes/UI/Develop/UIManufactureSp.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"
#include "engine/base/Events.h"

namespace {

// One name for each direction, not for each grade: a repeat is stopped by its name, whichever
// grade it serves.
constexpr std::string_view kAddRepeat = "SpeedAddClick";
constexpr std::string_view kDelRepeat = "SpeedDelClick";
constexpr float kRepeatSeconds = 0.01f;

// The room left in the level that the points reach: full at its lowest total, and before the
// first level; empty at its highest.
float RoomLeftIn(const workshopConfig* level, int total) {
  if (!level) return 1.f;
  // Both ends count as part of the level, so the divisor is 1 even when they are equal. In a level
  // from 10 to 19, a total of 14 leaves 0.5 and 19 leaves 0.
  const float progress = static_cast<float>(total - level->scoreMin + 1) /
                         static_cast<float>(level->scoreMax - level->scoreMin + 1);
  return 1.f - std::clamp(progress, 0.f, 1.f);
}

}  // namespace

void UIDevelop::Bind(Binder& b) {
  b.Member("mBtn0_", mBtn0_);
  b.Member("mBtn1_", mBtn1_);
  b.Member("mLevel", mLevel);
  b.Member("mBarNum", mBarNum);
  b.Member("mNeedCoin", mNeedCoin);
  b.Member("mBk", mBk);
  b.Member("mLevelBar", mLevelBar);
  b.Members("mPoint", mPoint);
  b.Members("mNum", mNum);
  b.LoggedButton("OnBack", &UIDevelop::OnBack);
  b.LoggedButton("OnBtn0_", &UIDevelop::OnBtn0_);
  b.LoggedButton("OnBtn1_", &UIDevelop::OnBtn1_);
  b.Button("OnDevelop", &UIDevelop::OnDevelop);
  // "OnAdd0" to "OnAdd2" and "OnDel0" to "OnDel2".
  for (int grade = 0; grade < Research::kGrades; ++grade) {
    b.Button(fmt::format("OnAdd{}", grade),
             [this, grade](Sender, Event event) { SpeedAddClick(event, grade); });
    b.Button(fmt::format("OnDel{}", grade),
             [this, grade](Sender, Event event) { SpeedDelClick(event, grade); });
  }
}

void UIDevelop::Entered() {
  LearnShopFormulas();
  mBtn0_->setHighlighted(true);
  ResetPoints();
}

void UIDevelop::Leaving() {
  DataManager::Instance().Save();
}

void UIDevelop::OnBtn1_(Sender, Event) {
  UIManufactureSp* page = parent()->addChild(UIManufactureSp::createNode(), zOrder());
  // The way back makes a new screen and captures nothing, because this one closes below.
  page->SetResearchTab(
      [](Node* parent, int zOrder) { parent->addChild(UIDevelop::createNode(), zOrder); });
  Close();
}

// A touch that the system takes away stops the repeat as a lift does, or it would run on unheld.
void UIDevelop::SpeedAddClick(Event event, int grade) {
  if (event != Event::Down) return unschedule(kAddRepeat);
  // The press itself adds the first point, so a short tap counts. At the cap no repeat is started.
  if (!AddPoint(grade)) return;
  unschedule(kAddRepeat);
  // Held at the cap, the repeat keeps saying so.
  schedule(kAddRepeat, kRepeatSeconds, [this, grade] { AddPoint(grade); });
}

void UIDevelop::SpeedDelClick(Event event, int grade) {
  if (event != Event::Down) return unschedule(kDelRepeat);
  // An add that is still held stops, so the two do not pull against each other.
  unschedule(kAddRepeat);
  schedule(kDelRepeat, kRepeatSeconds, [this, grade] { MovePoints(grade, -1); });
  MovePoints(grade, -1);
}

bool UIDevelop::AddPoint(int grade) {
  // The cap is on all grades together; what a single grade still has is checked in MovePoints. The
  // result is true even if that grade had none left.
  if (Research::Total(mInvest) < Research::PointCap()) {
    MovePoints(grade, 1);
    return true;
  }
  UITextTip::ShowTip(TextCode::ResearchPointsAtLimit);
  return false;
}

void UIDevelop::MovePoints(int grade, int points) {
  // One test for both directions: adding 1 fails when mRemain is 0, and adding -1 fails when
  // mInvest is 0. A refused move changes nothing, and mInvest plus mRemain stays the same for each
  // grade.
  if (mRemain[grade] < points || mInvest[grade] < -points) return;
  mInvest[grade] += points;
  mRemain[grade] -= points;
  UpdateAlgo();
}

void UIDevelop::ResetPoints() {
  mInvest = {};
  // Read anew from the stock, so after a research it shows what is there now.
  mRemain = DataManager::Instance().researchPoints;
  UpdateAlgo();
}

void UIDevelop::UpdateAlgo() {
  for (int grade = 0; grade < Research::kGrades; ++grade) {
    UpdateLable(mNum[grade], mInvest[grade]);
    UpdateLable(mPoint[grade], mRemain[grade]);
  }
  const int total = Research::Total(mInvest);

  // Null when the points reach no level: the odds are then the defaults, the level reads 0 and the
  // bar is full.
  const workshopConfig* level = Research::LevelOf(mInvest);
  const auto odds = [&](bool display) {
    return level ? Research::DevelopQualityRate(*level, Research::Score(mInvest), display)
                 : Research::Odds{};
  };
  // The odds are worked out twice: this quality goes to the research, while the display odds below
  // feed only the glow and the percentage. Do not swap them.
  mRollQuality = odds(false).quality;
  const Research::Odds shown = odds(true);
  UpdateDotColor(shown.quality);
  UpdateLable(mBarNum, "%d%%", shown.percent);
  UpdateLable(mLevel, level ? level->formulaLevel : 0);
  UpdateBar(mLevelBar->mBar, RoomLeftIn(level, total));
  // Quoted for exactly these points and handed to Research with them.
  price_ = TownActions::QuoteResearch(mInvest);
  UpdateCoinLable(mNeedCoin, price_);
}

void UIDevelop::UpdateDotColor(int quality) {
  mBk->setVisible(quality >= 1);
  // The pictures count from 0, so quality 1 takes "yf_guang0.png".
  if (quality >= 1) UpdateFrame(mBk, fmt::format("yf_guang{}.png", quality - 1));
}

void UIDevelop::OnDevelop(Sender, Event) {
  TownActions::Researched result;
  // A refusal returns before ResetPoints, so the player's division of points stays for another
  // try.
  if (const Refusal why = TownActions::Research(mInvest, mRollQuality, result, price_)) {
    return UITextTip::Show(why);
  }
  Announce(result);
  ResetPoints();
}

void UIDevelop::Announce(const TownActions::Researched& result) {
  const Research::Outcome& outcome = result.outcome;
  const int id = outcome.formulaId;
  if (!outcome.isNew) {
    // The binding needs exactly three grades, and the text takes them in this order, between the
    // formula's name and the gold.
    const auto [green, blue, purple] = outcome.pointsBack;
    return UITextTip::ShowTip(Helper::Format(Helper::TextFromCode(TextCode::FormulaRepeated),
                                             formulaConfigMgr::Instance().Get(id).name, green, blue,
                                             purple, outcome.goldBack));
  }
  UIDevelopResult::Open(this)->Show(id);
  if (result.noticed) engine::Events::instance().post(TownEvent::kNewsArrived);
}
