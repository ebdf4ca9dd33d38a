/*
 * Builds a grid with one cell for each row of spheroConfigMgr, and shows the details of the
 * adventurer tapped. DoSelect keeps the id in s_lastIndex, from which the talent buttons and the
 * invitation take it. An invitation goes from OnConvert, which checks the price and asks, to
 * InviteShown, which invites at the agreed price and then refreshes the grid and the count.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage0.h"

#include "Classes/Actions/HeroesActions.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UIDomobDlg.h"
#include "Classes/UI/Common/UISKillInfo.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Pokedex/UIPokekdexPage0Item.h"
#include "Classes/Util/Format.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kSpecialHeroScale = 0.35f;

}  // namespace

bool UIPokekdexPage0::IsInvitable(int id) {
  return Invitation::IsOpenTo(id);
}

void UIPokekdexPage0::Bind(Binder& b) {
  b.Member("mCount", mCount);
  b.Member("mContainer", mContainer);
  b.Member("mName", mName);
  b.Member("mHelp", mHelp);
  b.Members("mStar", mStar);
  b.Member("mAniContainer", mAniContainer);
  b.Member("mInfoContainer", mInfoContainer);
  b.Members("mTainFu", mTainFu);
  b.Member("mCardCost", mCardCost);
  b.LoggedButton("OnTianFu0", &UIPokekdexPage0::OnTianFu0);
  b.LoggedButton("OnTianFu1", &UIPokekdexPage0::OnTianFu1);
  b.LoggedButton("OnTianFu2", &UIPokekdexPage0::OnTianFu2);
  b.Button("OnConvert", &UIPokekdexPage0::OnConvert);
}

void UIPokekdexPage0::Entered() {
  // Mends inviting an adventurer who is no longer on show: a fresh page has chosen nobody.
  s_lastIndex = kNobody;
  Load();
}

void UIPokekdexPage0::Load() {
  // The old cells and the selection are dropped before new cells are made, so a second Load keeps
  // no pointer to the earlier ones.
  cells_.clear();
  selected_ = nullptr;
  for (const auto& [id, hero] : spheroConfigMgr::Instance()) {
    UIPokekdexPage0Item* cell = cells_.emplace_back(UIPokekdexPage0Item::createNode());
    cell->Show(hero);
    // The id is copied into the callback, which runs long after the loop has ended.
    cell->SetOnTap([this, cell, id = id] {
      // On the first tap nothing is selected yet, and the test skips this step. A second tap on
      // the same cell turns its mark off here and on again below.
      if (selected_.running()) selected_.get()->ShowSelected(false);
      selected_ = cell;
      cell->ShowSelected(true);
      DoSelect(id);
    });
  }
  mContainer->setItems({cells_.begin(), cells_.end()}, UIPokekdexPage0Item::kColumns, {});
  // Hidden until DoSelect has a text to give it.
  mHelp->setVisible(false);
  ShowOwned();
}

// Redraws each cell's cover and tip while it counts, because an invitation can change more than
// the invited cell: the tips depend on whether a price is covered. It relies on the id that Show
// put in each cell's tag. With 3 of 12 adventurers in town, the label gets 3 and 12.
void UIPokekdexPage0::ShowOwned() {
  int owned = 0;
  for (UIPokekdexPage0Item* cell : cells_) {
    cell->UpdateDuiHuanTip(cell->tag());
    if (EntityManager::Instance().IsSpHeroExist(cell->tag())) ++owned;
  }
  UpdateLable(mCount, owned, static_cast<int>(cells_.size()));
}

void UIPokekdexPage0::DoSelect(int id) {
  s_lastIndex = id;
  const spheroConfig& hero = spheroConfigMgr::Instance().Get(id);
  mHelp->setVisible(true);
  mHelp->SetText(hero.source);
  mName->setText(hero.name);
  // A quality of 3 shows stars 0 to 2 and hides 3 and 4.
  for (int i = 0; i < std::ssize(mStar); ++i) mStar[i]->setVisible(i < hero.quality);
  mAniContainer->removeAllChildren();
  // The figure's name pads the id to two digits and the sheet's does not: id 7 gives sphero07 here
  // and sphero_info_7.png below.
  MyArmature::create(nullptr, mAniContainer, 0, 0, {}, Helper::Format("sphero%.2d", id),
                     kSpecialHeroScale, "stand", true);
  ShowSheet(Helper::Format("sphero_info_%d.png", id));
  // A slot has the same number in mTainFu, in Gifts() and in the OnTianFu handlers, so
  // ExplainTalent describes the icon that was pressed.
  for (std::size_t i = 0; i < mTainFu.size(); ++i) {
    UpdateFrame(mTainFu[i], Helper::Format("%d.png", hero.Gifts()[i]));
  }
  UpdateCardNum(id);
}

void UIPokekdexPage0::ShowSheet(const std::string& picture) {
  auto* sheet = make<Sprite>(picture);
  sheet->setAnchor({0.f, 0.f});
  mInfoContainer->removeAllChildren();
  // The content takes the picture's size, so a sheet taller than its window can be scrolled to its
  // end.
  mInfoContainer->setContentSize(sheet->size());
  // Each adventurer's sheet opens at its top, wherever the last one was left.
  mInfoContainer->scrollToStart();
  mInfoContainer->addChild(sheet);
}

// The price label's parent is shown or hidden as a whole, and a quote is asked for only when it is
// shown.
void UIPokekdexPage0::UpdateCardNum(int id) {
  Node* offer = mCardCost->parent();
  offer->setVisible(IsInvitable(id));
  if (offer->isVisible()) {
    UpdateLable(mCardCost, DataManager::Instance().GetHeroCard(),
                Invitation::QuoteInvitation(id).Amount());
  }
}

void UIPokekdexPage0::OnConvert(Sender, Event) {
  const int id = s_lastIndex;
  UpdateCardNum(id);
  const Quote price = Invitation::QuoteInvitation(id);
  // A price that is refused ends here with its reason, before any question is asked.
  if (const Refusal why = price.Why()) return UITextTip::Show(why);

  const spheroConfig& hero = spheroConfigMgr::Instance().Get(id);
  const std::string question = Helper::TextFromCode(TextCode::ConfirmInvite);
  // The callback keeps the very price that the question names, and InviteShown passes it to Invite
  // as the one agreed to.
  UIDomobDlg::AskInvite(Helper::Format(question, price.Amount(), hero.name),
                        YesAction(this, [this, price] { InviteShown(price); }));
}

void UIPokekdexPage0::InviteShown(const Quote& agreed) {
  const int id = s_lastIndex;
  UpdateCardNum(id);
  if (const Refusal why = Invitation::Invite(id, agreed)) return UITextTip::Show(why);
  // Only reached when the invitation succeeded: the adventurer is no longer invitable, so the
  // offer goes, and ShowOwned brings the cell and the count up to date.
  mCardCost->parent()->setVisible(false);
  ShowOwned();
}

void UIPokekdexPage0::ExplainTalent(std::size_t slot) {
  // Find, unlike a plain lookup with Get, leaves room for kNobody: a talent button pressed before
  // anyone is chosen does nothing.
  const spheroConfig* hero = spheroConfigMgr::Instance().Find(s_lastIndex);
  if (!hero) return;
  const giftConfig& talent = giftConfigMgr::Instance().Get(hero->Gifts()[slot]);
  // On the running scene: on the page, the book's tabs, back button and purse would be drawn over
  // the tip's shade, and a tap on a tab would turn the page under it.
  UISKillInfo::ShowInfo(RunningScene(), talent.name, talent.desc);
}
