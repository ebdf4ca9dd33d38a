#pragma once

#include "Classes/View/ShellView.h"

// Passes the server client's and the device's news to whichever screen is open.
class ScreenShellView final : public ShellView {
 public:
  void ShowTip(const std::string& text) override;
  void UpdateUserID() override;
  void UpdateRewardBtnState() override;
  void OnChannelLogin() override;
  void OnAdWatched() override;
  void OnLanguageChanged() override;
};
