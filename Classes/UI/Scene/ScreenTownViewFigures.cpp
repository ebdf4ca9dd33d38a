#include <fmt/format.h>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UILabel.h"
#include "Classes/UI/Scene/Interior.h"
#include "Classes/UI/Scene/ScreenTownView.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/Util/Format.h"

namespace {

constexpr int kWalkActionTag = 912;
constexpr float kShopFigureScale = 0.3f;
constexpr Vec2 kNameSpot{-3, 210};
constexpr Vec2 kNameSpotInShops{-3, 225};
constexpr Vec2 kEmojiSpot{0, 85};
constexpr float kEmojiPopSeconds = 0.15f;
// Between a name and the tip of its speech bubble's tail.
constexpr float kSpeechGap = 8;

// Null while the stage is not open.
Node* WalkerLayer(Stage stage) {
  if (stage == Stage::TownMap) {
    return MainTown::Self() ? MainTown::Self()->mHeroContainer : nullptr;
  }
  const Interior* interior = Interior::At(stage);
  return interior ? interior->Walkers() : nullptr;
}

MyArmature* FigureOn(Stage stage, int heroId) {
  Node* layer = WalkerLayer(stage);
  return layer ? layer->childByTag<MyArmature>(heroId) : nullptr;
}

MyArmature* PlaceFigure(Node& layer, Hero& hero, const TownView::FigureWalk& walk) {
  // A change of class, or a newcomer with a leaver's id, needs a new figure.
  const std::string skeleton = hero.GetAniFileName();
  if (Node* old = layer.childByTag(hero.ID()); old && old->name() != skeleton) {
    old->removeFromParent();
  }
  MyArmature* figure = MyArmature::create(&hero, &layer, 0, hero.ID(), walk.from, skeleton,
                                          walk.scale, walk.onStreet ? "walk" : "stand", true);
  figure->setName(skeleton);
  return figure;
}

// The deeper quality colours are lost in a name's dark outline.
Color Paler(Color color) {
  const auto lift = [](int part) { return static_cast<std::uint8_t>(part + (255 - part) * 2 / 5); };
  return {lift(color.r), lift(color.g), lift(color.b)};
}

void LabelFigure(MyArmature& figure, const Hero& hero, float scale) {
  auto* label = figure.childByTag<Label>(MyArmature::kNameTag);
  if (!label) {
    const engine::TextStyle style{.font = "bold", .size = 18, .color = {}, .outline = 2};
    label = figure.addChild(make<Label>("", style), 0, MyArmature::kNameTag);
    label->setPosition(scale >= kShopFigureScale ? kNameSpotInShops : kNameSpot);
  }
  const std::string format = Helper::TextFromCode(TextCode::HeroNameTag);
  label->setText(Helper::Format(format, hero.level, hero.GetName()));
  label->setTextColor(Paler(Hero::QualityColor(hero.quality)));
}

engine::Action WalkOf(MyArmature* figure, const TownView::FigureWalk& walk) {
  const float facing = walk.to.x <= walk.from.x ? -1.f : 1.f;
  std::vector<engine::Action> steps{
      act::delay(walk.delay),
      act::call([figure, facing] {
        figure->setScaleX(facing);
        figure->play("walk");
      }),
      act::moveTo(walk.seconds, walk.to),
  };
  if (!walk.onStreet) steps.push_back(act::call([figure] { figure->play("stand"); }));
  return act::sequence(std::move(steps));
}

}  // namespace

bool ScreenTownView::IsOpen(Stage stage) const {
  return Interior::At(stage) || WalkerLayer(stage);
}

void ScreenTownView::MoveFigure(Stage stage, int heroId, const FigureWalk& walk) {
  Node* layer = WalkerLayer(stage);
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!layer || !hero) return;
  MyArmature* figure = PlaceFigure(*layer, *hero, walk);
  if (stage != Stage::TownMap) LabelFigure(*figure, *hero, walk.scale);
  if (walk.placeOnly) return;
  figure->stopAction(kWalkActionTag);
  figure->run(WalkOf(figure, walk), kWalkActionTag);
}

void ScreenTownView::SetStreetFigureVisible(int heroId, bool visible) {
  if (MyArmature* figure = FigureOn(Stage::TownMap, heroId)) figure->setVisible(visible);
}

void ScreenTownView::ShowEmoji(int heroId, int emojiId, BubbleTiming timing) {
  MyArmature* figure = FigureOn(Stage::TownMap, heroId);
  if (!figure || figure->childByTag(MyArmature::kEmojiTag)) return;

  // The holder undoes the figure's mirroring, which leaves the picture's own scale free.
  Node* holder = figure->addChild(make<Node>(), 0, MyArmature::kEmojiTag);
  holder->setPosition(kEmojiSpot);
  holder->setScaleX(figure->scaleX());
  Sprite* emoji = holder->addChild(make<Sprite>(fmt::format("emoji{}.png", emojiId)));
  emoji->setScale(0);
  emoji->run(act::sequence({act::delay(timing.delay), act::scaleTo(kEmojiPopSeconds, 1),
                            act::delay(timing.seconds),
                            act::call([holder] { holder->removeFromParent(); })}));
}

void ScreenTownView::ShowSpeech(Stage stage, int heroId, const std::string& text,
                                BubbleTiming timing) {
  MyArmature* figure = FigureOn(stage, heroId);
  if (Node* label = figure ? figure->childByTag(MyArmature::kNameTag) : nullptr) {
    UILabel::ShowTip(label, {0, label->size().height + kSpeechGap}, text, timing.delay,
                     timing.seconds);
  }
}
