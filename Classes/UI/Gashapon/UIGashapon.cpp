/*
 * Runs the summoning gate as a cycle of four phases: idle, summoning, presenting and closing.
 * Summon buys the draw and starts the summoning animation; its completion opens the presenting
 * phase and shows the first prize, and touches bring the others. When none is left, the closing
 * animation runs and its completion returns to idle. Play is the one place that changes the phase,
 * and phase_ decides which draws and touches count.
 */
#include "Classes/UI/Gashapon/UIGashapon.h"

#include <fmt/format.h>

#include <utility>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/GashaponHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Gashapon/UIGashaponItem.h"
#include "Classes/UI/Pay/UIBigShop.h"

namespace {

// The gate, the largest picture of the screen, is made here rather than by the layout.
constexpr const char* kGate = "zhaohuan";
// The constant exists for the call in its initialiser, which registers the gate's figure when the
// program's statics are initialised.
const bool kGateDecodedWithLayout = engine::registerLayoutFigure("UIGashapon.ccbi", kGate);

}  // namespace

void UIGashapon::Bind(Binder& b) {
  b.Member("mAniNode", mAniNode);
  b.Member("mText1", mText1);
  b.Member("mPrice1", mPrice1);
  b.Member("mText10", mText10);
  b.Member("mPrice10", mPrice10);
  b.Member("mPrizes", mPrizes);
  b.Member("mPurse", mPurse);
  b.Button("OnDraw1", &UIGashapon::OnDraw1);
  b.Button("OnDraw10", &UIGashapon::OnDraw10);
  b.Button("OnAddStone", &UIGashapon::OnAddStone);
}

void UIGashapon::Entered() {
  const auto showNext = [this](const Touch&) {
    // A prize that still holds its opening touch stays up; otherwise the touch asks for the next,
    // which ShowItem ignores outside the presenting phase.
    const UIGashaponItem* shown = UIGashaponItem::Self();
    if (!shown || !HoldsOpeningTouch(*shown)) ShowItem();
    return true;
  };
  setTouchHandler({.began = showNext, .modal = true});

  price1_ = RewardActions::QuoteSummon(RewardActions::Summoning::kOne);
  price10_ = RewardActions::QuoteSummon(RewardActions::Summoning::kTen);
  UpdateLable(mPrice1, "x%d", price1_.Amount());
  UpdateLable(mPrice10, "x%d", price10_.Amount());
  mText1->setText(Helper::TextFromCode(TextCode::DrawOnce));
  mText10->setText(Helper::TextFromCode(TextCode::DrawTen));

  gate_ = mAniNode->addChild(
      make<engine::Skeleton>(fmt::format("{}.json", kGate), fmt::format("{}.atlas", kGate)));
  gate_->setCompleteListener([this](const auto& entry) { OnPhaseComplete(entry.track); });
  PlayAni1();
}

void UIGashapon::OnDraw1(Sender, Event) {
  Summon(RewardActions::Summoning::kOne);
}

void UIGashapon::OnDraw10(Sender, Event) {
  Summon(RewardActions::Summoning::kTen);
}

void UIGashapon::OnAddStone(Sender, Event) {
  OfferRunes();
}

void UIGashapon::OfferRunes() {
  // A store that is open already is left on its page.
  if (!UIBigShop::Self()) UIBigShop::OpenUnlessOpen(StoreTab::kRunes);
}

void UIGashapon::Summon(RewardActions::Summoning summoning) {
  // A running draw still counts its prizes off in pending_, so a second one has to wait for idle.
  if (phase_ != kIdle) return;
  const Quote& price = summoning == RewardActions::Summoning::kOne ? price1_ : price10_;
  if (RewardActions::Summon(summoning, price)) return OfferRunes();
  playTimeline("Hide");
  mPurse->UpdateInfo();
  pending_ = RewardActions::PrizesOf(summoning);
  PlayAni2();
}

void UIGashapon::ShowItem() {
  if (phase_ != kPresenting) return;
  UIGashaponItem::CloseIfOpen();
  if (pending_ == 0) return PlayAni4();

  // pending_ is both the count left and the source of the next index, so prizes come last to
  // first: with 10 left, index 9 is shown, then 8.
  const Reward prize = GashaponHelper::Instance().GetItem(--pending_);
  UIGashaponItem::Open(mPrizes)->UpdateInfo(prize.id, prize.kind, prize.amount);
}

void UIGashapon::Play(Phase phase, std::string_view animation) {
  phase_ = phase;
  // The open gate holds the last pose of the summoning.
  if (phase != kPresenting) {
    gate_->clearTracks();
    gate_->setToSetupPose();
  }
  const bool loops = phase == kIdle || phase == kPresenting;
  // The phase number is the track, so kPresenting plays on track 3 over the pose left on track 2.
  gate_->setAnimation(phase, animation, loops);

  StopLoop();
  const auto sound =
      engine::Audio::instance().playEffect(fmt::format("zhaohuan{}.mp3", +phase), loops);
  if (loops) loop_ = sound;
}

void UIGashapon::OnPhaseComplete(int track) {
  if (track == kSummoning) {
    // The phase has to change first, as ShowItem returns at once in any phase but kPresenting.
    PlayAni3();
    ShowItem();
  } else if (track == kClosing) {
    playTimeline("Show");
    PlayAni1();
  }
}

void UIGashapon::StopLoop() {
  // Clearing the id as it is used keeps a later call from stopping the same effect twice.
  if (loop_) engine::Audio::instance().stopEffect(std::exchange(loop_, 0));
}
