#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <array>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Indexes = std::map<std::string, int, std::less<>>;

constexpr std::array<const char*, SkeletonData::kValuesPerBone> kBoneValueNames{
    "x", "y", "rotation", "scaleX", "scaleY"};

void require(bool holds, std::string_view complaint) {
  if (!holds) throw std::runtime_error(std::string(complaint));
}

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

float number(const Json& object, const char* key, float otherwise) {
  return object.HasMember(key) ? member(object, key, rapidjson::kNumberType).GetFloat() : otherwise;
}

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

int indexOf(const Indexes& indexes, std::string_view name) {
  const auto found = indexes.find(name);
  if (found == indexes.end()) throw std::runtime_error(fmt::format("\"{}\" is unknown", name));
  return found->second;
}

// Turns the names in the two files into indexes. Throws at the first thing that is wrong.
class Reader {
 public:
  void readAtlas(const std::string& file) {
    const rapidjson::Document atlas = parse(file);
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    data.image = folder + text(atlas, "image");
    const auto size = numbers(member(atlas, "size", rapidjson::kArrayType), 2);
    require(size[0] > 0.f && size[1] > 0.f, "the size is empty");
    for (const auto& [name, region] :
         member(atlas, "regions", rapidjson::kObjectType).GetObject()) {
      const auto frame = numbers(member(region, "frame", rapidjson::kArrayType), 4);
      const auto box = numbers(member(region, "box", rapidjson::kArrayType), 4);
      regions_[name.GetString()] = static_cast<int>(data.regions.size());
      data.regions.push_back({{frame[0] / size[0], frame[1] / size[1],
                               (frame[0] + frame[2]) / size[0], (frame[1] + frame[3]) / size[1]},
                              {box[0], box[1], box[2], box[3]}});
    }
  }

  void readSkeleton(const std::string& file) {
    const rapidjson::Document skeleton = parse(file);
    data.file = file;
    for (const Json& bone : member(skeleton, "bones", rapidjson::kArrayType).GetArray()) {
      readBone(bone);
    }
    for (const Json& slot : member(skeleton, "slots", rapidjson::kArrayType).GetArray()) {
      readSlot(slot);
    }
    for (const auto& [name, skin] : member(skeleton, "skins", rapidjson::kObjectType).GetObject()) {
      data.skins[name.GetString()] = readSkin(skin);
    }
    for (const auto& [name, animation] :
         member(skeleton, "animations", rapidjson::kObjectType).GetObject()) {
      data.animations[name.GetString()] = readAnimation(animation);
    }
  }

  SkeletonData data;
  std::string currentFile;

 private:
  rapidjson::Document parse(const std::string& file) {
    currentFile = file;
    const auto bytes = Files::instance().read(file);
    require(bytes.has_value(), "the file is missing");
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(bytes->data(), bytes->size());
    require(!document.HasParseError(), "it is not JSON");
    return document;
  }

  void addValue(std::string channel, float value) {
    channels_[std::move(channel)] = static_cast<int>(data.setupPose.size());
    data.setupPose.push_back(value);
  }

  void readBone(const Json& bone) {
    const std::string name = text(bone, "name");
    data.boneParents.push_back(bone.HasMember("parent") ? indexOf(bones_, text(bone, "parent"))
                                                        : SkeletonData::kNone);
    bones_[name] = static_cast<int>(data.boneParents.size()) - 1;
    for (int value = 0; value < SkeletonData::kValuesPerBone; ++value) {
      const char* key = kBoneValueNames[value];
      addValue(name + '.' + key, number(bone, key, value >= SkeletonData::kScaleX ? 1.f : 0.f));
    }
  }

  void readSlot(const Json& slot) {
    const std::string name = text(slot, "name");
    slots_[name] = static_cast<int>(data.slotBones.size());
    data.slotBones.push_back(indexOf(bones_, text(slot, "bone")));
    data.defaultSkin.push_back(slot.HasMember("region") ? indexOf(regions_, text(slot, "region"))
                                                        : SkeletonData::kNone);
    addValue(name + ".alpha", number(slot, "alpha", 1.f));
  }

  SkeletonData::Skin readSkin(const Json& changes) const {
    require(changes.IsObject(), "a skin is not an object");
    SkeletonData::Skin skin = data.defaultSkin;
    for (const auto& [slot, region] : changes.GetObject()) {
      require(region.IsNull() || region.IsString(), "a skin holds something other than a name");
      skin[indexOf(slots_, slot.GetString())] =
          region.IsNull() ? SkeletonData::kNone : indexOf(regions_, region.GetString());
    }
    return skin;
  }

  SkeletonData::Animation readAnimation(const Json& source) const {
    SkeletonData::Animation animation;
    animation.duration = member(source, "duration", rapidjson::kNumberType).GetFloat();
    require(animation.duration > 0.f, "an animation has no duration");
    for (const auto& [name, samples] :
         member(source, "channels", rapidjson::kObjectType).GetObject()) {
      animation.channels.push_back({indexOf(channels_, name.GetString()), numbers(samples, 1)});
    }
    return animation;
  }

  Indexes regions_;
  Indexes bones_;
  Indexes slots_;
  Indexes channels_;
};

std::shared_ptr<const SkeletonData> read(const std::string& skeletonFile,
                                         const std::string& atlasFile) {
  Reader reader;
  try {
    reader.readAtlas(atlasFile);
    reader.readSkeleton(skeletonFile);
  } catch (const std::runtime_error& fault) {
    Log::badAsset("Cannot use the figure {}: {}", reader.currentFile, fault.what());
    return nullptr;
  }
  return std::make_shared<const SkeletonData>(std::move(reader.data));
}

}  // namespace

float SkeletonData::Channel::at(float progress) const {
  const std::size_t last = samples.size() - 1;
  const float position = progress * static_cast<float>(last);
  const auto before = static_cast<std::size_t>(position);
  if (before >= last) return samples[last];
  const float share = position - static_cast<float>(before);
  return samples[before] + (samples[before + 1] - samples[before]) * share;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile,
                                                       const std::string& atlasFile) {
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> byPaths;
  Files& files = Files::instance();
  auto& data = byPaths[{files.resolve(skeletonFile), files.resolve(atlasFile)}];
  if (!data) data = read(skeletonFile, atlasFile);
  return data;
}

}  // namespace engine
