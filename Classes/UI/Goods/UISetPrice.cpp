#include "Classes/UI/Goods/UISetPrice.h"

#include <utility>

#include "Classes/Data/PriceMarkup.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "engine/widgets/Slider.h"

UISetPrice* UISetPrice::Ask(Node* parent, int base, int current, PriceHandler onOk,
                            const char* layout) {
  if (Self() || !parent) return nullptr;
  UISetPrice* dialog = createNode(layout);
  dialog->SetPrice(base, current);
  dialog->onOk_ = std::move(onOk);
  return parent->addChild(dialog);
}

void UISetPrice::Bind(Binder& b) {
  b.Member("mOldPrice", mOldPrice);
  b.Member("mPrice", mPrice);
  b.Member("mState", mState);
  b.Member("mPercent", mPercent);
  b.Member("mSlider", mPriceSlider);
  b.Button("valueChanged", &UISetPrice::valueChanged);
  b.Button("OnOk", &UISetPrice::OnOk);
  b.Button("OnCancel", &UISetPrice::OnCancel);
}

void UISetPrice::Loaded() {
  mPriceSlider->setRange(0.f, PriceMarkup::kHighest);
  mPriceSlider->setValue(1.f);
}

void UISetPrice::SetPrice(int base, int current) {
  mRefPrice = PriceMarkup::ReferencePrice(base);
  UpdateLable(mOldPrice, base);
  mPriceSlider->setValue(PriceMarkup::MarkupOf(mRefPrice, current));
  // The slider's float only comes near the price it was set to, and truncated, that would be a gold
  // piece less: until the player moves it, OK keeps the price as it was, if the slider reaches it.
  if (PriceMarkup::Reaches(mRefPrice, current)) {
    chosenPrice_ = current;
    UpdateLable(mPrice, chosenPrice_);
  }
}

void UISetPrice::valueChanged(Sender, Event) {
  const float markup = mPriceSlider->value();
  chosenPrice_ = PriceMarkup::PriceAt(mRefPrice, markup);
  UpdateFrame(mState, markup >= 1.f ? "jg_jt1.png" : "jg_jt2.png");
  UpdateLable(mPrice, chosenPrice_);
  UpdateLable(mPercent, "%d%%", static_cast<int>(markup * 100.f));
}

void UISetPrice::Accept() {
  if (const PriceHandler handler = std::exchange(onOk_, nullptr)) handler(chosenPrice_);
  Close();
}
