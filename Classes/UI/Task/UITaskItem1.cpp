#include "Classes/UI/Task/UITaskItem1.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr std::string_view kStepRepeat = "SpeedDelClick";
// A held stepper steps again every 0.04 s: 25 times in each second it is held.
constexpr double kStepsPerSecond = 25;
// Sixty frames of 1/60 s add up to a hair under a second.
constexpr double kHeldSlack = 1e-4;

}  // namespace

void UITaskItem1::Bind(Binder& b) {
  BindRow(b);
  b.Member("mNumTotal", mNumTotal);
  b.Member("mInput", mInput);
  b.LoggedButton("OnSelect", &UITaskItem1::OnSelect);
  b.LoggedButton("OnReduce", &UITaskItem1::OnReduce);
  b.LoggedButton("OnIncrease", &UITaskItem1::OnIncrease);
  b.Button("OnInput", &UITaskItem1::OnInput);
}

void UITaskItem1::Loaded() {
  mInput->onBegan = [this](EditBox&) { editBoxEditingDidBegin(); };
  mInput->onEnded = [this](EditBox&) { editBoxEditingDidEnd(); };
}

void UITaskItem1::Show(const materialConfig& material) {
  ShowMaterial(material);
  setTag(MaterialId());
  UpdateLable(mPrice, UnitPrice());
  UpdateLable(mNumTotal, DataManager::Instance().GetBagItemNum(MaterialId()));
}

void UITaskItem1::UpdateItemNum(int quantity) {
  quantity_ = std::clamp(quantity, 0, Orders::RoomFor(MaterialId()));
  UpdateLable(mNum, quantity_);
  if (board_.quantitySet) board_.quantitySet();
}

int UITaskItem1::Affordable() const {
  return Orders::Affordable(MaterialId());
}

void UITaskItem1::Select() {
  if (board_.chosen) board_.chosen(this);
}

void UITaskItem1::OnReduce(Sender, Event event) {
  SpeedDelClick(event, -1);
}

void UITaskItem1::OnIncrease(Sender, Event event) {
  SpeedDelClick(event, Affordable());
}

void UITaskItem1::SpeedDelClick(Event event, int step) {
  if (event != Event::Down) return unschedule(kStepRepeat);
  Select();
  AddToQuantity(step);
  // Mends a held stepper that went slower than it should: a timer of 0.04 s runs on whole
  // frames, every third at 60 a second, so the steps are counted from the time held instead.
  heldSeconds_ = 0;
  repeats_ = 0;
  schedule(kStepRepeat, 0.f, [this, step](float dt) {
    heldSeconds_ += dt;
    const auto due = static_cast<int>((heldSeconds_ + kHeldSlack) * kStepsPerSecond);
    for (; repeats_ < due; ++repeats_) AddToQuantity(step);
  });
}

void UITaskItem1::OnInput(Sender, Event) {
  mInput->setText("");
  mInput->setVisible(true);
  mInput->beginEditing();
}

void UITaskItem1::editBoxEditingDidBegin() {
  mNum->setVisible(false);
  Select();
}

void UITaskItem1::editBoxEditingDidEnd() {
  mInput->setVisible(false);
  mNum->setVisible(true);
  UpdateItemNum(std::min(Affordable(), Helper::ToInt(mInput->text())));
}
