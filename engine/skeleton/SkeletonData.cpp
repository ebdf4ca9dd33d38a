/*
 * Turns pairs of JSON files, a skeleton and an atlas, into immutable SkeletonData and keeps each
 * result for the life of the process. A skeleton file is parsed with region names left as text, an
 * atlas gives those names their indexes, and dressing joins the two into one figure. Errors travel
 * as std::runtime_error up to the reading and assembling functions, which turn them into a fault
 * text beside a null pointer; the text is logged when the figure is stored. The store has no lock,
 * so load, readAhead and forget must not run at the same time. While readAhead has its helper
 * threads at work, the store is only read.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Indexes = std::map<std::string, int, std::less<>>;

// The order must match SkeletonData::BoneValue, because readBone uses one number both as an index
// here and as the value's place in the pose.
constexpr std::array<const char*, SkeletonData::kValuesPerBone> kBoneValueNames{
    "x", "y", "rotation", "scaleX", "scaleY"};

// Throws std::runtime_error because that is the type the read functions catch and turn into a
// fault.
void require(bool holds, std::string_view complaint) {
  if (!holds) throw std::runtime_error(std::string(complaint));
}

// The result points into the parsed document, so whatever outlives that document has to be copied
// out. An object that is not an object at all gives the same complaint as a missing key.
const Json& member(const Json& object, const char* key, rapidjson::Type type) {
  if (object.IsObject()) {
    const auto found = object.FindMember(key);
    if (found != object.MemberEnd() && found->value.GetType() == type) return found->value;
  }
  throw std::runtime_error(fmt::format("\"{}\" is missing or of the wrong kind", key));
}

std::string text(const Json& object, const char* key) {
  return member(object, key, rapidjson::kStringType).GetString();
}

// HasMember needs a JSON object, so callers first read a required member through text(), which
// throws for anything else. The fallback covers an absent key only: a value of the wrong type
// still throws.
float number(const Json& object, const char* key, float otherwise) {
  return object.HasMember(key) ? member(object, key, rapidjson::kNumberType).GetFloat() : otherwise;
}

// A list longer than asked is accepted whole. Callers index the result without further checks up
// to the count they passed as atLeast.
std::vector<float> numbers(const Json& list, std::size_t atLeast) {
  require(list.IsArray() && list.Size() >= atLeast, "a list of numbers is too short");
  std::vector<float> values;
  values.reserve(list.Size());
  for (const Json& value : list.GetArray()) {
    require(value.IsNumber(), "a list holds something other than numbers");
    values.push_back(value.GetFloat());
  }
  return values;
}

// The transparent comparison of Indexes lets a string_view be looked up without building a string.
// Throwing here is what makes one unknown name reject the whole file.
int indexOf(const Indexes& indexes, std::string_view name) {
  const auto found = indexes.find(name);
  if (found == indexes.end()) throw std::runtime_error(fmt::format("\"{}\" is unknown", name));
  return found->second;
}

// What a skeleton file says, with the atlas's regions still named: the file is read once, however
// many atlases dress it (a figure's finer and coarser pictures share one skeleton).
struct SkeletonFile {
  std::string file;
  std::vector<int> boneParents;
  std::vector<int> slotBones;
  SkeletonData::Pose setupPose;
  // Each slot's region, or empty for none.
  std::vector<std::string> slotRegions;
  // For each skin, the slots it changes and their regions (empty for none).
  std::map<std::string, std::vector<std::pair<int, std::string>>, std::less<>> skins;
  // Held by pointer so that dressing the skeleton from a second atlas shares the samples and does
  // not copy them.
  std::shared_ptr<const SkeletonData::Animations> animations;
};

// An atlas's picture and regions.
struct AtlasFile {
  std::string image;
  std::vector<SkeletonData::Region> regions;
  Indexes indexes;
};

// A file read, or why it could not be: the name it was asked by, then the complaint.
template <class Contents>
struct Outcome {
  std::shared_ptr<const Contents> contents;
  std::string fault;
};

// The iterative flag keeps the parser from recursing, so deeply nested input does not use up the
// call stack. An empty path, which stands for a missing file, is turned away before anything is
// read.
rapidjson::Document parse(const std::string& path) {
  require(!path.empty(), "the file is missing");
  const auto bytes = readFile(path);
  require(bytes.has_value(), "the file is missing");
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(bytes->data(), bytes->size());
  require(!document.HasParseError(), "it is not JSON");
  return document;
}

// Reads an atlas by its path (empty when missing). Touches nothing shared, so that atlases may be
// read side by side.
Outcome<AtlasFile> readAtlas(const std::string& name, const std::string& path) try {
  const rapidjson::Document atlas = parse(path);
  AtlasFile read;
  // Keeps everything up to the last slash, so the image is named relative to the atlas: "a/b.json"
  // gives "a/". Without a slash, rfind returns npos, adding 1 wraps it to 0, and the folder is
  // empty.
  const std::string folder = name.substr(0, name.rfind('/') + 1);
  read.image = folder + text(atlas, "image");
  const auto size = numbers(member(atlas, "size", rapidjson::kArrayType), 2);
  // Both sizes are divisors below, so zero has to be refused here.
  require(size[0] > 0.f && size[1] > 0.f, "the size is empty");
  for (const auto& [region, entry] : member(atlas, "regions", rapidjson::kObjectType).GetObject()) {
    const auto frame = numbers(member(entry, "frame", rapidjson::kArrayType), 4);
    const auto box = numbers(member(entry, "box", rapidjson::kArrayType), 4);
    // Taken before the push, the size is the index the new region is about to get.
    read.indexes[region.GetString()] = static_cast<int>(read.regions.size());
    // Pixels become fractions of the picture, and width and height become far edges. With a size
    // of 200 by 100, the frame 50, 20, 100, 40 becomes 0.25, 0.2, 0.75, 0.6. The box is kept in
    // its own units.
    read.regions.push_back({{frame[0] / size[0], frame[1] / size[1],
                             (frame[0] + frame[2]) / size[0], (frame[1] + frame[3]) / size[1]},
                            {box[0], box[1], box[2], box[3]}});
  }
  return {std::make_shared<const AtlasFile>(std::move(read)), {}};
} catch (const std::runtime_error& fault) {
  return {nullptr, fmt::format("{}: {}", name, fault.what())};
}

// Turns the names of a skeleton file into indexes, but for the atlas's. Throws at the first thing
// that is wrong. Touches nothing shared.
class SkeletonReader {
 public:
  // The order of the sections matters: slots look up bones, skins look up slots, and animations
  // look up the channels that bones and slots add. The result is moved out at the end while the
  // index maps stay filled, so a reader serves for one file.
  SkeletonFile read(const std::string& name, const std::string& path) {
    const rapidjson::Document skeleton = parse(path);
    data_.file = name;
    for (const Json& bone : member(skeleton, "bones", rapidjson::kArrayType).GetArray()) {
      readBone(bone);
    }
    for (const Json& slot : member(skeleton, "slots", rapidjson::kArrayType).GetArray()) {
      readSlot(slot);
    }
    for (const auto& [skin, changes] :
         member(skeleton, "skins", rapidjson::kObjectType).GetObject()) {
      data_.skins[skin.GetString()] = readSkin(changes);
    }
    SkeletonData::Animations animations;
    for (const auto& [animation, source] :
         member(skeleton, "animations", rapidjson::kObjectType).GetObject()) {
      animations[animation.GetString()] = readAnimation(source);
    }
    data_.animations = std::make_shared<const SkeletonData::Animations>(std::move(animations));
    return std::move(data_);
  }

 private:
  // The channel's index is the pose's length before the value is added, so the order of the calls
  // fixes the layout of the pose.
  void addValue(std::string channel, float value) {
    channels_[std::move(channel)] = static_cast<int>(data_.setupPose.size());
    data_.setupPose.push_back(value);
  }

  void readBone(const Json& bone) {
    const std::string name = text(bone, "name");
    // The parent is looked up before this bone gets its own index, so a bone that names itself or
    // a later bone as parent throws. That is how a parent is sure to come before its children.
    data_.boneParents.push_back(bone.HasMember("parent") ? indexOf(bones_, text(bone, "parent"))
                                                         : SkeletonData::kNone);
    bones_[name] = static_cast<int>(data_.boneParents.size()) - 1;
    for (int value = 0; value < SkeletonData::kValuesPerBone; ++value) {
      const char* key = kBoneValueNames[value];
      // Scales default to 1 and the other values to 0, so a bone with only a name leaves its
      // pictures unchanged. The channel is named like "arm.rotation", which is what animations
      // refer to.
      addValue(name + '.' + key, number(bone, key, value >= SkeletonData::kScaleX ? 1.f : 0.f));
    }
  }

  void readSlot(const Json& slot) {
    const std::string name = text(slot, "name");
    slots_[name] = static_cast<int>(data_.slotBones.size());
    data_.slotBones.push_back(indexOf(bones_, text(slot, "bone")));
    data_.slotRegions.push_back(slot.HasMember("region") ? text(slot, "region") : std::string());
    // All bones have been read by now, so the alphas follow their values, as alphaOf() counts on.
    // With 3 bones, slot 1 has its alpha at 3 * 5 + 1 = 16.
    addValue(name + ".alpha", number(slot, "alpha", 1.f));
  }

  std::vector<std::pair<int, std::string>> readSkin(const Json& changes) const {
    require(changes.IsObject(), "a skin is not an object");
    std::vector<std::pair<int, std::string>> skin;
    for (const auto& [slot, region] : changes.GetObject()) {
      // Null means that the skin hides the slot. It is stored as an empty name, which dress()
      // turns into kNone.
      require(region.IsNull() || region.IsString(), "a skin holds something other than a name");
      skin.emplace_back(indexOf(slots_, slot.GetString()),
                        region.IsNull() ? std::string() : region.GetString());
    }
    return skin;
  }

  SkeletonData::Animation readAnimation(const Json& source) const {
    SkeletonData::Animation animation;
    animation.duration = member(source, "duration", rapidjson::kNumberType).GetFloat();
    require(animation.duration > 0.f, "an animation has no duration");
    for (const auto& [name, samples] :
         member(source, "channels", rapidjson::kObjectType).GetObject()) {
      // At least one sample is required because Channel::at() subtracts 1 from the count, which
      // would wrap around for an empty list.
      animation.channels.push_back({indexOf(channels_, name.GetString()), numbers(samples, 1)});
    }
    return animation;
  }

  SkeletonFile data_;
  Indexes bones_;
  Indexes slots_;
  Indexes channels_;
};

Outcome<SkeletonFile> readSkeleton(const std::string& name, const std::string& path) try {
  return {std::make_shared<const SkeletonFile>(SkeletonReader().read(name, path)), {}};
} catch (const std::runtime_error& fault) {
  return {nullptr, fmt::format("{}: {}", name, fault.what())};
}

// The figure of a skeleton dressed from an atlas; throws when the skeleton names a region the atlas
// does not have.
SkeletonData dress(const SkeletonFile& skeleton, const AtlasFile& atlas) {
  const auto region = [&](const std::string& name) {
    return name.empty() ? SkeletonData::kNone : indexOf(atlas.indexes, name);
  };
  SkeletonData data;
  data.file = skeleton.file;
  data.image = atlas.image;
  data.boneParents = skeleton.boneParents;
  data.slotBones = skeleton.slotBones;
  data.setupPose = skeleton.setupPose;
  data.regions = atlas.regions;
  data.defaultSkin.reserve(skeleton.slotRegions.size());
  for (const std::string& name : skeleton.slotRegions) data.defaultSkin.push_back(region(name));
  for (const auto& [name, changes] : skeleton.skins) {
    // Each skin starts as a full copy of the default one and then overwrites the slots it lists,
    // so a finished skin has an entry for every slot.
    SkeletonData::Skin skin = data.defaultSkin;
    for (const auto& [slot, changed] : changes) skin[slot] = region(changed);
    data.skins.emplace(name, std::move(skin));
  }
  data.animations = skeleton.animations;
  return data;
}

// Every figure read, by the paths of its two files, and every skeleton file, by its path.
struct Library {
  // A null pointer is a figure that could not be made, remembered so that it is not tried again.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> figures;
  std::map<std::string, Outcome<SkeletonFile>, std::less<>> skeletons;
};

Library& library() {
  static Library figures;
  return figures;
}

// Runs work(i) for every i below count, on up to four threads, this one among them.
template <class Work>
void sideBySide(std::size_t count, const Work& work) {
  constexpr std::size_t kMostThreads = 4;
  std::atomic<std::size_t> next{0};
  const auto take = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < std::min(kMostThreads, count); ++i) helpers.emplace_back(take);
  take();
  for (std::thread& helper : helpers) helper.join();
}

struct Asked {
  std::string skeleton, atlas;
  // Empty for a missing file.
  std::string skeletonPath, atlasPath;
  // The skeleton file's place among those read: its path, or for a missing one its name.
  std::string skeletonKey;
};

Asked resolved(const std::string& skeletonFile, const std::string& atlasFile) {
  Files& files = Files::instance();
  Asked asked{skeletonFile, atlasFile, files.resolve(skeletonFile), files.resolve(atlasFile), {}};
  // Missing files all have the same empty path, so the name keeps their complaints apart. The
  // leading newline keeps such a key from being mistaken for a path.
  asked.skeletonKey = asked.skeletonPath.empty() ? "\n" + skeletonFile : asked.skeletonPath;
  return asked;
}

// The figure of a skeleton file read and an atlas read, or why there is none. Touches nothing
// shared.
Outcome<SkeletonData> assemble(const Asked& asked, const Outcome<SkeletonFile>& skeleton,
                               const Outcome<AtlasFile>& atlas) {
  if (!atlas.contents) return {nullptr, atlas.fault};
  if (!skeleton.contents) return {nullptr, skeleton.fault};
  try {
    // A region unknown to the atlas surfaces here. Its complaint holds only the region's name, so
    // the skeleton's name is put in front.
    return {std::make_shared<const SkeletonData>(dress(*skeleton.contents, *atlas.contents)), {}};
  } catch (const std::runtime_error& unknown) {
    return {nullptr, fmt::format("{}: {}", asked.skeleton, unknown.what())};
  }
}

// Stores failures as well, so the complaint is logged once and later calls get the null pointer
// straight away. It changes the library, so it runs on the calling thread and never inside
// sideBySide().
std::shared_ptr<const SkeletonData> keep(const Asked& asked, const Outcome<SkeletonData>& figure) {
  if (!figure.contents) Log::badAsset("Cannot use the figure {}", figure.fault);
  library().figures[{asked.skeletonPath, asked.atlasPath}] = figure.contents;
  return figure.contents;
}

}  // namespace

void SkeletonData::forget() {
  // Figures still in use stay alive through their own shared pointers; only the library's hold on
  // them ends.
  library() = {};
}

bool SkeletonData::readAhead(const std::vector<std::pair<std::string, std::string>>& pairs,
                             std::size_t most) {
  Library& known = library();
  std::vector<Asked> figures;
  bool all = true;
  for (const auto& [skeletonFile, atlasFile] : pairs) {
    Asked asked = resolved(skeletonFile, atlasFile);
    const auto same = [&](const Asked& other) {
      return other.skeletonPath == asked.skeletonPath && other.atlasPath == asked.atlasPath;
    };
    if (!known.figures.contains({asked.skeletonPath, asked.atlasPath}) &&
        std::ranges::none_of(figures, same)) {
      // Pairs already known or already listed were passed over above, so they do not count towards
      // the limit. With a limit of 2 and three unread pairs, two are read and the result is false;
      // the same call again reads the third and returns true.
      if (figures.size() == most) {
        all = false;
        continue;
      }
      figures.push_back(std::move(asked));
    }
  }
  // One task for each skeleton file: read it unless it was, then the atlases it is dressed from.
  std::vector<std::vector<std::size_t>> tasks;
  // Tasks hold indexes into figures. If three figures use skeletons A, B and A, the tasks are {0,
  // 2} and {1}, so no two threads read the same skeleton file.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const auto task = std::ranges::find_if(tasks, [&](const std::vector<std::size_t>& task) {
      return figures[task.front()].skeletonKey == figures[i].skeletonKey;
    });
    if (task == tasks.end()) {
      tasks.push_back({i});
    } else {
      task->push_back(i);
    }
  }

  // Side by side, the tasks only read what is shared; it is filled in afterwards on this thread.
  std::vector<Outcome<SkeletonFile>> skeletons(tasks.size());
  std::vector<Outcome<SkeletonData>> dressed(figures.size());
  // Both result lists have their full size beforehand, and each task writes only its own elements,
  // so the threads need no lock.
  sideBySide(tasks.size(), [&](std::size_t t) {
    const Asked& first = figures[tasks[t].front()];
    const auto found = known.skeletons.find(first.skeletonKey);
    skeletons[t] = found != known.skeletons.end()
                       ? found->second
                       : readSkeleton(first.skeleton, first.skeletonPath);
    for (const std::size_t i : tasks[t]) {
      dressed[i] =
          assemble(figures[i], skeletons[t], readAtlas(figures[i].atlas, figures[i].atlasPath));
    }
  });
  for (std::size_t t = 0; t < tasks.size(); ++t) {
    // emplace leaves an entry that is already there as it was, so a skeleton taken from the
    // library is not replaced.
    known.skeletons.emplace(figures[tasks[t].front()].skeletonKey, std::move(skeletons[t]));
  }
  // Storing in the order of the list keeps the log lines in that order, whichever thread finished
  // first.
  for (std::size_t i = 0; i < figures.size(); ++i) keep(figures[i], dressed[i]);
  return all;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile,
                                                       const std::string& atlasFile) {
  Library& known = library();
  const Asked asked = resolved(skeletonFile, atlasFile);
  // A null pointer found here is an earlier failure, returned without another read or log line.
  if (const auto found = known.figures.find({asked.skeletonPath, asked.atlasPath});
      found != known.figures.end()) {
    return found->second;
  }
  auto skeleton = known.skeletons.find(asked.skeletonKey);
  if (skeleton == known.skeletons.end()) {
    // The outcome is stored even when it is a fault, so another atlas asked for with the same
    // broken skeleton does not read it again.
    skeleton =
        known.skeletons.emplace(asked.skeletonKey, readSkeleton(asked.skeleton, asked.skeletonPath))
            .first;
  }
  return keep(asked, assemble(asked, skeleton->second, readAtlas(asked.atlas, asked.atlasPath)));
}

// Blends linearly between the two nearest samples. With 5 samples and a progress of 0.6, the
// position is 2.4, so the result lies 0.4 of the way from sample 2 to sample 3. Progress must not
// be negative, since the position is cast to an unsigned index.
float SkeletonData::Channel::at(float progress) const {
  const std::size_t last = samples.size() - 1;
  const float position = progress * static_cast<float>(last);
  const auto before = static_cast<std::size_t>(position);
  // Covers a progress of 1 or more and a list of one sample, and keeps before + 1 within the list
  // below.
  if (before >= last) return samples[last];
  const float share = position - static_cast<float>(before);
  return samples[before] + (samples[before + 1] - samples[before]) * share;
}

}  // namespace engine
