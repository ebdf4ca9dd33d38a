#pragma once

#include "Classes/View/ShellView.h"

// Shows the services' messages. The rest of what the services tell, the screens hear as
// ServiceEvents.
class ScreenShellView final : public ShellView {
 public:
  void ShowTip(const std::string& text) override;
};
