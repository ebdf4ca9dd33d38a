#pragma once

#include "Classes/Actions/RewardActions.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/UICoinAndDiamond.h"
#include "engine/audio/Audio.h"
#include "engine/skeleton/Skeleton.h"

// The summoning gate, where runes buy lucky draws. The prizes are granted and saved at once, and
// then shown one for each touch.
class UIGashapon final : public FullScreen<UIGashapon> {
  SCREEN(UIGashapon)
 public:
  // One prize, or ten for the price of nine.
  void Summon(RewardActions::Summoning summoning);
  void OnDraw1(Sender, Event);
  void OnDraw10(Sender, Event);
  // Opens the store's runes.
  void OnAddStone(Sender, Event);

  // Shows the next prize or, after the last, closes the gate.
  void ShowItem();

  void PlayAni1() { Play(kIdle, "idle"); }
  void PlayAni2() { Play(kSummoning, "idle3_1"); }
  void PlayAni3() { Play(kPresenting, "idle3_2"); }
  void PlayAni4() { Play(kClosing, "idle3_3"); }

 private:
  // Each is also its animation's track, and numbers its sound.
  enum Phase { kIdle = 1, kSummoning, kPresenting, kClosing };

  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override { StopLoop(); }

  // Offers the store's runes.
  void OfferRunes();
  void Play(Phase phase, std::string_view animation);
  void OnPhaseComplete(int track);
  void StopLoop();

  Node* mAniNode = nullptr;
  Label* mText1 = nullptr;
  Label* mPrice1 = nullptr;
  Label* mText10 = nullptr;
  Label* mPrice10 = nullptr;
  Node* mPrizes = nullptr;
  UICoinAndDiamond* mPurse = nullptr;

  // The prices that mPrice1 and mPrice10 show, which the draws pay.
  Quote price1_;
  Quote price10_;
  engine::Skeleton* gate_ = nullptr;
  Phase phase_ = kIdle;
  // The prizes not yet shown.
  int pending_ = 0;
  engine::Audio::EffectId loop_ = 0;
};
