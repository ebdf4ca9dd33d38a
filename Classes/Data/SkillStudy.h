#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/Util/Refusal.h"

struct skillConfig;
struct skillInfo;

// The town's studies of class skills. A guild hall studies one level of one skill at a time.
namespace SkillStudy {

inline constexpr int kLevels = 6;

// The town's record of a skill. The first level is known from the first time anybody looks.
skillInfo& RecordOf(int skillId);
// What an adventurer pays the town to learn the level.
int Fee(const skillConfig& row);

// What the town lacks for a study: the hall at its level (SkillNeedsBuilding, with the level and
// the hall), a material (SkillNeedsMaterial, with the count and the material) or the gold
// (SkillNeedsGold, with the price), in that order; nothing when it has everything. A material
// that the material table does not know refuses the study quietly.
Refusal checkCondition(const skillConfig& row);
// Starting the study of a level: its gold; or finishing it, if that is running: the diamonds for
// its time left. Refused while the hall studies another skill, for a level learned already or one
// whose level below is not, for what checkCondition names, and for short diamonds. A study whose
// time is up counts as ended: finishing it then costs nothing.
Quote QuoteStudy(int skillId, int level);
// Starts the study, paying the quoted gold and the materials, or finishes it for the quoted
// diamonds. Refused for the quote's reason, and quietly when the quote has moved from `shown`.
Refusal Study(int skillId, int level, const Quote& shown);

}  // namespace SkillStudy
