#pragma once

// What the hero list's pages and dialogs tell the list, which listens while it is open. Each
// carries the adventurer's id.
namespace HeroEvents {

// Something that its cell shows has changed: the cells redraw.
inline constexpr const char* kChanged = "HeroChanged";
// It has a new nickname: the attribute page writes it.
inline constexpr const char* kRenamed = "HeroRenamed";
// The study dialog closes: the talent page shows what was studied.
inline constexpr const char* kTalentsStudied = "HeroTalentsStudied";
// The attribute page's dismiss button: the list asks first, as its own button does.
inline constexpr const char* kDismissAsked = "HeroDismissAsked";

}  // namespace HeroEvents
