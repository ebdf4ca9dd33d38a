#include "Classes/UI/Common/UITextTip.h"

#include "Classes/Data/Helper.h"

namespace {

constexpr int kTipLayer = 999;
constexpr Size kTipPadding{72, 32};

}  // namespace

void UITextTip::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mText", mText);
  b.Callback("OnClose", &UITextTip::OnClose);
}

void UITextTip::ShowTip(int textCode) {
  ShowTip(Helper::TextFromCode(textCode));
}

void UITextTip::Show(const Refusal& refusal) {
  if (!refusal.HasText()) return;
  const std::string text = Helper::TextFromCode(refusal.Code());
  if (const auto number = refusal.Number()) {
    ShowTip(Helper::Format(text, *number));
  } else {
    ShowTip(text);
  }
}

void UITextTip::ShowTip(Node* parent, std::string_view text) {
  if (!parent) return;
  parent->removeChildByTag(kTipLayer);
  CloseIfOpen();

  UITextTip* tip = createNode();
  tip->mText->setText(text);
  const Size words = tip->mText->textSize();
  tip->mBg->setSize({words.width + kTipPadding.width, words.height + kTipPadding.height});
  tip->setPosition(parent->fromStage({}));
  parent->addChild(tip, kTipLayer, kTipLayer);
}
