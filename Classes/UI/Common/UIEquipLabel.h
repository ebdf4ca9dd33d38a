#pragma once

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/Screen.h"
#include "engine/scene/Stack.h"

// The tabs of the goods lists. A tab posts its ItemSlot as "ItemEvent", and the host screen loads
// that list. The embedding element may set vertical="1", and materials="1" for the seventh tab.
class UIEquipLabel final : public Screen<UIEquipLabel> {
  SCREEN(UIEquipLabel)
 public:
  static constexpr std::string_view kEvent = "ItemEvent";
  // Asks the open tabs to turn to an ItemSlot, the number, a moment later: by then a new host
  // has pressed its own first tab.
  static constexpr std::string_view kTurnAsked = "ItemTabAsked";

  // The tab that a host starts on.
  enum Step { kWeapons = 1, kArmour = 2, kJewellery = 3, kMaterials = 4 };

  // The ItemSlot of the tab that a step's timeline ends on.
  static constexpr int FirstSlotOf(Step step) {
    switch (step) {
      case kWeapons: return ItemSlot::kWeapon;
      case kArmour: return ItemSlot::kHead;
      case kJewellery: return ItemSlot::kNecklace;
      case kMaterials: return ItemSlot::kMaterial;
    }
    return ItemSlot::kWeapon;
  }

  // Presses the step's tab on the next frame, by when the host is listening.
  void ShowMenu(int step);
  // Presses the step's tab at once, for a host that listens already and fills the tab in the
  // frame that opens it.
  void ShowMenuNow(Step step);
  // Shows and lights the step's tab as ShowMenuNow does, without a word to the host: for a host
  // made ahead that has listed that tab already.
  void ShowMenuLit(Step step);
  // Lights the tab of an ItemSlot and no other, without a word to the host.
  void Highlight(int slot);
  // Lights the tab of an ItemSlot and tells the host, as a tap on the tab does.
  void TurnTo(int slot);

  void OnBtn0(Sender, Event);
  void OnBtn1(Sender, Event);
  void OnBtn2(Sender, Event);
  void OnBtn3(Sender, Event);
  void OnBtn4(Sender, Event);
  void OnBtn5(Sender, Event);
  void OnBtn6(Sender, Event);

  // Each step's timeline ends on its first tab.
  void OnStep1Finish() { TurnTo(FirstSlotOf(kWeapons)); }
  void OnStep2Finish() { TurnTo(FirstSlotOf(kArmour)); }
  void OnStep3Finish() { TurnTo(FirstSlotOf(kJewellery)); }
  void OnStep4Finish() { TurnTo(FirstSlotOf(kMaterials)); }

  Button* mBtn0 = nullptr;
  Button* mBtn1 = nullptr;
  Button* mBtn2 = nullptr;
  Button* mBtn3 = nullptr;
  Button* mBtn4 = nullptr;
  Button* mBtn5 = nullptr;
  Button* mBtn6 = nullptr;

 private:
  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;
  void FitToTabs();
  void Choose(int slot);

  engine::Stack* mTabs = nullptr;
  int vertical_ = 0;
  int materials_ = 0;
};
