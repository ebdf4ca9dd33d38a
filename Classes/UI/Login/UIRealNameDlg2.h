#pragma once

#include <functional>
#include <utility>

#include "Classes/UI/Common/Screen.h"

// The real-name form: a name and an identity number for the server to check.
class UIRealNameDlg2 final : public Dialog<UIRealNameDlg2> {
  SCREEN(UIRealNameDlg2)
 public:
  // What the way back opens in the form's place.
  void SetReturn(std::function<void()> back) { back_ = std::move(back); }
  void OnInput0(Sender, Event) { Edit(kNameRow); }
  void OnInput1(Sender, Event) { Edit(kNumberRow); }
  void OnRealName(Sender, Event);
  void OnAbout(Sender, Event) { mTip->setVisible(!mTip->isVisible()); }
  void OnReturn(Sender, Event);

 private:
  enum Row { kNameRow, kNumberRow, kRowCount };

  void Bind(Binder& b) override;
  void Entered() override;

  void Edit(Row row);
  void OnEdited(Row row, const std::string& text);
  static bool CheckStr(Row row, const std::string& text);
  // Empties the row, which then shows its placeholder.
  void LoadDefaultStr(Row row);
  void ClearForm();
  // 1 passed, 0 refused, ServiceEvent::kRealNameUnanswered when the server did not answer.
  void OnResult(int result);

  Node* mTip = nullptr;
  std::array<Label*, kRowCount> mText{};
  // Empty until an entry has been accepted.
  std::array<std::string, kRowCount> entries_;
  std::function<void()> back_;
};
