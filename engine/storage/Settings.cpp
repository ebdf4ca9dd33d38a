#include "engine/storage/Settings.h"

#include <charconv>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/storage/SetAside.h"
#include "engine/storage/SettingsFile.h"

namespace engine {

Settings& Settings::instance() {
  return forever<Settings>();
}

Settings::Settings() = default;
Settings::~Settings() = default;

void Settings::open(const std::filesystem::path& file) {
  reset();
  try {
    auto opened = std::make_unique<SettingsFile>(file);
    values_ = opened->readAll();
    lastGood_ = opened->readLastGood();
    file_ = std::move(opened);
  } catch (const SettingsFile::Damaged& damage) {
    const std::filesystem::path aside = setAside(file, damage.what());
    SettingsFile::Rescued rescued = SettingsFile::rescue(aside);
    file_ = std::make_unique<SettingsFile>(file);
    // A value that lost its row may still have its copy.
    values_ = std::move(rescued.values);
    values_.merge(rescued.lastGood);
    rescue_ = Rescue{aside, values_.size()};
    for (const auto& [key, value] : values_) changed_.emplace(key);
    if (!changed_.empty()) {
      Log::error("{} values of {} were taken over", values_.size(), aside.string());
    }
    flush();
  }
}

void Settings::reset() {
  file_.reset();
  values_.clear();
  lastGood_.clear();
  changed_.clear();
  rescue_.reset();
}

std::optional<std::string> Settings::lastGood(std::string_view key) const {
  const auto found = lastGood_.find(key);
  if (found == lastGood_.end()) return std::nullopt;
  return found->second;
}

int Settings::getInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const std::string& text = found->second;
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto parsed = std::from_chars(text.data(), end, value);
  return parsed.ec == std::errc() && parsed.ptr == end ? value : fallback;
}

void Settings::setInt(std::string_view key, int value) {
  setString(key, std::to_string(value));
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::setString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, value);
  } else if (found->second != value) {
    found->second = value;
  } else {
    return;
  }
  changed_.emplace(key);
}

void Settings::remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  changed_.emplace(key);
  values_.erase(found);
}

bool Settings::flush() {
  try {
    if (file_ && !changed_.empty()) file_->write(changed_, values_);
  } catch (const std::runtime_error& failure) {
    Log::error("{}", failure.what());
    if (flushFailed_) flushFailed_(failure.what());
    return false;
  }
  for (const std::string& key : changed_) {
    const auto value = values_.find(key);
    if (value == values_.end()) {
      lastGood_.erase(key);
    } else {
      lastGood_.insert_or_assign(key, value->second);
    }
  }
  changed_.clear();
  return true;
}

void Settings::setFlushFailedHandler(std::function<void(const std::string&)> handler) {
  flushFailed_ = std::move(handler);
}

}  // namespace engine
