#pragma once

#include "Classes/UI/Common/Screen.h"

struct assistantConfig;

// One message of the advisor. A tap leads to the screen that deals with it.
class UIAssistantItem final : public Screen<UIAssistantItem> {
  SCREEN(UIAssistantItem)
 public:
  // By its place among the advisor's messages.
  void LoadMsgInfo(int index);
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mHeroIcon = nullptr;
  Label* mText = nullptr;
  Label* mTime = nullptr;

  const assistantConfig* rule_ = nullptr;
  std::string subject_;
};

namespace Helper {

// What has been put in is not searched again.
void replace_all(std::string& text, std::string_view from, std::string_view to);

}  // namespace Helper
