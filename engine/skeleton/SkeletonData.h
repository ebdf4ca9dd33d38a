#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"

namespace engine {

// A skeleton file with its atlas, shared by every figure made from them. docs/figures.md describes
// both files.
struct SkeletonData {
  // A pose is a row of numbers: these for each bone, then one alpha for each slot.
  enum BoneValue { kX, kY, kRotation, kScaleX, kScaleY, kValuesPerBone };
  using Pose = std::vector<float>;

  static constexpr int kNone = -1;

  // One picture of the atlas, and where it lies on its bone.
  struct Region {
    TextureRegion source;
    Rect box;
  };
  // The region that each slot shows, or kNone.
  using Skin = std::vector<int>;

  // One number of the pose, sampled at even steps from the start of an animation to its end.
  struct Channel {
    float at(float progress) const;

    int target = 0;
    std::vector<float> samples;
  };
  struct Animation {
    float duration = 0.f;
    std::vector<Channel> channels;
  };

  // Null, and one line in the log, when a file is missing or malformed. Each pair is read once.
  static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile,
                                                  const std::string& atlasFile);
  // Reads those of the pairs (skeleton file, atlas file) not read yet side by side, on a few
  // threads, so that load() then finds them: at most `most` of them, and false when some are
  // left for another call. A screen that shows many figures at once asks so.
  static bool readAhead(const std::vector<std::pair<std::string, std::string>>& pairs,
                        std::size_t most = SIZE_MAX);
  // Forgets every figure read, as a process just started knows none: for the tests, which launch
  // the game again and again in one process.
  static void forget();

  int alphaOf(std::size_t slot) const {
    return static_cast<int>(boneParents.size() * kValuesPerBone + slot);
  }

  std::string file;
  std::string image;
  // A parent comes before its children.
  std::vector<int> boneParents;
  // In drawing order.
  std::vector<int> slotBones;
  Pose setupPose;
  std::vector<Region> regions;
  Skin defaultSkin;
  std::map<std::string, Skin, std::less<>> skins;
  using Animations = std::map<std::string, Animation, std::less<>>;
  // Shared by the figures of one skeleton file, whatever their atlas.
  std::shared_ptr<const Animations> animations;
};

}  // namespace engine
