#pragma once

#include <string>

// The members of a whole slot's archive (see Classes/Town/SlotArchive.h): the town, its battles
// and its adventurers. The slot's summary reads them too.
namespace SlotArchive {
inline constexpr const char* kTown = "1";
inline constexpr const char* kBattles = "2";
inline constexpr const char* kAdventurers = "3";
}  // namespace SlotArchive

// The numbers that a save slot holds about its town beside the sections of the game state.
namespace SlotKey {

// Set once a new town has had its starting goods, and once its story has been shown.
inline constexpr const char* kInitialised = "Init";
inline constexpr const char* kStoryShown = "story";
// When the timed fountain card runs out, and when the lasting one was bought.
inline constexpr const char* kTimedCard = "VIP1";
inline constexpr const char* kLastingCard = "VIP2";
// What the town's class and its NPCs add to the adventurer cap.
inline constexpr const char* kExtraAdventurers = "extra";
// The battles under way, which the battle manager saves and loads.
inline constexpr const char* kBattles = "battle";
// How the numbers above read when they are not there.
inline constexpr int kAbsent = -1;

// How often a store pack was bought.
std::string PackCounter(int packId);
std::string TutorialStep(int step);
// Whether the reward for sharing on a platform was taken.
std::string ShareReward(int platform);
// An adventurer's record, by its id.
std::string Adventurer(int id);

}  // namespace SlotKey

// The store packs whose effects the game state applies.
namespace PackId {
enum : int {
  kFirstTimedCard = 30001,
  kLastTimedCard = 30003,
  kLastingCard = 32002,
  kVault = 33001
};
}
