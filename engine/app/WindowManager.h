#pragma once

struct SDL_Window;

namespace engine {

// Whether SDL's request to put the window on the whole screen is answered. On X11 that is a window
// manager's work: with none that does it, as under a bare X server, the request is lost, while SDL
// takes the window for the screen's size from then on and the game draws for it.
bool windowManagerFillsScreen(SDL_Window* window);

// The file descriptor of the window's connection to its X server, which becomes readable as the
// server sends it anything; -1 under another video driver.
int displayConnection(SDL_Window* window);

// Watches for the window's X server letting it go while the game is still sound: the window
// destroyed by another client, or the connection closed (the client killed by the server, the
// server itself gone). Xlib's own answer to either is to end the process on the spot. Once seen,
// windowLost() is true and Xlib returns to the game, so that the game can save as a quit does.
void watchForWindowLoss(SDL_Window* window);
bool windowLost();

}  // namespace engine
