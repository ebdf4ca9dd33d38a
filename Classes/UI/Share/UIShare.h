#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Share/ShareHelper.h"

// Shares the game on one of three platforms. The first share on each pays diamonds, once for each
// slot and version.
class UIShare final : public Dialog<UIShare> {
  SCREEN(UIShare)
 public:
  void OnClose(Sender, Event) { Close(); }
  void OnShare0(Sender, Event) { ShareHelper::OnShare(ShareHelper::kMicroblog); }
  void OnShare1(Sender, Event) { ShareHelper::OnShare(ShareHelper::kFriends); }
  void OnShare2(Sender, Event) { ShareHelper::OnShare(ShareHelper::kSocialPage); }

  // Shows the badges of the rewards still to be had.
  void UpdateInfo();

 private:
  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;
  void OnState(const EventData& event);
  void OnShared(int platform);
  void Reward(int platform);
  void SendState() const;

  std::array<Sprite*, ShareHelper::kPlatforms.size()> mShare{};
  Label* mNote = nullptr;

  // The server's share state: the version it was written by, and a bit for each reward paid.
  int version_ = 0;
  int paid_ = 0;
  // The platforms whose rewards are about to be paid.
  std::vector<int> shared_;
};
