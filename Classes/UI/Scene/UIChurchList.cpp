#include "Classes/UI/Scene/UIChurchList.h"

#include <algorithm>

void UIChurchListItem::Bind(Binder& b) {
  WaitingRow::Bind(b);
  b.Member("mIconCover", mIconCover);
  b.Member("mState", mState);
  b.Button("OnRevive", &UIChurchListItem::OnRevive);
}

void UIChurchListItem::ShowDetails(const Hero& hero) {
  mState->setVisible(hero.mission > 0);
  // A shroud over the portrait sinks as the revival comes closer.
  const float whole = std::trunc(hero.FullChurchTime());
  mIconCover->setScaleY(whole > 0 ? std::clamp(hero.churchTime / whole, 0.f, 1.f) : 0.f);
}
