/*
 * Saves and loads what the town trades and makes: buildings, bag, shelves, orders, jobs with their
 * materials, order heat and formulas. Pairs of functions turn one member of TownState into text
 * and back, and the Section constants at the end join them to their keys. Every section here is
 * marked readsOnly, so its writer must neither change the town nor look up a table; the readers do
 * the filtering instead. Bag, formulas and shelves each have two stored forms, which their readers
 * tell apart by a member or by the kind of value.
 */
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/Shelves.h"

namespace save {

namespace {

// The member that holds the bag and the formulas since they became plain arrays.
constexpr const char* kCompactForm = "v2";

// A building of level 2 in state 1 that finishes at 5000 becomes {"0":2,"1":1,"2":5000} under its
// id. ReadBuildings expects the fields in these places.
Json WriteBuildings(TownState& town) {
  return WriteMap(town.buildings, [](const buildingInfo& building) {
    return Record({building.level, building.state, building.finishTime});
  });
}

void ReadBuildings(const Json& json, JsonCheck& check, TownState& town) {
  // Emptied first, so that a building the draft already had does not survive beside the stored
  // ones.
  town.buildings.clear();
  for (const auto& member : json.Members()) {
    const Json& record = member.value;
    town.buildings[member.Id()] = {check.Int(record["0"]), check.Int(record["1"]),
                                   check.Time(record["2"])};
  }
}

Json WriteBag(TownState& town) {
  Json array = Json::Array();
  for (const auto& [id, count] : town.worldBag) {
    // Items with a count of 0 or less are left out: {12: 3, 15: 0} is stored as {"v2":[12,3]}.
    if (count > 0) array.Append(id).Append(count);
  }
  return Wrap(kCompactForm, std::move(array));
}

void ReadBag(const Json& json, JsonCheck& check, TownState& town) {
  town.worldBag =
      json.Has(kCompactForm) ? ReadPairs(json[kCompactForm], check) : ReadCounts(json, check);
  // Applies to both forms. An item that does not belong in the bag is dropped quietly and does not
  // make the section count as damaged.
  std::erase_if(town.worldBag,
                [](const auto& entry) { return !DataHelper::BelongsInBag(entry.first); });
}

// The late town has thousands of records, so the text is written at once, as the Json printer
// writes it: {"seller":[item,listing time,price,...],...}. The numbers go straight in, without a
// format string to parse for each: the autosave writes the shelves in its frame.
std::string WriteShelves(TownState& town) {
  std::string text = "{";
  // Room for any 64-bit number, the longest of which takes 20 characters with its sign. That is
  // why the result of to_chars is used without looking at its error.
  char digits[24];
  const auto append = [&](std::int64_t value) {
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
  };
  for (const auto& [seller, shelf] : town.shelves) {
    if (shelf.empty()) continue;
    // More than the opening brace means that a shelf has already been written. The position in the
    // map would not do, since empty shelves are skipped.
    if (text.size() > 1) text += ',';
    text += '"';
    append(seller);
    text += "\":[";
    bool first = true;
    for (const ShelfItem& item : shelf) {
      // If every item of a shelf is skipped here, its seller still gets an empty array, which
      // ReadShelves turns back into no shelf at all.
      if (!item || item->listTime < 0) continue;
      // The flag falls with the first item written, not the first one looked at, so a skipped item
      // leaves no stray comma.
      if (!std::exchange(first, false)) text += ',';
      append(item->itemId);
      text += ',';
      // Whole: as its low 32 bits, a good listed after January 2038 came back as sold.
      append(item->listTime);
      text += ',';
      append(item->price);
    }
    text += ']';
  }
  text += '}';
  return text;
}

// Item, listing time and price for each record; the time may need 64 bits. Early saves had an
// object of records instead.
std::vector<std::int64_t> ReadShelfFields(const Json& shelf, JsonCheck& check) {
  std::vector<std::int64_t> fields;
  if (shelf.IsArray()) {
    const std::span<const Json> items = check.Items(shelf);
    // Each group of three has its time in the middle, at 1, 4, 7 and so on. Only that one may need
    // 64 bits, as ReadShelves casts the others to int. An array of seven numbers is refused as a
    // whole.
    bool whole = items.size() % 3 == 0;
    for (std::size_t i = 0; whole && i < items.size(); ++i) {
      whole = i % 3 == 1 ? items[i].IsInt64() : items[i].IsInt();
    }
    // Returns no fields rather than some of them, which keeps the size a multiple of three for the
    // loop in ReadShelves.
    if (!check.Require(whole)) return fields;
    for (const Json& item : items) fields.push_back(item.AsInt64());
    return fields;
  }
  // Each old record also gives exactly three fields, so both forms leave this function alike.
  for (const auto& record : check.Members(shelf)) {
    fields.push_back(check.Int(record.value["0"]));
    fields.push_back(check.Time(record.value["1"]));
    fields.push_back(check.Int(record.value["2"]));
  }
  return fields;
}

void ReadShelves(const Json& json, JsonCheck& check, TownState& town) {
  Shelf::Changed();
  town.shelves.clear();
  for (const auto& member : json.Members()) {
    const int seller = member.Id();
    const std::vector<std::int64_t> fields = ReadShelfFields(member.value, check);
    ShelfList shelf;
    for (std::size_t i = 0; i < fields.size(); i += 3) {
      shelf.push_back(std::make_shared<shopItemInfo>(shopItemInfo{
          seller, static_cast<int>(fields[i]), fields[i + 1], static_cast<int>(fields[i + 2])}));
    }
    if (!shelf.empty()) town.shelves[seller] = std::move(shelf);
  }
}

// Orders, jobs and their entries are all records of two ints.
template <class Pair>
Json WriteTwoFields(const Pair& pair) {
  // Works for any type that unpacks into exactly two values; a struct that gains a third member no
  // longer compiles here.
  const auto [first, second] = pair;
  return Record({first, second});
}

template <class Pair>
Pair ReadTwoFields(const Json& record, JsonCheck& check) {
  // Fills the members in the order of their declaration, so swapping them in the struct would
  // change the meaning of stored records.
  return {check.Int(record["0"]), check.Int(record["1"])};
}

template <class Pair>
void ReadMap(const Json& json, JsonCheck& check, std::map<int, Pair>& map) {
  map.clear();
  for (const auto& member : json.Members()) {
    map[member.Id()] = ReadTwoFields<Pair>(member.value, check);
  }
}

Json WriteOrders(TownState& town) {
  return WriteMap(town.materialOrders, WriteTwoFields<MaterialOrder>);
}

void ReadOrders(const Json& json, JsonCheck& check, TownState& town) {
  ReadMap(json, check, town.materialOrders);
}

Json WriteJobs(TownState& town) {
  return WriteMap(town.manufactureQueue, WriteTwoFields<ManufactureJob>);
}

// Does not go through ReadMap, which reads both fields as ints. Writing needs no such exception,
// because Record takes 64-bit fields.
void ReadJobs(const Json& json, JsonCheck& check, TownState& town) {
  // The start is a time, which may need 64 bits.
  town.manufactureQueue.clear();
  for (const auto& member : json.Members()) {
    town.manufactureQueue[member.Id()] = {check.Time(member.value["0"]),
                                          check.Int(member.value["1"])};
  }
}

// Stored by job, then by position: job 4 with the entries 10,2 and 11,1 becomes
// {"4":{"0":{"0":10,"1":2},"1":{"0":11,"1":1}}}.
Json WriteJobMaterials(TownState& town) {
  return WriteMap(town.manufactureMaterials, [](const std::vector<JobEntry>& entries) {
    Json list = Json::Object();
    int position = 0;
    for (const JobEntry& entry : entries) list.Set(position++, WriteTwoFields(entry));
    return list;
  });
}

void ReadJobMaterials(const Json& json, JsonCheck& check, TownState& town) {
  town.manufactureMaterials.clear();
  for (const auto& job : json.Members()) {
    std::vector<JobEntry> entries;
    for (const auto& entry : check.Members(job.value)) {
      entries.push_back(ReadTwoFields<JobEntry>(entry.value, check));
    }
    // A job without entries gets no place in the map.
    if (!entries.empty()) town.manufactureMaterials[job.Id()] = std::move(entries);
  }
}

Json WriteFormulas(TownState& town) {
  return Wrap(kCompactForm, Json::ArrayOf(town.formulas));
}

void ReadFormulas(const Json& json, JsonCheck& check, TownState& town) {
  // Whichever form was stored, ids without a row in the formula table are left out.
  town.formulas =
      KnownIds(json.Has(kCompactForm) ? check.Ints(json[kCompactForm]) : ReadIds(json, check),
               formulaConfigMgr::Instance());
}

}  // namespace

const Section kBuildings = ReadsOnly({"build", WriteBuildings, ReadBuildings});
const Section kBag = ReadsOnly({"bag", WriteBag, ReadBag});
// Has no write function, so its text must be asked for through Section::Text, which prefers
// writeText.
const Section kShelves = ReadsOnly({"shop", nullptr, ReadShelves, nullptr, WriteShelves});
const Section kOrders = ReadsOnly({"task", WriteOrders, ReadOrders});
const Section kJobs = ReadsOnly({"manufacture", WriteJobs, ReadJobs});
const Section kJobMaterials = ReadsOnly({"manufactureItems", WriteJobMaterials, ReadJobMaterials});
const Section kOrderHeat = ReadsOnly(
    {"taskHot", WriteCountsOf<&TownState::orderHeat>, ReadCountsOf<&TownState::orderHeat>});
const Section kFormulas = ReadsOnly({"formula", WriteFormulas, ReadFormulas});

}  // namespace save
