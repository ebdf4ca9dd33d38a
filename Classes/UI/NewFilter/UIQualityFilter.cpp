/*
 * Keeps one chosen quality, or kAny. A choice closes the drop-down, works out the new quality,
 * shows its caption and then posts it, so that listeners run after the filter's own state is
 * settled.
 */
#include "Classes/UI/NewFilter/UIQualityFilter.h"

#include "Classes/UI/NewFilter/DropDown.h"

void UIQualityFilter::Bind(Binder& b) {
  b.Member("mFilterBk", mFilterBk);
  b.Member("mChoice", mChoice);
  b.Button("OnSort", &UIQualityFilter::OnSort);
  // The handlers' numbers start at 4 but the qualities at 1: "OnSort4" chooses 1 and "OnSort8"
  // chooses 5.
  int quality = 1;
  for (const char* handler : {"OnSort4", "OnSort5", "OnSort6", "OnSort7", "OnSort8"}) {
    b.Button(handler, [this, quality](Sender sender, Event) { QualityState(sender, quality); });
    ++quality;
  }
}

void UIQualityFilter::UpdateQualityBtn(Button* button) {
  if (highlighted_) highlighted_->setHighlighted(false);
  highlighted_ = button;
  if (button) button->setHighlighted(true);
}

void UIQualityFilter::Reset() {
  mQuality = kAny;
  mChoice->setCaption("goods.any-quality");
  UpdateQualityBtn(nullptr);
}

void UIQualityFilter::QualityState(Sender sender, int quality) {
  UpdateQualityBtn(sender.as<Button>());
  mFilterBk->setVisible(false);
  // Mends a double tap on a quality selecting the warehouse's slot beneath it.
  HoldRestOfDoubleTap(*this, *mFilterBk);
  // With 3 set, choosing 3 gives kAny and choosing 2 gives 2.
  mQuality = quality == mQuality ? kAny : quality;
  mChoice->setCaption(mQuality == kAny ? "goods.any-quality"
                                       : "goods.quality" + std::to_string(quality));
  engine::Events::instance().post(kEvent, mQuality);
}
