#include "Classes/UI/Scene/GuildHalls.h"

void GuildHallInterior::Bind(Binder& b) {
  Interior::Bind(b);
  b.Button("OnStudy", &GuildHallInterior::OnStudy);
}

void GuildHallInterior::OnStudy(Sender, Event) {
  // TODO(UIOccupationSkill): ShowContent<UIOccupationSkill>(skillTab_);
}
