#pragma once

// What the title screen and its splash tell each other.
namespace LoginEvent {

// The splash has been seen in this run already: an open one goes at once.
inline constexpr const char* kSplashSeen = "login.splashSeen";
// The splash has gone: the consent's tick box takes its place.
inline constexpr const char* kSplashClosed = "login.splashClosed";

}  // namespace LoginEvent
