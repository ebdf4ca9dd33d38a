#pragma once

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Scene/Interior.h"

// The inside of one of the four halls where adventurers change class and learn its skills.
class GuildHallInterior : public Interior {
 public:
  void OnStudy(Sender, Event);

 protected:
  // `skillTab` is the hall's tab of the class-skill screen, which comes in at `skillZ`.
  GuildHallInterior(Stage stage, int building, int skillTab, int skillZ = 0)
      : Interior({.stage = stage, .log = building}), skillTab_(skillTab), skillZ_(skillZ) {}

  void Bind(Binder& b) override;

 private:
  int skillTab_;
  int skillZ_;
};

class UISceneBuild09 final : public Screen<UISceneBuild09, GuildHallInterior> {
  SCREEN(UISceneBuild09)
 public:
  UISceneBuild09() : Screen(Stage::HonourHall, BuildingId::kHallOfHonour, 0) {}
};

class UISceneBuild11 final : public Screen<UISceneBuild11, GuildHallInterior> {
  SCREEN(UISceneBuild11)
 public:
  UISceneBuild11() : Screen(Stage::MagicGuild, BuildingId::kMagicAssociation, 1) {}
};

class UISceneBuild13 final : public Screen<UISceneBuild13, GuildHallInterior> {
  SCREEN(UISceneBuild13)
 public:
  UISceneBuild13() : Screen(Stage::Monastery, BuildingId::kAbbey, 2, 2) {}
};

class UISceneBuild15 final : public Screen<UISceneBuild15, GuildHallInterior> {
  SCREEN(UISceneBuild15)
 public:
  UISceneBuild15() : Screen(Stage::SkillGuild, BuildingId::kSkillUnion, 3) {}
};
