#pragma once

#include "Classes/Config/MissionTables.h"
#include "Classes/UI/Misson/MissionSummary.h"
#include "engine/audio/Audio.h"

// What the win and fail screens share: the mission's promises, a sound and one button.
template <class T>
class MissionResultDlg : public Dialog<T> {
 public:
  static constexpr int kNoMission = -1;

  using Dialog<T>::createNode;
  // With kNoMission it stays unfilled.
  static T* createNode(int missionId) {
    T* screen = createNode();
    if (missionId != kNoMission) screen->UpdateAward(missionId);
    return screen;
  }

  void UpdateAward(int missionId) { summary_.Show(missonConfigMgr::Instance().Get(missionId)); }

 private:
  void Bind(Binder& b) override {
    summary_.Bind(b);
    b.LoggedButton("OnClick", &T::OnClick);
  }
  void Entered() override { engine::Audio::instance().playEffect(T::kSound); }

  MissionSummary summary_;
};
