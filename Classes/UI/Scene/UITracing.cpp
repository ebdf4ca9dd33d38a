#include "Classes/UI/Scene/UITracing.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

void UITracing::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Button("OnEndTracing", &UITracing::OnEndTracing);
}

void UITracing::ShowPlace(std::string_view place) {
  UITracing* overlay = Self();
  if (!overlay) return;
  overlay->mText->setText(place);
}

void UITracing::OnEndTracing(Sender, Event) {
  constexpr int kNobody = -1;
  EntityManager::Instance().SetTracedId(kNobody);
  BattleManager::Instance().DoTracing(kNobody);
  if (Node* town = TownLayer()) {
    // One place can open before the last has closed.
    while (Node* place = town->childByTag(kFollowedPlaceTag)) place->removeFromParent();
    engine::Events::instance().post(TownEvent::kMusicChanged);
  }
  Close();
}
