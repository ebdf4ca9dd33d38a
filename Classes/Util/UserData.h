#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The saves in the settings store. Callers use plain keys ("base"); the three slots are told apart
// by a prefix that only this class knows. Keys that belong to no slot (language, volumes) go to
// engine::Settings directly.
class UserData {
 public:
  static constexpr int kSlotCount = 3;

  // The current slot, from 0.
  static inline int s_archiveIndex = 0;

  static void SetIntValue(std::string_view key, int value);
  static int GetIntValue(std::string_view key, int fallback);
  static void SetStringValue(std::string_view key, std::string_view value);
  static std::string GetStringValue(std::string_view key, std::string_view fallback = {});
  // A time, which needs more than an int after January 2038. One that fits an int is stored as
  // SetIntValue stores it, so towns saved before then read the same.
  static void SetTimeValue(std::string_view key, std::int64_t value);
  static std::int64_t GetTimeValue(std::string_view key, std::int64_t fallback);
  static void deleteValueForKey(std::string_view key);

  // Flushes the store to disk, on the store's own thread: the frame goes on at once. Nothing
  // else here flushes.
  static void Save();

  static int ArchiveIndex() { return s_archiveIndex; }
  // Makes the slot current and remembers it as the last one used. The caller loads the town.
  static bool LoadArchive(int slot, std::string_view name = {});
  // A slot's values are stored as they are set, so there is nothing left to do here.
  static bool SaveArchive(int slot, std::string_view name = {});

  // Changes with every LoadArchive. While it stays the same, so does the town in memory.
  static int SelectionCount() { return s_selectionCount; }

  // The key as it is stored for the current slot.
  static std::string MakeingNewKey(std::string_view key);

 private:
  static inline int s_selectionCount = 0;
};

// UserData's way into the settings store. Values pass through unchanged.
class ENCRY {
 public:
  static void SetIntValue(std::string_view key, int value);
  static int GetIntValue(std::string_view key, int fallback);
  static void SetStringValue(std::string_view key, std::string_view value);
  static std::string GetStringValue(std::string_view key, std::string_view fallback);
  static void deleteValueForKey(std::string_view key);
};

namespace Helper {

// The key as it is stored for the given slot.
std::string MakeingNewKey(std::string_view key, int slot);

// An int of the given slot, whichever slot is current.
int GetIntData(std::string_view key, int slot, int fallback);
void SetIntData(std::string_view key, int slot, int value);
// The same for a time, which needs more than an int after January 2038. A time that fits an int
// is stored as SetIntData stores it, so towns saved before then read the same.
std::int64_t GetTimeData(std::string_view key, int slot, std::int64_t fallback);
void SetTimeData(std::string_view key, int slot, std::int64_t value);

}  // namespace Helper

// Keys of the settings store that belong to no slot.
namespace GlobalKey {

inline constexpr std::string_view kLastSlot = "lastArchiveID";
inline constexpr std::string_view kSystemLanguage = "syslg";
inline constexpr std::string_view kLanguage = "lg";
inline constexpr std::string_view kMusicVolume = "music";
inline constexpr std::string_view kSoundVolume = "sound";
inline constexpr std::string_view kPrivacyConsent = "privacy";
inline constexpr std::string_view kUserId = "muid";
inline constexpr std::string_view kLoginCounter = "lgid";
// What the real-name check answered for this player; empty until one has passed.
inline constexpr std::string_view kRealNameRecord = "rRcroed";

}  // namespace GlobalKey
