#pragma once

#include "Classes/View/ShellView.h"

// Shows the services' messages, and tells the title screen of a change of language. The rest of
// what the services tell, the screens hear as ServiceEvents.
class ScreenShellView final : public ShellView {
 public:
  void ShowTip(const std::string& text) override;
  void OnLanguageChanged() override;
};
