#pragma once

// What the town's screens tell each other. Whoever changes the thing posts; whoever shows it
// listens, and so needs not know who changed it.
namespace TownEvent {

// A building rose, or its construction started or was rushed: the map redraws its sites.
inline constexpr const char* kBuildingsChanged = "town.buildingsChanged";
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

}  // namespace TownEvent
