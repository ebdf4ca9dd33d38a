/*
 * Changes what an adventurer is: its talent offer, its class, its equipment and the personal data
 * it starts from. The two transfers first check building, coin and level through MeetsClassTerms,
 * then hold the classes in balance by counting heads in the roster, and leave the change itself to
 * ChangeClass. They return the new class id, or kRefused with the hero untouched. Changes of
 * class, equipment or base data also renew the attributes, so these must not be written past the
 * methods here.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroRoster.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kRefused = -1;
constexpr std::size_t kSkillsOnOffer = 3;
// A class takes nobody new once it is further ahead of its least chosen rival than this.
constexpr int kClassLead = 3;

// How many in town have that class, those leaving town included.
int TargetIdCount(int classId) {
  return std::ranges::count_if(HeroRoster::Instance().heroes, [classId](const auto& entry) {
    return entry.second->classId == classId;
  });
}

int SmallestFamily() {
  int smallest = std::numeric_limits<int>::max();
  for (int base : HeroClass::kBaseClasses) {
    // The advanced classes count towards their base, so a family does not look small because its
    // members have moved on.
    smallest =
        std::min(smallest, TargetIdCount(base) + TargetIdCount(HeroClass::FirstAdvanced(base)) +
                               TargetIdCount(HeroClass::SecondAdvanced(base)));
  }
  return smallest;
}

bool HasBuildingFor(const heroConfig& row, int target) {
  for (const heroConfig::Transfer& transfer : row.Transfers()) {
    // The first entry for the target decides. A target the row does not list needs no building.
    if (transfer.classId != target) continue;
    return DataManager::Instance().IsBuildingExist(transfer.buildingId, transfer.buildingLevel);
  }
  return true;
}

}  // namespace

void Hero::StudySkill(int diamonds) {
  // The diamonds go before the draw and without a check of the balance; callers that have already
  // paid pass 0.
  DataManager::Instance().AddDiamond(-diamonds, true);

  std::vector<int> candidates;
  DataHelper::GiftSkillList(candidates);
  for (const auto& [id, rank] : skills) {
    if (rank >= kTopSkillLevel) std::erase(candidates, id);
  }
  skillOffer.clear();
  // With three or fewer talents left all of them are offered, so the offer can be short or empty
  // once the others have reached the top level.
  if (candidates.size() <= kSkillsOnOffer) {
    skillOffer = candidates;
  } else {
    DataHelper::RandSeq(candidates, kSkillsOnOffer, skillOffer);
  }
}

int Hero::Transfer(int from, int to) {
  if (!MeetsClassTerms(from, to)) return kRefused;
  // If the smallest family has 2 members, a class with 5 still takes one more and a class with 6
  // refuses. Special adventurers skip the count.
  if (!IsSpecial() && TargetIdCount(to) > SmallestFamily() + kClassLead) return kRefused;
  return ChangeClass(from, to);
}

int Hero::Transfer2(int from, int to) {
  if (!MeetsClassTerms(from, to)) return kRefused;
  if (IsSpecial()) {
    // A special adventurer has a single advanced class set by its own row; the balance of the two
    // branches does not concern it.
    if (to != spheroConfigMgr::Instance().Get(spId).advancedClass) return kRefused;
  } else {
    const int base = HeroClass::FamilyOf(to);
    const int smaller = std::min(TargetIdCount(HeroClass::FirstAdvanced(base)),
                                 TargetIdCount(HeroClass::SecondAdvanced(base)));
    // The rival here is the sibling class: with 4 in class 21 and 1 in class 22, class 21 is still
    // open, and with 5 it is closed.
    if (TargetIdCount(to) > smaller + kClassLead) return kRefused;
  }
  return ChangeClass(from, to);
}

bool Hero::MeetsClassTerms(int from, int to) const {
  // Price and level stand in the row of the class being left, not of the one being entered.
  const heroConfig& row = heroConfigMgr::Instance().Get(from);
  return HasBuildingFor(row, to) && coin >= row.transferCost && level >= row.transferLevel;
}

int Hero::ChangeClass(int from, int to) {
  const heroConfigMgr& classes = heroConfigMgr::Instance();
  battleSkills.clear();
  for (int key : Helper::SplitInts(classes.Get(to).skills)) battleSkills[key] = 0;
  // MeetsClassTerms compared the purse with this same cost, so it does not fall below zero here.
  coin -= classes.Get(from).transferCost;
  classId = to;
  attr = MakeAttr(level, true, true, true, false);
  engine::Audio::instance().playEffect("zhuanZhi.mp3");
  return classId;
}

bool Hero::IsCanUse(std::string_view allowedClasses) const {
  if (allowedClasses.find("99") != std::string_view::npos) return true;
  // Two digits at least, as the tables write them. Shoppers ask this of every kind of goods, so
  // it is done without building texts.
  std::array<char, 16> digits{'0'};
  const bool padded = classId >= 0 && classId < 10;
  const auto written =
      std::to_chars(digits.data() + (padded ? 1 : 0), digits.data() + digits.size(), classId);
  const std::string_view id(digits.data(), written.ptr);
  for (std::size_t at = allowedClasses.find(id); at != std::string_view::npos;
       at = allowedClasses.find(id, at + 1)) {
    // A hit counts only as a whole entry between '~' marks. Class 21 in "121~21" fails at the
    // first hit, inside 121, and the search goes on to the second.
    const std::size_t end = at + id.size();
    const bool starts = at == 0 || allowedClasses[at - 1] == '~';
    const bool ends = end == allowedClasses.size() || allowedClasses[end] == '~';
    if (starts && ends) return true;
  }
  return false;
}

void Hero::UpdateEquipment(int key, int itemId) {
  // Replaces whatever the slot held without keeping it, so the caller must put the old piece away
  // first.
  equipment[key] = itemId;
  RefreshAttr();
}

void Hero::UpdateBaseInfo(const peopleInfo* info) {
  if (!info) return;
  generatedName = info->name;
  nameId = info->nameId;
  gender = info->gender;
  quality = info->quality;
  picture = info->variant;
  for (int talent : info->talents) talents[talent] = 1;
  // The order matters: the level follows from the experience, and the attributes are then made for
  // that level.
  exp = info->exp;
  UpdateLevel();
  attr = MakeAttr(level, true, true, true, false);
}
