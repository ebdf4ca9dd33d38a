/*
 * Makes the game's skeleton figures and runs their animations. A name and a scale become file
 * paths in FilesOf, which create, PictureOf and ReadAhead share; the longer create reuses a figure
 * that its parent already has. play turns an action name into a track and leads to Start, now or
 * after a delay, and the completion listener calls play again to bring a figure back to its
 * stance. fadedByDeath_ links the two: the listener sets it as the death fade begins, and Start
 * undoes the fade.
 */
#include "Classes/UI/Common/MyArmature.h"

#include <fmt/format.h>

#include <map>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Common/AttackEffect.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;

namespace {

constexpr float kMapScale = 0.08f;
constexpr float kShopScale = 0.3f;
// play uses the track numbers as action tags, so the fade has a tag of its own and Start can stop
// it alone.
constexpr int kDeathFadeTag = 100002;
constexpr int kWeaponSlot = 0;

int TrackOf(const std::string& action) {
  static std::map<std::string, int> aniMap{
      {"attack", MyArmature::kAttack}, {"death", MyArmature::kDeath},
      {"hurt", MyArmature::kHurt},     {"levelup", MyArmature::kLevelUp},
      {"stand", MyArmature::kStand},   {"standwithweapon", MyArmature::kStandWithWeapon},
      {"walk", MyArmature::kWalk},     {"walkweapon", MyArmature::kWalkWeapon},
      {"zhanli", MyArmature::kZhanli},
  };
  // A name outside the table gets track 0, since the lookup adds it with that value.
  return aniMap[action];
}

// Keeps figures that start together from moving in step.
float RandomOffset() {
  return Random::display().real(0.f, 0.5f);
}

int WeaponLookOf(const Hero& hero) {
  const auto weapon = hero.equipment.find(kWeaponSlot);
  if (weapon == hero.equipment.end()) return 1;
  return itemConfigMgr::Instance().Get(ItemRowOf(weapon->second)).weaponLook;
}

bool IsBattleShown() {
  return UIBattle::Self() != nullptr;
}

}  // namespace

MyArmature::MyArmature(Kind kind, const std::string& skeletonFile, const std::string& atlasFile,
                       float scale)
    : Skeleton(skeletonFile, atlasFile, scale), kind_(kind) {
  setCompleteListener([this](const TrackEntry& entry) { cbCompleteListenerNew(entry); });
  // The town map's walkers are many and small: their poses are drawn once and shared.
  setSharesPoses(scale <= kMapScale);
}

MyArmature::Files MyArmature::FilesOf(const std::string& name, float scale) {
  // "sphero" contains "hero", so this test lets both through and the folder choice below tells
  // them apart. A "hero3" at map scale loads "hero_s/hero3.json" with "hero_s/009/hero3.atlas".
  if (name.find("hero") == std::string::npos) {
    return {Kind::Other, name + ".json", name + ".atlas"};
  }
  const char* folder = name.find("sphero") == std::string::npos ? "hero_s" : "sphero_s";
  // Small on the town map, where a finer atlas would only be shrunk.
  const char* detail = scale > kMapScale ? "03" : "009";
  return {Kind::Adventurer, fmt::format("{}/{}.json", folder, name),
          fmt::format("{}/{}/{}.atlas", folder, detail, name)};
}

MyArmature* MyArmature::create(const std::string& name, float scale) {
  const Files files = FilesOf(name, scale);
  return make<MyArmature>(files.kind, files.skeleton, files.atlas, scale);
}

std::optional<std::string> MyArmature::PictureOf(const std::string& name, float scale) {
  const Files files = FilesOf(name, scale);
  const auto data = SkeletonData::load(files.skeleton, files.atlas);
  if (!data) return std::nullopt;
  return data->image;
}

namespace {
std::uint64_t namesAskedAhead = 0;
}  // namespace

std::uint64_t MyArmature::NamesAskedAhead() {
  return namesAskedAhead;
}

bool MyArmature::ReadAhead(const std::vector<std::string>& names, float scale, std::size_t most) {
  // Counts each name asked for, repeats included, whatever readAhead then does.
  namesAskedAhead += names.size();
  std::vector<std::pair<std::string, std::string>> pairs;
  pairs.reserve(names.size());
  for (const std::string& name : names) {
    Files files = FilesOf(name, scale);
    pairs.emplace_back(std::move(files.skeleton), std::move(files.atlas));
  }
  return SkeletonData::readAhead(pairs, most);
}

MyArmature* MyArmature::create(Hero* hero, Node* parent, int zOrder, int tag, Vec2 position,
                               const std::string& name, float scale, const std::string& action,
                               bool loop) {
  if (!parent) return nullptr;
  auto* figure = parent->childByTag<MyArmature>(tag);
  // A figure found under the tag is kept as built: name and scale count only for a new one.
  // kStayInPlace as the zOrder also leaves its position alone.
  if (!figure) {
    figure = parent->addChild(create(name, scale), zOrder, tag);
    figure->setPosition(position);
    // Asked only after addChild has given the figure its tag, which IsFollowed compares.
    if (figure->IsFollowed()) figure->AddFollowMarker();
  } else if (zOrder != kStayInPlace) {
    figure->setPosition(position);
  }
  figure->play(action, RandomOffset(), loop);
  if (hero) figure->Dress(hero->picture, WeaponLookOf(*hero));
  return figure;
}

// Look 0 with weapon look 3 gives the skin "A3"; a look outside 0 to 2 keeps the present skin.
void MyArmature::Dress(int look, int weaponLook) {
  constexpr std::string_view kLetters = "ABC";
  if (look >= 0 && look < std::ssize(kLetters)) {
    setSkin(fmt::format("{}{}", kLetters[look], weaponLook));
  }
}

bool MyArmature::IsFollowed() const {
  // While nobody is followed the traced id is -1, the tag of every untagged figure.
  return tag() != kNoTag && tag() == EntityManager::Instance().TracedId();
}

void MyArmature::AddFollowMarker() {
  if (skeletonScale() < kRoomScale) return;
  Sprite* marker = addChild(make<Sprite>("tracing_select.png"), 3, kMarkerTag);
  marker->setPosition(-3, skeletonScale() >= kShopScale ? 250 : 235);
}

void MyArmature::play(const std::string& action, float offset, bool loop, float delay, int) {
  const int track = TrackOf(action);
  if (delay > 0.f) {
    // A later call with a delay replaces a start still waiting on the same track; one waiting on
    // another track stays.
    stopAction(track);
    const auto start = [=, this] { Start(action, track, offset, loop); };
    run(act::sequence({act::delay(delay), act::call(start)}), track);
  } else {
    Start(action, track, offset, loop);
  }
  // Decided at once, even when the start is delayed: a walk sets the figure wandering, any other
  // action stops it.
  if (IsAdventurer() && IsBattleShown()) RandMove(this, track == kWalk || track == kWalkWeapon);
}

void MyArmature::Start(const std::string& action, int track, float offset, bool loop) {
  // A fighter that fell to poison or fire can be back in the fight, and must be seen again.
  if (fadedByDeath_ && track != kDeath) {
    fadedByDeath_ = false;
    stopAction(kDeathFadeTag);
    setOpacity(255);
    if (Node* marker = childByTag(kMarkerTag)) marker->setVisible(true);
  }
  const TrackEntry* attack = current(kAttack);
  // A looping attack asked for again plays on undisturbed. Anything else clears the tracks and
  // resets the pose, so nothing of the last animation lingers.
  if (!attack || !attack->loop || attack->animation != action) {
    clearTracks();
    setToSetupPose();
    setAnimation(track, action, loop);
  }
  if (offset != kNoOffset) update(offset);
  if (track == kDeath || track == kHurt) ShowHit();
  if (track == kHurt) {
    Audio::instance().playEffect(IsAdventurer() ? "duiYouShiWang.mp3" : "diRenShiWang.mp3");
  }
}

void MyArmature::ShowHit() {
  AttackEffect* hit = addChild(AttackEffect::createNode("AttackEffect0.ccbi"));
  if (IsAdventurer()) hit->mEffect->setScaleX(-1.f);
}

void MyArmature::cbCompleteListenerNew(const TrackEntry& entry) {
  cbCompleteListener(entry.track, entry.loop);
}

void MyArmature::cbCompleteListener(int track, int /*loop*/) {
  switch (track) {
    // One pass leads back to the armed stance, whether or not the entry was a loop.
    case kAttack:
    case kHurt: play("standwithweapon", RandomOffset()); break;
    case kDeath:
      if (Node* marker = childByTag(kMarkerTag); marker && IsFollowed()) marker->setVisible(false);
      // Set before the fade starts, so that a Start during it also restores the figure.
      fadedByDeath_ = true;
      stopAction(kDeathFadeTag);
      run(act::fadeOut(1.f), kDeathFadeTag);
      break;
    case kLevelUp:
      play("walkweapon", RandomOffset());
      if (IsAdventurer()) run(act::moveBy(5.f, {1280, 0}));
      break;
    default: break;
  }
}

void MyArmature::RandMove(Node* figure, bool wander) {
  if (!figure) return;
  figure->stopAction(kWanderTag);
  if (!wander) return;
  // A step of 45 sideways pauses 0.5 s and walks 4.5 s, out and then back, 10 s in all. Run to its
  // end, the sequence returns the figure to where it began.
  const int dx = Random::display().range(-45, 45);
  const Vec2 step{dx, Random::display().range(-20, 20)};
  const float pause = std::abs(step.x) / 90.f;
  const float seconds = std::abs(step.x) / 10.f;
  figure->run(act::sequence({act::delay(pause), act::moveBy(seconds, step), act::delay(pause),
                             act::moveBy(seconds, -step)}),
              kWanderTag);
}

void MyArmature::setScaleX(float scale) {
  Skeleton::setScaleX(scale);
  // The emoji and the name hang under the mirrored figure; given the same -1 they are mirrored
  // twice and come out the right way round.
  for (const int tag : {kEmojiTag, kNameTag}) {
    if (Node* child = childByTag(tag)) child->setScaleX(scale);
  }
}
