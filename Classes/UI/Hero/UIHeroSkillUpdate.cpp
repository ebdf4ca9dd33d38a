/*
 * Shows the talents on offer and spends a point on the chosen one, or diamonds on a new draw.
 * UpdateInfo has to follow opening, since it sets the ID by which Refresh and Study find the
 * adventurer and the price that Refresh pays; it runs again after each successful draw or study.
 * Leave tells the talent page before closing, and Leaving saves the data.
 */
#include "Classes/UI/Hero/UIHeroSkillUpdate.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/Util/Format.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kInfoSeconds = 1.f;
constexpr std::string_view kJustStudied = "JustStudied";
constexpr std::string_view kJustDrawn = "JustDrawn";

}  // namespace

void UIHeroSkillUpdate::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Members("mCard", mCard);
  b.Members("mBorder", mBorder);
  b.Members("mIcon", mIcon);
  b.Members("mName", mName);
  b.Members("mLv", mLv);
  b.Members("mInfo", mInfo);
  b.Member("mRefresh", mRefresh);
  b.Member("mStudy", mStudy);
  b.Member("mNeedDiamond", mNeedDiamond);
  b.Member("mSkillPoint", mSkillPoint);
  b.LoggedButton("OnRefresh", &UIHeroSkillUpdate::OnRefresh);
  b.LoggedButton("OnStudy", &UIHeroSkillUpdate::OnStudy);
  b.LoggedButton("OnBack", &UIHeroSkillUpdate::OnBack);
  HeroDisplay::BindLoggedSeries(b, "OnClick", kCards, [this](int card) { Choose(card); });
}

void UIHeroSkillUpdate::Leaving() {
  DataManager::Instance().Save();
}

Hero* UIHeroSkillUpdate::Student() const {
  return EntityManager::Instance().GetEntityFromID(heroId_);
}

void UIHeroSkillUpdate::UpdateInfo(Hero* hero, WhenSpent whenSpent) {
  heroId_ = hero->ID();
  const int points = HeroCare::PointsOf(*hero).free;
  // A draw is paid for with price_ and not with points, yet both buttons are disabled at 0 free
  // points.
  mRefresh->setEnabled(points > 0);
  mStudy->setEnabled(points > 0);
  price_ = HeroCare::QuoteNewOffer();
  UpdateDiamondLable(mNeedDiamond, price_);
  UpdateLable(mSkillPoint, points);
  // OnStudy passes kClose, so spending the last point closes the dialog before any card is
  // redrawn. A draw passes kStayOpen.
  if (whenSpent == WhenSpent::kClose && points == 0) return Leave();

  // This goes before the loop, because the cards read skillOffer and must show it as it stands
  // afterwards.
  HeroCare::KeepOffer(*hero);
  for (int card = 0; card < kCards; ++card) ShowCard(card, *hero);
}

void UIHeroSkillUpdate::ShowCard(int card, const Hero& hero) {
  // With two talents on offer, cards 0 and 1 show and card 2 is hidden, which also keeps the index
  // below in range.
  mCard[card]->setVisible(card < std::ssize(hero.skillOffer));
  if (!mCard[card]->isVisible()) return;
  // The offer holds the id of the talent's first level, and adding the present level gives the row
  // of the next one. An unlearned talent 40 reads row 40; at level 2 it reads row 42, which is
  // level 3.
  const int talent = hero.skillOffer[card];
  const giftConfig& next =
      giftConfigMgr::Instance().Get(talent + HeroCare::TalentLevel(hero, talent));
  UpdateFrame(mIcon[card], fmt::format("jn_{}.png", next.id));
  mName[card]->setText(next.name);
  mInfo[card]->setText(next.desc);
  UpdateLable(mLv[card], "Lv.%d", SkillLevelOf(next.id));
}

void UIHeroSkillUpdate::Choose(int card) {
  chosen_ = card;
  for (int i = 0; i < kCards; ++i) {
    mBorder[i]->setVisible(i == card);
    InfoPanel(i)->setVisible(i == card);
  }
  // The description is read in a glance; the card's face comes back after it.
  Node* shown = InfoPanel(card);
  // A second tap on the same card would otherwise inherit the hide still pending from the first,
  // and its description would vanish early.
  shown->stopAllActions();
  shown->run(act::sequence({act::delay(kInfoSeconds), act::hide()}));
}

Node* UIHeroSkillUpdate::InfoPanel(int card) const {
  // The panel is found through its label, so the layout has to keep each label directly inside the
  // panel that is shown and hidden.
  return mInfo[card]->parent();
}

void UIHeroSkillUpdate::OnRefresh(Sender, Event) {
  Hero* hero = Student();
  if (!hero) return;
  // Mends a quick double tap paying for two draws: its second touch threw the first, unseen, away.
  if (isScheduled(kJustDrawn)) return;
  if (const Refusal why = HeroCare::DrawNewOffer(*hero, price_)) return UITextTip::Show(why);
  // The callback is empty because the timer itself is the flag that isScheduled tests. A refused
  // draw returns earlier and so does not block the next tap.
  scheduleOnce(kJustDrawn, kDoubleTapInterval, [] {});
  UpdateInfo(hero, WhenSpent::kStayOpen);
}

void UIHeroSkillUpdate::OnStudy(Sender, Event) {
  Hero* hero = Student();
  if (!hero) return;
  // Mends a quick double tap spending two points: its second touch studied a card just drawn.
  if (isScheduled(kJustStudied)) return;
  // With no card chosen, or a choice that outlasted a draw of fewer cards, Study does nothing.
  const bool offered = chosen_ != kNoCard && chosen_ < std::ssize(hero->skillOffer);
  // The talent and whether it was known are read before Study, which may change both the offer and
  // the level. Read afterwards, a talent just learned would count as raised.
  const int talent = offered ? hero->skillOffer[chosen_] : 0;
  const bool learned = offered && HeroCare::TalentLevel(*hero, talent) > 0;
  // A refusal ends here without a tip or a redraw. The index goes in unchecked, even as kNoCard,
  // so the decision on it is left to Study.
  if (HeroCare::Study(*hero, chosen_)) return;

  const int praise = learned ? TextCode::TalentRaised : TextCode::TalentLearned;
  UITextTip::ShowTip(
      Helper::Format(Helper::TextFromCode(praise), giftConfigMgr::Instance().Get(talent).name));
  scheduleOnce(kJustStudied, kDoubleTapInterval, [] {});
  UpdateInfo(hero, WhenSpent::kClose);
}

void UIHeroSkillUpdate::OnBack(Sender, Event) {
  Leave();
}

void UIHeroSkillUpdate::Leave() {
  engine::Events::instance().post(HeroEvents::kTalentsStudied, heroId_);
  Close();
}
