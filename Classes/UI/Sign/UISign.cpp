/*
 * Draws the sign-in cards and passes taps on them to SignIn, which holds the progress. Entering
 * asks for that progress, draws the rewards once, and draws the claim marks from what is known so
 * far; a kChanged event draws the marks again. A tap goes through UpdateData to Claim, and the
 * marks are read from SignIn's progress, not set by the tap itself.
 */
#include "Classes/UI/Sign/UISign.h"

#include <fmt/format.h>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Sign/UITreasure.h"

void UISign::Bind(Binder& b) {
  b.Members("mDay", mDay, 1);
  b.Members("mAward", mAward, 1);
  b.Members("mName", mName, 1);
  b.Members("mCan", mCan, 1);
  b.Button("OnBack", &UISign::OnBack);
  b.Button("OnTreasure", &UISign::OnTreasure);
  for (int card = 0; card < SignIn::kCards; ++card) {
    // Button names count from 1 and cards from 0, so OnClick1 claims card 0.
    b.Button(fmt::format("OnClick{}", card + 1), [this, card](Sender, Event) { UpdateData(card); });
  }
}

void UISign::Entered() {
  SignIn::Instance().Query();
  UpdateUI0();
  UpdateUI1();
  listen(SignIn::kChanged, [this](const EventData& answer) {
    // A claim is paid only once the server keeps it, so one that failed must say so.
    if (answer.number == SignIn::kClaimFailed) UITextTip::ShowTip(TextCode::NoNetwork);
    UpdateUI1();
  });
}

void UISign::OnTreasure(Sender, Event) {
  UITreasure::Open(this);
}

void UISign::UpdateUI0() {
  // The rewards depend on the town's class level and are read only on entering, so a change of
  // level shows when the screen is next opened.
  const signConfig& row =
      signConfigMgr::Instance().Get(DataManager::Instance().GetCurTownClassLevel());
  const auto rewards = row.Rewards();
  const auto labels = row.Labels();
  for (int card = 0; card < SignIn::kCards; ++card) {
    Helper::UpdateSp(mAward[card], mName[card], rewards[card], labels[card]);
  }
}

void UISign::UpdateUI1() {
  // While there is no progress both flags are false: each card takes its _2 frame and hides its
  // mark.
  const auto progress = SignIn::Instance().Current();
  for (int card = 0; card < SignIn::kCards; ++card) {
    const bool claimed = progress && card < progress->claimed;
    // The count of claimed cards is also the index of the next one. With 3 claimed, cards 0 to 2
    // are claimed and card 3 is due if IsDue agrees.
    const bool due = progress && card == progress->claimed && progress->IsDue();
    UpdateFrame(mDay[card], fmt::format("ui_jiangli_{}_{}.png", card + 1, claimed || due ? 1 : 2));
    UpdateFrame(mCan[card], claimed ? "ui_jiangli_ylq_1.png" : "ui_jiangli_djlq_1.png");
    mCan[card]->setVisible(claimed || due);
  }
}

void UISign::UpdateData(int card) {
  // Any other card, or one not yet due, does nothing.
  if (!SignIn::Instance().Claim(card)) UpdateUI1();
}

void Helper::UpdateSp(Sprite* picture, Label* label, const Reward& reward, std::string_view words) {
  const auto showNumbered = [picture](int id) { UpdateFrame(picture, fmt::format("{}.png", id)); };
  switch (reward.kind) {
    case RewardKind::Gold: showNumbered(CurrencyId::Gold); break;
    // An equipment's id goes through ItemRowOf to find its picture's number, while a material's id
    // is that number already.
    case RewardKind::Equipment: showNumbered(ItemRowOf(reward.id)); break;
    case RewardKind::Material: showNumbered(reward.id); break;
    case RewardKind::RandomFormula: UpdateFrame(picture, "sjpf.png"); break;
    case RewardKind::TreasureBox: UpdateFrame(picture, "xz.png"); break;
    default: break;
  }
  UpdateLable(label, words);
}
