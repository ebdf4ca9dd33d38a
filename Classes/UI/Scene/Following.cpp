#include "Classes/UI/Scene/Following.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

namespace {

engine::Weak<Node> s_hud;

// Follows nobody, and closes the screen of the place that the adventurer was in.
void StopFollowing() {
  constexpr int kNobody = -1;
  EntityManager::Instance().SetTracedId(kNobody);
  BattleManager::Instance().DoTracing(kNobody);
  if (Node* town = TownLayer()) {
    // One place can open before the last has closed.
    while (Node* place = town->childByTag(kFollowedPlaceTag)) place->removeFromParent();
    engine::Events::instance().post(TownEvent::kMusicChanged);
  }
}

}  // namespace

Node* TownLayer() {
  const Node* hud = s_hud.get();
  return hud ? hud->parent() : nullptr;
}

void SeatHud(Node& hud) {
  s_hud = &hud;
}

void UnseatHud(const Node& hud) {
  if (s_hud.get() == &hud) s_hud = nullptr;
}

Hero* FollowedHero() {
  const EntityManager& registry = EntityManager::Instance();
  return registry.GetEntityFromID(registry.TracedId());
}

void Follow(Hero& hero) {
  if (!TownLayer()) return;
  EntityManager::Instance().SetTracedId(hero.ID());
  UITracing::ShowOver(*TownLayer(), StopFollowing);
  hero.DoTracing();
}
