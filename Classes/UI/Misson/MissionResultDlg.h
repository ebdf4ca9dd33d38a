#pragma once

#include "Classes/Config/MissionTables.h"
#include "Classes/UI/Common/OpeningTouch.h"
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
    b.Member("mBtnOk", ok_);
    b.Button("OnClick", [this](Sender sender, Event event) {
      if (pressedOnArrival_) return;
      engine::LogHandler("OnClick");
      static_cast<T*>(this)->OnClick(sender, event);
    });
  }
  // Mends a tap meant for the screen below dismissing the result unseen: the screen arrives on its
  // own, when the mission ends, so a press on its button in its first moment does nothing.
  void Entered() override {
    HoldOpeningTouch(*this);
    ok_->setOnPress([this] { pressedOnArrival_ = HoldsOpeningTouch(*this); });
    engine::Audio::instance().playEffect(T::kSound);
  }

  MissionSummary summary_;
  Button* ok_ = nullptr;
  bool pressedOnArrival_ = false;
};
