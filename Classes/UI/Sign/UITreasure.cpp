/*
 * Types a redeem code into mNum, whose text is the code's only store on this screen, and sends it
 * through StoreActions. inFlight_ is raised after a try that shows no refusal, is handed to
 * RedeemCode with the next try, and is lowered by kRedeemed.
 */
#include "Classes/UI/Sign/UITreasure.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/ServiceEvents.h"

namespace {

constexpr std::size_t kCodeLength = 10;

}  // namespace

void UITreasure::Bind(Binder& b) {
  b.Member("mNum", mNum);
  b.Button("OnBack", &UITreasure::OnBack);
  b.Button("OnDel", &UITreasure::OnDel);
  b.Button("OnYes", &UITreasure::OnYes);
  for (int key = 0; key <= 9; ++key) {
    const std::string digit = std::to_string(key);
    // The digit is captured by value because the loop's string is gone by the time a key is
    // tapped.
    b.Button("OnNum" + digit,
             [this, digit](Sender, Event) { Helper::UpdateText(mNum, digit.c_str()); });
  }
}

void UITreasure::Entered() {
  listen(ServiceEvent::kRedeemed, [this](const EventData&) { inFlight_ = false; });
}

void UITreasure::OnDel(Sender, Event) {
  Helper::UpdateText(mNum, nullptr);
}

void UITreasure::Redeem() {
  const Refusal why = StoreActions::RedeemCode(mNum->text(), kCodeLength, inFlight_);
  // Without an account nothing goes out and no answer comes: the pad says nothing and waits until
  // it is opened again.
  if (why && why.Code() != TextCode::StoreOffline) return UITextTip::Show(why);
  inFlight_ = true;
}

void Helper::UpdateText(Label* label, const char* digit) {
  std::string code = label->text();
  // An eleventh digit is dropped, and the empty check below keeps pop_back off an empty string.
  if (digit && code.size() < kCodeLength) code += digit;
  if (!digit && !code.empty()) code.pop_back();
  UpdateLableWithColor(label, code, code.size() >= kCodeLength ? kGoodColor : kPlainColor);
}
