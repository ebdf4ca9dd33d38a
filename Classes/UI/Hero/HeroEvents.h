#pragma once

// What the hero list's pages and dialogs tell the list and each other; who is open listens. Most
// carry the adventurer's id.
namespace HeroEvents {

// Somebody asks the open list to show it, wherever it is listed.
inline constexpr const char* kRevealAsked = "HeroRevealAsked";
// Its cell in the list was tapped: the list selects it.
inline constexpr const char* kCellChosen = "HeroCellChosen";
// Something that its cell shows has changed: the cells redraw.
inline constexpr const char* kChanged = "HeroChanged";
// It has a new nickname: the attribute page writes it.
inline constexpr const char* kRenamed = "HeroRenamed";
// The study dialog closes: the talent page shows what was studied.
inline constexpr const char* kTalentsStudied = "HeroTalentsStudied";
// It wears or carries something new: the attribute page redraws.
inline constexpr const char* kEquipmentChanged = "HeroEquipmentChanged";
// Not an adventurer's id but the slot that the gift screen lists for, or HeroDisplay::kNoSlot as
// it closes. The list hides its tabs meanwhile, and the page marks the slot.
inline constexpr const char* kGiftSlot = "HeroGiftSlot";
// The attribute page's dismiss button: the list asks first, as its own button does.
inline constexpr const char* kDismissAsked = "HeroDismissAsked";
// The attribute page's follow button has set the map on it: the list closes.
inline constexpr const char* kFollowed = "HeroFollowed";

}  // namespace HeroEvents
