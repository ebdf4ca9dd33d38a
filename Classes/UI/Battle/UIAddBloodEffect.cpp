/*
 * Sets the healing number and replays its timeline; 0 shows as "+0", a negative amount shows
 * nothing.
 */
#include "Classes/UI/Battle/UIAddBloodEffect.h"

#include "engine/text/NumberLabel.h"

void UIAddBloodEffect::Bind(Binder& b) {
  b.Member("mBlood", mBlood);
}

void UIAddBloodEffect::ShowAddBloolEffect(int amount) {
  if (amount < 0) return;
  mBlood->setVisible(true);
  mBlood->setText("+" + std::to_string(amount));
  playTimeline("AddBloodEffect");
}
