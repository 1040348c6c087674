// What the game needs from X itself, beyond SDL: a window destroyed from outside (xkill, xdotool
// windowclose, a window manager's "kill") ends the game quietly with status 0 (X's own handlers
// print an error and end the process with status 1), where the window really is, and whether a
// window manager is running.
#pragma once

struct SDL_Window;

namespace eng {

/// Installs the error handlers on the window's X connection; does nothing on other drivers.
/// SDL swaps in handlers of its own around some requests and may put back older ones: call it
/// again every frame.
void WatchForLostWindow(SDL_Window* window);
/// Receives the errors still on their way (after the window is destroyed, before SDL closes the
/// connection and puts X's own handler back, which would end the process on them).
void ReceiveXErrors();
/// X said the window or its drawing surface no longer exists: the run should end.
bool WindowWasLost();
/// The window's inner top-left corner on the screen, as X has it (SDL's own figure can be off by
/// the window manager's frame); false off X.
bool X11WindowPosition(SDL_Window* window, int& x, int& y);
/// Whether a window manager runs on the window's X display (true off X, where the compositor
/// always manages windows).
bool WindowManagerRuns(SDL_Window* window);

}  // namespace eng
