#pragma once

// About the longest a player's double tap takes from the first touch to the second. A tap that
// comes sooner after one that paid is the rest of the same gesture, not a new choice; a deliberate
// tap, even a quick one on the next row, comes later than this.
inline constexpr float kDoubleTapInterval = 1.f / 3.f;
