#pragma once

#include "Classes/FSM/NewTown.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/UI/Common/Screen.h"

// The title screen: the first scene, and the one that the town's Home button returns to. No town is
// loaded here, so nothing on it may save the game state.
class Login final : public Dialog<Login> {
  SCREEN(Login)
 public:
  static engine::Scene* createScene(const std::string& layout = "Login.ccbi");
  // Shows the screen as at the start of a run, behind the splash.
  static void Launch();
  // Has the decoders start on the splash's pictures, for a launch to call before its window and
  // renderer are made: they take longer than the decoding, and the splash's first frame then
  // need not wait for its pictures.
  static void DecodeSplashAhead();

  static void InitGame() { NewTown::InitGame(); }
  static bool InitHero(int count, int leveled, int level, bool scatter) {
    return NewTown::InitHero(count, leveled, level, scatter);
  }

  // Opens the save slots, once the player has consented and passed the real-name check.
  void OnStart(Sender, Event);
  void OnSetting(Sender, Event);
  void OnAbout(Sender, Event);
  void OnRepair(Sender, Event);
  void OnArchive(Sender, Event);
  void OnIcpInfo(Sender, Event);

  // A repair needs a slot, so the Yes to it leads to the slots' own repair buttons.
  void ChooseSlotToRepair();
  // The sales channel has logged the player in.
  void DoLoginCb();
  void UpdateUserID();
  void UpdateLanguage();
  // The slot list made while the title idles, not yet shown; null once Start has shown it.
  const UIArchive* ListMadeAhead() const { return listAhead_.get(); }

 private:
  // Whether a start is to go through the store's own login first, or comes from the device once
  // that login is done.
  enum class ChannelLogin { kWanted, kDone };

  void Start(ChannelLogin channelLogin);
  // Makes the slot list and its rows once the title has been up a while.
  void MakeListAheadSoon();
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  static inline bool s_splashShown = false;

  Label* mVersion = nullptr;
  Label* mUserID = nullptr;
  Sprite* mLogo = nullptr;
  Sprite* mStartTip = nullptr;
  Button* mArchive = nullptr;
  Node* mIcp = nullptr;
  engine::Ref<UIArchive> listAhead_;
};
