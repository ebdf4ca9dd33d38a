#pragma once

#include "Classes/UI/Manufacture/CraftParts.h"

// Asks how many pieces to make, and starts the job.
class UIManufactureBatch final : public Dialog<UIManufactureBatch> {
  SCREEN(UIManufactureBatch)
 public:
  void SetJob(int formulaId, int largestBatch);
  void UpdateInfo();

  void valueChanged1(Sender, Event) { UpdateInfo(); }
  void OnOk(Sender, Event);

  Button* mBtnOk = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  int Count() const;

  JobSheet sheet_;
  Slider* mBar = nullptr;
  int formulaId_ = 0;
};
