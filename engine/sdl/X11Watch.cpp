// X error handlers and the window manager check. SDL loads libX11 itself with dlopen; its
// functions are looked up in that loaded copy, so the game links nothing of X.
#include "engine/sdl/X11Watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace eng {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);

// X's error handlers are the process's (one for every connection, called with no data of ours),
// and SDL's video runs one window per process: what they note about that window is kept here.
std::atomic<bool> g_windowLost{false};
ErrorHandler g_previousHandler = nullptr;
Display* g_display = nullptr;
Window g_window = 0;  ///< the game's window on that display

/// A request on our window (or on it as a drawing surface) when it no longer exists means it was
/// destroyed: noted, not printed. Any other error goes to the handler that was there before.
int OnXError(Display* display, XErrorEvent* error) {
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == g_window) {
    g_windowLost = true;
    return 0;
  }
  return g_previousHandler ? g_previousHandler(display, error) : 0;
}

/// The connection itself is gone (the client was killed from outside). X ends the process when
/// this returns, so the game ends here, with nothing left unsaved: every write is committed.
int OnXConnectionLost(Display*) { _exit(0); }

/// A function of the libX11 that SDL loaded, or null when SDL runs on something else.
template <class Function>
Function* X11Function(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return nullptr;
  void* function = dlsym(x11, name);
  dlclose(x11);  // NOLOAD took one more reference to SDL's copy; it stays loaded
  return reinterpret_cast<Function*>(function);
}

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

void WatchForLostWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return;
  if (g_window != info.info.x11.window) g_windowLost = false;  // a new window
  g_display = info.info.x11.display;
  g_window = info.info.x11.window;
  static auto* const setHandler = X11Function<ErrorHandler(ErrorHandler)>("XSetErrorHandler");
  static auto* const setIoHandler = X11Function<IoErrorHandler(IoErrorHandler)>("XSetIOErrorHandler");
  if (setHandler) {
    ErrorHandler previous = setHandler(&OnXError);
    if (previous != &OnXError) g_previousHandler = previous;
  }
  if (setIoHandler) setIoHandler(&OnXConnectionLost);
}

bool X11WindowPosition(SDL_Window* window, int& x, int& y) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return false;
  auto translate = X11Function<Bool(Display*, Window, Window, int, int, int*, int*, Window*)>("XTranslateCoordinates");
  Window child = 0;
  Display* display = info.info.x11.display;
  return translate && translate(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
}

bool WindowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Info(window, info)) return true;
  auto internAtom = X11Function<Atom(Display*, const char*, Bool)>("XInternAtom");
  auto getProperty = X11Function<int(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                     unsigned long*, unsigned char**)>("XGetWindowProperty");
  auto release = X11Function<int(void*)>("XFree");
  if (!internAtom || !getProperty || !release) return true;
  // A running window manager (EWMH) names its own check window on the root window.
  Display* display = info.info.x11.display;
  Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
               count == 1;
  if (data) release(data);
  return found;
}

void ReceiveXErrors() {
  if (!g_display) return;
  static auto* const sync = X11Function<int(Display*, Bool)>("XSync");
  if (sync) sync(g_display, False);
  g_display = nullptr;
}

bool WindowWasLost() { return g_windowLost; }

}  // namespace eng
