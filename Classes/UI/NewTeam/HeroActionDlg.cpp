#include "Classes/UI/NewTeam/HeroActionDlg.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/Format.h"

namespace {

struct ActionTerms {
  int price;
  int balance;
  int question;
  int refusal;
  decltype(&UIHeroRecallDlg::Ask) ask;
};

// For an adventurer who is not free.
ActionTerms TermsFor(const Hero& hero) {
  const DataManager& town = DataManager::Instance();
  switch (hero.HeroState()) {
    case HeroStatus::Fighting:
      return {Helper::CalTeamNeedCoin(hero.leaderId), town.gold, TextCode::ConfirmRecall,
              TextCode::RecallLacksGold, UIHeroRecallDlg::Ask};
    case HeroStatus::Resting:
      return {DataHelper::FastBuilding(static_cast<int>(hero.waitTime)), town.diamonds,
              TextCode::ConfirmWake, TextCode::WakeLacksDiamonds, UIHeroRestDlg::Ask};
    default:
      return {DataHelper::FastBuilding(static_cast<int>(hero.churchTime)), town.diamonds,
              TextCode::ConfirmRevive, TextCode::ReviveLacksDiamonds, UIHeroReviveDlg::Ask};
  }
}

}  // namespace

void OfferHeroAction(const Hero& hero, Node* parent, std::function<void()> answered) {
  if (hero.HeroState() == HeroStatus::Free) return;
  const ActionTerms terms = TermsFor(hero);
  if (terms.balance < terms.price) return UITextTip::ShowTip(terms.refusal);
  terms.ask(Helper::Format(Helper::TextFromCode(terms.question), terms.price), hero, parent,
            {hero.ID(), hero.HeroState(), std::move(answered)});
}

void HeroAction::Perform() const {
  if (status == HeroStatus::Free) return;
  // The town runs on behind the question: without this check a team that has fallen meanwhile
  // would be paid for as a recall, or a rest that has ended as a wake.
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  const bool stillAsked = hero && hero->HeroState() == status;
  // A balance that has fallen short meanwhile does nothing, without a word.
  if (stillAsked && TermsFor(*hero).balance >= TermsFor(*hero).price) {
    if (status == HeroStatus::Fighting) {
      hero->Recall(false, false);
    } else if (status == HeroStatus::Resting) {
      hero->Rest();
    } else {
      hero->Revive();
    }
  }
  if (answered) answered();
}
