// Drawing canvases: images in their rectangles with tint and opacity, back to front by sort
// order and hierarchy, only what is active, pictures that keep their ratio, clipped lists,
// pressed and disabled buttons.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ScrollList.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

using eng::Color;
using eng::UiImage;

// The colour SoftwareTarget clears to, so a black probe means that nothing was drawn there. Near
// compares red, green and blue only; the alpha here plays no part in those checks.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// A scene together with a surface to draw it on. The base class is built first, which the target
// needs because it takes the engine's resources by reference; on destruction the target goes
// first, while those resources still exist. Two canvas units make one pixel at this screen size.
struct DrawScene : UiScene {
  DrawScene() : target(540, 960, engine->GetResources()) {}
  /// A plain coloured rectangle: 200 × 100 units at the centre covers pixels x 220..320, y 455..505.
  UiImage* Box(const std::string& name, Color color, eng::Vec2 pos = {0, 0}, eng::Vec2 size = {200, 100},
               eng::GameObject* parent = nullptr) {
    auto* image = Element(name, {.5f, .5f}, pos, size, parent)->AddComponent<UiImage>();
    image->color = color;
    return image;
  }
  // Redraws the whole scene, then reads one pixel with y up. To probe more points of the same
  // frame, read target.At directly; after changing the scene, call this again, or the old pixels
  // are still there.
  Rgba Draw(int x, int y) {
    target.Draw(scene());
    return target.At(x, y);
  }
  SoftwareTarget target;
};

// Half opacity over the black background gives 0.5 × 255 = 127.5 for green, so 128 is expected
// within the tolerance of 4.
TEST(CanvasDraw, ImageFillsItsRectangleWithTintAndOpacity) {
  struct Case {
    const char* name;
    Color color;
    Rgba expected;
  };
  const Case cases[] = {
      {"opaque", {1, 0, 0, 1}, kRed},
      {"half opacity", {0, 1, 0, 0.5f}, {0, 128, 0, 255}},
      {"invisible", {0, 0, 1, 0}, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawScene s;
    s.Box("box", c.color);
    // The box covers x 220..320 and y 455..505. The probes stay two or three pixels away from its
    // edges, so rounding at the border does not decide the result.
    EXPECT_TRUE(Near(s.Draw(270, 480), c.expected)) << s.target.At(270, 480);
    EXPECT_TRUE(Near(s.target.At(222, 457), c.expected)) << "just inside the corner";
    EXPECT_TRUE(Near(s.target.At(217, 480), kBlack)) << "just left of it";
    EXPECT_TRUE(Near(s.target.At(270, 508), kBlack)) << "just above it";
  }
}

// Each case stacks boxes over the centre pixel and names the colour that must end up on top. The
// sort order of the canvases decides first, then the order of objects in the hierarchy.
TEST(CanvasDraw, BackToFrontBySortOrderThenHierarchy) {
  struct Case {
    const char* name;
    std::function<void(DrawScene&)> build;
    Rgba centre;
  };
  const Case cases[] = {
      {"a later sibling covers an earlier one",
       [](DrawScene& s) {
         s.Box("first", {1, 0, 0, 1});
         s.Box("second", {0, 1, 0, 1});
       },
       kGreen},
      {"a child covers its parent",
       [](DrawScene& s) {
         auto* parent = s.Box("parent", {1, 0, 0, 1});
         // In pixels the child is 25 × 25 and the uncle 10 × 10, both over the probed centre.
         // Drawing level by level would paint the child last and leave blue; going through the
         // whole family before the next sibling leaves the uncle's green.
         s.Box("child", {0, 0, 1, 1}, {0, 0}, {50, 50}, &parent->gameObject());
         s.Box("uncle", {0, 1, 0, 1}, {0, 0}, {20, 20});  // drawn after the whole family
       },
       kGreen},
      {"a higher sort order covers a canvas created later",
       [](DrawScene& s) {
         // Set above the second canvas's 0, so the red box wins although its canvas was created
         // first.
         s.canvas->sortOrder = 5;
         s.Box("top", {1, 0, 0, 1});
         eng::Canvas* low = s.AddCanvas("Low", 0);
         s.Box("bottom", {0, 1, 0, 1}, {0, 0}, {200, 100}, &low->gameObject());
       },
       kRed},
      {"equal sort orders: the canvas whose object was made later covers, whenever it became one",
       [](DrawScene& s) {
         // The object exists before "Later" but receives its Canvas component after it. Green on
         // top shows that equal sort orders follow the creation of the objects, not the moment the
         // component was added.
         eng::GameObject* early = s.engine.scene().CreateObject("Early");
         eng::Canvas* later = s.AddCanvas("Later", 0);
         s.Box("green", {0, 1, 0, 1}, {0, 0}, {200, 100}, &later->gameObject());
         early->AddComponent<eng::Canvas>();
         s.Box("red", {1, 0, 0, 1}, {0, 0}, {200, 100}, early);
       },
       kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawScene s;
    c.build(s);
    EXPECT_TRUE(Near(s.Draw(270, 480), c.centre)) << s.target.At(270, 480);
  }
}

TEST(CanvasDraw, OnlyActiveElementsOfActiveCanvasesDraw) {
  struct Case {
    const char* name;
    // Receives the scene and the box, and switches off one thing that should make the box vanish.
    std::function<void(DrawScene&, UiImage&)> hide;
  };
  const Case cases[] = {
      {"object inactive", [](DrawScene&, UiImage& i) { i.gameObject().SetActive(false); }},
      {"parent inactive", [](DrawScene&, UiImage& i) { i.gameObject().Parent()->SetActive(false); }},
      {"image component off", [](DrawScene&, UiImage& i) { i.SetEnabled(false); }},
      {"canvas switched off", [](DrawScene& s, UiImage&) { s.canvas->SetEnabled(false); }},
      {"canvas object inactive", [](DrawScene& s, UiImage&) { s.canvas->gameObject().SetActive(false); }},
      {"destroyed", [](DrawScene& s, UiImage& i) { s.scene().Destroy(&i.gameObject()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawScene s;
    // An extra level between canvas and box, so that the "parent inactive" case switches off a
    // plain object and not the canvas, which has its own cases.
    eng::GameObject* group = s.scene().CreateObject("group", &s.canvas->gameObject());
    UiImage* image = s.Box("box", {1, 0, 0, 1}, {0, 0}, {200, 100}, group);
    // The box must be visible first; otherwise the black pixel after hiding would prove nothing.
    // ASSERT ends the test here because the second check depends on it.
    ASSERT_TRUE(Near(s.Draw(270, 480), kRed));
    c.hide(s, *image);
    EXPECT_TRUE(Near(s.Draw(270, 480), kBlack));
  }
}

TEST(CanvasDraw, PictureKeepsItsRatioWhenAsked) {
  TempDir dir;
  // A 40 × 20 picture: blue, for a 200 × 200 unit (100 × 100 px) square at the centre.
  std::filesystem::create_directories(dir.path + "/sprites/UI");
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
  // The file lies under "sprites" while the image below asks for "Sprites/UI/wide" without an
  // extension. On a file system that tells upper from lower case, the lookup has to bridge both
  // differences.
  ASSERT_EQ(IMG_SavePNG(picture, (dir.path + "/sprites/UI/wide.png").c_str()), 0);
  SDL_FreeSurface(picture);

  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "keeping the ratio" : "stretched");
    eng::EngineConfig config = ScreenConfig(540, 960);
    // Has to be set before the engine is constructed from this config, which is why each pass
    // builds its own engine instead of using DrawScene.
    config.assetsDir = dir.path;
    TestEngine engine(config);
    auto* canvas = engine.scene().CreateObject("Canvas")->AddComponent<eng::Canvas>();
    eng::GameObject* o = engine.scene().CreateObject("picture", &canvas->gameObject());
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->SetAnchors({.5f, .5f}, {.5f, .5f});
    rect->sizeDelta = {200, 200};
    auto* image = o->AddComponent<UiImage>();
    image->image = "Sprites/UI/wide";
    image->preserveAspect = keep;
    // Declared after the engine so that it is destroyed before it: the target keeps a reference to
    // the engine's resources.
    SoftwareTarget target(540, 960, engine->GetResources());
    target.Draw(engine.scene());
    EXPECT_TRUE(Near(target.At(270, 480), kBlue));
    // The square spans y 430..530; a 2:1 picture kept whole spans y 455..505 only.
    EXPECT_TRUE(Near(target.At(270, 440), keep ? kBlack : kBlue)) << target.At(270, 440);
    EXPECT_TRUE(Near(target.At(222, 480), kBlue)) << "full width either way";
  }
}

// One red square is filled by different methods and amounts, and four probes, one in each
// quadrant, tell which parts were drawn. The radial cases fix the start and direction: a quarter
// fills the top right, three quarters leave only the top left empty, so the fill runs clockwise
// from the top.
TEST(CanvasDraw, FilledImageShowsItsPart) {
  // A 200 × 200 unit square at the centre: pixels x 220..320, y 430..530, centre (270, 480).
  // Probes a quarter of the way in from each corner.
  constexpr int kLeft = 245, kRight = 295, kBottom = 455, kTop = 505;
  struct Case {
    const char* name;
    eng::FillMethod method;
    // The share of the square to show. It is ignored without a fill method (0 still shows
    // everything there), and values above 1 act like 1.
    float amount;
    bool topLeft, topRight, bottomRight, bottomLeft;
  };
  const Case cases[] = {
      {"no fill method", eng::FillMethod::None, 0.0f, true, true, true, true},
      {"left half", eng::FillMethod::Horizontal, 0.5f, true, false, false, true},
      {"bottom half", eng::FillMethod::Vertical, 0.5f, false, false, true, true},
      {"a quarter turn from the top", eng::FillMethod::Radial, 0.25f, false, true, false, false},
      {"three quarters", eng::FillMethod::Radial, 0.75f, false, true, true, true},
      {"full circle", eng::FillMethod::Radial, 1.0f, true, true, true, true},
      {"empty", eng::FillMethod::Radial, 0.0f, false, false, false, false},
      {"over full is full", eng::FillMethod::Horizontal, 3.0f, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawScene s;
    UiImage* image = s.Box("filler", {1, 0, 0, 1}, {0, 0}, {200, 200});
    image->fill = c.method;
    image->fillAmount = c.amount;
    s.target.Draw(s.scene());
    // Reads the frame drawn just above; the four probes share that single draw.
    auto red = [&](int x, int y) { return Near(s.target.At(x, y), kRed); };
    EXPECT_EQ(red(kLeft, kTop), c.topLeft);
    EXPECT_EQ(red(kRight, kTop), c.topRight);
    EXPECT_EQ(red(kRight, kBottom), c.bottomRight);
    EXPECT_EQ(red(kLeft, kBottom), c.bottomLeft);
  }
}

// A box without a picture name draws as a plain coloured rectangle. A name that cannot be found
// must not fall back to that, or a white block would appear here.
TEST(CanvasDraw, MissingPictureDrawsNothing) {
  DrawScene s;
  s.Box("box", {1, 1, 1, 1})->image = "Sprites/UI/no_such_picture";
  EXPECT_TRUE(Near(s.Draw(270, 480), kBlack));
}

TEST(CanvasDraw, ScrollListClipsItsContentToTheViewport) {
  DrawScene s;
  // Viewport 200 × 200 units (100 × 100 px, y 430..530); content twice as tall, from its top.
  eng::GameObject* view = s.Element("list", {.5f, .5f}, {0, 0}, {200, 200});
  view->AddComponent<eng::ScrollList>();
  UiImage* content = s.Box("content", {0, 1, 0, 1}, {0, 0}, {200, 400}, view);
  auto* contentRect = content->gameObject().GetComponent<eng::RectTransform>();
  // Anchor and pivot both sit at the top edge, so the content hangs down from the viewport's top:
  // 400 units are 200 px, y 330..530. Without clipping, the probe at y 420 would be green.
  contentRect->SetAnchors({.5f, 1}, {.5f, 1});
  contentRect->pivot = {.5f, 1};
  s.Draw(270, 480);
  EXPECT_TRUE(Near(s.target.At(270, 432), kGreen));
  EXPECT_TRUE(Near(s.target.At(270, 420), kBlack)) << "content below the viewport is cut off";

  // The end of the list is content minus viewport, 400 - 200 = 200 units or 100 px. The content
  // then spans y 430..630, so the probe at y 540 would be green without clipping.
  view->GetComponent<eng::ScrollList>()->SetOffset(1000);  // clamped to 200
  EXPECT_FLOAT_EQ(view->GetComponent<eng::ScrollList>()->Offset(), 200);
  EXPECT_TRUE(Near(s.Draw(270, 528), kGreen));
  EXPECT_TRUE(Near(s.target.At(270, 540), kBlack)) << "content above the viewport is cut off";
}

// The probe at x 222 lies just inside the left edge at 220, so even a slight squash uncovers the
// black behind it, while the centre stays white.
TEST(CanvasDraw, PressedButtonSquashesAndDisabledButtonDims) {
  DrawScene s;
  UiImage* image = s.Box("button", {1, 1, 1, 1});
  auto* button = image->gameObject().AddComponent<eng::UiButton>();
  EXPECT_TRUE(Near(s.Draw(222, 480), {255, 255, 255, 255}));

  s.Down({270, 480});
  EXPECT_TRUE(Near(s.Draw(222, 480), kBlack)) << "the edge moves in while pressed";
  EXPECT_TRUE(Near(s.target.At(270, 480), {255, 255, 255, 255}));
  s.Up({270, 480});
  EXPECT_TRUE(Near(s.Draw(222, 480), {255, 255, 255, 255}));

  button->interactable = false;
  // On a white box the tint shows unmixed: 0.5 × 255 = 127.5, which matches 128 within the
  // tolerance.
  button->disabledTint = {0.5f, 0.5f, 0.5f, 1};
  EXPECT_TRUE(Near(s.Draw(270, 480), {128, 128, 128, 255}));
}

}  // namespace
}  // namespace lk::test
