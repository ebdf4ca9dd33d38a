#pragma once

#include "engine/base/Events.h"

// What the parts of the world map tell the map, and the dispatch dialog its rows. The number each
// carries is on its line.
namespace MapEvent {
inline constexpr const char* kMissionChosen = "map.missionChosen";      // the mission id
inline constexpr const char* kOfferClosed = "map.offerClosed";          // nothing
inline constexpr const char* kMissionAccepted = "map.missionAccepted";  // the mission id
// The destination: a mission id, a dungeon's region or an expedition code.
inline constexpr const char* kDestinationChosen = "map.destinationChosen";
// The dungeon whose panel has opened, from 0, or UIMisson::kNoSelection once it closes.
inline constexpr const char* kDungeonPanel = "map.dungeonPanel";
inline constexpr const char* kTeamChosen = "map.teamChosen";  // the team of the selected row
// What the map hears from the town. Neither carries a number.
// The mission list changed: the map puts its markers up again.
inline constexpr const char* kMissionsChanged = "map.missionsChanged";
// A dungeon has been opened: the map shows its entrance.
inline constexpr const char* kDungeonsOpened = "map.dungeonsOpened";
}  // namespace MapEvent
