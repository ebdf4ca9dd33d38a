#include <charconv>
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

Json WriteBuildings(TownState& town) {
  return WriteMap(town.buildings, [](const buildingInfo& building) {
    return Record({building.level, building.state, building.finishTime});
  });
}

void ReadBuildings(const Json& json, JsonCheck& check, TownState& town) {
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
    if (count > 0) array.Append(id).Append(count);
  }
  return Wrap(kCompactForm, std::move(array));
}

void ReadBag(const Json& json, JsonCheck& check, TownState& town) {
  town.worldBag =
      json.Has(kCompactForm) ? ReadPairs(json[kCompactForm], check) : ReadCounts(json, check);
  std::erase_if(town.worldBag,
                [](const auto& entry) { return !DataHelper::BelongsInBag(entry.first); });
}

// The late town has thousands of records, so the text is written at once, as the Json printer
// writes it: {"seller":[item,listing time,price,...],...}. The numbers go straight in, without a
// format string to parse for each: the autosave writes the shelves in its frame.
std::string WriteShelves(TownState& town) {
  std::string text = "{";
  char digits[16];
  const auto append = [&](int value) {
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
  };
  for (const auto& [seller, shelf] : town.shelves) {
    if (shelf.empty()) continue;
    if (text.size() > 1) text += ',';
    text += '"';
    append(seller);
    text += "\":[";
    bool first = true;
    for (const ShelfItem& item : shelf) {
      if (!item || item->listTime < 0) continue;
      if (!std::exchange(first, false)) text += ',';
      append(item->itemId);
      text += ',';
      append(static_cast<int>(item->listTime));
      text += ',';
      append(item->price);
    }
    text += ']';
  }
  text += '}';
  return text;
}

// Item, listing time and price for each record. Early saves had an object of records instead.
std::vector<int> ReadShelfFields(const Json& shelf, JsonCheck& check) {
  if (shelf.IsArray()) return check.Ints(shelf, 3);
  std::vector<int> fields;
  for (const auto& record : check.Members(shelf)) {
    for (const char* key : {"0", "1", "2"}) fields.push_back(check.Int(record.value[key]));
  }
  return fields;
}

void ReadShelves(const Json& json, JsonCheck& check, TownState& town) {
  Shelf::Changed();
  town.shelves.clear();
  for (const auto& member : json.Members()) {
    const int seller = member.Id();
    const std::vector<int> fields = ReadShelfFields(member.value, check);
    ShelfList shelf;
    for (std::size_t i = 0; i < fields.size(); i += 3) {
      shelf.push_back(std::make_shared<shopItemInfo>(
          shopItemInfo{seller, fields[i], fields[i + 1], fields[i + 2]}));
    }
    if (!shelf.empty()) town.shelves[seller] = std::move(shelf);
  }
}

// Orders, jobs and their entries are all records of two ints.
template <class Pair>
Json WriteTwoFields(const Pair& pair) {
  const auto [first, second] = pair;
  return Record({first, second});
}

template <class Pair>
Pair ReadTwoFields(const Json& record, JsonCheck& check) {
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

void ReadJobs(const Json& json, JsonCheck& check, TownState& town) {
  ReadMap(json, check, town.manufactureQueue);
}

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
    if (!entries.empty()) town.manufactureMaterials[job.Id()] = std::move(entries);
  }
}

Json WriteFormulas(TownState& town) {
  return Wrap(kCompactForm, Json::ArrayOf(town.formulas));
}

void ReadFormulas(const Json& json, JsonCheck& check, TownState& town) {
  town.formulas =
      KnownIds(json.Has(kCompactForm) ? check.Ints(json[kCompactForm]) : ReadIds(json, check),
               formulaConfigMgr::Instance());
}

}  // namespace

const Section kBuildings = ReadsOnly({"build", WriteBuildings, ReadBuildings});
const Section kBag = ReadsOnly({"bag", WriteBag, ReadBag});
const Section kShelves = ReadsOnly({"shop", nullptr, ReadShelves, nullptr, WriteShelves});
const Section kOrders = ReadsOnly({"task", WriteOrders, ReadOrders});
const Section kJobs = ReadsOnly({"manufacture", WriteJobs, ReadJobs});
const Section kJobMaterials = ReadsOnly({"manufactureItems", WriteJobMaterials, ReadJobMaterials});
const Section kOrderHeat = ReadsOnly(
    {"taskHot", WriteCountsOf<&TownState::orderHeat>, ReadCountsOf<&TownState::orderHeat>});
const Section kFormulas = ReadsOnly({"formula", WriteFormulas, ReadFormulas});

}  // namespace save
