#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// What sets one guild hall apart. Each teaches one family of classes.
struct GuildHall {
  // Also the key of its log and of its speech rows.
  constexpr int Building() const { return HeroClass::GuildHallOf(baseClass); }

  location_type location;
  Stage stage;
  int baseClass;
  int lanes;
  int classChangeLog;
  int skillLog;
  const char* enterTrace;
  const char* leaveTrace;
};

inline constexpr GuildHall kHonourHall{
    .location = location_type::HonourHall,
    .stage = Stage::HonourHall,
    .baseClass = HeroClass::kWarrior,
    .lanes = 18,
    .classChangeLog = 16,
    .skillLog = 41,
    .enterTrace = "进入荣誉大厅",
    .leaveTrace = "离开荣誉大厅",
};
inline constexpr GuildHall kMagicGuild{
    .location = location_type::MagicGuild,
    .stage = Stage::MagicGuild,
    .baseClass = HeroClass::kMage,
    .lanes = 18,
    .classChangeLog = 18,
    .skillLog = 42,
    .enterTrace = "进入魔法行会",
    .leaveTrace = "离开魔法行会",
};
inline constexpr GuildHall kMonastery{
    .location = location_type::Monastery,
    .stage = Stage::Monastery,
    .baseClass = HeroClass::kPastor,
    .lanes = 18,
    .classChangeLog = 20,
    .skillLog = 43,
    .enterTrace = "进入修道院",
    .leaveTrace = "离开修道院",
};
inline constexpr GuildHall kSkillGuild{
    .location = location_type::SkillGuild,
    .stage = Stage::SkillGuild,
    .baseClass = HeroClass::kRobber,
    .lanes = 10,
    .classChangeLog = 22,
    .skillLog = 44,
    .enterTrace = "进入技巧工会",
    .leaveTrace = "离开技巧工会",
};

// Walks through the hall, then changes class if it can and learns all it can pay for.
template <const GuildHall& hall>
class InGuildHall final : public VisitState<InGuildHall<hall>> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Walks back out.
template <const GuildHall& hall>
class OutGuildHall final : public WayOut<OutGuildHall<hall>, hall.stage> {
 public:
  void Enter(Hero* hero) override;
};

using InBuild09 = InGuildHall<kHonourHall>;
using InBuild11 = InGuildHall<kMagicGuild>;
using InBuild13 = InGuildHall<kMonastery>;
using InBuild15 = InGuildHall<kSkillGuild>;
using OutBuild09 = OutGuildHall<kHonourHall>;
using OutBuild11 = OutGuildHall<kMagicGuild>;
using OutBuild13 = OutGuildHall<kMonastery>;
using OutBuild15 = OutGuildHall<kSkillGuild>;
