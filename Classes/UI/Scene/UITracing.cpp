/*
 * Shows where the followed hero is and lets the player end the follow, with one overlay at most,
 * found through Self.
 */
#include "Classes/UI/Scene/UITracing.h"

void UITracing::Bind(Binder& b) {
  b.Member("mText", mText);
  b.LoggedButton("OnEndTracing", &UITracing::OnEndTracing);
}

void UITracing::ShowPlace(std::string_view place) {
  UITracing* overlay = Self();
  if (!overlay) return;
  overlay->mText->setText(place);
}

void UITracing::ShowOver(Node& layer, std::function<void()> ended) {
  // While an overlay is up, it keeps its first callback and the new one is dropped.
  if (Self()) return;
  UITracing* overlay = createNode();
  overlay->ended_ = std::move(ended);
  layer.addChild(overlay, kLayerAndTag, kLayerAndTag);
}

void UITracing::OnEndTracing(Sender, Event) {
  if (ended_) ended_();
  Close();
}
