#pragma once

#include "engine/base/Events.h"

// What the parts of the team editor tell the editor. The number each carries is on its line.
namespace TeamEvent {
inline constexpr const char* kHeroCentred = "team.heroCentred";      // the adventurer's id
inline constexpr const char* kSlotTapped = "team.slotTapped";        // the adventurer's id
inline constexpr const char* kDraftShown = "team.draftShown";        // the members in the draft
inline constexpr const char* kChoiceChanged = "team.choiceChanged";  // nothing
inline constexpr const char* kFilterChanged = "team.filterChanged";  // nothing
}  // namespace TeamEvent
