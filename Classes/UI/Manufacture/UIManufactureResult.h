#pragma once

#include "Classes/Data/ResearchRules.h"
#include "Classes/UI/Manufacture/CraftParts.h"

// Presents what a finished job made, and the research points that it earned.
class UIManufactureResult final : public ResultPopup<UIManufactureResult> {
  SCREEN(UIManufactureResult)
 public:
  // Its z-order in the main scene: above the interiors and the screens that they open.
  static constexpr int kLayer = 900;

  void Show(int itemId, const Research::Points& points);

  void OnClose();

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mAtk = nullptr;
  Label* mAtkM = nullptr;
  Label* mDef = nullptr;
  Label* mDefM = nullptr;
  Label* mHp = nullptr;
  Label* mRestor = nullptr;
  std::array<Label*, Research::kGrades> mPoint{};
};
