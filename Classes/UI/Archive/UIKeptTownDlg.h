#pragma once

#include "Classes/UI/Common/Screen.h"

// Offers back, one by one, the towns that a server's answer took out of their slots, once a run
// when the save-slot list opens.
class UIKeptTownDlg final : public Dialog<UIKeptTownDlg> {
  SCREEN(UIKeptTownDlg)
 public:
  // Opens the dialog over the list when there is a town to offer and it has not been offered yet.
  static void Offer(Node* chooser);

  void OnPutBack(Sender, Event);
  void OnLater(Sender, Event) { Close(); }
  // Asks for a second press.
  void OnForget(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  // Shows the oldest kept town, or closes when none is left.
  void ShowFirst();

  Label* mTown = nullptr;
  Label* mWhy = nullptr;
  Label* mWhen = nullptr;
  Label* mCount = nullptr;
  bool forgetPressed_ = false;
};
