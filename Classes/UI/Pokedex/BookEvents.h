#pragma once

// What the book's cards tell the page they lie in; the open page listens.
namespace BookEvents {

// A story card opened or closed; it carries the story's id, and the page stacks its cards anew.
inline constexpr const char* kStoryToggled = "BookStoryToggled";

}  // namespace BookEvents
