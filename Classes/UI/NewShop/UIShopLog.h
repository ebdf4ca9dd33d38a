#pragma once

#include "Classes/UI/Common/Screen.h"

// The text of a log, as the content of UIShopLog's scroll view.
class UIShopLogText final : public Screen<UIShopLogText> {
  SCREEN(UIShopLogText)
 public:
  Label* mLog = nullptr;

 private:
  void Bind(Binder& b) override { b.Member("mLog", mLog); }
};

// One of the town's logs, newest line first, as it stood when the screen opened.
class UIShopLog final : public Dialog<UIShopLog> {
  SCREEN(UIShopLog)
 public:
  using Dialog::createNode;
  // The kind is a LogIndex or a building's id.
  static UIShopLog* createNode(int kind, const std::string& layout = "UIShopLog.ccbi");

  void LoadLog(const std::vector<std::string>& lines);
  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  ScrollView* mContainer = nullptr;
  UIShopLogText* mLogText = nullptr;
  int mKind = -1;
};
