#pragma once

#include "Classes/UI/Common/Screen.h"

// The number that flies up from one hit.
class UIBattleDamge final : public Screen<UIBattleDamge> {
  SCREEN(UIBattleDamge)
 public:
  enum class Font { Physical, Magic, Heal };
  // Every number on its parent has this tag.
  static constexpr int kTag = 999;

  // An amount below 1 shows nothing. The number appears 225 points right of the position.
  static void ShowDamgeNum(Node* parent, Vec2 position, int scaleX, int amount, Font font);

  void OnFinish() { Close(); }

 private:
  void Bind(Binder& b) override;

  NumberLabel* nDamge = nullptr;
};
