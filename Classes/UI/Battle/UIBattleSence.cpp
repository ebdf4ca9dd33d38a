#include "Classes/UI/Battle/UIBattleSence.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Battle/Landscapes.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"

namespace {

constexpr float kHeroScale = 0.26f;
constexpr int kBattleTunes = 5;
constexpr Vec2 kMonsterEntry{640, 320};
constexpr float kMonsterEntrySeconds = 0.5f;

// What the curtain hides as it drops goes up behind it, so that the frame that lifts it only
// paints: otherwise the landscape and the team's figure sheets, 2-4 MB each, were made as it
// lifted, a frame of 39-52 ms.
void UploadBehindCurtain(Node& node, std::vector<std::string> pictures = {}) {
  node.walk([&](Node& shown) {
    const auto* sprite = dynamic_cast<const Sprite*>(&shown);
    if (sprite && !sprite->picture().empty()) pictures.push_back(sprite->picture());
    return true;
  });
  engine::TextureCache::instance().uploadBehind(pictures);
}

void RefreshPlaceText() {
  const Hero* hero = FollowedHero();
  if (hero && IsOutOfTown(hero->Location())) UITracing::ShowPlace(hero->PositionText());
}

}  // namespace

UIBattleSence* UIBattleSence::createNode(int sceneId) {
  const std::string layout = LayoutOf(sceneId);
  if (layout.empty()) return nullptr;
  UIBattleSence* scene = createNode(layout);
  scene->sceneId_ = sceneId;
  return scene;
}

std::string UIBattleSence::LayoutOf(int sceneId) {
  if (StripsOf(sceneId).empty()) return {};
  return fmt::format("UIBattleSence{}.ccbi", IsRoadScene(sceneId) ? 0 : sceneId);
}

void UIBattleSence::Bind(Binder& b) {
  for (int layer = 0; layer < kLayerCount; ++layer)
    b.Member(kStripLayerMembers[layer], layers_[layer]);
  b.Member("mBack", mBack);
  b.Member("mHeroNode", mHeroNode);
}

void UIBattleSence::Entered() {
  ViewSeat<UIBattleSence>::Take(*this);
  StartStrips();
  if (!StripsOf(sceneId_).empty()) {
    ShowLoading(sceneId_);
    UploadBehindCurtain(*this);
  }
  BgScrolling(false);
  schedule("PositionText", 1.f, [] { RefreshPlaceText(); });
}

void UIBattleSence::Leaving() {
  ViewSeat<UIBattleSence>::GiveUp(*this);
  engine::Events::instance().post(TownEvent::kMusicChanged);
}

void UIBattleSence::StartStrips() {
  // Slower than a pixel a frame, at the stage's own size.
  constexpr float kPixelAFrame = 60.f;
  slowLayers_.clear();
  for (const Strip& strip : StripsOf(sceneId_)) {
    if (Node* layer = layers_[strip.layer]) {
      SortNode::MovePng(layer, strip.format, strip.count, strip.speed, strip.gap);
      if (strip.speed < kPixelAFrame) {
        slowLayers_.push_back(layer);
        continue;
      }
      // The road's ground slides 1.5 pixels a frame, the foreground 2: in a window they are shown
      // on whole pixels, so that each frame draws their pieces from copies made at their size.
      for (Node* piece : layer->children()) piece->setStepsWholePixels(true);
    }
  }
  for (Node* layer : slowLayers_) layer->setDrawnAt(layer->position());
  sinceSlowStep_ = 0.f;
  setUpdates(!slowLayers_.empty());
}

// The far layers slide by half a pixel a frame or a little more, and each step of one paints it
// again with the sky behind it: in a window they are shown where they stand every other frame,
// all at once, on whole pixels (1 or 2 pixels a step at 30 and 40 points a second), so that the
// frames between paint only the road and the figures. A frame that took as long as two does both.
void UIBattleSence::update(float dt) {
  // A frame and a half: two frames of 60 a second pass it, one does not.
  constexpr float kSlowStep = 0.025f;
  sinceSlowStep_ += dt;
  if (sinceSlowStep_ < kSlowStep) return;
  sinceSlowStep_ = 0.f;
  for (Node* layer : slowLayers_) layer->setDrawnAt(layer->position());
}

void UIBattleSence::BgScrolling(bool walking) {
  for (Node* layer : layers_) {
    if (layer) layer->setPaused(!walking);
  }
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
  if (!figure) return nullptr;
  if (UIBattleLoading::Self()) {
    std::vector<std::string> sheet;
    if (auto picture = MyArmature::PictureOf(skeleton, scale)) sheet.push_back(std::move(*picture));
    UploadBehindCurtain(*figure, std::move(sheet));
  }
  figure->stopAllActions();
  figure->setVisible(!hidden);
  return figures_[&entity] = figure;
}

void UIBattleSence::ClearMonsterRes() {
  for (auto& [entity, figure] : figures_) {
    if (!figure || figure->IsAdventurer()) continue;
    figure->removeFromParent();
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
  return Play(entity, animation, MyArmature::kNoOffset);
}

void UIBattleSence::PlayAni(Team& team, const Animation& animation) {
  for (const CombatUnit* unit : team.Group(Team::kAllGroups)) {
    MyArmature* figure = Play(*unit, animation, engine::Random::display().real(0.f, 0.5f));
    if (!figure || !animation.visible || team.IsHeroSide()) continue;
    figure->setPosition(figure->position() + kMonsterEntry);
    figure->run(act::moveBy(kMonsterEntrySeconds, -kMonsterEntry));
  }
}

void UIBattleSence::UpdateAniShowState(Team& team) {
  for (const CombatUnit* unit : team.ZeroFallenGroups()) {
    if (MyArmature* figure = FigureOf(*unit)) figure->setVisible(false);
  }
}

void UIBattleSence::After(float seconds, std::function<void()> action) {
  run(act::sequence({act::delay(seconds), act::call(std::move(action))}));
}
