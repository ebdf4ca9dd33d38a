/*
 * Waits for its currency's gain event, then writes the amount, shows the label and plays
 * "ShowNum"; OnFinish hides the label.
 */
#include "Classes/UI/Common/UINumEffect.h"

#include "Classes/UI/Common/DisplayHelpers.h"

void UINumEffect::Bind(Binder& b) {
  b.Member("nNum", nNum);
  b.LoggedCallback("OnFinish", &UINumEffect::OnFinish);
  b.Mode("currency", currency_, {{"gold", Currency::kGold}, {"diamonds", Currency::kDiamonds}});
}

void UINumEffect::Loaded() {
  // The embedding layout gives the part the size of the balance it covers.
  const engine::Size box = size();
  Node* gain = find("gain");
  gain->setPosition({box.width / 2, box.height / 2});
  // Only the panels among the children take the balance's size.
  for (Node* child : gain->children()) {
    if (auto* pill = dynamic_cast<Panel*>(child)) pill->setSize(box);
  }
  nNum->setMaxWidth(box.width - 8);
}

void UINumEffect::Entered() {
  const char* gained =
      currency_ == Currency::kDiamonds ? StateEvent::kDiamondsGained : StateEvent::kGoldGained;
  listen(gained, [this](const EventData& gain) {
    // A gain that comes while the last one still shows replaces the number and is not added to it.
    UpdateLable(nNum, "+%d", gain.number);
    nNum->setVisible(true);
    playTimeline("ShowNum");
  });
}
