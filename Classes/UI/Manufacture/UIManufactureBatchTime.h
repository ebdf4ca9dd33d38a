#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/YesAction.h"
#include "Classes/UI/Manufacture/CraftParts.h"
#include "engine/audio/Audio.h"

// The countdown of a running job, which can be finished for diamonds or cancelled. Closing it
// leaves the job running.
class UIManufactureBatchTime final : public Dialog<UIManufactureBatchTime> {
  SCREEN(UIManufactureBatchTime)
 public:
  // Whether that formula's job still has time to run.
  static bool HasTimeLeft(int formulaId);
  // Opens the countdown of that formula's job over `screen`, beside the gold label of the screen,
  // with what brings the screen up to date once the countdown has gone.
  static void Show(Node& screen, int formulaId, Label* openerGold, YesAction closed);

  // Finishes the job now for diamonds, or says why not. The HUD delivers the goods within a second.
  void FinishNow();
  void OnOk(Sender, Event) { FinishNow(); }
  // Cancels the job, with a full refund.
  void OnNo(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void UpdateInfo();
  void Tick();

  JobSheet sheet_;
  Sprite* mTimeBar = nullptr;
  Button* mBtnOk = nullptr;
  Button* mBtnNo = nullptr;
  Label* mNeedCoin = nullptr;
  int formulaId_ = 0;
  // Brings the screen behind up to date once the countdown has gone.
  YesAction closed_;
  // The rules' price of finishing now, as the countdown shows it.
  Quote price_;
  engine::Audio::EffectId hammering_ = 0;
};
