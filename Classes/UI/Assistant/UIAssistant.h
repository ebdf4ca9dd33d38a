#pragma once

#include "Classes/Services/Advisor.h"
#include "Classes/UI/Common/Screen.h"

// The advisor's messages, newest first, on a sheet that slides in from the side.
class UIAssistant final : public Dialog<UIAssistant> {
  SCREEN(UIAssistant)
 public:
  // The advisor keeps watch whether or not its sheet is open.
  static void InitAllCd() { Advisor::InitAllCd(); }
  static void CheckCondition() { Advisor::CheckCondition(); }

  void LoadItems();

  void OnClose() { Close(); }

 private:
  // Slides the sheet away, which ends in OnClose.
  void Hide();
  void Bind(Binder& b) override;
  void Entered() override;

  TableView* mContainer = nullptr;
  bool hiding_ = false;
};
