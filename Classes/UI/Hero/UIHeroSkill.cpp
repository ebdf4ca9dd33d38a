/*
 * Fills three rows of icons for the shown adventurer and handles the study and reset of its talent
 * points. UpdateInfo redraws all of it on entering, after kTalentsStudied and after a reset.
 * UpdateStudyBtn stores the quote it displays, and ResetTalents later pays that stored quote.
 */
#include "Classes/UI/Hero/UIHeroSkill.h"

#include <fmt/format.h>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIConfirmDlg.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/UI/Hero/UIHeroSkillItem.h"
#include "Classes/UI/Hero/UIHeroSkillUpdate.h"
#include "engine/widgets/ScrollView.h"

namespace {

Node* TalentEntry(std::string_view picturePrefix, int giftId, Node* explainOver) {
  const giftConfig& row = giftConfigMgr::Instance().Get(giftId);
  return UIHeroSkillItem::Of(fmt::format("{}{}.png", picturePrefix, giftId), row.name, row.desc,
                             explainOver);
}

}  // namespace

void UIHeroSkill::Bind(Binder& b) {
  b.Members("mContainer", mContainer);
  b.Member("mSkillPoint", mSkillPoint);
  b.Member("mNeedDimond", mNeedDimond);
  b.Member("mStudy", mStudy);
  b.Member("mReset", mReset);
  b.LoggedButton("OnStudy", &UIHeroSkill::OnStudy);
  b.Button("OnReset", &UIHeroSkill::OnReset);
}

void UIHeroSkill::Entered() {
  listen(HeroEvents::kTalentsStudied, [this](const EventData&) { UpdateInfo(); });
  UpdateInfo();
}

void UIHeroSkill::UpdateInfo() {
  const Hero* hero = Shown();
  if (!hero) return;
  UpdateView0(*hero);
  UpdateView1(*hero);
  UpdateView2(*hero);
  UpdateStudyBtn(*hero);
}

void UIHeroSkill::UpdateView0(const Hero& hero) {
  std::vector<Node*> entries;
  // The level is not used here: the id alone picks the row and the picture, unlike in UpdateView2.
  for (const auto& [id, level] : hero.talents) entries.push_back(TalentEntry("", id, Over()));
  FillRow(0, std::move(entries), 3);
}

void UIHeroSkill::UpdateView1(const Hero& hero) {
  std::vector<Node*> entries;
  for (const auto& [key, cooldown] : hero.battleSkills) {
    // One key holds both the skill and its level. The table needs them apart, while the picture
    // name uses the key whole.
    const skillConfig& row = skillConfigMgr::Instance().Get(SkillIdOf(key), SkillLevelOf(key));
    entries.push_back(
        UIHeroSkillItem::Of(fmt::format("zy_{}.png", key), row.name, row.desc, Over()));
  }
  FillRow(1, std::move(entries), 3);
}

void UIHeroSkill::UpdateView2(const Hero& hero) {
  std::vector<Node*> entries;
  // The levels of a talent are consecutive rows, with its id as level 1: id 40 at level 3 reads
  // row 42 and shows jn_42.png.
  for (const auto& [id, level] : hero.skills)
    entries.push_back(TalentEntry("jn_", id + level - 1, Over()));
  FillRow(2, std::move(entries), 4);
}

// Pads a short row and never cuts a long one: two entries with a fewest of 3 gain one empty icon,
// and five stay five.
void UIHeroSkill::FillRow(int row, std::vector<Node*> entries, std::size_t fewest) {
  while (entries.size() < fewest)
    entries.push_back(UIHeroSkillItem::Empty(fmt::format("jn_empty{}.png", row)));
  mContainer[row]->setItems(entries, 1, {0, 0});
}

void UIHeroSkill::UpdateStudyBtn(const Hero& hero) {
  const HeroCare::TalentPoints points = HeroCare::PointsOf(hero);
  UpdateLable(mSkillPoint, points.free);
  mResetCost = HeroCare::QuoteReset(hero);
  UpdateLable(mNeedDimond, mResetCost.Amount());
  mStudy->setEnabled(points.free > 0);
  mReset->setEnabled(points.spent > 0);
}

void UIHeroSkill::OnStudy(Sender, Event) {
  if (Hero* hero = Shown())
    UIHeroSkillUpdate::Open(Over())->UpdateInfo(hero, UIHeroSkillUpdate::WhenSpent::kStayOpen);
}

void UIHeroSkill::OnReset(Sender, Event) {
  engine::LogHandler("OnReset");
  const Hero* hero = Shown();
  if (!hero) return;
  // The answer comes later, so the ID is captured and not the pointer. ResetTalents looks the
  // adventurer up again and does nothing if it is gone.
  UIConfirmDlg::Ask(Helper::TextFromCode(TextCode::ConfirmTalentReset), this,
                    engine::Logged("OnReset", [this, id = hero->ID()] { ResetTalents(id); }));
}

void UIHeroSkill::ResetTalents(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  if (const Refusal why = HeroCare::ResetTalents(*hero, mResetCost)) {
    UITextTip::Show(why);
    // A price that has moved is refused quietly; the page shows it as it now stands.
    UpdateStudyBtn(*hero);
  } else {
    // A reset changes the talent row as well as the points, so the whole page is redrawn.
    UpdateInfo();
  }
}
