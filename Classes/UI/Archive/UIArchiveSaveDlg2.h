#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

class SlotSummary;

// Shows a slot beside its cloud copy before one replaces the other, in either Direction.
class UIArchiveSaveDlg2 final : public Dialog<UIArchiveSaveDlg2> {
  SCREEN(UIArchiveSaveDlg2)
 public:
  enum Direction { kUpload = 0, kDownload = 1 };

  // Opens the dialog over `parent`, whose Yes runs `yes`; or forgets a damaged cloud copy and
  // opens nothing.
  static void Ask(Node* parent, Direction direction, int slot, YesAction yes);
  // False when the cloud copy is damaged, which is then forgotten.
  bool UpdateInfo(int slot, const std::string& cloudCopy);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  // The figures of one copy.
  struct Side {
    void Bind(Binder& b, const std::string& suffix);
    void Show(const SlotSummary& town);
    // Green for what would grow if `town` replaced `replaced`, red for what would shrink.
    void Compare(const SlotSummary& town, const SlotSummary& replaced);

    Label* mLevel = nullptr;
    Label* mTownName = nullptr;
    Sprite* mVip = nullptr;
    Label* mCoin = nullptr;
    Label* mDiamond = nullptr;
    Label* mHeroCount = nullptr;
    Label* mSPHeroCount = nullptr;
    Label* mLastPlayTime = nullptr;
  };

  void Bind(Binder& b) override;
  void Entered() override;

  Side cloud_;
  Side local_;
  Sprite* mDirect = nullptr;
  Direction direction_ = kUpload;
  YesAction yes_;
};
