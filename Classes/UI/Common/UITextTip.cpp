/*
 * Shows one short message at a time, sized to its text. Codes and refusals are first turned into
 * text, and the overloads all end in the ShowTip that takes a parent, which clears the old message
 * before it adds the new one.
 */
#include "Classes/UI/Common/UITextTip.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"

namespace {

constexpr int kTipLayer = 999;
constexpr Size kTipPadding{72, 32};

// The name of the thing that a refusal's text names after `number`. A material that the tables do
// not know is not named.
std::string NameOf(Refusal::Named thing, int number) {
  // For a building the number is also the level whose name is looked up; a material's name does
  // not depend on it.
  if (thing.kind == Refusal::Named::kBuilding) {
    return buildingConfigMgr::Instance().Get(thing.id, number).name;
  }
  const materialConfig* material = DataHelper::FindMaterial(thing.id);
  return material ? material->name : std::string();
}

}  // namespace

void UITextTip::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mText", mText);
  b.LoggedCallback("OnClose", &UITextTip::OnClose);
}

void UITextTip::ShowTip(int textCode) {
  ShowTip(Helper::TextFromCode(textCode));
}

void UITextTip::Show(Node* parent, const Refusal& refusal) {
  if (refusal.HasText()) ShowTip(parent, TextOf(refusal));
}

std::string UITextTip::TextOf(const Refusal& refusal) {
  if (!refusal.HasText()) return {};
  const std::string text = Helper::TextFromCode(refusal.Code());
  const auto number = refusal.Number();
  // A thing is named only together with a number; without one the text goes out unformatted.
  if (const auto thing = refusal.Thing(); number && thing) {
    return Helper::Format(text, *number, NameOf(*thing, *number));
  }
  return number ? Helper::Format(text, *number) : text;
}

void UITextTip::ShowTip(Node* parent, std::string_view text) {
  if (!parent) return;
  // Clears this parent's tagged child, then a message open elsewhere.
  parent->removeChildByTag(kTipLayer);
  CloseIfOpen();

  UITextTip* tip = createNode();
  tip->mText->setText(text);
  // Measured once the text is set: words of 200 by 30 give a background of 272 by 62.
  const Size words = tip->mText->textSize();
  tip->mBg->setSize({words.width + kTipPadding.width, words.height + kTipPadding.height});
  // The stage's origin in the parent's coordinates, so the message stands at the same place on the
  // stage wherever the parent is.
  tip->setPosition(parent->fromStage({}));
  parent->addChild(tip, kTipLayer, kTipLayer);
}
