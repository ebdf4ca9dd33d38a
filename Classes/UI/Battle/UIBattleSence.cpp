#include "Classes/UI/Battle/UIBattleSence.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Skills.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Battle/Landscapes.h"
#include "Classes/UI/Battle/Strikes.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"

namespace {

constexpr float kHeroScale = 0.26f;
constexpr int kBattleTunes = 5;
constexpr Vec2 kMonsterEntry{640, 320};
constexpr float kMonsterEntrySeconds = 0.5f;
constexpr float kLastFallSeconds = 1.2f;
constexpr Vec2 kLeftBehind{-108, 0};
// When the struck side flinches, counted from the start of the attack.
constexpr float kHeroBlowLands = 1.6f;
constexpr float kMonsterBlowLands = 1.f;

bool IsArcher(const CombatUnit& unit) {
  constexpr int kRanger = 52;
  const auto* hero = dynamic_cast<const Hero*>(&unit);
  return hero && hero->classId == kRanger;
}

void RefreshPlaceText() {
  const Hero* hero = FollowedHero();
  if (hero && IsOutOfTown(hero->Location())) UITracing::ShowPlace(hero->PositionText());
}

}  // namespace

UIBattleSence* UIBattleSence::createNode(int sceneId) {
  if (StripsOf(sceneId).empty()) return nullptr;
  const int layout = IsRoadScene(sceneId) ? 0 : sceneId;
  UIBattleSence* scene = createNode(fmt::format("UIBattleSence{}.ccbi", layout));
  scene->sceneId_ = sceneId;
  return scene;
}

void UIBattleSence::Bind(Binder& b) {
  for (int layer = 0; layer < kLayerCount; ++layer)
    b.Member(kStripLayerMembers[layer], layers_[layer]);
  b.Member("mBack", mBack);
  b.Member("mHeroNode", mHeroNode);
  b.OptionalMember("mDusk", mDusk);
}

void UIBattleSence::Entered() {
  if (IsRoadScene(sceneId_)) DressRoad();
  StartStrips();
  if (!StripsOf(sceneId_).empty()) ShowLoading(sceneId_);
  BgScrolling(false);
  schedule("PositionText", 1.f, [] { RefreshPlaceText(); });
}

void UIBattleSence::Leaving() {
  engine::Events::instance().post(TownEvent::kMusicChanged);
}

// The roads share a layout, which is dressed as the first region's: "road1_far.png" and so on.
void UIBattleSence::DressRoad() {
  constexpr std::string_view kFirstRoad = "road1";
  const int region = std::abs(sceneId_) / 100;
  walk([&](Node& node) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node);
        sprite && sprite->picture().starts_with(kFirstRoad)) {
      sprite->setPicture(
          fmt::format("road{}{}", region, sprite->picture().substr(kFirstRoad.size())));
    }
    return true;
  });
  if (mDusk) mDusk->setVisible(sceneId_ < 0);
}

void UIBattleSence::StartStrips() {
  for (const Strip& strip : StripsOf(sceneId_)) {
    SortNode::MovePng(layers_[strip.layer], strip.format, strip.count, strip.speed, strip.gap);
  }
}

void UIBattleSence::BgScrolling(bool walking) {
  for (Node* layer : layers_) layer->setPaused(!walking);
  const int tune = engine::Random::display().range(1, kBattleTunes);
  engine::Audio::instance().playMusic(
      fmt::format("{}{}.mp3", walking ? "maoXian" : "zhanDou", tune));
}

MyArmature* UIBattleSence::LoadArmature(Hero& hero, Vec2 position, bool hidden) {
  return PlaceFigure(hero, &hero, hero.GetAniFileName(), kHeroScale, position, hidden);
}

MyArmature* UIBattleSence::LoadArmature(Monster& monster, Vec2 position, bool hidden) {
  const int model = monsterConfigMgr::Instance().Get(monster.monsterId).modelId;
  return PlaceFigure(monster, nullptr, std::to_string(model), 1.f, position, hidden);
}

MyArmature* UIBattleSence::PlaceFigure(EntityBase& entity, Hero* hero, const std::string& skeleton,
                                       float scale, Vec2 position, bool hidden) {
  const auto depth = static_cast<int>(engine::kStageSize.height - position.y);
  MyArmature* figure = MyArmature::create(hero, mHeroNode, depth, entity.ID(), position, skeleton,
                                          scale, "walkweapon", true);
  figure->stopAllActions();
  figure->setVisible(!hidden);
  return figures_[&entity] = figure;
}

void UIBattleSence::ClearMonsterRes() {
  for (auto& [entity, figure] : figures_) {
    if (!figure || figure->IsAdventurer()) continue;
    // The next wave is drawn up while the last is still falling, so that one is left behind.
    figure->setTag(kNoTag);
    figure->run(act::sequence({act::parallel({act::moveBy(kLastFallSeconds, kLeftBehind),
                                              act::fadeTo(kLastFallSeconds, 0)}),
                               act::removeSelf()}));
    figure = nullptr;
  }
}

MyArmature* UIBattleSence::FigureOf(const EntityBase& entity) const {
  const auto found = figures_.find(&entity);
  return found == figures_.end() ? nullptr : found->second;
}

MyArmature* UIBattleSence::Play(const EntityBase& entity, const Animation& animation,
                                float offset) {
  MyArmature* figure = FigureOf(entity);
  if (!figure) return nullptr;
  figure->setVisible(animation.visible);
  figure->play(animation.name, offset, animation.loop, animation.delay);
  return figure;
}

MyArmature* UIBattleSence::PlayAni(EntityBase& entity, const Animation& animation) {
  MyArmature* figure = Play(entity, animation, MyArmature::kNoOffset);
  if (figure && animation.name == std::string_view("attack")) CarryAttack(entity, *figure);
  return figure;
}

void UIBattleSence::PlayAni(Team& team, const Animation& animation) {
  for (const CombatUnit* unit : team.Group(Team::kAllGroups)) {
    // The fallen do not get up to cheer.
    if (!animation.loop && team.groups[team.GroupOf(unit)].hp < 1) continue;
    MyArmature* figure = Play(*unit, animation, engine::Random::display().real(0.f, 0.5f));
    if (!figure || !animation.visible || team.IsHeroSide()) continue;
    figure->setPosition(figure->position() + kMonsterEntry);
    figure->run(act::moveBy(kMonsterEntrySeconds, -kMonsterEntry, engine::Ease::Out));
  }
}

void UIBattleSence::CarryAttack(const EntityBase& attacker, MyArmature& figure) {
  const auto* unit = dynamic_cast<const CombatUnit*>(&attacker);
  if (!unit || !unit->team || !unit->team->Opponents()) return;
  const std::vector<MyArmature*> foes = FrontLineOf(*unit->team->Opponents());
  if (foes.empty()) return;

  const auto across = [&](const Node* foe) {
    return std::abs(foe->position().y - figure.position().y);
  };
  const Vec2 target = std::ranges::min(foes, {}, across)->position();
  const float landsAfter = figure.IsAdventurer() ? kHeroBlowLands : kMonsterBlowLands;
  const auto deals = [unit](int kind) {
    return std::ranges::count(unit->pendingEffects, kind, &PendingEffect::kind) > 0;
  };
  if (deals(PendingKind::kPhysical)) {
    (IsArcher(*unit) ? ShootArrow : CloseInAndStrike)(figure, target, landsAfter);
  } else if (deals(PendingKind::kMagic)) {
    ThrowBolt(figure, target, landsAfter);
  }
}

std::vector<MyArmature*> UIBattleSence::FrontLineOf(const Team& team) const {
  std::vector<MyArmature*> line;
  for (int group = 0; group < Team::kGroups && line.empty(); ++group) {
    if (team.groups[group].hp < 1) continue;
    for (const CombatUnit* unit : team.Group(group)) {
      if (MyArmature* figure = FigureOf(*unit)) line.push_back(figure);
    }
  }
  return line;
}

void UIBattleSence::UpdateAniShowState(Team& team) {
  for (int group = 0; group < Team::kGroups; ++group) {
    if (team.groups[group].hp > 0 || team.groups[group].maxHp < 1) continue;
    for (CombatUnit* unit : team.Group(group)) {
      if (MyArmature* figure = FigureOf(*unit)) figure->setVisible(false);
      unit->attr.hp = 0;
    }
  }
}

void UIBattleSence::After(float seconds, std::function<void()> action) {
  run(act::sequence({act::delay(seconds), act::call(std::move(action))}));
}
