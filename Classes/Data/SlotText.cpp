#include "Classes/Data/SlotText.h"

#include <algorithm>
#include <utility>

#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace SlotText {
namespace {

using engine::Settings;

Findings& Found() {
  static Findings findings;
  return findings;
}

// The stored text when it is sound, or else its copy when that is; nothing when neither is.
std::optional<std::string> SoundText(const std::string& storedKey, const IsSound& isSound) {
  const std::string text = Settings::instance().getString(storedKey);
  if (text.empty() || isSound(text)) return text;
  std::optional<std::string> copy = Settings::instance().lastGood(storedKey);
  if (copy && *copy != text && !copy->empty() && isSound(*copy)) return copy;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Read(std::string_view key, const IsSound& isSound,
                                const IsSound& isReadable) {
  const std::string storedKey = UserData::MakeingNewKey(key);
  std::optional<std::string> text = SoundText(storedKey, isSound);
  const std::string stored = Settings::instance().getString(storedKey);
  if (text && *text == stored) return text;
  if (!text && isReadable) {
    if (isReadable(stored)) return stored;
    // Better a copy that reads than a text that does not.
    std::optional<std::string> copy = Settings::instance().lastGood(storedKey);
    if (copy && !copy->empty() && isReadable(*copy)) text = std::move(copy);
  }

  if (text) {
    engine::Log::error("!!!ERROR {} was damaged and is restored from its last good copy", key);
    UserData::SetStringValue(key, *text);
    Found().restored.emplace_back(key);
  } else {
    // A smaller text never replaces a larger one here: it may well be a part of it.
    const std::string aside = AsideKey(key);
    if (UserData::GetStringValue(aside).size() < stored.size()) {
      UserData::SetStringValue(aside, stored);
    }
    engine::Log::error("!!!ERROR {} is damaged beyond its copy, and is kept as {}", key, aside);
    Found().keptAside.emplace_back(key);
  }
  return text;
}

std::optional<std::string> Peek(int slot, std::string_view key, const IsSound& isSound) {
  return SoundText(Helper::MakeingNewKey(key, slot), isSound);
}

std::string AsideKey(std::string_view key) {
  return std::string("damaged.").append(key);
}

Findings TakeFindings() {
  return std::exchange(Found(), {});
}

bool IsObject(std::string_view text) {
  return Json::Parse(text).IsObject();
}

bool HoldsNothing(std::string_view text) {
  // Such a text is short; the test spares the large sections a second parse.
  constexpr std::size_t kLongestEmpty = 32;
  if (text.size() > kLongestEmpty) return false;
  const Json json = Json::Parse(text);
  return json.IsObject() && std::ranges::all_of(json.Members(), [](const Json::Member& member) {
           return (member.value.IsArray() || member.value.IsObject()) && member.value.Size() == 0;
         });
}

}  // namespace SlotText
