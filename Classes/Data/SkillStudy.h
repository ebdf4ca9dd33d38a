#pragma once

#include <optional>
#include <string>

struct skillConfig;
struct skillInfo;

// The town's studies of class skills. A guild hall studies one level of one skill at a time.
namespace SkillStudy {

inline constexpr int kLevels = 6;

// The town's record of a skill. The first level is known from the first time anybody looks.
skillInfo& RecordOf(int skillId);
// What an adventurer pays the town to learn the level.
int Fee(const skillConfig& row);

// What the town lacks for a study, as a message; nothing when it has everything. A material that
// the material table does not know refuses the study with an empty message, said by nobody.
std::optional<std::string> checkCondition(const skillConfig& row);
// Starts the study of a level or, if that is running, finishes it for diamonds. Returns why it was
// refused, or nothing.
std::optional<std::string> Study(int skillId, int level);

}  // namespace SkillStudy
