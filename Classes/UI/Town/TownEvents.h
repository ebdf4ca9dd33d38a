#pragma once

// What the town's screens tell each other. Whoever changes the thing posts; whoever shows it
// listens, and so needs not know who changed it.
namespace TownEvent {

// What the HUD's own menus, the screens it opens, and the tutorial ask of it, as the number of
// kHudAsked. With kFinishedWork it hands over a finished job at once rather than at its next
// check.
enum class HudRequest : int {
  kSettings,
  kPokedex,
  kStore,
  kLeave,
  kMissions,
  kOrders,
  kResearch,
  kHeroes,
  kFinishedWork
};
inline constexpr const char* kHudAsked = "town.hudAsked";
// A goods screen is asked for on the HUD, on the shop group of an ItemSlot, the number. The HUD
// opens it unless it is open already.
inline constexpr const char* kWorkshopGoodsAsked = "town.workshopGoodsAsked";
inline constexpr const char* kWarehouseGoodsAsked = "town.warehouseGoodsAsked";
inline constexpr const char* kMarketGoodsAsked = "town.marketGoodsAsked";
// The order board is to show a tab; the number is its place, from 0.
inline constexpr const char* kOrdersTabAsked = "town.ordersTabAsked";
// A building's button of the bottom strip was pressed; the number is the building's id. The map
// opens its screen.
inline constexpr const char* kBuildingChosen = "town.buildingChosen";
// There is news to read: the map shows the unread news over itself and calls for attention.
inline constexpr const char* kNewsArrived = "town.newsArrived";
// The HUD has brought the town's level up to date; the town's panel shows it.
inline constexpr const char* kTownInfoUpdated = "town.infoUpdated";
// The town rose to a new class: the map widens, and the strip shows the buildings it brought.
inline constexpr const char* kTownClassChanged = "town.classChanged";

// A building rose, or its construction started or was rushed: the map redraws its sites.
inline constexpr const char* kBuildingsChanged = "town.buildingsChanged";
// A building rose a level and was rewarded for it; the number is its id. The strip shows the
// buttons of those that stand.
inline constexpr const char* kBuildingRaised = "town.buildingRaised";
// A card of the construction list finished its building; the number is the building's id.
inline constexpr const char* kConstructionFinished = "town.constructionFinished";
// The coin shop sold gold for diamonds; the number is the gold.
inline constexpr const char* kGoldBought = "town.goldBought";
// The town wears another skin; the number is the skin. The map dresses in it.
inline constexpr const char* kSkinChanged = "town.skinChanged";
// The town's tune is to start again, in its current skin; the HUD plays it.
inline constexpr const char* kMusicChanged = "town.musicChanged";
// The skill panel's study button was pressed; the skill screen studies the level chosen.
inline constexpr const char* kStudyAsked = "town.studyAsked";
// A level was chosen on the skill page on show; the number is the level, 0 for none.
inline constexpr const char* kSkillLevelChosen = "town.skillLevelChosen";
// An emblem was chosen in the list of special synthesis; the number is its formula.
inline constexpr const char* kEmblemChosen = "town.emblemChosen";
// The player said yes to breaking off an expedition; the number is the adventurer asked about.
// The plaza, where the question may have come from, closes.
inline constexpr const char* kRecallAnswered = "town.recallAnswered";
// An adventurer was picked in the plaza's list of teams; the number is the id.
inline constexpr const char* kPlazaHeroPicked = "town.plazaHeroPicked";
// The town asks to watch a battle; the number is the floor's code. The HUD opens the view.
inline constexpr const char* kBattleViewAsked = "town.battleViewAsked";
// A building earned the town gold; the number is its id. The map floats a coin over it.
inline constexpr const char* kCoinEarned = "town.coinEarned";
// Adventurers came or went; the HUD counts them again.
inline constexpr const char* kHeroCountChanged = "town.heroCountChanged";
// The advisor has something to say; the text is the face she wears for it. The HUD gives her
// button that face, and her screen, if open, reads its rows again.
inline constexpr const char* kAdviceWaiting = "town.adviceWaiting";
// A second passed for the missions on offer; the mission map shows the countdown.
inline constexpr const char* kMissionClockTicked = "town.missionClockTicked";
// The HUD finished a manufacture job; the number is the item made. The manufacture screen
// shows its shop's goods afresh.
inline constexpr const char* kManufactureFinished = "town.manufactureFinished";
// The HUD looked whether the fountain's lasting card is held; the number is 1 when it is. The
// fountain on the map sparkles for it.
inline constexpr const char* kLastingCardChecked = "town.lastingCardChecked";
// The server told its clock to the fountain's claim, or to the rent's; the text is the time,
// and there is none when the server did not answer. The reward pays by that clock.
inline constexpr const char* kFountainClockRead = "town.fountainClockRead";
inline constexpr const char* kRentClockRead = "town.rentClockRead";

}  // namespace TownEvent
