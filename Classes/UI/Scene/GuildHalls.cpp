/*
 * Adds a study button to the common interior, opening the class-skill screen at the hall's own
 * tab.
 */
#include "Classes/UI/Scene/GuildHalls.h"

#include "Classes/UI/Skill/UIOccupationSkill.h"

void GuildHallInterior::Bind(Binder& b) {
  Interior::Bind(b);
  b.Button("OnStudy", &GuildHallInterior::OnStudy);
}

void GuildHallInterior::OnStudy(Sender, Event) {
  ShowContentAt<UIOccupationSkill>(skillZ_, "UIOccupationSkill.ccbi", skillTab_);
}
