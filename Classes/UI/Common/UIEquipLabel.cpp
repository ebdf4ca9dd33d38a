/*
 * Turns taps, step timelines and kTurnAsked requests into one ItemSlot for the host. The button
 * handlers and the timelines' finish callbacks end in Choose, which lights the tab and posts
 * kEvent. Highlight and ShowMenuLit light a tab without posting, for a host that has its list
 * already.
 */
#include "Classes/UI/Common/UIEquipLabel.h"

#include "Classes/Config/GameIds.h"

void UIEquipLabel::Bind(Binder& b) {
  b.Property("vertical", vertical_);
  b.Property("materials", materials_);
  b.Member("mTabs", mTabs);
  b.Member("mBtn0", mBtn0);
  b.Member("mBtn1", mBtn1);
  b.Member("mBtn2", mBtn2);
  b.Member("mBtn3", mBtn3);
  b.Member("mBtn4", mBtn4);
  b.Member("mBtn5", mBtn5);
  b.Member("mBtn6", mBtn6);
  b.LoggedButton("OnBtn0", &UIEquipLabel::OnBtn0);
  b.LoggedButton("OnBtn1", &UIEquipLabel::OnBtn1);
  b.LoggedButton("OnBtn2", &UIEquipLabel::OnBtn2);
  b.LoggedButton("OnBtn3", &UIEquipLabel::OnBtn3);
  b.LoggedButton("OnBtn4", &UIEquipLabel::OnBtn4);
  b.LoggedButton("OnBtn5", &UIEquipLabel::OnBtn5);
  b.LoggedButton("OnBtn6", &UIEquipLabel::OnBtn6);
  b.Callback("OnStep1Finish", &UIEquipLabel::OnStep1Finish);
  b.Callback("OnStep2Finish", &UIEquipLabel::OnStep2Finish);
  b.Callback("OnStep3Finish", &UIEquipLabel::OnStep3Finish);
  b.Callback("OnStep4Finish", &UIEquipLabel::OnStep4Finish);
}

void UIEquipLabel::Loaded() {
  if (vertical_) mTabs->setColumns(engine::Stack::kOneColumn);
  FitToTabs();
}

void UIEquipLabel::Entered() {
  listen(kTurnAsked, [this](const EventData& slot) {
    constexpr float kTurnDelay = 0.15f;
    // The number is captured by value, since the callback runs after this handler has returned.
    scheduleOnce("Advice", kTurnDelay, [this, slot = slot.number] { TurnTo(slot); });
  });
}

void UIEquipLabel::TurnTo(int slot) {
  Choose(slot);
}

void UIEquipLabel::FitToTabs() {
  // The order matters: the size is read only after the stack has been arranged with the seventh
  // tab shown or hidden.
  mBtn6->setVisible(materials_);
  mTabs->arrange();
  setSize(mTabs->size());
}

void UIEquipLabel::ShowMenu(int step) {
  // This step needs the seventh tab even where the layout did not ask for it. Nothing here hides
  // it again.
  if (step == kMaterials) {
    materials_ = 1;
    FitToTabs();
  }
  // Nothing is posted yet: kArmour plays "step2", and OnStep2Finish then turns to kHead.
  playTimeline("step" + std::to_string(step));
}

void UIEquipLabel::ShowMenuNow(Step step) {
  ShowMenuLit(step);
  TurnTo(FirstSlotOf(step));
}

void UIEquipLabel::ShowMenuLit(Step step) {
  if (step == kMaterials) {
    materials_ = 1;
    FitToTabs();
  }
  Highlight(FirstSlotOf(step));
}

void UIEquipLabel::Highlight(int slot) {
  // Counts up with the buttons, so the six slots from kWeapon to kRing must stay consecutive and
  // in button order: mBtn1 is compared with kWeapon + 1.
  int slotOfTab = ItemSlot::kWeapon;
  for (Button* tab : {mBtn0, mBtn1, mBtn2, mBtn3, mBtn4, mBtn5}) {
    tab->setHighlighted(slotOfTab++ == slot);
  }
  mBtn6->setHighlighted(slot == ItemSlot::kMaterial);
}

void UIEquipLabel::Choose(int slot) {
  Highlight(slot);
  engine::Events::instance().post(kEvent, slot);
}

void UIEquipLabel::OnBtn0(Sender, Event) {
  Choose(ItemSlot::kWeapon);
}

void UIEquipLabel::OnBtn1(Sender, Event) {
  Choose(ItemSlot::kHead);
}

void UIEquipLabel::OnBtn2(Sender, Event) {
  Choose(ItemSlot::kChest);
}

void UIEquipLabel::OnBtn3(Sender, Event) {
  Choose(ItemSlot::kFeet);
}

void UIEquipLabel::OnBtn4(Sender, Event) {
  Choose(ItemSlot::kNecklace);
}

void UIEquipLabel::OnBtn5(Sender, Event) {
  Choose(ItemSlot::kRing);
}

void UIEquipLabel::OnBtn6(Sender, Event) {
  Choose(ItemSlot::kMaterial);
}
