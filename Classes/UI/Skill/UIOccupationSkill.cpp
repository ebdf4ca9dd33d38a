#include "Classes/UI/Skill/UIOccupationSkill.h"

#include <fmt/format.h>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SkillStudy.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Skill/UIOccupationSkillInfo.h"
#include "Classes/UI/Skill/UIOccupationSkillPage.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/widgets/PageView.h"

namespace {

constexpr int kAnyHeroLevel = 999;
// The stems of each hall's class tabs.
constexpr std::array kFamilies{"zs", "fs", "ms", "dz"};

std::string TabPicture(int tab, int classTab, bool chosen) {
  return fmt::format("zy_{}{}{}.png", kFamilies[tab], classTab + 1, chosen ? "_2" : "");
}

int HallOfTab(int tab) {
  return HeroClass::GuildHallOf(HeroClass::kBaseClasses[tab]);
}

int TabOfHall(int hall) {
  for (int tab = 0; tab < UIOccupationSkill::kHalls; ++tab) {
    if (HallOfTab(tab) == hall) return tab;
  }
  return 0;
}

int ClassOfTab(int hall, int classTab) {
  const int base = HeroClass::kBaseClasses[TabOfHall(hall)];
  return std::array{base, HeroClass::FirstAdvanced(base),
                    HeroClass::SecondAdvanced(base)}[classTab];
}

// The pages are made by code, and the class tabs, the icons of the skills and their levels' medals
// chosen by it: read with the screen's layout as the pointer comes over its button, for the hall
// it opens on, every level's icon and medal, learned or not, since the panel shows the level
// selected. Chosen as the screen opened, a learned level's medal held its first frame back.
const bool kPagesReadWithTheScreen =
    engine::registerLayoutPictures(UIOccupationSkill::UsualLayout(), [] {
      std::vector<std::string> pictures =
          engine::layoutPictures(UIOccupationSkillPage::UsualLayout());
      const int hall = HallOfTab(0);
      const int classId = ClassOfTab(hall, 0);
      for (int classTab = 0; classTab < UIOccupationSkill::kClassesPerHall; ++classTab) {
        for (const bool chosen : {false, true}) pictures.push_back(TabPicture(0, classTab, chosen));
      }
      for (int level = 1; level <= SkillStudy::kLevels; ++level) {
        for (const bool learned : {false, true}) {
          pictures.push_back(UIOccupationSkillPage::LevelMedal(classId, level, learned));
        }
      }
      for (int skillId : DataManager::Instance().GetStudySkills(hall, classId, kAnyHeroLevel)) {
        for (int level = 1; level <= SkillStudy::kLevels; ++level) {
          const skillConfig& row = skillConfigMgr::Instance().Get(skillId, level);
          pictures.push_back(fmt::format("zy_{}.png", row.id + row.level));
        }
      }
      return pictures;
    });

}  // namespace

UIOccupationSkill* UIOccupationSkill::createNode(const std::string& layout, int tab) {
  UIOccupationSkill* screen = Dialog::createNode(layout);
  screen->mCurBuilding = HallOfTab(std::clamp(tab, 0, kHalls - 1));
  return screen;
}

void UIOccupationSkill::Bind(Binder& b) {
  b.Members("mBtn", mBtn);
  b.Members("mTime", mTime);
  b.Member("mKuang", mKuang);
  b.Member("mPageView", mPageView);
  b.Member("mInfo", mInfo);
  b.Member("mPrevious", mPrevious);
  b.Member("mFollowing", mFollowing);
  b.LoggedButton("OnClose", &UIOccupationSkill::OnClose);
  b.Button("OnPrevious", [this](Sender, Event) { mPageView->turnTo(mCurPage - 1); });
  b.Button("OnFollowing", [this](Sender, Event) { mPageView->turnTo(mCurPage + 1); });
  HeroDisplay::BindLoggedSeries(b, "OnBtn", kHalls, [this](int tab) { doSelect(tab); });
  for (int i = 0; i < kClassesPerHall; ++i) {
    const std::string number = i == 0 ? "" : std::to_string(i);
    b.Member("mOccupation" + number, mOccupation[i]);
    b.LoggedButton("OnOccupation" + number, [this, i](Sender, Event) { createPageView(i); });
  }
}

void UIOccupationSkill::Entered() {
  mInfo->SetHost(this);
  mPageView->setTurnHandler([this](int page) { pageViewEvent(page); });
  listen(TownEvent::kStudyAsked, [this](const EventData&) { doStudy(); });
  // Only the page on show takes a choice, so the panel shows its skill.
  listen(TownEvent::kSkillLevelChosen, [this](const EventData&) {
    if (const UIOccupationSkillPage* page = CurrentPage()) {
      mInfo->UpdateInfo(page->SkillId(), page->SelectedLevel());
    }
  });
  doSelect(TabOfHall(mCurBuilding));
  updateTime();
  schedule("UpdateTime", 1.f, [this] { updateTime(); });
}

void UIOccupationSkill::Leaving() {
  DataManager::Instance().Save();
}

void UIOccupationSkill::doSelect(int tab) {
  for (int i = 0; i < kHalls; ++i) mBtn[i]->setHighlighted(i == tab);
  if (HallOfTab(tab) == mCurBuilding && !mPages.empty()) return;
  mCurBuilding = HallOfTab(tab);

  UpdateFrame(mKuang, fmt::format("jnkuang1_{}.png", tab + 1));
  for (int i = 0; i < kClassesPerHall; ++i) {
    UpdateFrame(mOccupation[i], TabPicture(tab, i, true), TabPicture(tab, i, false));
  }
  createPageView(0);
}

void UIOccupationSkill::createPageView(int classTab) {
  const int classId = ClassOfTab(mCurBuilding, classTab);
  if (classId == mCurOccupation) return;
  mCurOccupation = classId;

  mPages.clear();
  mPageView->removeAllPages();
  for (int skillId : DataManager::Instance().GetStudySkills(mCurBuilding, classId, kAnyHeroLevel)) {
    UIOccupationSkillPage* page = mPages.emplace_back(UIOccupationSkillPage::createNode());
    page->UpdateInfo(skillId, false);
    mPageView->addPage(page);
  }
  pageViewEvent(0);
}

void UIOccupationSkill::pageViewEvent(int page) {
  mCurPage = page;
  for (int i = 0; i < std::ssize(mPages); ++i) mPages[i]->SetOnShow(i == page);
  mPrevious->setEnabled(page > 0);
  mFollowing->setEnabled(page + 1 < std::ssize(mPages));
  updateCurPage();
}

UIOccupationSkillPage* UIOccupationSkill::CurrentPage() const {
  return mCurPage < std::ssize(mPages) ? mPages[mCurPage] : nullptr;
}

void UIOccupationSkill::updateCurPage() {
  if (UIOccupationSkillPage* page = CurrentPage()) page->UpdateInfo(page->SkillId(), true);
}

void UIOccupationSkill::updateTime() {
  for (int tab = 0; tab < kHalls; ++tab) {
    skillInfo* running = DataManager::Instance().CurStudyingSkill(HallOfTab(tab));
    const int left = running ? running->CheckStudyingTime(true) : 0;
    UpdateTime(mTime[tab], left);
    mTime[tab]->parent()->setVisible(left > 0);
    if (running && left == 0) updateCurPage();
  }
}

void UIOccupationSkill::doStudy() {
  UIOccupationSkillPage* page = CurrentPage();
  if (!page || page->SelectedLevel() == 0) return;
  const Refusal why = SkillStudy::Study(page->SkillId(), page->SelectedLevel(), mInfo->Price());
  // The skill and level studied, as the level's button names them.
  engine::Log::debug("{}", page->SkillId() + page->SelectedLevel());
  if (why) {
    // A price that moved since it was shown is shown again.
    if (!why.HasText()) mInfo->UpdateInfo(page->SkillId(), page->SelectedLevel());
    // Shown as the screen's own pop-up, so that a requirement's tooltip opened next replaces it.
    return UITextTip::Show(this, why);
  }
  page->UpdateInfo(page->SkillId(), false);
  page->ShowSelection();
  updateTime();
  // A finished level stays on show for a moment, so that a double tap does not buy the next one.
  constexpr float kSettleSeconds = 1.f;
  if (!DataManager::Instance().CurStudyingSkill(mCurBuilding)) {
    // A level the player chose meanwhile stays chosen.
    scheduleOnce("NextLevel", kSettleSeconds,
                 [this, skillId = page->SkillId(), level = page->SelectedLevel()] {
                   const UIOccupationSkillPage* shown = CurrentPage();
                   if (shown && shown->SkillId() == skillId && shown->SelectedLevel() == level) {
                     updateCurPage();
                   }
                 });
  } else {
    // Nor does a double tap on Study also finish the study for diamonds.
    mInfo->HoldDevelop(kSettleSeconds);
  }
}
