#pragma once

// What the book's cells and cards tell the page they lie in; the open page listens.
namespace BookEvents {

// A cell of the special adventurers' page was tapped; it carries the adventurer's id.
inline constexpr const char* kHeroChosen = "BookHeroChosen";
// A cell of the monsters' page was tapped; it carries the monster's book id.
inline constexpr const char* kMonsterChosen = "BookMonsterChosen";
// A story card opened or closed; it carries the story's id, and the page stacks its cards anew.
inline constexpr const char* kStoryToggled = "BookStoryToggled";

}  // namespace BookEvents
