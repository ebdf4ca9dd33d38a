/*
 * Shows what a mission's giver says, page by page, and then leads on to the dispatch dialog.
 * Entered shows the first page, and later taps on the text's area call TurnPage, which hands over
 * to GoOn when no text is left. The button goes straight to GoOn. The screen closes only if the
 * dispatch dialog has really opened.
 */
#include "Classes/UI/Misson/UIMissonIntro.h"

#include "Classes/Config/MissionTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"

namespace {

// The table names a giver only in words. Whoever is not listed here sends word through the
// association's keeper.
std::string GiverPortrait(const missonConfig& mission) {
  static constexpr std::pair<std::string_view, const char*> kGivers[] = {
      {"Gena", "ui_tj_npc5_2.png"},      {"Bink", "ui_tj_npc6_2.png"},
      {"Yilinka", "ui_tj_npc7_2.png"},   {"Aion", "ui_tj_npc8_2.png"},
      {"Bhuvarin", "hero2101_b.png"},    {"Anthony", "hero3102_b.png"},
      {"vivian", "hero4110_b.png"},      {"Otis", "hero5102_b.png"},
      {"Constantine", "hero4202_b.png"},
  };
  for (const auto& [name, portrait] : kGivers) {
    // The name may stand anywhere in giverEn and must match in case; the first match in the
    // table's order wins.
    if (mission.giverEn.find(name) != std::string::npos) return portrait;
  }
  return "ui_tj_npc2_2.png";
}

}  // namespace

UIMissonIntro* UIMissonIntro::createNode(int missionId) {
  UIMissonIntro* screen = createNode();
  screen->missionId_ = missionId;
  return screen;
}

void UIMissonIntro::Bind(Binder& b) {
  b.Member("mPortrait", mPortrait);
  b.Member("mNpc", mNpc);
  b.Member("yindaoText", yindaoText);
  b.Member("mNextTip", mNextTip);
  b.Button("OnClick", &UIMissonIntro::OnClick);
  b.LoggedButton("OnBack", &UIMissonIntro::OnBack);
}

void UIMissonIntro::Entered() {
  UpdateInfo(missionId_);
  OnAnyLaterTap([this](const Touch& touch) {
    // Only taps inside the parent of mNextTip turn the page.
    if (mNextTip->parent()->containsStagePoint(touch.location)) TurnPage();
  });
}

void UIMissonIntro::UpdateInfo(int missionId) {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId);
  UpdateFrame(mPortrait, GiverPortrait(mission));
  UpdateLable(mNpc, mission.giver);
  // Pages count from 1, and TurnPage relies on this start.
  page_ = 1;
  UpdateLable(yindaoText, mission.talk1);
}

void UIMissonIntro::TurnPage() {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId_);
  ++page_;
  // The first empty page ends the talk: a mission with only talk1 and talk2 goes on at the second
  // tap, when page_ reaches 3. With all three filled, page 4 yields the empty line.
  const std::string line = page_ == 2 ? mission.talk2 : page_ == 3 ? mission.talk3 : "";
  if (line.empty()) {
    // The last page goes on as the button does, and says so in the same line.
    engine::LogHandler("OnClick");
    return GoOn();
  }
  UpdateLable(yindaoText, line);
}

void UIMissonIntro::OnClick(Sender, Event) {
  engine::LogHandler("OnClick");
  GoOn();
}

void UIMissonIntro::GoOn() {
  // OpenOnMap returns false if the dispatch dialog is already open or no map opened it, and the
  // talk then stays on screen.
  if (UIMissonGarrisonView::OpenOnMap(missionId_)) Close();
}
