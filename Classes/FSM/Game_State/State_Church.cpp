/*
 * Keeps a beaten adventurer in the church until its churchTime is over, then logs the revival,
 * with the fee if there was one, and sends it to the street.
 */
#include "Classes/FSM/Game_State/State_Church.h"

#include "Classes/Data/TownLog.h"
#include "Classes/View/TownView.h"

using namespace Visit;

void InChurch::Enter(Hero* hero) {
  Begin(hero, location_type::Church, "进入教堂");
  hero->ForgetTeam();
  // A churchTime above zero means a stay is already under way, so it is not begun again.
  if (hero->churchTime <= 0.f) hero->EnterChurch();

  if (NeedsInterior(hero, Stage::Church)) {
    TownView::Instance().CloseBattleView();
    TownView::Instance().OpenInterior(Stage::Church, hero->ID());
  }
}

void InChurch::Execute(Hero* hero) {
  if (hero->UpdateChurchTime(Hero::s_hero_update_dt)) Become<OutChurch>(hero);
}

void OutChurch::Enter(Hero* hero) {
  Begin(hero, location_type::Church, "离开教堂");
  if (hero->churchFee > 0) {
    WriteTownLog(LogIndex::kChurch, LogLine::kRevivedAndGave, hero->LogToken(), hero->churchFee);
  } else {
    WriteTownLog(LogIndex::kChurch, LogLine::kRevived, hero->LogToken());
  }
  // Cleared after the log line has used it, or the next revival could report this fee again.
  hero->churchFee = 0;
}

void OutChurch::Execute(Hero* hero) {
  GoTo(hero, location_type::Street);
}

void OutChurch::Exit(Hero* hero) {
  CloseIfFollowed(hero, Stage::Church);
}
