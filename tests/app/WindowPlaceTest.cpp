// The window's place survives from one run to the next, separately for the game and the editor,
// and a damaged value is ignored rather than used.
#include <gtest/gtest.h>

#include "app/WindowPlace.h"
#include "engine/prefs/PreferenceStore.h"

using eng::PixelBox;

TEST(WindowPlace, IsKeptForTheGameAndTheEditorApart) {
  auto store = eng::OpenMemoryStore();
  EXPECT_EQ(lk::LoadWindowPlace(*store, false), PixelBox{}) << "nothing kept yet";
  lk::SaveWindowPlace(*store, false, {-20, 35, 576, 1024});
  lk::SaveWindowPlace(*store, true, {10, 0, 500, 1000});
  EXPECT_EQ(lk::LoadWindowPlace(*store, false), (PixelBox{-20, 35, 576, 1024})) << "left of a second screen too";
  EXPECT_EQ(lk::LoadWindowPlace(*store, true), (PixelBox{10, 0, 500, 1000}));
  lk::SaveWindowPlace(*store, false, {});
  EXPECT_EQ(lk::LoadWindowPlace(*store, false), (PixelBox{-20, 35, 576, 1024})) << "no window: nothing overwritten";
}

TEST(WindowPlace, ADamagedValueIsIgnored) {
  auto store = eng::OpenMemoryStore();
  for (const char* text : {"", "10 20 300", "10 20 300 400 5", "a b c d", "0 0 10 10", "0 0 540 99999"}) {
    store->SetString("desktop_window", text);
    EXPECT_EQ(lk::LoadWindowPlace(*store, false), PixelBox{}) << "'" << text << "'";
  }
}
