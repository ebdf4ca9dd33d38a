#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Json;

// What the save screens show of a town, read from its records without loading it or making its
// slot current.
class SlotSummary {
 public:
  static bool IsEmpty(int slot);
  static SlotSummary OfSlot(int slot);
  // Of a SlotArchive text. Nothing when its records cannot be read.
  static std::optional<SlotSummary> OfArchive(const std::string& archive);
  // How many times a slot's adventurers have been counted from their records, for the tests.
  static std::uint64_t SlotsCounted();

  int level = 0;
  // As DataManager::GetCurTownClassLevel gives it; 0 when the base does not say.
  int townClass = 0;
  std::string townName = "TownName";
  int gold = 0;
  int diamonds = 0;
  std::int64_t saveTime = 0;
  std::int64_t createTime = 0;
  int heroCount = 0;
  int specialHeroCount = 0;
  // Archives leave this 0.
  int heroLimit = 0;
  bool hasLastingCard = false;
  // The base record was changed after it was saved, or cannot be read, and so was its last good
  // copy. A slot whose list of adventurers cannot be read counts its records instead.
  bool damaged = false;

 private:
  void GetBaseInfo(const std::string& baseText);
  // `read` gives the text under a key of the slot or the archive.
  template <class Read>
  void GetHeroInfo(Read read);
};

namespace Helper {

// The special adventurer that a saved record is of, or -1.
int FindHeroSpId(const std::string& heroRecord);

// Whether a list of adventurers reads whole. Each member names its id twice ({"2": {"0": 2}}), so
// that one changed digit shows, rather than sweep away the record of the adventurer it named.
bool IsSoundHeroList(std::string_view text);
// The same for the list of a slot, which must also name every record that the slot holds: the
// game deletes a record in the flush that drops it from the list, so a list that leaves one out
// (emptied, or another town's) is damaged.
std::function<bool(std::string_view text)> IsSoundHeroListOf(int slot);

// The ids of the adventurers' records that a slot holds, whatever its list says.
std::vector<int> SavedHeroIds(int slot);

}  // namespace Helper
