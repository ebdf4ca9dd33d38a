#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A figure of pictures on moving bones. Its origin is the figure's own, usually between the feet.
// With a missing or malformed file it shows nothing and plays nothing.
class Skeleton : public Node {
 public:
  // What is playing on one track.
  struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
  };
  using CompleteListener = std::function<void(const TrackEntry&)>;

  // `scale` sizes the figure alone: unlike the node's scale, it does not reach the children.
  Skeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1.f);

  bool isLoaded() const { return data_ != nullptr; }
  float skeletonScale() const { return skeletonScale_; }

  // Starts an animation from its beginning, in place of the track's last one. Where tracks move
  // the same thing, the highest wins. One that does not loop holds its last pose. False, with
  // nothing changed, when the figure has no such animation.
  bool setAnimation(int track, std::string_view name, bool loop);
  // Null when the track is empty.
  const TrackEntry* current(int track) const;
  // Stops everything and holds the present pose.
  void clearTracks();
  void setToSetupPose();

  // False, with nothing changed, when the figure has no such skin.
  bool setSkin(std::string_view name);
  const std::string& skin() const { return skinName_; }

  void setTimeScale(float timeScale) { timeScale_ = timeScale; }

  // Called at the end of each loop, and once at the end of an animation that does not loop. It may
  // start animations, replace itself or remove the figure.
  void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }

  // Advances the tracks. Every frame does this; call it to skip ahead.
  void update(float dt) override;

  // The box around what shows in the present pose.
  Rect bounds() const override;
  // Stepping by whole pixels (Node::setStepsWholePixels), each picture keeps its bone's origin on
  // a pixel's corner too.

  // For the many small figures of a map: each pose is drawn once into a picture of its own,
  // shared with every figure of the same look in the same pose (PosePictures), and the figure is
  // shown as that one upright picture at its origin's nearest pixel, its animations' times taken
  // on the frame's grid so that a cycle's poses come again. Turned figures draw their parts.
  void setSharesPoses(bool shares) { sharesPoses_ = shares; }
  // The frame's grid that shared poses are taken on, in steps a second.
  static constexpr float kPoseSteps = 60.f;

 protected:
  void draw(Canvas& canvas, const Pen& pen) override;

 private:
  struct Track {
    TrackEntry entry;
    const SkeletonData::Animation* animation = nullptr;
    float time = 0.f;
  };

  void applyTracks() const;
  bool drawShared(Canvas& canvas, const Pen& pen);
  void drawParts(Canvas& canvas, const Pen& pen);
  // A track's time as a shared pose takes it.
  static int stepOf(float time) { return static_cast<int>(std::lround(time * kPoseSteps)); }
  // Calls visit(region, transform, alpha) for each picture that shows, from back to front.
  template <class Visit>
  void forEachPicture(const Transform& outer, Visit visit) const;

  std::shared_ptr<const SkeletonData> data_;
  TextureRef texture_;
  float skeletonScale_;
  float timeScale_ = 1.f;
  const SkeletonData::Skin* skin_ = nullptr;
  std::string skinName_;
  std::map<int, Track> tracks_;
  CompleteListener completeListener_;
  bool sharesPoses_ = false;
  // While set, the pose is worked out with the tracks' times on the frame's grid.
  mutable bool onGrid_ = false;
  // Worked out only when the figure is drawn or measured, so a hidden one costs next to nothing.
  mutable SkeletonData::Pose pose_;
  mutable std::vector<Transform> bones_;
};

}  // namespace engine
