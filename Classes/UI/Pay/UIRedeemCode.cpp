#include "Classes/UI/Pay/UIRedeemCode.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr std::size_t kCodeBytes = 8;

void LightSendButton(Button* send, bool lit) {
  UpdateFrame(send, lit ? "UI_dhm_dh_1.png" : "UI_dhm_dh_3.png");
}

}  // namespace

bool CheckCodeLength(const EditBox* box, std::string& code, Button* send) {
  if (box) code = box->text();
  const bool complete = code.size() == kCodeBytes;
  LightSendButton(send, complete);
  return complete;
}

void UIRedeemCode::Bind(Binder& b) {
  b.Member("mCode", mCode);
  b.Member("mSend", mSend);
  b.Button("OnReward", &UIRedeemCode::OnReward);
  b.Button("OnClose", &UIRedeemCode::OnClose);
}

void UIRedeemCode::Entered() {
  mCode->onBegan = mCode->onEnded = [this](EditBox& box) { CheckCodeLength(&box, code_, mSend); };
  mCode->beginEditing();
  listen(ServiceEvent::kRedeemed, [this](const EventData&) {
    sending_ = false;
    LightSendButton(mSend, true);
  });
}

void UIRedeemCode::Leaving() {
  DataManager::Instance().Save(true);
}

void UIRedeemCode::OnReward(Sender, Event) {
  // Mends a button dimmed for good, waiting for the answer to a code that was never sent.
  if (const Refusal why = StoreActions::RedeemCode(code_, kCodeBytes, sending_)) {
    // Mends a refusal that asked for ten characters, the code pad's length, where eight are due.
    if (why.Code() == TextCode::RedeemLength) return UITextTip::ShowTip(caption("code.length"));
    return UITextTip::Show(why);
  }
  sending_ = true;
  LightSendButton(mSend, false);
}
