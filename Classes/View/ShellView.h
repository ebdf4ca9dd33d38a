#pragma once

#include <string>

// What the server client and the device's callbacks may ask of the screens; their news they post
// as ServiceEvents. This base class does nothing; the UI installs one that finds the open screen.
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

 private:
  static inline ShellView* s_installed = nullptr;
};
