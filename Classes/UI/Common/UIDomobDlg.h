#pragma once

#include "Classes/UI/Common/Screen.h"

// A yes-or-no question whose layout's `question` says what is asked, and so which open screen Yes
// calls back.
class UIDomobDlg final : public Dialog<UIDomobDlg> {
  SCREEN(UIDomobDlg)
 public:
  enum class Question { kRepair, kInvite };

  // Yes repairs the selected save slot; where none is on show, it leads to the slots.
  static void AskRepair();
  // Yes invites the adventurer selected in the collection book.
  static void AskInvite(std::string_view question);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

  Label* mDimaondNum = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Question question_ = Question::kRepair;
};
