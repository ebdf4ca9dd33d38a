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
// What kDungeonPanel carries once the panel closes; the map also selects no mission with it.
inline constexpr int kNoSelection = -1;
// The dungeon whose panel has opened, from 0, or kNoSelection once it closes.
inline constexpr const char* kDungeonPanel = "map.dungeonPanel";
// A dungeon's region is to be shown with its panel open; the number is the region, from 1.
inline constexpr const char* kDungeonAsked = "map.dungeonAsked";
inline constexpr const char* kTeamChosen = "map.teamChosen";  // the team of the selected row
// An expedition's marker was pressed; the number is the marker's tag. The map turns to it and
// asks for the team's size.
inline constexpr const char* kExpeditionPlaceChosen = "map.expeditionPlaceChosen";
// A team set off on an expedition; the number is the destination's code. Its marker counts down,
// and the frame behind the dispatch dialog closes.
inline constexpr const char* kExpeditionSent = "map.expeditionSent";
// What the map hears from the town. Neither carries a number.
// The mission list changed: the map puts its markers up again.
inline constexpr const char* kMissionsChanged = "map.missionsChanged";
// A dungeon has been opened: the map shows its entrance.
inline constexpr const char* kDungeonsOpened = "map.dungeonsOpened";
}  // namespace MapEvent
