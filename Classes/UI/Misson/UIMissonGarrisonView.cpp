#include "Classes/UI/Misson/UIMissonGarrisonView.h"

#include <algorithm>

#include "Classes/Actions/WorldActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMissonGarrison.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/Util/Format.h"
#include "engine/base/MessageBox.h"
#include "engine/widgets/ScrollView.h"

bool UIMissonGarrisonView::OpenOnMap(int destination) {
  if (Self()) return false;
  // Only the open map hears it, and opens the dialog.
  engine::Events::instance().post(MapEvent::kDestinationChosen, destination);
  return Self() != nullptr;
}

UIMissonGarrisonView* UIMissonGarrisonView::createNode(int destination) {
  UIMissonGarrisonView* dialog = createNode();
  dialog->SetDestination(destination);
  return dialog;
}

void UIMissonGarrisonView::Bind(Binder& b) {
  b.Member("mGarrisonNode", mGarrisonNode);
  b.Member("mContainer2", mContainer2);
  b.Member("mGoButton", mGoButton);
  b.Member("mNeedCoin", mNeedCoin);
  b.Member("mFee", mFee);
  b.Button("OnGoTaskClick", &UIMissonGarrisonView::OnGoTaskClick);
}

void UIMissonGarrisonView::Entered() {
  CloseOnPressOutside(mGarrisonNode);
  listen(MapEvent::kTeamChosen, [this](const EventData& e) { Choose(e.number); });
}

void UIMissonGarrisonView::LoadTeam() {
  // Teams that a higher town hall will open are listed too.
  const int teams = std::min(DataHelper::GetTeamCount(Tuning::Int("World.TownLvMax"_tuning)),
                             DataManager::teamCount);
  std::vector<Node*> rows;
  for (int team = 0; team < teams; ++team) {
    UIMissonGarrison* row = UIMissonGarrison::createNode(team);
    row->SetMap([this] { return map_.get(); });
    rows.push_back(row);
  }
  mContainer2->setItems(rows, 1, {0, 0});
  // The row that enters last is selected until the player taps another.
  chosen_ = teams - 1;
  price_ = WorldActions::QuoteDispatch(chosen_, destination_);
}

UIMissonGarrison* UIMissonGarrisonView::RowOf(int team) const {
  return mContainer2->childByTag<UIMissonGarrison>(team);
}

UIMissonGarrison* UIMissonGarrisonView::RowOnScreen(int team) {
  return Self() ? Self()->RowOf(team) : nullptr;
}

std::int64_t UIMissonGarrisonView::TimeValue() const {
  return WorldActions::ExpeditionEnd(destination_);
}

int UIMissonGarrisonView::CoinMultipleValue() const {
  return WorldActions::ExpeditionCost(destination_);
}

void UIMissonGarrisonView::ShowChoice(int team, bool everybodyFree) {
  mFee->setVisible(true);
  price_ = WorldActions::QuoteDispatch(team, destination_);
  UpdateCoinLable(mNeedCoin, price_);
  mGoButton->setEnabled(everybodyFree);
}

void UIMissonGarrisonView::Choose(int team) {
  chosen_ = team;
  price_ = WorldActions::QuoteDispatch(team, destination_);
  // An empty team leaves the fee and the button as they were.
  if (!Dispatch::Members(team).empty()) ShowChoice(team, WorldActions::IsEveryoneFree(team));
  // Mends a button that looked live for a team that is out or not yet opened, which it does not
  // send: it is drawn disabled, as for a team with a member who is not free.
  if (const UIMissonGarrison* row = RowOf(team); row && row->ShowsTeamPicture()) {
    mGoButton->setEnabled(false);
  }
}

void UIMissonGarrisonView::SendOut() {
  if (!map_.running()) return DataManager::Instance().Save();
  const UIMissonGarrison* row = RowOf(chosen_);
  // Out, or not yet opened by the town hall.
  if (!row || row->ShowsTeamPicture()) return;
  if (const Refusal why = WorldActions::SendTeam(chosen_, destination_, price_)) {
    // A fee that has moved since it was shown is refused quietly: the fee shown now is the new one.
    Choose(chosen_);
    return ShowRefusal(why);
  }
  if (WorldActions::IsExpedition(destination_))
    engine::Events::instance().post(MapEvent::kExpeditionSent, destination_);

  UITextTip::ShowTip(TextCode::TeamDeparts);
  Close();
  DataManager::Instance().Save();
}

void UIMissonGarrisonView::ShowRefusal(const Refusal& why) const {
  if (why.Code() != TextCode::MapMissing) return UITextTip::Show(why);
  engine::showMessageBox(caption("dispatch.notice"),
                         Helper::Format(Helper::TextFromCode(TextCode::MapMissing), destination_,
                                        why.Number().value_or(0)));
}
