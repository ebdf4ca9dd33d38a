/*
 * Fills one building's card and carries out its button. UpdateInfo is the full redraw: it picks
 * the level to show into shown_, then leaves the card either with an offer or with a countdown
 * that Tick refreshes each second. Both of those put the quote on display into price_, and
 * BuildOrRush and Rush hand that same quote to TownActions. A finished construction goes through
 * BuildComplete, which comes back to UpdateInfo. The quotes and the tap go by tag(), so the card
 * must carry its building's id before it is filled.
 */
#include "Classes/UI/Building/UIBuildingItem.h"

#include <algorithm>

#include "Classes/Actions/Construction.h"
#include "Classes/Actions/TownActions.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Building/ConstructionNews.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIConfirmDlg.h"
#include "Classes/UI/Common/UIMaterialnfo.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"
#include "engine/audio/Audio.h"
#include "engine/base/Events.h"

namespace {

constexpr std::string_view kCountdown = "UIBuilding";

void PlayHammering() {
  engine::Audio::instance().playEffect("jianZhaoShengJi.mp3");
}

// Disabled, the button greys as every other one does.
void ShowBuildButton(Button* button, const std::string& normal, const std::string& down) {
  // UpdateFrame gives the disabled state the normal picture too, so the grey one has to come after
  // it.
  UpdateFrame(button, normal, down);
  button->setPicture("kit_btn_grey.png", Button::State::Disabled);
}

// Empty when the level is open.
std::string MissingRequirement(const buildingConfig& level) {
  switch (Construction::RequirementOf(level)) {
    case Construction::kWorldLevelMissing:
      return Helper::Format(Helper::TextFromCode(TextCode::NeedWorldLevel), level.needWorldLevel);
    case Construction::kBuildingMissing:
      return Helper::Format(Helper::TextFromCode(TextCode::NeedBuildingLabel),
                            buildingConfigMgr::Instance().Get(level.needBuildingId, 1).name,
                            level.needBuildingLevel);
    default: return {};
  }
}

}  // namespace

// The number is padded to two digits: building 7 gives "btn_build07.png".
std::string BuildingPicture(int building) {
  return Helper::Format("btn_build%.2d.png", building);
}

void UIBuildingItem::Bind(Binder& b) {
  b.Member("mName", mName);
  b.Member("mIcon", mIcon);
  b.Member("mLevel", mLevel);
  b.Member("mDecrption", mDecrption);
  b.Member("mTime", mTime);
  b.Members("mMIcon", mMIcon, 1);
  b.Members("mMIconNum", mMIconNum, 1);
  b.Members("mName", mMaterialName, 1);
  b.Member("mNoMaterials", mNoMaterials);
  b.Member("mCurrency", mCurrency);
  b.Member("mNeedCoin", mNeedCoin);
  b.Member("mBuilding", mBuilding);
  b.Member("mText", mText);
  b.Member("mProgress", mProgress);
  b.Member("mBar", mBar);
  b.Member("mHighest", mHighest);
  b.Button("OnBuilding", &UIBuildingItem::OnBuilding);
  b.LoggedButton("OnBtn1", &UIBuildingItem::OnBtn1);
  b.LoggedButton("OnBtn2", &UIBuildingItem::OnBtn2);
  b.LoggedButton("OnBtn3", &UIBuildingItem::OnBtn3);
}

void UIBuildingItem::UpdateInfo(int building) {
  const buildingConfig* next = Construction::NextLevel(building);
  const int level = DataManager::Instance().GetBuildingLev(building);
  const bool running = Construction::IsRunning(building);
  // At the top there is no next row, so the card falls back to the standing level's row and shown_
  // is set either way.
  shown_ = next ? next : &buildingConfigMgr::Instance().Get(building, level);

  mName->setText(shown_->name);
  UpdateFrame(mIcon, BuildingPicture(building));
  UpdateLable(mLevel, "Lv.%d", shown_->level);
  mDecrption->setText(shown_->desc);
  // ShowRequirement and ShowOffer read this visibility back as the sign that the top level stands,
  // so it is set before either runs.
  mHighest->setVisible(!next);
  mTime->parent()->setVisible(next);
  mProgress->setVisible(running);
  ShowMaterials(next && !running);
  ShowRequirement();

  // Dropped before the branch, so a card whose construction has ended stops ticking.
  unschedule(kCountdown);
  if (!running) return ShowOffer();
  engine::Events::instance().post(TownEvent::kBuildingsChanged);
  UpdateBuildingBtn(Construction::SecondsLeft(building));
  schedule(kCountdown, 1.f, [this] { Tick(); });
}

// At the top the button is off with no reason given; with a requirement missing it is off and the
// reason shows; otherwise it is on with its price. The materials held and the cover of the price
// play no part here.
void UIBuildingItem::ShowRequirement() {
  const bool atTop = mHighest->isVisible();
  const std::string missing = atTop ? "" : MissingRequirement(*shown_);
  const bool open = !atTop && missing.empty();
  mText->setText(missing);
  mText->parent()->setVisible(!missing.empty());
  mBuilding->setEnabled(open);
  mNeedCoin->parent()->setVisible(open);
}

void UIBuildingItem::ShowMaterials(bool shown) {
  const auto needs = shown_->Materials();
  // The note needs an id of 0 in each slot: 0, 0, 0 shows it, while 12, 0, 0 shows one material
  // instead.
  mNoMaterials->setVisible(shown &&
                           std::ranges::count(needs, 0, &ItemCount::id) == std::ssize(needs));
  for (std::size_t slot = 0; slot < kMaterialSlots; ++slot) {
    const auto [id, count] = needs[slot];
    mMIconNum[slot]->parent()->setVisible(shown && id > 0);
    if (id < 1) continue;
    UpdateFrame(mMIcon[slot], Helper::Format("%d.png", id));
    if (const materialConfig* material = DataHelper::FindMaterial(id)) {
      mMaterialName[slot]->setText(material->name);
    }
    const int held = DataManager::Instance().GetWorldBagItemNum(id);
    UpdateLableWithColor(mMIconNum[slot], Helper::Format("%d/%d", held, count),
                         held < count ? kBadColor : kGoodColor);
  }
}

void UIBuildingItem::ShowOffer() {
  UpdateTime(mTime, static_cast<int>(Construction::Duration(*shown_)));
  UpdateFrame(mCurrency, "icon_gold.png");
  price_ = TownActions::QuoteBuild(tag());
  UpdateCoinLable(mNeedCoin, price_);
  ShowBuildButton(mBuilding, "jz_jz.png", "kit_btn_green_down.png");
  const char* act = shown_->level > 1 ? "building.upgrade" : "building.build";
  mBuilding->title().setCaption(mHighest->isVisible() ? "building.top" : act);
}

void UIBuildingItem::UpdateBuildingBtn(int secondsLeft) {
  UpdateTime(mTime, secondsLeft);
  UpdateFrame(mCurrency, "icon_diamond.png");
  price_ = TownActions::QuoteSpeedUp(tag());
  UpdateDiamondLable(mNeedCoin, price_);
  ShowBuildButton(mBuilding, "jz_jz2.png", "kit_btn_blue_down.png");
  mBuilding->title().setCaption("building.rush");

  // With 60 seconds in all and 45 left the bar stands at 15/60, a quarter. No row, a zero build
  // time or a time that is up gives an empty bar, and the division is skipped.
  const int whole = shown_ ? shown_->buildTime : 0;
  const bool underWay = secondsLeft > 0 && whole > 0;
  UpdateBar(mBar,
            underWay ? static_cast<float>(whole - secondsLeft) / static_cast<float>(whole) : 0.f);
}

void UIBuildingItem::Tick() {
  // The construction may have ended some other way since the last second; the redraw then also
  // drops this countdown.
  if (!Construction::IsRunning(tag())) return UpdateInfo(tag());
  const int secondsLeft = Construction::SecondsLeft(tag());
  if (secondsLeft > 0) return UpdateBuildingBtn(secondsLeft);
  // CompleteConstruction has the rules finish it.
  BuildComplete(tag());
}

void UIBuildingItem::OnBuilding(Sender, Event) {
  BuildOrRush(Rushing::kAskFirst);
}

// Only this building's own construction leads to a rush. When another building is busy the tap
// still goes on to TownActions::Build, and a refusal ends it with a tip.
void UIBuildingItem::BuildOrRush(Rushing rushing) {
  const int building = tag();
  int busyWith = 0;
  const bool busy = DataManager::Instance().GetCurBuilding(busyWith);
  LogBuildingTap(!busy || busyWith == building);
  if (busy && busyWith == building) {
    // Behind an open question the tap rushes at once, as it always has.
    if (rushing == Rushing::kAtOnce || UIConfirmDlg::Self()) return Rush();
    // The question stays up after the yes, so a refused rush leaves it open; BuildComplete closes
    // it after a successful one.
    UIConfirmDlg::Ask(Helper::TextFromCode(TextCode::ConfirmRushBuilding), this, [this] {
      // The yes runs the build button's handler again, and writes its lines again.
      LogBuildingTap(true);
      Rush();
    })->StayOpenOnYes();
    return;
  }
  if (const Refusal why = TownActions::Build(building, price_)) return UITextTip::Show(why);
  PlayHammering();
  // With nothing running after a successful Build there is no time to count down, and the
  // completion follows at once.
  if (!Construction::IsRunning(building)) return BuildComplete(building);
  // What was paid is now missing for the other buildings too.
  for (Node* sibling : parent()->children()) {
    // This card is among the children too, and its own countdown starts here.
    if (auto* card = dynamic_cast<UIBuildingItem*>(sibling)) card->UpdateInfo(card->tag());
  }
}

void UIBuildingItem::LogBuildingTap(bool free) const {
  engine::LogHandler("OnBuilding");
  engine::Log::debug("index = {}", tag());
  // Not while another building is going up.
  if (free) engine::Log::debug("DataMgr->m_level = {}", DataManager::Instance().worldLevel);
}

void UIBuildingItem::Rush() {
  // A construction whose time has just run out is finished for nothing, and without a sound.
  const bool paying = !price_.IsFree();
  // The quote is read when the rush runs, not when the question was asked: Tick may have renewed
  // it in between.
  if (const Refusal why = TownActions::SpeedUp(tag(), price_)) return UITextTip::Show(why);
  if (paying) PlayHammering();
  BuildComplete(tag());
}

void UIBuildingItem::BuildComplete(int building) {
  UIConfirmDlg::CloseIfOpen();
  CompleteConstruction(building);
  UpdateInfo(building);
  // Posted last: UIBuilding may answer by rebuilding its list a moment later, which removes this
  // card.
  engine::Events::instance().post(TownEvent::kConstructionFinished, building);
}

void UIBuildingItem::ExplainMaterial(std::size_t slot) {
  if (!shown_) return;
  if (const materialConfig* material = DataHelper::FindMaterial(shown_->Materials()[slot].id)) {
    UIMaterialnfo::ShowInfo(explainOver_, material->name, material->desc);
  }
}
