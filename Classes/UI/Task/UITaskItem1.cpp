#include "Classes/UI/Task/UITaskItem1.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr std::string_view kStepRepeat = "SpeedDelClick";
constexpr float kStepSeconds = 0.04f;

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
  return UnitPrice() > 0 ? DataManager::Instance().gold / UnitPrice() : 0;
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
  schedule(kStepRepeat, kStepSeconds, [this, step] { AddToQuantity(step); });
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
