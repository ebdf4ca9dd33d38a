#include "Classes/UI/Scene/Following.h"

#include "Classes/FSM/EntityManager.h"

Node* TownLayer() {
  // TODO(UITown): return UITown::Self() ? UITown::Self()->parent() : nullptr;
  return RunningScene();
}

Hero* FollowedHero() {
  const EntityManager& registry = EntityManager::Instance();
  return registry.GetEntityFromID(registry.TracedId());
}

void Follow(Hero& hero) {
  if (!TownLayer()) return;
  EntityManager::Instance().SetTracedId(hero.ID());
  // TODO(UITracing): if (!UITracing::Self()) TownLayer()->addChild(UITracing::createNode(), 999, 999);
  hero.DoTracing();
}
