/*
 * Asks a yes-or-no question and keeps one stored action for each answer, so both buttons share a
 * single path that runs the action and closes.
 */
#include "Classes/UI/NewTeam/UITeamSave.h"

UITeamSave* UITeamSave::Ask(Node* parent, Node* asker,
                            const std::function<void(bool keep)>& answered) {
  UITeamSave* dialog = createNode();
  dialog->yes_ = YesAction(asker, [answered] { answered(true); });
  dialog->no_ = YesAction(asker, [answered] { answered(false); });
  return parent->addChild(dialog);
}

void UITeamSave::Bind(Binder& b) {
  b.LoggedButton("OnYes", &UITeamSave::OnYes);
  b.Button("OnNo", &UITeamSave::OnNo);
}

void UITeamSave::Answer(const YesAction& answer) {
  // The answer is a reference to one of this dialog's own members, so it runs before Close.
  answer.Run();
  Close();
}
