#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/YesAction.h"
#include "Classes/UI/Manufacture/CraftParts.h"

// Asks how many pieces to make, and starts the job.
class UIManufactureBatch final : public Dialog<UIManufactureBatch> {
  SCREEN(UIManufactureBatch)
 public:
  // The extra pieces go into every piece, and `gold` shows the total too. Once the job has
  // started the dialog closes and runs `started`.
  void SetJob(int formulaId, int largestBatch, ExtraPieces extras, Label* gold, YesAction started);
  // The pieces have changed under the dialog.
  void ShowExtras(ExtraPieces extras);
  void UpdateInfo();

  void valueChanged1(Sender, Event) { UpdateInfo(); }
  // Starts the job of the pieces chosen, or says why not.
  void Start();
  void OnOk(Sender, Event) { Start(); }

  Button* mBtnOk = nullptr;

 private:
  // The rules' price of the batch on show.
  Quote price_;
  void Bind(Binder& b) override;
  void Entered() override;

  int Count() const;

  JobSheet sheet_;
  Slider* mBar = nullptr;
  int formulaId_ = 0;
  ExtraPieces extras_;
  YesAction started_;
};
