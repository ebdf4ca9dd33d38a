/*
 * Reads and writes save values in the shared settings store, building a separate stored key for
 * each slot. UserData's int and string calls pass through ENCRY, which has the key made for
 * s_archiveIndex; its time calls hand that index to Helper directly. Both routes end in
 * Helper::MakeingNewKey, so the same key and slot give the same stored key. LoadArchive changes
 * the index, and after it the same plain key reaches another slot's value.
 */
#include "Classes/Util/UserData.h"

#include <array>

#include "engine/storage/Settings.h"

using engine::Settings;

std::string Helper::MakeingNewKey(std::string_view key, int slot) {
  static constexpr std::array<const char*, UserData::kSlotCount> kPrefixes = {"", "b_", "c_"};
  // A slot that does not exist must never alias one that does.
  const bool exists = slot >= 0 && slot < UserData::kSlotCount;
  // The prefix is looked up only once the slot is known to exist, so the array is never read out
  // of range. For "base", slot 1 gives "b_base", while slots 3 and -1 both give "none_base".
  return std::string(exists ? kPrefixes[slot] : "none_").append(key);
}

void UserData::SetIntValue(std::string_view key, int value) {
  ENCRY::SetIntValue(key, value);
}

int UserData::GetIntValue(std::string_view key, int fallback) {
  return ENCRY::GetIntValue(key, fallback);
}

void UserData::SetStringValue(std::string_view key, std::string_view value) {
  ENCRY::SetStringValue(key, value);
}

std::string UserData::GetStringValue(std::string_view key, std::string_view fallback) {
  return ENCRY::GetStringValue(key, fallback);
}

void UserData::SetTimeValue(std::string_view key, std::int64_t value) {
  Helper::SetTimeData(key, s_archiveIndex, value);
}

std::int64_t UserData::GetTimeValue(std::string_view key, std::int64_t fallback) {
  return Helper::GetTimeData(key, s_archiveIndex, fallback);
}

void UserData::deleteValueForKey(std::string_view key) {
  ENCRY::deleteValueForKey(key);
}

void UserData::Save() {
  Settings::instance().flushSoon();
}

// Switches by index alone: no value is copied, later calls just build other keys. The count rises
// even when the slot was already current, so loading it again also shows as a change.
bool UserData::LoadArchive(int slot, std::string_view /*name*/) {
  s_archiveIndex = slot;
  ++s_selectionCount;
  // Bypasses the slot prefix, so one record serves all slots.
  Settings::instance().setInt(GlobalKey::kLastSlot, slot);
  return true;
}

bool UserData::SaveArchive(int /*slot*/, std::string_view /*name*/) {
  return true;
}

std::string UserData::MakeingNewKey(std::string_view key) {
  return Helper::MakeingNewKey(key, s_archiveIndex);
}

void ENCRY::SetIntValue(std::string_view key, int value) {
  Settings::instance().setInt(UserData::MakeingNewKey(key), value);
}

int ENCRY::GetIntValue(std::string_view key, int fallback) {
  return Settings::instance().getInt(UserData::MakeingNewKey(key), fallback);
}

void ENCRY::SetStringValue(std::string_view key, std::string_view value) {
  Settings::instance().setString(UserData::MakeingNewKey(key), value);
}

std::string ENCRY::GetStringValue(std::string_view key, std::string_view fallback) {
  return Settings::instance().getString(UserData::MakeingNewKey(key), fallback);
}

void ENCRY::deleteValueForKey(std::string_view key) {
  Settings::instance().remove(UserData::MakeingNewKey(key));
}

// Leaves s_archiveIndex alone, so another slot can be read without selecting it.
int Helper::GetIntData(std::string_view key, int slot, int fallback) {
  return Settings::instance().getInt(MakeingNewKey(key, slot), fallback);
}

void Helper::SetIntData(std::string_view key, int slot, int value) {
  Settings::instance().setInt(MakeingNewKey(key, slot), value);
}

std::int64_t Helper::GetTimeData(std::string_view key, int slot, std::int64_t fallback) {
  return Settings::instance().getInt64(MakeingNewKey(key, slot), fallback);
}

void Helper::SetTimeData(std::string_view key, int slot, std::int64_t value) {
  Settings::instance().setInt64(MakeingNewKey(key, slot), value);
}
