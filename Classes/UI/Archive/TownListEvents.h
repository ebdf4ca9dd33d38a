#pragma once

// What the town chooser's rows and dialogs tell the chooser, which listens while it is open.
namespace TownListEvent {

// A town has been put back in its slot: the rows show it.
inline constexpr const char* kRowsChanged = "townList.rowsChanged";
// Every slot has been emptied: the list is built anew.
inline constexpr const char* kAllDeleted = "townList.allDeleted";
// A damaged save was seen in a row or in a cloud copy.
inline constexpr const char* kDamageSeen = "townList.damageSeen";
// With the slot of the row that has just been chosen.
inline constexpr const char* kRowChosen = "townList.rowChosen";
// With 1 when the chosen row holds a town, else 0.
inline constexpr const char* kChosenRowShown = "townList.chosenRowShown";
// With the code of a text that a row's cloud button answers; the list shows it as its own
// message, which goes with the list.
inline constexpr const char* kRowSays = "townList.rowSays";
// With the empty slot whose row was released: a new town may be founded there.
inline constexpr const char* kNewTownWanted = "townList.newTownWanted";
// The list has left the screen: the title makes the next one ahead.
inline constexpr const char* kListClosed = "townList.listClosed";

}  // namespace TownListEvent
