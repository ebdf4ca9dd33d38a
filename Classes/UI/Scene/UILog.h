#pragma once

#include "Classes/UI/Scene/SidePanel.h"

// One entry of a log.
class UILogText final : public Screen<UILogText> {
  SCREEN(UILogText)
 public:
  static constexpr float kHeight = 64;

  Label* mLog = nullptr;

 private:
  void Bind(Binder& b) override { b.Member("mLog", mLog); }
};

// What has happened in a building, newest first, as it stood when the viewer opened.
class UILog final : public Screen<UILog, SidePanel> {
  SCREEN(UILog)
 public:
  // By LogIndex or building id.
  static UILog* createNode(int logId, const std::string& layout = UsualLayout());
  using Screen::createNode;

  void LoadLog(const std::vector<std::string>& records);

 private:
  void Entered() override;

  int logId_ = -1;
  std::vector<std::string> newestFirst_;
};
