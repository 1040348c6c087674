// A press and release however quick is a tap for every reader: a click that falls between two
// frames, one over consecutive frames and one held for ten frames each select a piece in the
// editor, make a piece from its palette, press an interface button and tap a battery.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/UiButton.h"
#include "pieces/Battery.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/GameHarness.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

enum class Reader { EditorSelect, PaletteCreate, Button, Battery };

struct Gesture {
  const char* name;
  int heldFrames;  ///< frames between the press and the release (0: both before one frame)
};

const Gesture kInOneFrame{"InOneFrame", 0}, kInConsecutiveFrames{"InConsecutiveFrames", 1},
    kHeldTenFrames{"HeldTenFrames", 10};

/// Lets the scripted tap happen, then one more frame for whatever it set off.
void Finish(eng::HeadlessRunner& runner) {
  while (runner.GesturesPending()) runner.Step();
  runner.Step();
}

void TapEditorPiece(int heldFrames) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  eng::GameObject& bulb = *f.editor().m_bulbGO;
  ASSERT_TRUE(f.runner().TapAtWorld(bulb.Position(), 0, heldFrames));
  Finish(f.runner());
  EXPECT_EQ(f.editor().m_selectedGO.get(), &bulb);
}

void TapPaletteButton(int heldFrames) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  ASSERT_TRUE(f.editor().m_listBlockers2.empty());
  ASSERT_TRUE(f.runner().TapAtWorld(f.Named("btn_blocker2").Position(), 0, heldFrames));
  Finish(f.runner());
  ASSERT_EQ(f.editor().m_listBlockers2.size(), 1u);
  EXPECT_EQ(f.editor().m_selectedGO.get(), f.editor().m_listBlockers2[0].get()) << "the new piece is selected";
}

void TapInterfaceButton(int heldFrames) {
  UiScene s;
  auto* button = s.Element("button", {.5f, .5f}, {0, 0}, {200, 100})->AddComponent<eng::UiButton>();
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  eng::HeadlessRunner runner(*s.engine);
  runner.TapAt(270, 480, 0, heldFrames);  // the button's centre on the 540 x 960 screen
  Finish(runner);
  EXPECT_EQ(clicks, 1);
}

void TapBoardBattery(int heldFrames) {
  LevelSetup setup;
  setup.assetsDir = BoardFixtures();
  GameHarness h(SmallLevel(), setup);
  h.RunFor(2);  // play has begun
  ASSERT_TRUE(h.runner().TapAtWorld(h.game().Pieces().Batteries()[4]->gameObject().Position(), 0, heldFrames));
  Finish(h.runner());
  h.Settle();
  EXPECT_EQ(h.game().Play().TapsAccepted(), 1);
  EXPECT_EQ(h.game().Pieces().RedCharge()->m_col, 4) << "slot 4 pushes red one cell right";
}

std::string ReaderName(Reader reader) {
  static const char* const kNames[] = {"EditorSelect", "PaletteCreate", "Button", "Battery"};
  return kNames[static_cast<int>(reader)];
}

void PrintTo(Reader reader, std::ostream* os) { *os << ReaderName(reader); }
void PrintTo(const Gesture& gesture, std::ostream* os) { *os << gesture.name; }

class QuickTap : public ::testing::TestWithParam<std::tuple<Reader, Gesture>> {};

TEST_P(QuickTap, ActsAsASlowTap) {
  const auto [reader, gesture] = GetParam();
  switch (reader) {
    case Reader::EditorSelect: return TapEditorPiece(gesture.heldFrames);
    case Reader::PaletteCreate: return TapPaletteButton(gesture.heldFrames);
    case Reader::Button: return TapInterfaceButton(gesture.heldFrames);
    case Reader::Battery: return TapBoardBattery(gesture.heldFrames);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuickTap,
    ::testing::Combine(::testing::Values(Reader::EditorSelect, Reader::PaletteCreate, Reader::Button, Reader::Battery),
                       ::testing::Values(kInOneFrame, kInConsecutiveFrames, kHeldTenFrames)),
    [](const auto& info) { return ReaderName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace lk::test
