#include "Classes/UI/Scene/Following.h"

#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Scene/ScreenTownView.h"
#include "Classes/UI/Scene/UITracing.h"

Node* TownLayer() {
  return ScreenTownView::HudLayer();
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
