#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// A yes-or-no question about repairing a save slot or inviting an adventurer; its layout's
// `question` says which, and so what it shows. Yes runs the work that the asker gave.
class UIDomobDlg final : public Dialog<UIDomobDlg> {
  SCREEN(UIDomobDlg)
 public:
  enum class Question { kRepair, kInvite };

  // Asks unless the question is open already.
  static void AskRepair(YesAction repair);
  static void AskInvite(std::string_view question, YesAction invite);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

  Label* mDimaondNum = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Question question_ = Question::kRepair;
  YesAction yes_;
};
