/*
 * Declares the button and the two questions, which share their button wiring through a template:
 * No closes the dialog there, and Yes is left to the deriving class.
 */
#pragma once

#include "Classes/UI/Common/Screen.h"

// Deleting all three slots: a button in the slot list, and two questions one after the other.

class UIDeleteAllArchiveDlg0 final : public Screen<UIDeleteAllArchiveDlg0> {
  SCREEN(UIDeleteAllArchiveDlg0)
 public:
  void OnDeleteAll(Sender, Event);

 private:
  void Bind(Binder& b) override { b.Button("OnDeleteAll", &UIDeleteAllArchiveDlg0::OnDeleteAll); }
};

// T is the deriving class itself, so &T::OnYes is bound without a virtual call; T must have an
// OnYes that this base can reach.
template <class T>
class DeleteAllQuestion : public Dialog<T> {
 public:
  void OnNo(Sender, Event) { this->Close(); }

 private:
  void Bind(Binder& b) override {
    b.Button("OnYes", &T::OnYes);
    b.Button("OnNo", &DeleteAllQuestion::OnNo);
  }
};

class UIDeleteAllArchiveDlg1 final : public DeleteAllQuestion<UIDeleteAllArchiveDlg1> {
  SCREEN(UIDeleteAllArchiveDlg1)
 public:
  void OnYes(Sender, Event);
};

class UIDeleteAllArchiveDlg2 final : public DeleteAllQuestion<UIDeleteAllArchiveDlg2> {
  SCREEN(UIDeleteAllArchiveDlg2)
 public:
  void OnYes(Sender, Event);
};
