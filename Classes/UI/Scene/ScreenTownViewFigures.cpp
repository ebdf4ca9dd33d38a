#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UILabel.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Scene/Interior.h"
#include "Classes/UI/Scene/ScreenTownView.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/Util/Format.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {

constexpr int kWalkActionTag = 912;
// The pace of the street.
constexpr float kStreetSpeed = 60.f;
constexpr float kShopFigureScale = 0.3f;
constexpr Vec2 kNameSpot{MyArmature::kNameX, 210};
constexpr Vec2 kNameSpotInShops{MyArmature::kNameX, 225};
constexpr Vec2 kEmojiSpot{0, 85};
constexpr float kEmojiPopSeconds = 0.15f;
// Between a name and the tip of its speech bubble's tail.
constexpr float kSpeechGap = 8;

// Null while the stage is not open.
Node* WalkerLayer(Stage stage) {
  if (stage == Stage::TownMap) {
    const MainTown* map = ViewSeat<MainTown>::Held();
    return map ? map->mHeroContainer : nullptr;
  }
  const Interior* interior = Interior::At(stage);
  return interior ? interior->Walkers() : nullptr;
}

MyArmature* FigureOn(Node* layer, int heroId) {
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

void LabelFigure(MyArmature& figure, const Hero& hero, float scale) {
  auto* label = figure.childByTag<Label>(MyArmature::kNameTag);
  if (!label) {
    label = figure.addChild(Interior::NewNameTag(), 0, MyArmature::kNameTag);
    label->setPosition(scale >= kShopFigureScale ? kNameSpotInShops : kNameSpot);
  }
  Interior::SayName(*label, hero);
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

// On along a footpath to a door that is off the streets, and in. The pictures paint a footpath as
// a smooth curve through its points: each stretch is a cubic whose handles lie a sixth of the
// chord between the points on either side away from its ends.
engine::Action IntoDoor(MyArmature* figure, const std::vector<Vec2>& footpath) {
  const auto last = std::ssize(footpath) - 1;
  const auto point = [&](std::ptrdiff_t i) {
    return footpath[std::clamp<std::ptrdiff_t>(i, 0, last)];
  };
  std::vector<engine::Action> steps;
  for (std::ptrdiff_t i = 1; i <= last; ++i) {
    const Vec2 from = point(i - 1);
    const Vec2 to = point(i);
    const float facing = to.x <= from.x ? -1.f : 1.f;
    steps.push_back(act::call([figure, facing] { figure->setScaleX(facing); }));
    steps.push_back(act::bezierTo(from.distanceTo(to) / kStreetSpeed,
                                  from + (to - point(i - 2)) / 6, to - (point(i + 1) - from) / 6,
                                  to));
  }
  steps.push_back(act::hide());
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
  if (Node* figure = layer->childByTag(heroId)) figure->stopAction(MainTown::kIntoDoorAction);
  MyArmature* figure = PlaceFigure(*layer, *hero, walk);
  if (walk.placeOnly) return;
  if (stage != Stage::TownMap) LabelFigure(*figure, *hero, walk.scale);
  figure->stopAction(kWalkActionTag);
  figure->run(WalkOf(figure, walk), kWalkActionTag);
  if (Interior* interior = Interior::At(stage); interior && hero->IsTracing()) {
    interior->SetFollowedFigure(figure);
  }
}

void ScreenTownView::SetStreetFigureVisible(int heroId, bool visible) {
  MyArmature* figure = FigureOn(WalkerLayer(Stage::TownMap), heroId);
  if (!figure) return;
  figure->stopAction(MainTown::kIntoDoorAction);
  const std::vector<Vec2> footpath =
      visible ? std::vector<Vec2>{} : MainTown::FootpathToDoor(figure->position());
  if (footpath.empty()) {
    figure->setVisible(visible);
    return;
  }
  // Seen to the door: the rules have it inside already.
  figure->stopAction(kWalkActionTag);
  figure->run(IntoDoor(figure, footpath), MainTown::kIntoDoorAction);
}

void ScreenTownView::ShowEmoji(int heroId, int emojiId, BubbleTiming timing) {
  MyArmature* figure = FigureOn(WalkerLayer(Stage::TownMap), heroId);
  if (!figure || figure->childByTag(MyArmature::kEmojiTag)) return;
  auto* emoji = make<Sprite>();
  if (!emoji->setPicture(fmt::format("emoji{}.png", emojiId))) {
    engine::Log::info("---Hero::ShowEmoji---");
    return;
  }

  // The holder undoes the figure's mirroring, which leaves the picture's own scale free.
  Node* holder = figure->addChild(make<Node>(), 0, MyArmature::kEmojiTag);
  holder->setPosition(kEmojiSpot);
  holder->setScaleX(figure->scaleX());
  holder->addChild(emoji);
  emoji->setScale(0);
  emoji->run(act::sequence({act::delay(timing.delay), act::scaleTo(kEmojiPopSeconds, 1),
                            act::delay(timing.seconds),
                            act::call([holder] { holder->removeFromParent(); })}));
}

void ScreenTownView::ShowSpeech(Stage stage, int heroId, const std::string& text,
                                BubbleTiming timing) {
  MyArmature* figure = FigureOn(WalkerLayer(stage), heroId);
  if (Node* label = figure ? figure->childByTag(MyArmature::kNameTag) : nullptr) {
    UILabel::ShowTip(label, {0, label->size().height + kSpeechGap}, text, timing.delay,
                     timing.seconds);
    // The room fades the line in once it is clear of the others, so that it never flashes up
    // over one already on show.
    label->childByTag(UILabel::kTag)->setFade(0.f);
  }
}
