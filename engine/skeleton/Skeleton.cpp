/*
 * Plays a figure's animations and draws it. Track times move in update; applyTracks turns them
 * into the values of pose_, and forEachPicture turns those into bone transforms and hands the
 * visible slots to a visitor, which bounds and both ways of drawing share. Drawing tries one
 * shared picture of the pose first and falls back to the separate parts. pose_ and bones_ are
 * working state that even const methods rewrite, so a pass must not start another from within its
 * visitor.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/skeleton/PosePictures.h"

namespace engine {
namespace {

Rect enclosing(const Rect& first, const Rect& second) {
  const float left = std::min(first.left(), second.left());
  const float bottom = std::min(first.bottom(), second.bottom());
  return {left, bottom, std::max(first.right(), second.right()) - left,
          std::max(first.top(), second.top()) - bottom};
}

}  // namespace

Skeleton::Skeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale)
    : data_(SkeletonData::load(skeletonFile, atlasFile)), skeletonScale_(scale) {
  // Without data the figure stays empty: the methods that need data test data_ first, and draw
  // stops at the missing texture.
  if (!data_) return;
  texture_ = TextureCache::instance().load(data_->image);
  skin_ = &data_->defaultSkin;
  pose_ = data_->setupPose;
  // Sized once here, as forEachPicture writes bones_ by index.
  bones_.resize(data_->boneParents.size());
  setUpdates(true);
}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
  if (!data_) return false;
  const auto found = data_->animations->find(name);
  if (found == data_->animations->end()) {
    Log::badAsset("The figure {} has no animation \"{}\"", data_->file, name);
    return false;
  }
  // Replaces whatever the track played, while an unknown name above leaves it playing. The name
  // comes from the map's key, so the entry does not hang on the caller's view.
  tracks_[track] = {{track, found->first, loop}, &found->second};
  return true;
}

// The pointer leads into tracks_, so it must not be kept across clearTracks.
const Skeleton::TrackEntry* Skeleton::current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : &found->second.entry;
}

void Skeleton::clearTracks() {
  // With no tracks left, applyTracks leaves pose_ alone, so applying them a last time freezes the
  // figure where it stood.
  applyTracks();
  tracks_.clear();
}

void Skeleton::setToSetupPose() {
  // Lasts only while no track plays, as applyTracks rebuilds pose_ from the tracks.
  if (data_) pose_ = data_->setupPose;
}

bool Skeleton::setSkin(std::string_view name) {
  if (!data_) return false;
  const auto found = data_->skins.find(name);
  if (found == data_->skins.end()) return false;
  skinName_ = found->first;
  skin_ = &found->second;
  return true;
}

void Skeleton::update(float dt) {
  // Listeners run after the loop, since one that sets or clears animations would change tracks_
  // while it is being walked.
  std::vector<TrackEntry> completed;
  for (auto& [index, track] : tracks_) {
    const float duration = track.animation->duration;
    // A finished track that does not loop rests at its duration and is skipped here, so its
    // completion is told once.
    if (track.time >= duration) continue;
    track.time += std::max(0.f, dt * timeScale_);
    if (track.time < duration) continue;
    // With a duration of 1, a time of 0.9 moved by 0.3 becomes 0.2 when looping and 1 when not. A
    // step that spans several rounds still tells of one completion.
    track.time = track.entry.loop ? std::fmod(track.time, duration) : duration;
    completed.push_back(track.entry);
  }
  for (const TrackEntry& entry : completed) {
    // A copy, because the listener may replace itself.
    if (const CompleteListener listener = completeListener_) listener(entry);
  }
}

void Skeleton::applyTracks() const {
  if (tracks_.empty()) return;
  // Starting from the setup pose drops values that no current track drives. Where two tracks drive
  // the same target, the one applied later wins.
  pose_ = data_->setupPose;
  for (const auto& [index, track] : tracks_) {
    const float duration = track.animation->duration;
    const float time = onGrid_
                           ? std::min(static_cast<float>(stepOf(track.time)) / kPoseSteps, duration)
                           : track.time;
    const float progress = time / duration;
    for (const auto& channel : track.animation->channels) {
      pose_[channel.target] = channel.at(progress);
    }
  }
}

template <class Visit>
void Skeleton::forEachPicture(const Transform& outer, Visit visit) const {
  if (!data_) return;
  using Data = SkeletonData;
  applyTracks();
  const Transform origin = outer * Transform::place({}, 0.f, {skeletonScale_, skeletonScale_});
  // A parent must come before its children in boneParents, because its transform is read from this
  // same pass.
  for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
    const float* value = &pose_[bone * Data::kValuesPerBone];
    const int parent = data_->boneParents[bone];
    bones_[bone] = (parent == Data::kNone ? origin : bones_[parent]) *
                   Transform::place({value[Data::kX], value[Data::kY]}, value[Data::kRotation],
                                    {value[Data::kScaleX], value[Data::kScaleY]});
  }
  for (std::size_t slot = 0; slot < skin_->size(); ++slot) {
    const int region = (*skin_)[slot];
    // The cap at 1 also keeps drawParts' product with the tint's alpha within a byte.
    const float alpha = std::min(pose_[data_->alphaOf(slot)], 1.f);
    if (region != Data::kNone && alpha > 0.f) {
      visit(data_->regions[region], bones_[data_->slotBones[slot]], alpha);
    }
  }
}

// Measured at the figure's own origin with its scale applied; hidden slots do not count, and a
// figure showing nothing gives an empty box.
Rect Skeleton::bounds() const {
  std::optional<Rect> whole;
  forEachPicture({}, [&](const SkeletonData::Region& region, const Transform& transform, float) {
    const Rect box = transform.apply(region.box);
    whole = whole ? enclosing(*whole, box) : box;
  });
  return whole.value_or(Rect{});
}

void Skeleton::draw(Canvas& canvas, const Pen& pen) {
  if (!texture_ || pen.tint.a == 0) return;
  if (sharesPoses_ && drawShared(canvas, pen)) return;
  drawParts(canvas, pen);
}

void Skeleton::drawParts(Canvas& canvas, const Pen& pen) {
  forEachPicture(pen.transform, [&](const SkeletonData::Region& region, const Transform& transform,
                                    float alpha) {
    // A tint alpha of 200 on a slot at 0.5 gives 100; fractions are cut off.
    const auto opacity = static_cast<std::uint8_t>(static_cast<float>(pen.tint.a) * alpha);
    Transform placed = transform;
    if (stepsWholePixels() && canvas.holdsStill()) {
      const Vec2 corner = canvas.snap({transform.tx, transform.ty});
      placed.tx = corner.x;
      placed.ty = corner.y;
    }
    canvas.draw(*texture_, {placed, pen.tint.withAlpha(opacity), pen.blend}, region.box,
                region.source);
  });
}

// True means the figure is dealt with, even if nothing needed drawing; false sends draw on to the
// parts.
bool Skeleton::drawShared(Canvas& canvas, const Pen& pen) {
  const Transform& turn = pen.transform;
  const float perPoint = canvas.pixelsPerPoint();
  // Added parts do not compose into one picture drawn blended; turned figures have no upright
  // picture.
  if (!canvas.device() || pen.blend != Blend::Normal || turn.b != 0.f || turn.c != 0.f ||
      perPoint <= 0.f || tracks_.size() > PosePictures::Key::kTracks) {
    return false;
  }
  PosePictures::Key key;
  key.data = data_.get();
  key.skin = skin_;
  key.atlas = texture_->serial();
  key.tint = std::uint32_t{pen.tint.r} << 24 | std::uint32_t{pen.tint.g} << 16 |
             std::uint32_t{pen.tint.b} << 8 | pen.tint.a;
  // The place is left out of the key, so that figures standing apart can share a picture.
  key.turn = {turn.a, turn.b, turn.c, turn.d};
  key.pixelsPerPoint = perPoint;
  std::size_t at = 0;
  for (const auto& [index, track] : tracks_) {
    key.pose[at++] = {track.animation, stepOf(track.time)};
  }
  Pen placed = pen;
  const Vec2 origin = canvas.snap({turn.tx, turn.ty});
  placed.transform.tx = origin.x;
  placed.transform.ty = origin.y;
  PosePictures& pictures = PosePictures::instance();
  // A pose held already is drawn where it was placed when painted: the parts' box is worked out
  // only to paint one.
  PosePictures::Found found = pictures.find(canvas, key, texture_);
  if (!found.shown && !found.paints) return false;
  const PosePictures::Shown* shown = found.shown;
  if (!shown) {
    // Painted with the figure's origin at the stage's: painted where the figure stands, its
    // parts' corners took the rounding of that place's coordinates, and a pose let go and painted
    // again by a figure elsewhere came out with other pixels for the same key.
    Pen painted = placed;
    painted.transform.tx = 0.f;
    painted.transform.ty = 0.f;
    // The picture must show the key's grid step, not the exact time of whichever figure paints it
    // first. Each way out below has to reset this, or later passes would stay on the grid.
    onGrid_ = true;
    std::optional<Rect> whole;
    forEachPicture(painted.transform,
                   [&](const SkeletonData::Region& region, const Transform& transform, float) {
                     const Rect box = transform.apply(region.box);
                     whole = whole ? enclosing(*whole, box) : box;
                   });
    if (!whole) {
      onGrid_ = false;
      return true;
    }
    // In whole pixels from the origin, a pixel more each way for what filtering reaches.
    const int left = static_cast<int>(std::floor(whole->left() * perPoint)) - 1;
    // At 2 pixels a point, a right edge of 4.2 gives 8.4, rounded up to 9 and widened to 10.
    const int right = static_cast<int>(std::ceil(whole->right() * perPoint)) + 1;
    const int bottom = static_cast<int>(std::floor(whole->bottom() * perPoint)) - 1;
    const int top = static_cast<int>(std::ceil(whole->top() * perPoint)) + 1;
    const Rect area{static_cast<float>(left) / perPoint, static_cast<float>(bottom) / perPoint,
                    static_cast<float>(right - left) / perPoint,
                    static_cast<float>(top - bottom) / perPoint};
    // Wholly beyond the clip, as a walker just past the edge of the dragged town's window: its
    // picture would be left out of the frame, and one was painted for each new pose of its walk,
    // every frame, never to be shown.
    if (!Rect{area.origin + origin, area.size}.intersects(canvas.clip())) {
      onGrid_ = false;
      pictures.passedBeyondTheClip();
      return true;
    }
    int cycle = 0;
    for (const auto& [index, track] : tracks_) {
      // The longest track sets the cycle, a part of a step counting as a whole one.
      cycle = std::max(cycle, static_cast<int>(std::ceil(track.animation->duration * kPoseSteps)));
    }
    // drawParts applies the tracks again, so onGrid_ may be reset only after add returns.
    shown = pictures.add(canvas, key, area, left, top, cycle,
                         [&](Canvas& parts) { drawParts(parts, painted); });
    onGrid_ = false;
    if (!shown) return false;
  }
  if (shown->width == 0) return true;
  // A rectangle starts at its bottom, while the picture is placed by its top: with the origin at
  // 100, a top of 40, a height of 50 and 2 pixels a point, it starts at 95.
  const Rect picture{origin.x + static_cast<float>(shown->left) / perPoint,
                     origin.y + static_cast<float>(shown->top - shown->height) / perPoint,
                     static_cast<float>(shown->width) / perPoint,
                     static_cast<float>(shown->height) / perPoint};
  if (!picture.intersects(canvas.clip())) pictures.passedBeyondTheClip();
  // Turn and tint are already in the picture, so it is drawn unturned and white; otherwise they
  // would apply twice.
  canvas.draw(*shown->sheet, {Transform{}, Color{255, 255, 255, 255}, Blend::Normal}, picture,
              shown->region);
  return true;
}

}  // namespace engine
