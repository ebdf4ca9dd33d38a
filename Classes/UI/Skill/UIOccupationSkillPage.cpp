/*
 * Draws a skill's level medals and keeps which one is selected. UpdateInfo sets the skill and
 * redraws the medals. A tapped medal calls back into doSelect, which stores it, and ShowSelection
 * then marks it and posts kSkillLevelChosen, on which the class-skill screen reads the current
 * page and fills its detail panel.
 */
#include "Classes/UI/Skill/UIOccupationSkillPage.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Data/Records.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Skill/UIOccupationSkillPageItem.h"
#include "Classes/UI/Town/TownEvents.h"

// A learned level wears its family's colour: B for the warriors to E for the robbers.
std::string UIOccupationSkillPage::LevelMedal(int classId, int level, bool learned) {
  const int family = HeroClass::FamilyOf(classId);
  if (!learned || family == 0) return fmt::format("A_{}_1.png", level);
  // The family picks the letter by its distance from kWarrior. A warrior's level 3 is B_3_2.png
  // once learned and A_3_1.png before.
  return fmt::format("{}_{}_2.png", "BCDE"[family - HeroClass::kWarrior], level);
}

void UIOccupationSkillPage::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Member("mName", mName);
  b.Members("mItem", mItem);
  b.Members("mNext", mNext);
}

void UIOccupationSkillPage::Entered() {
  for (UIOccupationSkillPageItem* item : mItem) {
    item->SetChosen([this](const UIOccupationSkillPageItem* chosen) {
      // While the view turns, a neighbouring page is within reach too.
      if (IsOnShow()) doSelect(chosen);
    });
  }
}

// Without select the old selection stays and no event is posted, so doStudy calls ShowSelection
// itself. With it, the learned count serves as the index of the next level: 2 learned selects
// mItem[2], level 3.
void UIOccupationSkillPage::UpdateInfo(int skillId, bool select) {
  skillId_ = skillId;
  skillInfo& record = SkillStudy::RecordOf(skillId);
  // Must come before CurSkillLv is read, so that a study whose time is up already counts as
  // learned.
  record.CheckStudyingTime(true);
  const int learned = std::clamp(record.CurSkillLv(), 0, SkillStudy::kLevels);

  // With nothing learned, level 1's row gives the picture and name.
  const skillConfig& row = skillConfigMgr::Instance().Get(skillId, std::max(learned, 1));
  UpdateFrame(mIcon, fmt::format("zy_{}.png", row.id + row.level));
  mName->setText(row.name);
  for (int level = 1; level <= SkillStudy::kLevels; ++level) {
    mItem[level - 1]->SetPicture(LevelMedal(row.classId, level, level <= learned));
    mNext[level - 1]->setVisible(level == learned);
  }
  // With every level learned, the first is selected.
  if (select) doSelect(mItem[learned % SkillStudy::kLevels]);
}

void UIOccupationSkillPage::doSelect(const UIOccupationSkillPageItem* item) {
  mSelectItem = item;
  ShowSelection();
}

void UIOccupationSkillPage::ShowSelection() {
  for (UIOccupationSkillPageItem* item : mItem) item->SetSelected(item == mSelectItem);
  engine::Events::instance().post(TownEvent::kSkillLevelChosen, SelectedLevel());
}

int UIOccupationSkillPage::SelectedLevel() const {
  // A null mSelectItem matches no bound medal, which gives 0; the first medal gives 1.
  const auto slot = std::ranges::find(mItem, mSelectItem);
  return slot == mItem.end() ? 0 : static_cast<int>(slot - mItem.begin()) + 1;
}
