// Taps on the interface: buttons click on down and up inside, switches and receivers decide
// who gets a tap, the topmost element wins, scroll lists follow the finger.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

using eng::UiButton;
using eng::Vec2;

// On the 540 × 960 test screen a 200 × 100 unit button at the centre covers pixels
// x 220..320, y 455..505.
constexpr Vec2 kInside{270, 480};
// 40 px right of and 20 px below the first point, still on the button. No scroll list is involved
// here, so the distance does not turn the press into a drag.
constexpr Vec2 kAlsoInside{310, 460};
// 95 px above the button's top edge at y 505.
constexpr Vec2 kOutside{270, 600};

// One button in the middle of the screen and a count of its clicks.
struct ButtonScene : UiScene {
  ButtonScene() {
    button = Element("button", {.5f, .5f}, {0, 0}, {200, 100})->AddComponent<UiButton>();
    // Captures the scene's own address, so a ButtonScene must stay where it was built; a copy's
    // button would count into the original.
    button->onClick = [this] { ++clicks; };
  }
  UiButton* button;
  int clicks = 0;
};

struct GestureCase {
  const char* name;
  // Gets the scene as a plain UiScene: a gesture only moves fingers and runs frames, and the loop
  // below reads the click count.
  std::function<void(UiScene&)> gesture;
  int clicks;
};

// What counts is where the finger goes down and where it lifts. Leaving the button in between does
// not cancel the press, as long as the finger is back inside at the end.
TEST(UiButton, ClicksOnlyWhenDownAndUpAreInside) {
  const GestureCase cases[] = {
      {"tap inside", [](UiScene& s) { s.Tap(kInside); }, 1},
      {"down and up inside, at different points",
       [](UiScene& s) {
         s.Down(kInside);
         s.Move(kAlsoInside);
         s.Up(kAlsoInside);
       },
       1},
      {"down inside, up outside",
       [](UiScene& s) {
         s.Down(kInside);
         s.Move(kOutside);
         s.Up(kOutside);
       },
       0},
      {"down outside, up inside",
       [](UiScene& s) {
         s.Down(kOutside);
         s.Move(kInside);
         s.Up(kInside);
       },
       0},
      {"out and back in before lifting",
       [](UiScene& s) {
         s.Down(kInside);
         s.Move(kOutside);
         s.Move(kInside);
         s.Up(kInside);
       },
       1},
      {"down and up between two frames",
       [](UiScene& s) {
         // Talks to the input directly instead of through Down and Up, so both events arrive
         // before a frame runs. Input that looked only at the latest finger state per frame would
         // lose this tap.
         s.input().PointerDown(0, kInside.x, s.WindowY(kInside));
         s.input().PointerUp(0, kInside.x, s.WindowY(kInside));
         s.engine.Step();  // the press shows in this frame, the release in the next
         s.engine.Step();
       },
       1},
      {"a finger held down does not click",
       [](UiScene& s) {
         s.Down(kInside);
         s.engine.Step(10);
       },
       0},
      {"two taps", [](UiScene& s) { s.Tap(kInside), s.Tap(kInside); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    c.gesture(s);
    EXPECT_EQ(s.clicks, c.clicks);
  }
}

// A press belongs to the finger that started it. Finger 1's release over the button must neither
// click nor end finger 0's press, which still has to click when finger 0 lifts.
TEST(UiButton, SecondFingerDoesNotFinishTheFirstFingersPress) {
  ButtonScene s;
  s.Down(kOutside, 1);
  s.Down(kInside, 0);
  s.Up(kInside, 1);  // finger 1 went down outside: lifting it over the button is no click
  EXPECT_EQ(s.clicks, 0);
  s.Up(kInside, 0);
  EXPECT_EQ(s.clicks, 1);
}

// The pressed state follows the finger while it is down: it drops when the finger slides off and
// returns when it slides back, in step with the out-and-back case that still clicks.
TEST(UiButton, PressedWhileTheFingerIsDownInside) {
  ButtonScene s;
  EXPECT_FALSE(s.button->IsPressed());
  s.Down(kInside);
  EXPECT_TRUE(s.button->IsPressed());
  s.Move(kOutside);
  EXPECT_FALSE(s.button->IsPressed());
  s.Move(kInside);
  EXPECT_TRUE(s.button->IsPressed());
  s.Up(kInside);
  EXPECT_FALSE(s.button->IsPressed());
}

// A button that is not interactable ignores the press but still counts as interface under the
// finger. Once it is switched back on, the next tap clicks exactly once, with nothing left over
// from the ignored one.
TEST(UiButton, NotInteractableTakesTheTapButDoesNothing) {
  ButtonScene s;
  s.button->interactable = false;
  s.Down(kInside);
  EXPECT_FALSE(s.button->IsPressed());
  s.Up(kInside);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_TRUE(eng::IsPointerOverUi(s.scene(), kInside)) << "it still hides the tap from the board";

  s.button->interactable = true;
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 1);
}

// Each switch is restored before the next is turned off, so every silent tap has one cause. The
// final tap shows that the button works again after all three.
TEST(UiButton, HiddenOrSwitchedOffButtonsGetNoTaps) {
  ButtonScene s;
  s.button->gameObject().SetActive(false);
  s.Tap(kInside);
  s.button->gameObject().SetActive(true);
  s.canvas->SetEnabled(false);
  s.Tap(kInside);
  s.canvas->SetEnabled(true);
  s.canvas->gameObject().SetActive(false);
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 0);
  s.canvas->gameObject().SetActive(true);
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 1);
}

// The label lies on top and is what the tap hits. The click has to travel up from it to the
// button, or a button with a picture on it would be dead wherever the picture covers it.
TEST(UiButton, TapOnAChildReachesTheButton) {
  ButtonScene s;
  auto* label = s.scene().CreateObject("label", &s.button->gameObject());
  label->AddComponent<eng::UiImage>();  // fills the button and catches the tap
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 1);
}

TEST(TapReceiver, SwallowsTapsUntilSwitchedOff) {
  ButtonScene s;
  // A full-screen blocker drawn over the button (a later sibling).
  auto* blocker = s.scene().CreateObject("blocker", &s.canvas->gameObject())->AddComponent<eng::TapReceiver>();
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_TRUE(eng::IsPointerOverUi(s.scene(), kOutside)) << "the whole screen is covered";

  // Switching the component off frees both the button beneath and the empty area, which stops
  // counting as interface.
  blocker->SetEnabled(false);
  EXPECT_FALSE(eng::IsPointerOverUi(s.scene(), kOutside));
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 1);
}

// A receiver on the canvas's own object with block turned off works as a switch for the whole
// canvas. Enabled, it changes nothing: the button clicks and the empty screen is not interface.
// Disabled, it takes the canvas out of tapping altogether, though the button itself is still
// active.
TEST(TapReceiver, SwitchedOffOnTheCanvasBlocksEveryTapOnIt) {
  ButtonScene s;
  auto* receiver = s.canvas->gameObject().AddComponent<eng::TapReceiver>();
  receiver->block = false;  // the canvas's switch, not a blocker
  EXPECT_FALSE(eng::IsPointerOverUi(s.scene(), kOutside)) << "the empty screen is not interface";
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 1);

  receiver->SetEnabled(false);
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_FALSE(eng::IsPointerOverUi(s.scene(), kInside)) << "taps pass through to the board";

  receiver->SetEnabled(true);
  s.Tap(kInside);
  EXPECT_EQ(s.clicks, 2);
}

TEST(UiHitTest, IsPointerOverUiFollowsWhatCatchesTaps) {
  UiScene s;
  auto* image = s.Element("panel", {.5f, .5f}, {0, 0}, {200, 100})->AddComponent<eng::UiImage>();
  auto* text = s.Element("label", {.5f, .5f}, {0, 300}, {200, 100})->AddComponent<eng::UiText>();
  text->text = "Level 1";
  // The label is 300 units above the centre, which is 150 px: 480 + 150 = 630.
  constexpr Vec2 kOnText{270, 630};
  struct Case {
    const char* name;
    // Applied to the one scene shared by all rows, so changes add up and the order of rows
    // matters. The image stays transparent to taps from the second row on, and the last row hides
    // a text that the third made catch them.
    std::function<void()> change;
    bool overImage, overText;
  };
  const Case cases[] = {
      {"an image catches taps, a text does not", [] {}, true, false},
      {"an image that lets taps through", [&] { image->raycastTarget = false; }, false, false},
      {"a text that catches them", [&] { text->raycastTarget = true; }, false, true},
      {"a hidden element", [&] { text->gameObject().SetActive(false); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(eng::IsPointerOverUi(s.scene(), kInside), c.overImage);
    EXPECT_EQ(eng::IsPointerOverUi(s.scene(), kOnText), c.overText);
    EXPECT_FALSE(eng::IsPointerOverUi(s.scene(), {10, 10}));
  }
}

TEST(UiHitTest, TopmostElementGetsTheTap) {
  struct Case {
    const char* name;
    int firstCanvasOrder, secondCanvasOrder;
    // Puts "b" on the second canvas; otherwise it follows "a" on the first.
    bool siblingOnSecondCanvas;
    const char* winner;
  };
  // Two overlapping buttons: "a" on the first canvas, "b" after it on the first canvas or on
  // a second canvas.
  const Case cases[] = {
      {"later sibling is on top", 0, 0, false, "b"},
      {"higher sort order is on top", 0, 1, true, "b"},
      {"higher sort order wins over creation order", 1, 0, true, "a"},
      {"equal sort orders keep creation order", 0, 0, true, "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    s.canvas->sortOrder = c.firstCanvasOrder;
    // Created in every case. When "b" stays on the first canvas this one is empty and so catches
    // nothing.
    eng::Canvas* second = s.AddCanvas("Second", c.secondCanvasOrder);
    // Collects a letter per click, so a tap that reached both buttons would show as two letters
    // and fail, not just one that reached the wrong button.
    std::string clicked;
    auto* a = s.Element("a", {.5f, .5f}, {0, 0}, {200, 100})->AddComponent<UiButton>();
    eng::GameObject* bParent = c.siblingOnSecondCanvas ? &second->gameObject() : nullptr;
    auto* b = s.Element("b", {.5f, .5f}, {0, 0}, {200, 100}, bParent)->AddComponent<UiButton>();
    a->onClick = [&] { clicked += "a"; };
    b->onClick = [&] { clicked += "b"; };
    s.Tap(kInside);
    EXPECT_EQ(clicked, c.winner);
  }
}

struct ListScene : UiScene {
  // A 400 × 400 unit viewport (200 × 200 px at the centre: x 170..370, y 380..580) with a
  // 1000 unit tall content anchored to its top; a button in the content's top row.
  ListScene() {
    eng::GameObject* view = Element("list", {.5f, .5f}, {0, 0}, {400, 400});
    list = view->AddComponent<eng::ScrollList>();
    content = Element("content", {.5f, 1}, {0, 0}, {400, 1000}, view);
    // With pivot and anchor at the top, the content's local y is 0 when unscrolled and grows with
    // the offset, which lets the tests compare the two directly.
    content->GetComponent<eng::RectTransform>()->pivot = {.5f, 1};
    row = Element("row", {.5f, 1}, {0, -50}, {400, 100}, content)->AddComponent<UiButton>();
    row->onClick = [this] { ++clicks; };
  }
  // Moves the finger in four equal steps and lifts it at the end; positive dy is up. From y 450
  // with dy 100 it passes 475, 500, 525 and 550.
  void Drag(Vec2 from, float dy) {
    Down(from);
    for (int i = 1; i <= 4; ++i) Move({from.x, from.y + dy * i / 4});
    Up({from.x, from.y + dy});
  }
  eng::ScrollList* list;
  eng::GameObject* content;
  UiButton* row;
  int clicks = 0;
};

// Two units make one pixel, so 100 px scroll by the full 200 units: the distance needed to
// recognise a drag is not lost. 400 px would be 800 units and stop at 600, although the finger has
// left the viewport by then. 8 px is too short to count as a drag.
TEST(ScrollList, ContentFollowsTheFingerWithinItsEnds) {
  struct Case {
    const char* name;
    float dragPixels;
    float offset;  // canvas units
  };
  const Case cases[] = {
      {"up by 100 px", 100, 200},
      {"down from the top stays at the top", -100, 0},
      {"far up stops at the bottom end", 400, 600},
      {"a small wobble does not scroll", 8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListScene s;
    // Content height minus viewport height, 1000 - 400.
    EXPECT_FLOAT_EQ(s.list->MaxOffset(), 600);
    s.Drag({270, 450}, c.dragPixels);
    EXPECT_NEAR(s.list->Offset(), c.offset, 1e-3f);
    EXPECT_NEAR(s.content->LocalPosition().y, c.offset, 1e-3f);
  }
}

TEST(ScrollList, DragThatStartsOnAButtonScrollsInsteadOfClicking) {
  ListScene s;
  constexpr Vec2 kRow{270, 555};  // the row's 50 px at the top of the viewport
  s.Tap(kRow);
  EXPECT_EQ(s.clicks, 1);
  // The finger ends at y 535, still on the row (y 530..580), so only the distance it travelled
  // keeps this from being a click.
  s.Drag(kRow, -20);  // finger slides down, the list is at its top: nothing moves...
  EXPECT_EQ(s.clicks, 1) << "...but it was a drag, not a tap";
  // 200 units move the row up by 100 px to y 630..680, above the viewport's top at 580.
  s.Drag({270, 400}, 100);
  EXPECT_NEAR(s.list->Offset(), 200, 1e-3f);
  s.Tap(kRow);
  EXPECT_EQ(s.clicks, 1) << "the row has scrolled out of the viewport; taps there miss it";
}

}  // namespace
}  // namespace lk::test
