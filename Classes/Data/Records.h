#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The small records of the game state. Times are whole seconds of the wall clock.

// One building. Level 0 is not built.
struct buildingInfo {
  static constexpr int kIdle = 0;
  static constexpr int kUnderConstruction = 1;

  // The whole seconds left of the running construction. Changes nothing.
  int SecondsLeft() const;
  // The same, but a construction with less than a second left is finished: one level up.
  int UpdateTime();

  bool operator==(const buildingInfo&) const = default;

  int level = 0;
  int state = kIdle;
  // On the wall clock, in 64 bits, as are the study's start below: they may fall after 2038.
  std::int64_t finishTime = 0;
};

// One item on a shop shelf.
struct shopItemInfo {
  // The listing time of a record that an adventurer has bought.
  static constexpr std::int64_t kSold = -1;

  bool IsOnSale() const { return listTime > 0; }
  bool operator==(const shopItemInfo&) const = default;

  // kTownSeller, or the adventurer who consigned the item.
  int sellerId = 0;
  int itemId = 0;
  std::int64_t listTime = 0;
  // The asking price.
  int price = 0;
};

// Shelf records are shared, because a screen may go on showing one that has left its shelf.
using ShelfItem = std::shared_ptr<shopItemInfo>;
using ShelfList = std::vector<ShelfItem>;

// A class skill that the town has learned at a guild hall.
struct skillInfo {
  // The level that counts: one whose study is still running does not.
  int CurSkillLv() const { return studyStart > 0 ? level - 1 : level; }
  // The seconds left of the running study. With `clear`, a study whose time is up is ended.
  int CheckStudyingTime(bool clear);

  bool operator==(const skillInfo&) const = default;

  int level = 0;
  int studyDuration = 0;
  std::int64_t studyStart = 0;
  // Filled in by DataManager::CurStudyingSkill only.
  int skillId = 0;
};

// An adventurer about to join the town: a recruit candidate, a prize or a reward.
struct peopleInfo {
  // A name id that has yet to be looked up from the name.
  static constexpr int kUnknownName = -1;

  // The class, whether hired or not.
  int TargetId() const { return classId < 0 ? -classId : classId; }
  bool IsRecruited() const { return classId < 0; }
  // The base name of the figure's skeleton.
  std::string GetAniFileName() const;
  // The large portrait.
  std::string GetTxBFileName() const;

  bool operator==(const peopleInfo&) const = default;

  std::string name;
  // A row of the name table, or minus the id of a special adventurer.
  int nameId = 0;
  int gender = 0;
  // Negated once the candidate is hired.
  int classId = 1;
  int quality = 1;
  int variant = 0;
  std::vector<int> talents;
  int exp = 0;
};

// A published order for a material.
struct MaterialOrder {
  bool operator==(const MaterialOrder&) const = default;

  int remaining = 0;
  int ordered = 0;
};

// A running manufacture job. A start of 0 marks one that was finished early.
struct ManufactureJob {
  // The job is done once this is below 1.
  int SecondsLeft() const;
  bool operator==(const ManufactureJob&) const = default;

  // On the wall clock, in 64 bits: a job may be begun after January 2038.
  std::int64_t startTime = 0;
  int duration = 0;
};

// A material or an extra piece committed to a job, or one of the job's settings (JobCode).
struct JobEntry {
  bool operator==(const JobEntry&) const = default;

  int code = 0;
  int amount = 0;
};

// A team's expedition.
struct Expedition {
  bool operator==(const Expedition&) const = default;

  // The marker and tier chosen on the mission map.
  int code = 0;
  // On the wall clock, in 64 bits: expeditions may come home after January 2038.
  std::int64_t endTime = 0;
};

// One place in the list of missions. An id from 1 to the number of regions is that region's
// dungeon.
struct MissionSlot {
  bool operator==(const MissionSlot&) const = default;

  int id = -1;
  // A MissionState or a team index.
  int state = -1;
};

using MissionList = std::vector<MissionSlot>;
