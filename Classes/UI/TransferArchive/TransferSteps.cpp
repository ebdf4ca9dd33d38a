#include "Classes/UI/TransferArchive/TransferSteps.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Login/EntryBox.h"
#include "Classes/Util/ServerReply.h"

namespace {

std::string Masked(const std::string& password) {
  std::string dots;
  for (std::size_t i = 0; i < engine::text::characterCount(password); ++i) dots += "•";
  return dots;
}

}  // namespace

void TransferField::ShowHint() {
  constexpr float kHintFade = 0.55f;
  label->setText(Helper::TextFromCode(kind == Kind::Code ? TextCode::EnterTransferCode
                                                         : TextCode::EnterPassword));
  label->setFade(kHintFade);
}

void TransferField::Edit() {
  constexpr EntryRules kCodeRules{.maxLength = 16, .colour = engine::kWhite};
  constexpr EntryRules kPasswordRules{
      .maxLength = kTransferPasswordLength, .masked = true, .colour = engine::kWhite};
  OpenEntryBox(label, kind == Kind::Code ? kCodeRules : kPasswordRules,
               [this](const std::string& typed) {
                 text = typed;
                 label->setText(kind == Kind::Code ? text : Masked(text));
                 label->setFade(1.f);
               });
}

std::string TransferCodeOf(const EventData& reply) {
  // A copy: the reply that holds the text is gone by the next line.
  const std::string code = ServerReply(reply).Data()["usercode"].AsString();
  // A code of any other form is no code: it could not be typed in on the other device.
  return ReplyForm::IsTransferCode(code) ? code : std::string();
}

bool ForgetTransferredTowns(KeptTowns::Reason reason) {
  if (!StoreActions::HandOverTowns(reason)) return true;
  UITextTip::ShowTip(caption("kept.failed"));
  return false;
}
