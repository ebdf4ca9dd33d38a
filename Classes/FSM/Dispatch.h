#pragma once

// Sends one of the player's teams out; its first member leads. The dispatch dialog has checked
// the team and settled the fee before, and saves afterwards.
namespace Dispatch {

// The team walks from the plaza to the gate. A dungeon's mission id is its region.
void OnMission(int team, int missionId, int region);

// The team is away at once, until endTime on the wall clock. The code is negative.
void OnExpedition(int team, int code, int endTime);

}  // namespace Dispatch
