/*
 * Fills the offer dialog of one mission from its table row and turns the press of its button into
 * an event. createNode stores the mission id before the dialog enters, and Entered uses that id to
 * fill in the story, the grade and the rewards. Accept announces the accepted mission and closes
 * the dialog. Leaving announces the closing whether or not the mission was accepted.
 */
#include "Classes/UI/Misson/UIMissonAward.h"

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIMaterialnfo.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMissonIntro.h"
#include "Classes/Util/Format.h"

namespace {

// Rows of the speech table.
constexpr int kAboutWorldExp = 102;
constexpr int kAboutReputation = 103;
constexpr int kAboutHeroExp = 104;

}  // namespace

UIMissonAward* UIMissonAward::createNode(int missionId) {
  UIMissonAward* screen = createNode();
  screen->missionId_ = missionId;
  return screen;
}

void UIMissonAward::Bind(Binder& b) {
  summary_.Bind(b);
  b.Member("mMissonStar", mMissonStar);
  b.Member("mMissonInto", mMissonInto);
  b.Member("mOpenMapIndex", mOpenMapIndex);
  b.Member("mAcceptMisson", mAcceptMisson);
  b.Button("OnClick", &UIMissonAward::OnClick);
  b.LoggedButton("OnWordExpTip", [this](Sender, Event) { Explain(kAboutWorldExp); });
  b.LoggedButton("OnAdventurersExpTip", [this](Sender, Event) { Explain(kAboutHeroExp); });
  b.LoggedButton("OnAdventurersRpTip", [this](Sender, Event) { Explain(kAboutReputation); });
  for (int i = 0; i < MissionSummary::kRewards; ++i) {
    b.Button(Helper::Format("OnItemNum%dTip", i), [this, i](Sender, Event) {
      // The mission is looked up at the press, since missionId_ is still kNoTag while the layout
      // is being bound.
      summary_.ShowReward(missonConfigMgr::Instance().Get(missionId_), i, this);
    });
  }
}

void UIMissonAward::Entered() {
  CloseOnPressOutside(Frame());
  UpdateInfo(missionId_);
}

void UIMissonAward::Leaving() {
  engine::Events::instance().post(MapEvent::kOfferClosed);
}

void UIMissonAward::UpdateInfo(int missionId) {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId);
  MissionSummary::ShowGrade(mMissonStar, mission);
  UpdateLable(mMissonInto, "      " + mission.desc);
  UpdateAward(missionId);

  const int state = DataManager::Instance().GetMissonState(missionId);
  // The state is read once per call, so a later change reaches the button only through another
  // UpdateInfo.
  mAcceptMisson->setEnabled(state == MissionState::kOffered);
}

void UIMissonAward::UpdateAward(int missionId) {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId);
  summary_.Show(mission);
  // An unlockMap of 0 means that the mission opens no map, and the picture's whole parent is
  // hidden. A value of 3 shows UI0103.png.
  mOpenMapIndex->parent()->setVisible(mission.unlockMap != 0);
  if (mission.unlockMap != 0) {
    UpdateFrame(mOpenMapIndex, Helper::Format("UI010%d.png", mission.unlockMap));
  }
}

void UIMissonAward::Explain(int wordId) {
  const wordtextConfig& word = wordtextConfigMgr::Instance().Get(wordId);
  UIMaterialnfo::ShowInfo(this, word.title, word.text);
}

void UIMissonAward::OnClick(Sender, Event) {
  engine::LogHandler("OnClick");
  Accept();
}

void UIMissonAward::Accept() {
  if (!map_.running() || UIMissonIntro::Self()) return;
  // Posted before Close, so listeners hear of the acceptance ahead of kOfferClosed.
  engine::Events::instance().post(MapEvent::kMissionAccepted, missionId_);
  Close();
}
