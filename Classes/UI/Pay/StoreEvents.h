#pragma once

// What the store's parts tell the store, and the store its waiting cover.
namespace StoreEvent {

// With the number of the menu's button, from mBtn0 on; the store runs its own handler of that
// button's name.
inline constexpr const char* kTabChosen = "store.tabChosen";
// With the pay type that the player chose for the current order.
inline constexpr const char* kPayTypeChosen = "store.payTypeChosen";
// The order has been placed and the payment is under way.
inline constexpr const char* kPaying = "store.paying";
// The waiting cover gave up on an order that never got an answer.
inline constexpr const char* kWaitTimedOut = "store.waitTimedOut";
// With the number of diamonds that the diamond list has just added.
inline constexpr const char* kDiamondsBought = "store.diamondsBought";

}  // namespace StoreEvent
