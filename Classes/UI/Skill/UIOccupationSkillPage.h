#pragma once

#include "Classes/Data/SkillStudy.h"
#include "Classes/UI/Common/Screen.h"

class UIOccupationSkillPageItem;

// One class skill with its six levels.
class UIOccupationSkillPage final : public Screen<UIOccupationSkillPage> {
  SCREEN(UIOccupationSkillPage)
 public:
  // The medal of a skill's level, which a learned level wears in its family's colour.
  static std::string LevelMedal(int classId, int level, bool learned);
  // With `select`, also selects the level to study next.
  void UpdateInfo(int skillId, bool select);
  // Marks the level and shows it in the detail panel.
  void doSelect(const UIOccupationSkillPageItem* item);
  void ShowSelection();

  int SkillId() const { return skillId_; }
  // The page that the view shows takes taps on its levels; its neighbours, within reach while
  // the view turns, do not.
  void SetOnShow(bool onShow) { onShow_ = onShow; }
  bool IsOnShow() const { return onShow_; }
  // 0 while none is.
  int SelectedLevel() const;

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  std::array<UIOccupationSkillPageItem*, SkillStudy::kLevels> mItem{};
  std::array<Sprite*, SkillStudy::kLevels> mNext{};
  int skillId_ = 0;
  bool onShow_ = false;
  const UIOccupationSkillPageItem* mSelectItem = nullptr;
};
