/*
 * Shows one level of a skill with its needs, its study button and its learning fee. UpdateInfo
 * comes first: it points row_ at the level's config row, from which the rest is drawn. A press on
 * the study button only posts kStudyAsked; the class-skill screen then studies at the quote that
 * Price returns. Goods details and the price question open over host_, so SetHost must come before
 * them.
 */
#include "Classes/UI/Skill/UIOccupationSkillInfo.h"

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/SkillStudy.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UIMaterialnfo.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"
#include "engine/widgets/ScrollView.h"

void UIOccupationSkillInfo::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Member("mName", mName);
  b.Member("mLv", mLv);
  b.Member("mDescription", mDescription);
  b.Member("mText1", mText1);
  b.Member("mText2", mText2);
  b.Member("mStudyLv", mStudyLv);
  b.Member("mSetPirce", mSetPirce);
  b.Members("mMIcon", mMIcon);
  b.Members("mMIconNum", mMIconNum);
  b.Member("mStudy", mStudy);
  b.Member("mCurrency", mCurrency);
  b.Member("mNeedCoin", mNeedCoin);
  b.Member("mDevelop", mDevelop);
  b.Member("mComplete", mComplete);
  b.Button("OnDevelop", &UIOccupationSkillInfo::OnDevelop);
  b.Button("OnSetPirce", &UIOccupationSkillInfo::OnSetPirce);
  for (int need = 0; need < kNeeds; ++need) {
    b.Button(fmt::format("OnBtn{}_", need), [this, need](Sender, Event) { ShowNeedInfo(need); });
  }
}

void UIOccupationSkillInfo::UpdateInfo(int skillId, int level) {
  // A level of 0, which a page gives while none is selected, shows level 1. row_ keeps the address
  // of the table's row, so that row must stay in place while the panel uses it.
  row_ = &skillConfigMgr::Instance().Get(skillId, std::clamp(level, 1, SkillStudy::kLevels));
  UpdateFrame(mIcon, fmt::format("zy_{}.png", row_->id + row_->level));
  mName->setText(row_->name);
  UpdateLable(mLv, "Lv.%d", row_->level);
  UpdateLable(mStudyLv, row_->learnHeroLv);
  // Eight spaces indent the description's first line.
  mText1->setText("        " + row_->desc);
  mDescription->setItems({mText1});
  mText2->setText(Helper::Format(Helper::TextFromCode(TextCode::SkillNeedsTime),
                                 DataManager::FormatTime(row_->researchTime)));
  ShowNeeds();
  UpdatePrice();
  updateStduyBtn();
  // The price of finishing falls as the study runs. The refresh always reads the level on show.
  constexpr float kPriceRefreshSeconds = 30.f;
  schedule("UpdateDiamond", kPriceRefreshSeconds, [this] { updateStduyBtn(); });
}

void UIOccupationSkillInfo::ShowNeeds() {
  const int hall = row_->researchBuildingId;
  const int hallLevel = row_->researchBuildingLv;
  // Hiding the parent takes the icon and its number away together, so a slot without a need leaves
  // no stale text.
  mMIcon[0]->parent()->setVisible(hallLevel > 0);
  if (hallLevel > 0) {
    const bool built = DataManager::Instance().IsBuildingExist(hall, hallLevel);
    UpdateFrame(mMIcon[0], fmt::format("s_btn_build{:02}.png", hall));
    UpdateLableWithColor(mMIconNum[0], fmt::format("Lv.{}", hallLevel),
                         built ? kPlainColor : kBadColor);
  }
  for (int need = 1; need < kNeeds; ++need) {
    // Slot 0 is the hall, so slots 1 and 2 show materials 0 and 1.
    const auto [id, count] = row_->ResearchMaterials()[need - 1];
    mMIcon[need]->parent()->setVisible(count > 0);
    if (count <= 0) continue;
    UpdateFrame(mMIcon[need], fmt::format("{}.png", id));
    UpdateItemLable(mMIconNum[need], id, count);
  }
}

void UIOccupationSkillInfo::ShowNeedInfo(int need) {
  // Before the first UpdateInfo there is no level to tell about, so a tap does nothing.
  if (!row_) return;
  Node* screen = host_;
  if (need > 0) return Helper::ShowGoodsInfo(screen, row_->ResearchMaterials()[need - 1].id);
  const int level = row_->researchBuildingLv;
  UIMaterialnfo::ShowInfo(screen,
                          buildingConfigMgr::Instance().Get(row_->researchBuildingId, level).name,
                          Helper::Format(Helper::TextFromCode(TextCode::NeedLevel), level));
}

void UIOccupationSkillInfo::updateStduyBtn() {
  skillInfo& record = SkillStudy::RecordOf(row_->id);
  const bool learned = row_->level <= record.CurSkillLv();
  mComplete->setVisible(learned);
  mStudy->setVisible(!learned);

  // An unlearned level equal to record.level is the one under study. With CurSkillLv 2 and
  // record.level 3, level 2 shows as complete, level 3 offers to finish and level 4 offers to
  // start.
  const bool running = !learned && row_->level == record.level;
  mDevelop->title().setCaption(running ? "study.finish" : "study.start");
  UpdateFrame(mCurrency, running ? "icon_diamond.png" : "icon_gold.png");
  // Kept as well as drawn, so that doStudy passes on the price the player saw. It is quoted before
  // the branch because both kinds of price label use it.
  price_ = SkillStudy::QuoteStudy(row_->id, row_->level);
  if (running) {
    UpdateFrame(mDevelop, "kit_btn_orange.png", "kit_btn_orange_down.png");
    UpdateDiamondLable(mNeedCoin, price_);
  } else {
    UpdateFrame(mDevelop, "kit_btn_green.png", "kit_btn_green_down.png");
    UpdateCoinLable(mNeedCoin, price_);
  }
}

void UIOccupationSkillInfo::HoldDevelop(float seconds) {
  // updateStduyBtn never touches the enabled state, so a redraw during the hold does not end it
  // early.
  mDevelop->setEnabled(false);
  scheduleOnce("HoldDevelop", seconds, [this] { mDevelop->setEnabled(true); });
}

void UIOccupationSkillInfo::UpdatePrice() {
  if (row_) UpdateLable(mSetPirce, SkillStudy::Fee(*row_));
}

void UIOccupationSkillInfo::OnDevelop(Sender, Event) {
  // The panel does not know which page is current, so the screen that listens picks the skill and
  // level.
  engine::Events::instance().post(TownEvent::kStudyAsked);
}

void UIOccupationSkillInfo::OnSetPirce(Sender, Event) {
  if (!row_) return;
  // Captures the row, not the panel. The fee goes to the level that was asked about even if
  // another is on show by then, and the panel is redrawn only if Self() still finds it.
  const auto setFee = [row = row_](int fee) {
    if (TownActions::SetSkillFee(*row, fee)) return;
    if (Self()) Self()->UpdatePrice();
  };
  UISetPrice::Ask(host_, row_->learnCoin, SkillStudy::Fee(*row_), setFee);
}
