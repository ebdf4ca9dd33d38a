/*
 * Draws a row of three formula cells, in which the number label's tag decides what a tap may do.
 * UpdateInfo fills the cells through Fill, which puts the formula's id in that tag only when it is
 * learned. The button handlers read the tag at the moment of the tap, so a row refilled for
 * another page needs no new binding.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage1Item.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pokedex/UIPokekdexPage1ItemInfo.h"
#include "Classes/Util/Format.h"

void UIPokekdexPage1Item::Bind(Binder& b) {
  b.Members("mQuality", mQuality);
  b.Members("mIcon", mIcon);
  b.Members("mNum", mNum);
  b.Members("mName", mName);
  for (int cell = 0; cell < kCells; ++cell) {
    b.LoggedButton("OnBtn" + std::to_string(cell), [this, cell](Sender sender, Event) {
      if (mNum[cell]->tag() != kNoTag) ShowInfo(*sender.node(), mNum[cell]->tag());
    });
  }
}

void UIPokekdexPage1Item::UpdateInfo(int firstNumber, int id0, int id1, int id2) {
  Fill(0, firstNumber, id0);
  Fill(1, firstNumber + 1, id1);
  Fill(2, firstNumber + 2, id2);
}

void UIPokekdexPage1Item::Fill(int cell, int number, int formulaId) {
  // The same cells serve page after page, so a real id must also show again what an empty place
  // hid.
  mQuality[cell]->parent()->setVisible(formulaId > 0);
  if (formulaId < 1) return;

  const formulaConfig& formula = formulaConfigMgr::Instance().Get(formulaId);
  const bool learned = std::ranges::count(DataManager::Instance().formulas, formulaId) > 0;
  UpdateLable(mNum[cell], "NO.%d", number);
  mNum[cell]->setTag(learned ? formulaId : kNoTag);
  mQuality[cell]->setVisible(learned);
  // The plain colour is set along with the text, as the label may still carry the quality colour
  // of a formula shown here before.
  if (!learned) return UpdateLableWithColor(mName[cell], "???", kPlainColor);

  UpdateFrame(mQuality[cell], Helper::Format("pf_%d.png", formula.showQuality));
  UpdateFrame(mIcon[cell], Helper::Format("%d.png", ItemRowOf(formulaId)));
  UpdateLableWithColor(mName[cell], formula.name, Hero::QualityColor(formula.showQuality));
}

void UIPokekdexPage1Item::ShowInfo(const Node& button, int formulaId) {
  // The card of an earlier tap goes before the new one opens.
  UIPokekdexPage1ItemInfo::CloseIfOpen();
  UIPokekdexPage1ItemInfo* card = UIPokekdexPage1ItemInfo::Open();
  card->ShowInfo(formulaId);
  card->PlaceBeside(button.stageBox());
}
