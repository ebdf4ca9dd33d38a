#pragma once

#include "Classes/UI/Manufacture/CraftParts.h"

// Presents a formula that research has just found.
class UIDevelopResult final : public ResultPopup<UIDevelopResult> {
  SCREEN(UIDevelopResult)
 public:
  void Show(int formulaId);

  void OnClose() { Close(); }

 private:
  void Entered() override;
};
