#include "Classes/Config/TextTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

using engine::Random;
using engine::Vec2;

namespace {

// The places of the speech table that are no building.
constexpr int kTownMapTalk = 0;
constexpr int kRoadTalk = 99;

constexpr float kShortestLeg = 0.001f;

// The road shows a walk side on: from the middle of the screen to the right, by distance walked.
constexpr float kRoadStartX = 640;
constexpr float kRoadDepth = 280;
constexpr float kTownMapHeight = 1332;

Vec2 OnRoad(const Hero& hero, Vec2 point) {
  return {kRoadStartX + hero.travelled + hero.move.start.distanceTo(point),
          point.y / kTownMapHeight * kRoadDepth};
}

float FigureScale(Stage stage, location_type location) {
  if (IsInShop(location)) return 0.3f;
  return stage == Stage::TownMap ? 0.08f : 0.26f;
}

// On the street an adventurer talks of where it is going.
TalkKeys StreetTalk(const Hero& hero, int place, TalkKeys talk) {
  if (hero.walkTarget == location_type::Street) return talk;
  talk.place = place;
  Helper::CalValue(hero.walkTarget, talk.action);
  return talk;
}

struct Remark {
  int id;
  TownView::BubbleTiming timing;
};

// Draws from one of a speech row's lists, if the row's chance comes up.
std::optional<Remark> DrawRemark(const Hero& hero, TalkKeys talk, std::string wordConfig::*list) {
  Random& random = Random::display();
  const wordConfig& row = wordConfigMgr::Instance().Get(talk.place, talk.action);
  if (random.range(1, 100) > row.chance + hero.Bonus(HeroBonus::kTalkative)) return std::nullopt;
  const std::vector<int> ids = Helper::SplitInts(row.*list);
  if (ids.empty()) return std::nullopt;
  return Remark{random.pick(ids),
                {random.range(row.delayMin, row.delayMax), random.range(row.showMin, row.showMax)}};
}

}  // namespace

void Hero::MovingTo(Vec2 from, Vec2 to, TalkKeys talk, int speed, float delay) {
  move = {from, to - from, (to - from).length() / speed, 0.f, delay};

  const TownView& view = TownView::Instance();
  const std::optional<Stage> interior = InteriorAt(location_);
  if (interior == Stage::Road) {
    if (view.IsOpen(Stage::TownMap)) {
      ArmMovingTo(Stage::TownMap, delay, StreetTalk(*this, kTownMapTalk, talk));
    }
    if (IsTracing() && view.IsOpen(Stage::Road)) {
      ArmMovingTo(Stage::Road, delay, StreetTalk(*this, kRoadTalk, talk));
    }
  } else if (interior && interior != Stage::Church && view.IsOpen(*interior)) {
    ArmMovingTo(*interior, delay, talk);
  }
}

bool Hero::UpdateMovingTime(float dt) {
  if (move.delay > 0.f) {
    move.delay -= dt;
    return false;
  }
  if (!IsMovingCompleted()) {
    move.elapsed += dt;
    return false;
  }
  // A team mate may stand at the end of a leg for hours, and is counted on every tick: the cap
  // keeps the sum from overflowing the int it is kept in.
  constexpr float kFarthest = 1e9f;
  travelled = static_cast<int>(std::min(travelled + move.displacement.length(), kFarthest));
  return true;
}

Vec2 Hero::GetPostion() const {
  if (IsMovingCompleted()) return move.End();
  return move.start + move.displacement * move.elapsed / move.duration;
}

void Hero::RetimeLegForTheRoad(engine::Random& random) {
  move.duration *= random.real(0.8f, 1.2f);
  move.elapsed = move.duration * random.real(0.5f, 1.f);
}

void Hero::ArmMovingTo(Stage stage, float delay, TalkKeys talk) const {
  TownView::FigureWalk walk{
      .from = GetPostion(),
      .to = move.End(),
      .seconds = std::max(move.duration - move.elapsed, 0.f),
      .delay = delay,
      .scale = FigureScale(stage, location_),
      .onStreet = location_ == location_type::Street,
      .placeOnly = move.duration < kShortestLeg,
  };
  if (stage == Stage::Road) {
    walk.from = OnRoad(*this, walk.from);
    walk.to = OnRoad(*this, walk.to);
  }
  TownView::Instance().MoveFigure(stage, ID(), walk);

  if (walk.placeOnly || talk.IsSilent()) return;
  if (stage != Stage::TownMap) {
    ShowTalk(stage, talk);
  } else if (Random::display().range(0, 3) == 0) {
    ShowEmoji(talk);
  }
}

void Hero::ShowEmoji(TalkKeys talk) const {
  if (const auto emoji = DrawRemark(*this, talk, &wordConfig::emojis)) {
    TownView::Instance().ShowEmoji(ID(), emoji->id, emoji->timing);
  }
}

void Hero::ShowTalk(Stage stage, TalkKeys talk) const {
  if (const auto line = DrawRemark(*this, talk, &wordConfig::lines)) {
    const std::string& text = wordtextConfigMgr::Instance().Get(line->id).text;
    TownView::Instance().ShowSpeech(stage, ID(), text, line->timing);
  }
}
