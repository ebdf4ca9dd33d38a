#pragma once

#include <string>
#include <utility>

#include "Classes/Town/KeptTowns.h"
#include "Classes/UI/Common/Screen.h"

// What the export and the import have in common.

inline constexpr std::size_t kTransferPasswordLength = 6;

// With the transfer code, once an export has set it up; the transfer screen shows it.
inline constexpr const char* kTransferExported = "transfer.exported";

// The notice that a transfer starts with. Its Yes lays the Next step over it.
template <class T, class Next>
class TransferNotice : public Dialog<T> {
 public:
  void OnYes(Sender, Event) {
    if (!Next::Self()) Next::Open(this);
  }
  void OnNo(Sender, Event) { this->Close(); }

 private:
  void Bind(Binder& b) override {
    b.Button("OnYes", &TransferNotice::OnYes);
    b.Button("OnNo", &TransferNotice::OnNo);
    b.Button("OnClose", &TransferNotice::OnNo);
  }
};

// A line of a transfer form, which shows a hint until something is typed into it.
struct TransferField {
  enum class Kind { Code, Password };

  void ShowHint();
  void Edit();

  Kind kind;
  // Its label's name in the layout.
  const char* member;
  Label* label = nullptr;
  std::string text{};
};

// The form that follows a notice: two lines, each typed into from its own button, and a Yes that
// T answers. No ends the whole transfer from its Notice down.
template <class T, class Notice>
class TransferForm : public Dialog<T> {
 public:
  void OnInput1(Sender, Event) { first_.Edit(); }
  void OnInput2(Sender, Event) { second_.Edit(); }
  void OnNo(Sender, Event) { Notice::CloseIfOpen(); }
  void OnClose(Sender, Event) { this->Close(); }

 protected:
  TransferForm(TransferField first, TransferField second)
      : first_(std::move(first)), second_(std::move(second)) {}

  void Entered() override {
    first_.ShowHint();
    second_.ShowHint();
  }

  TransferField first_;
  TransferField second_;

 private:
  void Bind(Binder& b) override {
    b.Member(first_.member, first_.label);
    b.Member(second_.member, second_.label);
    b.Button("OnInput1", &TransferForm::OnInput1);
    b.Button("OnInput2", &TransferForm::OnInput2);
    b.Button("OnYes", &T::OnYes);
    b.Button("OnNo", &TransferForm::OnNo);
    b.Button("OnClose", &TransferForm::OnClose);
  }
};

// The transfer code in a reply, or an empty text when it has none of the right form.
std::string TransferCodeOf(const EventData& reply);
// The towns have changed hands: this device keeps neither its saves nor its cloud copies of them.
// False, with the player told, when the towns could not be kept first; then nothing is deleted.
bool ForgetTransferredTowns(KeptTowns::Reason reason);
