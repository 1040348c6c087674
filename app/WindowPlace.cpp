// The window's place as one text key: "x y width height".
#include "app/WindowPlace.h"

#include <sstream>

#include "engine/prefs/PreferenceStore.h"

namespace lk {

namespace {

// Writes a window's box as four numbers with spaces between and reads it back, under separate keys
// for the game and the editor.
const char* KeyFor(bool editor) { return editor ? "desktop_editor_window" : "desktop_window"; }

}  // namespace

eng::PixelBox LoadWindowPlace(const eng::PreferenceStore& store, bool editor) {
  std::istringstream text(store.GetString(KeyFor(editor)));
  eng::PixelBox place;
  std::string rest;
  // Too few numbers, anything after the fourth, or a side outside 64 to 16384 gives the empty box:
  // "10 20 540 960 1" is refused.
  if (!(text >> place.x >> place.y >> place.w >> place.h) || (text >> rest) || place.w < 64 || place.h < 64 ||
      place.w > 16384 || place.h > 16384)
    return {};
  return place;
}

void SaveWindowPlace(eng::PreferenceStore& store, bool editor, const eng::PixelBox& place) {
  if (place.w <= 0 || place.h <= 0) return;
  std::ostringstream text;
  text << place.x << ' ' << place.y << ' ' << place.w << ' ' << place.h;
  store.SetString(KeyFor(editor), text.str());
  store.Save();
}

}  // namespace lk
