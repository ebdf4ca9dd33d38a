#pragma once

#include "Classes/UI/Scene/Interior.h"

// The square round the fountain, where adventurers find their teams.
class UIPlaza final : public Screen<UIPlaza, Interior> {
  SCREEN(UIPlaza)
  static constexpr const char* kLayout = "Plaza.ccbi";

 public:
  UIPlaza();

  void OnTeamList(Sender, Event);

 private:
  void Bind(Binder& b) override;
};
