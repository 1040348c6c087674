// The editor asks before anything is lost or hidden, through real clicks and keys: New, Load and
// closing the window with changes not saved, a save that would hide a shipped level, and one that
// would replace another of the player's levels. Cancel (or Escape) leaves everything as it was.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/imgui/DebugUi.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using eng::Key;

constexpr float kNew6x6[] = {60, 30};
constexpr float kLoadLevel[] = {240, 30};
constexpr float kSaveLevel[] = {330, 30};
constexpr float kAnswerYes[] = {185, 428};
constexpr float kAnswerCancel[] = {355, 428};

/// Clicks an answer of the question on screen, once its controls have measured themselves.
void Answer(EditorFixture& f, const float* button) {
  f.Step(2);
  f.ClickUi(button[0], button[1]);
}

/// The answer's button is drawn at that point of the last picture (its colour, not the board's).
bool AnswerOnScreen(EditorFixture& f, const float* button) {
  f.runner().Render();
  const float scale = static_cast<float>(f.engine().ScreenWidth()) / eng::DebugUi::kReferenceWidth;
  const eng::Pixel p =
      f.runner().PixelAt(static_cast<int>((button[0] - 60) * scale), static_cast<int>(button[1] * scale));
  return std::abs(p.r - 56) < 20 && std::abs(p.g - 54) < 20 && std::abs(p.b - 84) < 20;
}

/// Opens the save field, types the name unless the field holds it already (a new board's field
/// opens empty) and presses Return.
void SaveAs(EditorFixture& f, const std::string& name) {
  const bool typed = f.editor().m_strLevelFile != name;
  ASSERT_TRUE(!typed || f.editor().m_strLevelFile == "?");
  f.ClickUi(kSaveLevel[0], kSaveLevel[1]);
  f.Step(2);
  if (typed) f.Type(name.c_str());
  f.Press(Key::Return);
  f.SettleCheck();  // a save asks the solver first
}

TEST(EditorQuestions, NewLoadAndClosingAskOnlyWhenChangesWouldBeLost) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.ClickUi(kNew6x6[0], kNew6x6[1]);
  ASSERT_TRUE(e.m_levelLoaded);
  f.ClickUi(kNew6x6[0], kNew6x6[1]);
  EXPECT_FALSE(e.m_question) << "a fresh board has nothing to lose";
  EXPECT_TRUE(f.engine().MayClose());

  f.Click(f.Named("btn_blocker4"));
  for (const float* button : {kNew6x6, kLoadLevel}) {
    f.ClickUi(button[0], button[1]);
    ASSERT_TRUE(e.m_question);
    EXPECT_NE(e.m_question->text.find("not saved"), std::string::npos) << e.m_question->text;
    f.Click(f.Named("btn_blocker4"));
    EXPECT_EQ(e.m_listBlockers4.size(), 1u) << "the board waits for the answer";
    Answer(f, kAnswerCancel);
    EXPECT_FALSE(e.m_question);
    EXPECT_EQ(e.m_listBlockers4.size(), 1u) << "Cancel keeps the board";
    EXPECT_FALSE(e.m_acceptingLevelNameForLoad);
  }
  EXPECT_FALSE(f.engine().MayClose()) << "closing asks";
  ASSERT_TRUE(e.m_question);
  f.Press(Key::Back);  // Escape: stay
  EXPECT_FALSE(e.m_question);
  EXPECT_FALSE(f.engine().QuitRequested());

  f.ClickUi(kNew6x6[0], kNew6x6[1]);
  Answer(f, kAnswerYes);
  EXPECT_TRUE(e.m_listBlockers4.empty()) << "a new board once agreed";

  f.Click(f.Named("btn_blocker4"));
  EXPECT_FALSE(f.engine().MayClose());
  f.Press(Key::Return);  // "Quit"
  EXPECT_TRUE(f.engine().QuitRequested());
}

// A click on an answer lands from the first frame the answer is on screen, and a click on the
// question's text before does not put the question in front of its answers.
TEST(EditorQuestions, AnswersTakeAClickAsSoonAsTheyAreSeen) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  for (const float* answer : {kAnswerCancel, kAnswerYes}) {
    for (bool clickTextFirst : {false, true}) {
      f.Click(f.Named("btn_blocker4"));
      f.ClickUi(kNew6x6[0], kNew6x6[1]);
      ASSERT_TRUE(e.m_question);
      if (clickTextFirst) f.ClickUi(270, 365);
      int frames = 0;
      for (; !AnswerOnScreen(f, answer) && frames < 3; ++frames) f.Step();
      ASSERT_LT(frames, 3) << "the answer is never drawn";
      f.ClickUi(answer[0], answer[1]);
      EXPECT_FALSE(e.m_question) << "missed a click " << frames << " frames after the question came"
                                 << (clickTextFirst ? ", the question's text clicked first" : "");
      if (e.m_question) f.Press(Key::Back);
    }
  }
  EXPECT_TRUE(e.m_listBlockers4.empty()) << "the last answer was yes: a new board";
}

TEST(EditorQuestions, ASavedBoardHasNothingToLose) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  f.Click(f.Named("btn_blocker4"));
  SaveAs(f, "mine");
  ASSERT_FALSE(e.m_question);
  ASSERT_NE(f.ReadLevel("mine"), "");
  EXPECT_FALSE(e.HasUnsavedChanges());
  f.ClickUi(kLoadLevel[0], kLoadLevel[1]);
  EXPECT_FALSE(e.m_question);
  EXPECT_TRUE(e.m_acceptingLevelNameForLoad);
}

TEST(EditorQuestions, SavingUnderAShippedNameAsksOnceAndCancelWritesNothing) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  SaveAs(f, "1_1");
  ASSERT_TRUE(e.m_question);
  EXPECT_EQ(e.m_question->text, "1_1 is a shipped level: your copy will be played instead of it");
  Answer(f, kAnswerCancel);
  EXPECT_EQ(f.ReadLevel("1_1"), "");
  EXPECT_TRUE(e.m_acceptingLevelNameForSave) << "the name can be changed";
  f.Press(Key::Return);
  ASSERT_TRUE(e.m_question);
  Answer(f, kAnswerYes);
  EXPECT_NE(f.ReadLevel("1_1"), "");
  EXPECT_FALSE(e.m_acceptingLevelNameForSave);
  SaveAs(f, "1_1");
  EXPECT_FALSE(e.m_question) << "the player's copy exists already: saving it again asks nothing";
}

TEST(EditorQuestions, SavingOverAnotherLevelAsksSavingTheLoadedOneDoesNot) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  ASSERT_TRUE(f.Save("other"));
  const std::string other = f.ReadLevel("other");
  f.CreateWinnableLevel(2);
  SaveAs(f, "other");
  ASSERT_TRUE(e.m_question);
  EXPECT_NE(e.m_question->text.find("replace"), std::string::npos) << e.m_question->text;
  f.Press(Key::Back);
  EXPECT_EQ(f.ReadLevel("other"), other) << "nothing replaced";
  f.Press(Key::Back);  // close the field
  ASSERT_TRUE(f.Load("other"));
  f.Click(f.Named("btn_blocker4"));
  SaveAs(f, "other");
  EXPECT_FALSE(e.m_question) << "the board's own file";
  EXPECT_NE(f.ReadLevel("other"), other);
}

}  // namespace
}  // namespace lk::test
