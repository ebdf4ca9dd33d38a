#include "Classes/Town/KeptTowns.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <utility>

#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/RegularFile.h"

namespace fs = std::filesystem;

namespace KeptTowns {

namespace {

struct State {
  fs::path folder;
  // The towns while there is no folder.
  std::vector<Town> inMemory;
  bool offered = false;
};

State& Kept() {
  static State state;
  return state;
}

Json ToJson(const Town& town) {
  return Json::Object()
      .Set("slot", town.slot)
      .Set("reason", static_cast<int>(town.reason))
      .Set("keptAt", town.keptAt)
      .Set("archive", town.archive);
}

std::vector<Town> Parse(const Json& file) {
  std::vector<Town> towns;
  for (const Json& item : file["towns"].Items()) {
    JsonCheck check;
    Town town{.slot = check.Int(item["slot"]),
              .reason = static_cast<Reason>(check.Int(item["reason"])),
              .keptAt = item["keptAt"].AsInt64(),
              .archive = check.String(item["archive"])};
    if (check.Ok() && town.slot >= 0 && town.slot < UserData::kSlotCount) towns.push_back(town);
  }
  return towns;
}

fs::path FilePath() {
  return Kept().folder / kFileName;
}

// A file that cannot be read is moved aside whole, never written over.
void SetAsideUnreadable() {
  for (int n = 1;; ++n) {
    fs::path aside = FilePath();
    aside += ".damaged-" + std::to_string(n);
    std::error_code error;
    if (fs::exists(aside, error)) continue;
    fs::rename(FilePath(), aside, error);
    engine::Log::error("Set aside an unreadable {} as {}", kFileName, aside.string());
    return;
  }
}

std::optional<std::vector<Town>> Read() {
  if (Kept().folder.empty()) return Kept().inMemory;
  // Read only as a regular file: a FIFO in its place held the title for good.
  engine::setAsideNotAFile(FilePath());
  std::error_code error;
  if (!fs::exists(FilePath(), error)) return std::vector<Town>();
  constexpr std::size_t kMostBytes = 64 << 20;
  const std::optional<std::string> text = engine::readRegular(FilePath(), kMostBytes);
  if (!text) return std::nullopt;
  const Json file = Json::Parse(*text);
  if (!file.IsObject()) {
    SetAsideUnreadable();
    return std::vector<Town>();
  }
  return Parse(file);
}

// Written beside and then moved over the old file, so that a kill or a full disk leaves one whole.
bool Write(const std::vector<Town>& towns) {
  if (Kept().folder.empty()) {
    Kept().inMemory = towns;
    return true;
  }
  std::error_code error;
  if (towns.empty()) return fs::remove(FilePath(), error) || !error;

  Json list = Json::Array();
  for (const Town& town : towns) list.Append(ToJson(town));
  const std::string text = Json::Object().Set("towns", list).Text();
  fs::path partial = FilePath();
  partial += ".partial";
  // Never written through a link left in its place.
  engine::setAsideNotAFile(partial);
  fs::remove(partial, error);
  const int descriptor = engine::openRegular(partial, O_WRONLY | O_CREAT | O_EXCL);
  std::FILE* out = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
  if (!out) {
    if (descriptor >= 0) close(descriptor);
    return false;
  }
  // On disk before the store lets go of the towns, even if the power fails.
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                       std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  if (std::fclose(out) != 0 || !written) {
    fs::remove(partial, error);
    return false;
  }
  fs::rename(partial, FilePath(), error);
  return !error;
}

std::optional<Town> TownOf(int slot, Reason reason) {
  if (SlotSummary::IsEmpty(slot)) return std::nullopt;
  return Town{slot, reason, engine::Clock::seconds(), SlotArchive::MakeOf(slot)};
}

bool Add(const std::vector<int>& slots, Reason reason) {
  std::optional<std::vector<Town>> towns = Read();
  if (!towns) return false;
  const std::size_t before = towns->size();
  for (const int slot : slots) {
    if (auto town = TownOf(slot, reason)) towns->push_back(std::move(*town));
  }
  return towns->size() == before || Write(*towns);
}

}  // namespace

void SetFolder(const fs::path& folder) {
  Kept() = State{.folder = folder, .inMemory = {}, .offered = false};
}

bool Keep(int slot, Reason reason) {
  return Add({slot}, reason);
}

bool KeepAll(Reason reason) {
  std::vector<int> slots;
  slots.reserve(UserData::kSlotCount);
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) slots.push_back(slot);
  return Add(slots, reason);
}

std::vector<Town> List() {
  return Read().value_or(std::vector<Town>());
}

PutBackResult PutBack(std::size_t index) {
  std::optional<std::vector<Town>> towns = Read();
  if (!towns) return PutBackResult::NotKept;
  if (index >= towns->size()) return PutBackResult::Unreadable;
  const Town town = (*towns)[index];
  if (!SlotArchive::LoadsWhole(town.archive)) return PutBackResult::Unreadable;
  // The town there now goes into the file before the kept one leaves it.
  if (!Keep(town.slot, Reason::PutBack)) return PutBackResult::NotKept;

  UserData::LoadArchive(town.slot);
  ClearSlot(true);
  SlotArchive::Restore(town.archive);
  UserData::Save();
  // Should the file not let go of it, it is offered again: twice is better than never.
  Forget(index);
  return PutBackResult::Done;
}

bool Forget(std::size_t index) {
  std::optional<std::vector<Town>> towns = Read();
  if (!towns || index >= towns->size()) return false;
  towns->erase(towns->begin() + static_cast<std::ptrdiff_t>(index));
  return Write(*towns);
}

bool TakeOffer() {
  return !std::exchange(Kept().offered, true);
}

void ResetOffer() {
  Kept().offered = false;
}

}  // namespace KeptTowns
