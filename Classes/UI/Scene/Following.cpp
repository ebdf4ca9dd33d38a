#include "Classes/UI/Scene/Following.h"

#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/UI/Town/UITown.h"

Node* TownLayer() {
  const UITown* hud = ViewSeat<UITown>::Held();
  return hud ? hud->parent() : nullptr;
}

Hero* FollowedHero() {
  const EntityManager& registry = EntityManager::Instance();
  return registry.GetEntityFromID(registry.TracedId());
}

void Follow(Hero& hero) {
  if (!TownLayer()) return;
  EntityManager::Instance().SetTracedId(hero.ID());
  if (!UITracing::Self()) {
    TownLayer()->addChild(UITracing::createNode(), UITracing::kLayerAndTag,
                          UITracing::kLayerAndTag);
  }
  hero.DoTracing();
}
