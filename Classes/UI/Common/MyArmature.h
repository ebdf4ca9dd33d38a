#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"

class Hero;

// A living figure: an adventurer, a keeper or a monster. Each action plays on a track of its own,
// so the track that completes tells what should follow. docs/figures.md lists the figures.
class MyArmature : public engine::Skeleton {
 public:
  enum class Kind { Adventurer, Other };

  // An action's track, which also tags its delayed start.
  enum Track {
    kAttack,
    kDeath,
    kHurt,
    kLevelUp,
    kStand,
    kStandWithWeapon,
    kWalk,
    kWalkWeapon,
    kZhanli,
  };

  // Tags of a figure's children.
  static constexpr int kMarkerTag = 3;
  static constexpr int kEmojiTag = 456;
  static constexpr int kNameTag = 789;
  // How far left of a figure's feet its name starts out, in the figure's own units.
  static constexpr float kNameX = -3;

  static constexpr int kWanderTag = 100001;
  // As the z-order, leaves a figure that already exists where it is.
  static constexpr int kStayInPlace = -1;
  static constexpr float kNoOffset = -1.f;
  // An adventurer's scale in a room; in a shop it is a little larger.
  static constexpr float kRoomScale = 0.26f;

  MyArmature(Kind kind, const std::string& skeletonFile, const std::string& atlasFile, float scale);

  // The figure of a name such as "hero021", "sphero07", "npc2" or "1001".
  static MyArmature* create(const std::string& name, float scale);
  // The picture that figure is drawn from; nothing when its files cannot be read (which is logged).
  static std::optional<std::string> PictureOf(const std::string& name, float scale);
  // Reads the files of the figures of these names side by side, for a room that is about to show
  // them all: one at a time, they held up the tap that opens it.
  static bool ReadAhead(const std::vector<std::string>& names, float scale,
                        std::size_t most = SIZE_MAX);
  // How many names ReadAhead has been given in all, for the tests.
  static std::uint64_t NamesAskedAhead();
  // The parent's figure with the tag, made if there is none, playing the action. Given an
  // adventurer, it wears that one's look and weapon. Null without a parent.
  static MyArmature* create(Hero* hero, engine::Node* parent, int zOrder, int tag,
                            engine::Vec2 position, const std::string& name, float scale,
                            const std::string& action, bool loop);

  // Starts an action after `delay` seconds, `offset` seconds into it.
  void play(const std::string& action, float offset = kNoOffset, bool loop = true,
            float delay = 0.f, int unused = -1);

  // Ends the figure's wandering and, if asked, starts one short stroll there and back.
  static void RandMove(engine::Node* figure, bool wander);

  // Wears look 0, 1 or 2 with a weapon of the grade. Any other look changes nothing.
  void Dress(int look, int weaponLook = 1);

  // Mirrors the name and the emoji back, so that they stay readable.
  void setScaleX(float scale) override;

  MyArmature* getAnimation() { return this; }
  Kind kind() const { return kind_; }
  bool IsAdventurer() const { return kind_ == Kind::Adventurer; }

  virtual void cbCompleteListener(int track, int loop);
  virtual void cbCompleteListenerNew(const TrackEntry& entry);

 private:
  struct Files {
    Kind kind;
    std::string skeleton;
    std::string atlas;
  };
  static Files FilesOf(const std::string& name, float scale);

  void Start(const std::string& action, int track, float offset, bool loop);
  void ShowHit();
  void AddFollowMarker();
  bool IsFollowed() const;

  Kind kind_;
  bool fadedByDeath_ = false;
};
