#include "Classes/UI/Common/UIBattleLoading.h"

#include <fmt/format.h>

#include "Classes/Battle/Battle.h"
#include "Classes/Battle/Floors.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Scene/Following.h"
#include "engine/base/Random.h"
#include "engine/skeleton/Skeleton.h"

UIBattleLoading* UIBattleLoading::createNode(const std::string& /*title*/,
                                             const std::string& layout) {
  CloseIfOpen();
  return Screen::createNode(layout);
}

engine::Scene* UIBattleLoading::createScene(const std::string& title) {
  auto* scene = make<engine::Scene>();
  scene->addChild(createNode(title));
  return scene;
}

UIBattleLoading* UIBattleLoading::Open(const std::string& title) {
  UIBattleLoading* curtain = createNode(title);
  engine::Scene* scene = RunningScene();
  const Node* town = TownLayer();
  // Mends a mission's failure, up as its followed team fell, hidden for a second by the curtain of
  // the church that opened next, with Escape and taps on it lost in the curtain.
  for (Node* over : scene->children()) {
    if (over == town || over == curtain || !over->isRunning()) continue;
    if (const auto& touches = over->touchHandler(); touches && touches->modal) {
      return scene->addChildBelow(curtain, *over);
    }
  }
  return scene->addChild(curtain);
}

void UIBattleLoading::Bind(Binder& b) {
  b.Member("mTip", mTip);
  b.LoggedCallback("OnClose", &UIBattleLoading::OnClose);
}

void UIBattleLoading::Entered() {
  constexpr int kChaseCount = 3;
  constexpr Vec2 kChasePlace{1100, 0};
  const std::string name = fmt::format("jiazai{}", engine::Random::display().range(1, kChaseCount));
  auto* chase = addChild(make<engine::Skeleton>(name + ".json", name + ".atlas"));
  // Round and round, for a curtain held down longer than one chase.
  chase->setAnimation(0, "animation", true);
  chase->setPosition(kChasePlace);
}

void UIBattleLoading::Hold() {
  if (!held_) lifting_ = timelines().playing();
  held_ = true;
  // From the start, where it is at full; and stopped there.
  playTimeline(lifting_);
  timelines().stop();
}

void UIBattleLoading::Lift() {
  held_ = false;
  playTimeline(lifting_.empty() ? timelines().playing() : lifting_);
}

void ShowLoading(int floorCode) {
  if (UIBattleLoading* down = UIBattleLoading::Self()) {
    down->Lift();
    return;
  }
  const EntityManager& entities = EntityManager::Instance();
  const Hero* followed = entities.GetEntityFromID(entities.TracedId());
  const Battle* battle = followed && followed->team ? followed->team->GetBattle() : nullptr;
  if (const forceConfig* floor = battle ? FindFloor(battle->layerCode) : nullptr) {
    floorCode = floor->sceneCode;
  }
  UIBattleLoading::Open(fmt::format("text{}.png", floorCode));
}
