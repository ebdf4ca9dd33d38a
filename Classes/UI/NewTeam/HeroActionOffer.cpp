#include "Classes/UI/NewTeam/HeroActionOffer.h"

#include "Classes/Actions/WorldActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/NewTeam/UIHeroRecallDlg.h"
#include "Classes/UI/NewTeam/UIHeroRestDlg.h"
#include "Classes/UI/NewTeam/UIHeroReviveDlg.h"
#include "Classes/Util/Format.h"

void OfferHeroAction(const Hero& hero, Node* parent, std::function<void()> answered) {
  const HeroStatus status = hero.HeroState();
  if (status == HeroStatus::Free) return;
  const Quote price = WorldActions::QuoteRelease(hero);
  if (const Refusal why = price.Why()) return UITextTip::Show(parent, why);

  // Yes pays for what was asked, at the price asked, and nothing else.
  YesAction yes(parent,
                [heroId = hero.ID(), status, price, parent, answered = std::move(answered)] {
                  if (WorldActions::Release(heroId, status, price)) {
                    // Mends a Yes that closed and did nothing when the price rose while the
                    // question stood open (a member's level risen in battle raises the recall fee):
                    // it is asked again at the price of now. One the town can no longer pay stays
                    // quiet, as before.
                    const Hero* still = EntityManager::Instance().GetEntityFromID(heroId);
                    const Quote now = still ? WorldActions::QuoteRelease(*still) : Quote();
                    if (still && still->HeroState() == status && !now.Why() && now != price) {
                      return OfferHeroAction(*still, parent, answered);
                    }
                  }
                  if (answered) answered();
                });
  const auto question = [&price](int textCode) {
    return Helper::Format(Helper::TextFromCode(textCode), price.Amount());
  };
  switch (status) {
    case HeroStatus::Fighting:
      return UIHeroRecallDlg::Ask(question(TextCode::ConfirmRecall), hero, parent, std::move(yes));
    case HeroStatus::Resting:
      return UIHeroRestDlg::Ask(question(TextCode::ConfirmWake), hero, parent, std::move(yes));
    default:
      return UIHeroReviveDlg::Ask(question(TextCode::ConfirmRevive), hero, parent, std::move(yes));
  }
}
