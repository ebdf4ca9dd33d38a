/*
 * Prices the mayor's orders for one adventurer, checks their terms and carries them out. A paid
 * order has two halves: a quote function that changes nothing and can be shown to the player, and
 * an action that makes the same quote afresh and passes both to DataManager::Pay, touching the
 * hero only once that has not refused. The orders without a quote test their own terms first and
 * write last. A Refusal tests true when something stands in the way, so an empty one means done.
 * The state is shared between the Hero and the DataManager singleton, which holds the purse, the
 * warehouse and the team slots.
 */
#include "Classes/FSM/HeroCare.h"

#include <algorithm>
#include <cmath>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/ItemScore.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"
#include "engine/text/Text.h"

namespace HeroCare {
namespace {

void CountAchievement(int questType, int amount) {
  AchievementHelper::Instance().UpdateAchievement(questType, AchievementHelper::kAnyTarget, amount,
                                                  true);
}

// The bounds are exclusive: 150 percent is still GiftDelighted, 151 is GiftEcstatic, and 50 is
// only GiftRepaid.
int ThanksFor(int percent) {
  if (percent > 150) return TextCode::GiftEcstatic;
  if (percent > 100) return TextCode::GiftDelighted;
  return percent > 50 ? TextCode::GiftPleased : TextCode::GiftRepaid;
}

// Moves one piece from the warehouse to the adventurer. True when it puts the piece on.
bool GiveEquipment(Hero& hero, int itemId) {
  // The piece leaves the warehouse before it is known where it goes, so both ways out below must
  // hand it to the hero or it is lost. Stock is not checked here; Give has done that.
  DataManager::Instance().UpdateWorldBagItemNum(itemId, -1);
  const int slot = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).slot;
  const float score = Helper::BetterItem(hero.classId, itemId);
  if (!Helper::BetterItem(score, hero.classId, hero.equipment, slot)) {
    ++hero.bag[itemId];
    return false;
  }
  // The table counts slots from 1 and the equipment map from 0. The worn piece goes into the bag
  // before UpdateEquipment overwrites its entry, which is the last record of it.
  if (const auto worn = hero.equipment.find(slot - 1); worn != hero.equipment.end()) {
    ++hero.bag[worn->second];
  }
  hero.UpdateEquipment(slot - 1, itemId);
  return true;
}

// Draws how generous the hero is and moves that gold from its purse to the town's. A gift worth
// 200 at 150 percent earns 300 gold and GiftDelighted. With only 90 in the purse it pays 90 and
// the text falls to GiftPleased; with nothing it pays 0 and says GiftAccepted.
Thanks ShowResult(Hero& hero, int giftValue) {
  const int percent = engine::Random::rules().range(20, 200);
  Thanks thanks{ThanksFor(percent), static_cast<int>(giftValue * (percent / 100.f))};
  if (hero.coin < thanks.gold) {
    thanks.gold = static_cast<int>(std::max<std::int64_t>(hero.coin, 0));
    thanks.textCode = thanks.gold > 0 ? TextCode::GiftPleased : TextCode::GiftAccepted;
  }
  hero.coin -= thanks.gold;
  DataManager::Instance().Earn(Currency::kGold, thanks.gold);
  CountAchievement(QuestType::kGoldGivenBack, thanks.gold);
  return thanks;
}

}  // namespace

int HireCost(const Hero& hero) {
  const float byLevel = Tuning::Float("World.AdventurersCost1"_tuning) +
                        hero.level * Tuning::Float("World.AdventurersCost2"_tuning);
  // Quality 1 gives a base of 0, so with a positive exponent the rank part vanishes and the level
  // alone sets the price.
  const float rank = std::pow(static_cast<float>(hero.quality - 1),
                              Tuning::Float("World.AdventurersCost3"_tuning));
  return static_cast<int>(byLevel * (rank * Tuning::Float("World.AdventurersCost4"_tuning) + 1.f));
}

Quote QuoteHire(const Hero& hero) {
  const int cost = HireCost(hero);
  Quote quote = Quote::Of(Currency::kGold, cost);
  if (hero.IsEmployed()) {
    quote.Refuse(Refusal::Because(TextCode::AlreadyHired));
  } else if (hero.HasTeam()) {
    // Whoever waits in the church still counts as having a team, so the church timer only chooses
    // between the two texts.
    quote.Refuse(
        Refusal::Because(hero.churchTime > 0.f ? TextCode::HireInChurch : TextCode::HireInTeam));
  }
  return DataManager::Instance().Checked(quote, Refusal::Because(TextCode::HireLacksGold, cost));
}

Refusal Hire(Hero& hero, const Quote& shown) {
  if (const Refusal why = DataManager::Instance().Pay(QuoteHire(hero), shown)) return why;
  hero.SetEmployment(Hero::Employment::kHired);
  return {};
}

Refusal Dismiss(Hero& hero) {
  if (hero.IsDismissed()) return Refusal::Quietly();
  if (hero.HasTeam()) return Refusal::Because(TextCode::DismissInTeam);
  hero.SetEmployment(Hero::Employment::kDismissed);
  // The slot is emptied and not erased, so that the other slots keep their places. The hero itself
  // stays in the roster here and is only marked as dismissed.
  std::ranges::replace(DataManager::Instance().teamSlots, hero.ID(), kEmptySlot);
  TownView::Instance().UpdateHeroCount();
  WriteTownLog(LogIndex::kTown, LogLine::kLeftTown, hero.LogToken());
  return {};
}

int RenameCost() {
  return Tuning::Int("Adventurers.ReName"_tuning);
}

Quote QuoteRename() {
  return DataManager::Instance().Checked(Quote::Of(Currency::kDiamonds, RenameCost()));
}

Refusal Rename(Hero& hero, const std::string& nickname, const Quote& shown) {
  // A nickname of blanks alone left the adventurer with no name to be seen, for its diamonds.
  if (engine::text::isBlank(nickname)) return Refusal::Quietly();
  if (DataManager::Instance().Pay(QuoteRename(), shown)) return Refusal::Quietly();
  hero.customName = nickname;
  return {};
}

void ToggleFavourite(Hero& hero) {
  constexpr int kUnmarked = 0;
  constexpr int kMarked = 1;
  hero.favourite = hero.favourite > 0 ? kUnmarked : kMarked;
}

// Takes the cost of each level reached off the total experience; what is left is the progress into
// the next one. If levels 1 to 3 cost 0, 100 and 250, a level 2 hero with 180 experience shows 80
// of 250.
LevelProgress ProgressOf(const Hero& hero) {
  const auto step = [](int level) { return Tuning::Series("Adventurers.Exp"_tuning, level); };
  const int topLevel = DataHelper::HeroLevelByExp(Tuning::Float("Adventurers.Lv"_tuning));
  // The top level is the one that the experience cap of AddExp reaches. It has no next step to
  // measure against, so its own step fills both numbers.
  if (hero.level >= topLevel) {
    const int last = static_cast<int>(step(topLevel));
    return {last, last};
  }
  auto rest = static_cast<float>(hero.exp);
  for (int level = 1; level <= hero.level; ++level) {
    if (rest >= step(level)) rest = std::trunc(rest - step(level));
  }
  return {std::max(0, static_cast<int>(rest)), static_cast<int>(step(hero.level + 1))};
}

Refusal Advance(Hero& hero) {
  DataManager& town = DataManager::Instance();
  // The row belongs to the quality the hero has now. It holds the terms for leaving that quality,
  // and the log below still needs its id after the quality has risen.
  const qualityConfig& step = qualityConfigMgr::Instance().Get(hero.quality);
  if (hero.quality >= kTopQuality) return Refusal::Quietly();
  if (!town.IsBuildingExist(BuildingId::kAssociation, step.nextQuality))
    return Refusal::Because(TextCode::LackAssociationLevel);
  if (hero.reputation < step.reputation) return Refusal::Because(TextCode::LackReputation);
  if (!town.IsBagItemEnough(step.costItem1, step.costCount1))
    return Refusal::Because(TextCode::LackEmblem);

  hero.reputation -= step.reputation;
  for (const auto& [id, count] : step.Costs()) {
    if (count > 0) town.UpdateWorldBagItemNum(id, -count);
  }
  ++hero.quality;
  hero.RefreshAttr();
  // Counted after the increment, so a hero that has just reached quality 3 counts for
  // kHeroQualityBase + 3.
  CountAchievement(QuestType::kHeroQualityBase + hero.quality, 1);
  WriteTownLog(LogIndex::kTown, LogLine::kAdvanced, hero.LogToken(), fmt::format("u{}", step.id),
               fmt::format("u{}", hero.quality));
  return {};
}

TalentPoints PointsOf(const Hero& hero) {
  const int earned = DataHelper::HeroSkillPointByExp(static_cast<float>(hero.exp));
  // Capped at what was earned, so the free points cannot go negative: 12 used with 10 earned reads
  // as 10 spent and 0 free.
  const int spent = std::min(DataHelper::HeroSkillPointUsed(hero.skills), earned);
  return {spent, earned - spent};
}

int ResetCost(const Hero& hero) {
  constexpr int kLastPricedPoint = 25;
  // Beyond 25 points the price stands still, so 30 points cost as much as 25. With none spent the
  // reset is free and the series is not read.
  const int spent = std::min(PointsOf(hero).spent, kLastPricedPoint);
  return spent > 0 ? static_cast<int>(Tuning::Series("Gift.RefreshGiftCostD"_tuning, spent)) : 0;
}

Quote QuoteReset(const Hero& hero) {
  return DataManager::Instance().Checked(Quote::Of(Currency::kDiamonds, ResetCost(hero)),
                                         Refusal::Because(TextCode::ResetLacksDiamonds));
}

Refusal ResetTalents(Hero& hero, const Quote& shown) {
  if (const Refusal why = DataManager::Instance().Pay(QuoteReset(hero), shown)) return why;
  // Spent points are not stored but counted from the skills, so clearing these is what gives the
  // points back. The emptied offer lets KeepOffer draw a new one for nothing.
  hero.skills.clear();
  hero.skillBonuses.clear();
  hero.skillOffer.clear();
  return {};
}

int TalentLevel(const Hero& hero, int talentId) {
  const auto learned = hero.skills.find(talentId);
  return learned == hero.skills.end() ? 0 : std::min(learned->second, Hero::kTopSkillLevel);
}

int NewOffersCost() {
  return Tuning::Int("Gift.RefreshCostD"_tuning);
}

Quote QuoteNewOffer() {
  return DataManager::Instance().Checked(Quote::Of(Currency::kDiamonds, NewOffersCost()));
}

void KeepOffer(Hero& hero) {
  // Study negates the talent on a card that has been used, so a negative entry marks the offer as
  // spent.
  const auto isStudied = [](int offer) { return offer < 0; };
  if (hero.skillOffer.empty() || std::ranges::any_of(hero.skillOffer, isStudied))
    hero.StudySkill(0);
}

Refusal DrawNewOffer(Hero& hero, const Quote& shown) {
  if (const Refusal why = DataManager::Instance().Pay(QuoteNewOffer(), shown)) return why;
  // The quote has been paid already; passing the price on to StudySkill would take the diamonds
  // twice.
  hero.StudySkill(0);
  return {};
}

Refusal Study(Hero& hero, int card) {
  if (card < 0 || card >= std::ssize(hero.skillOffer)) return Refusal::Quietly();
  const int talent = hero.skillOffer[card];
  if (talent <= 0) return Refusal::Quietly();
  hero.skills[talent] = std::min(TalentLevel(hero, talent) + 1, Hero::kTopSkillLevel);
  // The minus sign keeps the talent readable on its card while the test above turns away a second
  // study of it.
  hero.skillOffer[card] = -talent;
  return {};
}

Refusal Give(Hero& hero, int itemId, GiftAnswer& answer) {
  // Must come before GiveEquipment, which takes the piece without looking. The caller's answer is
  // not reset until this has passed.
  if (DataManager::Instance().GetWorldBagItemNum(itemId) < 1) return Refusal::Quietly();
  answer = {};
  answer.worn = GiveEquipment(hero, itemId);
  if (answer.worn) answer.thanks = ShowResult(hero, DataHelper::StandardPrice(itemId));
  return {};
}

}  // namespace HeroCare
