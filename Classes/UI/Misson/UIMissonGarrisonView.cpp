#include "Classes/UI/Misson/UIMissonGarrisonView.h"

#include <algorithm>
#include <optional>

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonGarrison.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/UI/Offline/UIOfflineDot.h"
#include "Classes/UI/Offline/UIOfflineStep1.h"
#include "Classes/Util/Format.h"
#include "engine/base/Clock.h"
#include "engine/base/MessageBox.h"
#include "engine/widgets/ScrollView.h"

bool UIMissonGarrisonView::OpenOnMap(int destination) {
  UIMisson* map = UIMisson::Self();
  if (!map || Self()) return false;
  map->addChild(createNode(), 0, destination);
  return true;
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
  CloseOnTapOutside(mGarrisonNode);
}

void UIMissonGarrisonView::LoadTeam() {
  // Teams that a higher town hall will open are listed too.
  const int teams =
      std::min(DataHelper::GetTeamCount(Tuning::Int("World.TownLvMax")), DataManager::teamCount);
  std::vector<Node*> rows;
  for (int team = 0; team < teams; ++team) {
    rows.push_back(UIMissonGarrison::createNode());
    rows.back()->setTag(team);
  }
  mContainer2->setItems(rows, 1, {0, 0});
}

UIMissonGarrison* UIMissonGarrisonView::RowOf(int team) const {
  return mContainer2->childByTag<UIMissonGarrison>(team);
}

int UIMissonGarrisonView::TimeValue() const {
  const auto tier = TierOf(tag());
  return tier ? static_cast<int>(engine::Clock::now() + tier->seconds) : 0;
}

int UIMissonGarrisonView::CoinMultipleValue() const {
  const auto tier = TierOf(tag());
  return tier ? tier->cost : 1;
}

int UIMissonGarrisonView::Fee(int team) const {
  if (IsExpedition()) return CoinMultipleValue();
  int fee = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(team, fee, shares);
  return fee;
}

void UIMissonGarrisonView::ShowChoice(int team, bool everybodyFree) {
  mFee->setVisible(true);
  UpdateCoinLable(mNeedCoin, Fee(team));
  mGoButton->setEnabled(everybodyFree);
}

void UIMissonGarrisonView::OnGoTaskClick(Sender, Event) {
  if (!UIMisson::Self()) return DataManager::Instance().Save();
  const UIMissonGarrison* row = UIMissonGarrison::Self();
  // Out, or not yet opened by the town hall.
  if (!row || row->ShowsTeamPicture()) return;
  if (!(IsExpedition() ? SendOnExpedition(row->tag()) : SendOnMission(row->tag()))) return;

  UITextTip::ShowTip(TextCode::TeamDeparts);
  Close();
  DataManager::Instance().Save();
}

bool UIMissonGarrisonView::SendOnMission(int team) {
  const int id = tag();
  const int region =
      DataManager::IsFuBenMap(id) ? id : missonConfigMgr::Instance().Get(id).targetRegion;
  if (!forceConfigMgr::Instance().contains(region)) {
    engine::showMessageBox(caption("dispatch.notice"),
                           Helper::Format(Helper::TextFromCode(TextCode::MapMissing), id, region));
    return false;
  }
  if (!Pay(team)) return false;

  int fee = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(team, fee, shares);
  for (Hero* hero : Dispatch::Members(team)) hero->AddCoin(shares[hero->ID()]);
  Dispatch::OnMission(team, id, region);
  return true;
}

bool UIMissonGarrisonView::SendOnExpedition(int team) {
  int bestLevel = 1;
  for (const Hero* hero : Dispatch::Members(team)) bestLevel = std::max(bestLevel, hero->level);
  const int needed = ExpeditionOf(tag()).minLevel;
  if (bestLevel < needed) {
    UITextTip::ShowTip(
        Helper::Format(Helper::TextFromCode(TextCode::ExpeditionLevelTooLow), needed));
    return false;
  }
  if (!Pay(team)) return false;

  Dispatch::OnExpedition(team, DotValue(), TimeValue());
  if (UIOfflineDot* marker = UIOfflineDot::Self()) marker->UpdateState(marker->ExpeditionId());
  UIOfflineStep1::CloseIfOpen();
  return true;
}

bool UIMissonGarrisonView::Pay(int team) {
  if (Dispatch::Members(team).empty()) {
    UITextTip::ShowTip(TextCode::TeamEmpty);
    return false;
  }
  const int fee = Fee(team);
  if (!DataManager::Instance().IsEnoughCoin(fee)) {
    UITextTip::ShowTip(TextCode::DispatchLacksGold);
    return false;
  }
  DataManager::Instance().AddCoin(-fee);
  return true;
}
