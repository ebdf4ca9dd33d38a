#pragma once

#include <string>

// What the server client and the device's callbacks may ask of the screens. This base class does
// nothing; the UI installs one that finds the open screen.
class ShellView {
 public:
  static ShellView& Instance() {
    static ShellView none;
    return s_installed ? *s_installed : none;
  }
  // The caller keeps ownership. Null goes back to doing nothing.
  static void Install(ShellView* view) { s_installed = view; }

  virtual ~ShellView() = default;

  // A transient message in the middle of the running scene.
  virtual void ShowTip(const std::string& /*text*/) {}
  // The server has assigned the user id, which the login screen shows.
  virtual void UpdateUserID() {}
  // The paid orders have changed, and with them the premium shop's claim button.
  virtual void UpdateRewardBtnState() {}
  // The sales channel has logged the player in: the login screen may go on.
  virtual void OnChannelLogin() {}
  // An advertisement was watched to the end: the visitor may hand over the reward.
  virtual void OnAdWatched() {}
  // The language has changed: an open login screen re-sets its logo, start tip and archive button.
  virtual void OnLanguageChanged() {}

 private:
  static inline ShellView* s_installed = nullptr;
};
