#include "Classes/UI/NewTeam/UITeamSave.h"

#include "Classes/UI/NewTeam/UITeamHeroGroup.h"

void UITeamSave::Bind(Binder& b) {
  b.Button("OnYes", &UITeamSave::OnYes);
  b.Button("OnNo", &UITeamSave::OnNo);
}

void UITeamSave::Answer(bool keep) {
  if (UITeamHeroGroup* panel = UITeamHeroGroup::Self()) {
    if (keep) {
      panel->Save(panel->CurrentTeam());
    } else {
      // Shown at once: on the first or last team no paging follows to draw the stored team.
      panel->Load(panel->CurrentTeam(), true);
    }
    if (tag() == -1) panel->OnLeft(nullptr, Event::UpInside);
    if (tag() == 1) panel->OnRight(nullptr, Event::UpInside);
  }
  Close();
}
