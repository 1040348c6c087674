// Sprites drawn headless: colour, order, cut-out, transform, visibility and missing pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/render/RenderScene.h"

namespace lk::test {
namespace {

using eng::Color;
using eng::Pixel;

struct TintCase {
  const char* name;
  Color tint;
  Color material;
  Pixel expected;  // a white picture over black
};

TEST(SpriteDraw, TintTimesMaterialColourWithOpacity) {
  // Tint and material colour multiply channel by channel, then the alpha blends over black. For
  // "both multiply" the colour is (0.5, 0.5, 1) and the alpha 1 × 0.5, so red is 255 × 0.5 × 0.5,
  // about 64, and blue 255 × 0.5, about 128.
  const TintCase cases[] = {
      {"plain", {1, 1, 1, 1}, {1, 1, 1, 1}, kWhite},
      {"red tint", {1, 0, 0, 1}, {1, 1, 1, 1}, kRed},
      {"half opacity", {1, 1, 1, 0.5f}, {1, 1, 1, 1}, {128, 128, 128, 255}},
      {"material colour", {1, 1, 1, 1}, {0, 1, 0, 1}, kGreen},
      {"both multiply, alphas too", {1, 0.5f, 1, 1}, {0.5f, 1, 1, 0.5f}, {64, 64, 128, 255}},
      {"invisible", {1, 1, 1, 0}, {1, 1, 1, 1}, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    // At 10 pixels per unit this covers 40 by 40 pixels around the screen's centre (50, 100), so
    // the second point, (50, 60), lies 20 pixels above it.
    auto* sprite = s.Sprite("Sprites/square", {4, 4});
    sprite->color = c.tint;
    sprite->material.color = c.material;
    EXPECT_TRUE(Near(s.Draw(50, 100), c.expected));
    EXPECT_TRUE(Near(s.runner.PixelAt(50, 60), kBlack)) << "outside the sprite";
  }
}

TEST(SpriteDraw, CameraBackgroundFillsTheScreen) {
  RenderScene s;
  s.camera->SetBackgroundColor({0, 0, 1, 1});
  EXPECT_TRUE(Near(s.Draw(0, 0), kBlue));
  EXPECT_TRUE(Near(s.runner.PixelAt(99, 199), kBlue));
}

TEST(SpriteDraw, CameraPositionAndSizeFrameTheScene) {
  RenderScene s;
  s.Sprite("Sprites/square", {2, 2})->gameObject().SetPosition({3, 4, 0});
  s.camera->gameObject().SetPosition({3, 4, -10});
  // The orthographic size is half the screen's height in units: 200 pixels over 2 × 5 units. The
  // sprite's edges are then 20 pixels from the centre, which is why 18 is inside and 22 outside.
  s.camera->SetOrthographicSize(5);  // 20 px per unit: the sprite covers 40 × 40 px at the centre
  EXPECT_TRUE(Near(s.Draw(50, 100), kWhite));
  EXPECT_TRUE(Near(s.runner.PixelAt(50 + 18, 100 - 18), kWhite));
  EXPECT_TRUE(Near(s.runner.PixelAt(50 + 22, 100), kBlack));
}

/// The layers these tests draw in, back to front, named as the game names its own.
void UseTestLayers(eng::Engine& engine) {
  engine.GetResources().UseSortingLayers({{"Background", "Default", "Board", "Pieces", "Charges", "ParticleFX", "UI_2"},
                                          "Default",
                                          "Default",
                                          "ParticleFX"});
}

struct OrderCase {
  const char* name;
  const char* firstLayer;
  int firstOrder;
  const char* secondLayer;
  int secondOrder;
  Pixel onTop;  // the first is red, the second (created later) blue
};

TEST(SpriteDraw, LayerThenOrderThenCreationDecideWhatIsOnTop) {
  // Both sprites have the same size and place, so the centre shows the top one. Layers are
  // compared first: "Charges" comes after "Board" in the list, so its order 0 beats 100. Order
  // counts within a layer, and creation decides when both are equal.
  const OrderCase cases[] = {
      {"same layer and order: the later one", "Pieces", 0, "Pieces", 0, kBlue},
      {"higher order wins in a layer", "Pieces", 1, "Pieces", 0, kRed},
      {"lower order loses in a layer", "Pieces", -1, "Pieces", 0, kBlue},
      {"a later layer beats any order", "Charges", 0, "Board", 100, kRed},
      {"Background is behind Default", "Default", 0, "Background", 5, kRed},
      {"UI_2 is in front of ParticleFX", "UI_2", -5, "ParticleFX", 5, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    UseTestLayers(*s.engine);
    auto* first = s.Sprite("Sprites/square", {4, 4});
    first->color = {1, 0, 0, 1};
    first->SetLayer(c.firstLayer);
    first->order = c.firstOrder;
    auto* second = s.Sprite("Sprites/square", {4, 4});
    second->color = {0, 0, 1, 1};
    second->SetLayer(c.secondLayer);
    second->order = c.secondOrder;
    EXPECT_TRUE(Near(s.Draw(50, 100), c.onTop));
  }
}

TEST(SpriteDraw, AmongEqualsTheObjectsOrderDecidesNotWhenTheirSpritesWereAdded) {
  RenderScene s;
  UseTestLayers(*s.engine);
  // Made first and left without a sprite, so object order and sprite order differ.
  eng::GameObject* early = s.engine.scene().CreateObject("early");
  auto* later = s.Sprite("Sprites/square", {4, 4});
  later->color = {0, 0, 1, 1};
  // The early object gets its sprite only now: it still lies under the later object's.
  auto* added = early->AddComponent<eng::SpriteRenderer>();
  added->image = "Sprites/square";
  added->size = {4, 4};
  added->color = {1, 0, 0, 1};
  EXPECT_TRUE(Near(s.Draw(50, 100), kBlue));
  // Two sprites of one object: the one added second lies on top.
  later->SetEnabled(false);
  auto* second = early->AddComponent<eng::SpriteRenderer>();
  second->image = "Sprites/square";
  second->size = {2, 2};
  second->color = {0, 1, 0, 1};
  EXPECT_TRUE(Near(s.Draw(50, 100), kGreen));
  EXPECT_TRUE(Near(s.runner.PixelAt(50, 85), kRed)) << "the first one shows around it";
}

TEST(SpriteDraw, ManySpritesOfOneLayerAndOrderKeepTheirCreationOrder) {
  RenderScene s;
  UseTestLayers(*s.engine);
  // Sixty sprites share two layers at one order, enough for a sort that does not keep equals in
  // place to shuffle them. The last one, i = 59, is odd and so in "Pieces"; if it is not on top of
  // the 29 blue ones there, blue shows.
  for (int i = 0; i < 60; ++i) {
    auto* sprite = s.Sprite("Sprites/square", {4, 4});
    bool board = i % 2 == 0;
    sprite->SetLayer(board ? "Board" : "Pieces");
    sprite->color = board ? Color{0, 1, 0, 1} : Color{0, 0, 1, 1};
    if (i == 59) sprite->color = {1, 0, 0, 1};  // the last one made, in the front layer
  }
  EXPECT_TRUE(Near(s.Draw(50, 100), kRed));
}

TEST(SpriteDraw, EachEngineDrawsByItsOwnLayers) {
  // Two engines name the same layers in opposite orders, both set before either builds: the red
  // sprite on "Charges" is in front in the first and behind in the second.
  RenderScene front, back;
  // If the layers were kept in one place for both engines, the second call would replace the first
  // and both screens would look alike.
  front.engine->GetResources().UseSortingLayers({{"Board", "Charges"}, "Board", "Board", "Board"});
  back.engine->GetResources().UseSortingLayers({{"Charges", "Board"}, "Board", "Board", "Board"});
  for (RenderScene* s : {&front, &back}) {
    auto* red = s->Sprite("Sprites/square", {4, 4});
    red->color = {1, 0, 0, 1};
    red->SetLayer("Charges");
    auto* blue = s->Sprite("Sprites/square", {4, 4});
    blue->color = {0, 0, 1, 1};
    blue->SetLayer("Board");
  }
  EXPECT_TRUE(Near(front.Draw(50, 100), kRed));
  EXPECT_TRUE(Near(back.Draw(50, 100), kBlue));
}

// from and to are the mask's values at its two ends: bottom and top, or left and right with
// alongX.
struct CutoutCase {
  const char* name;
  bool enabled;
  bool alongX;
  float from, to, cutoff;
  float scaleY;
  // Which quarter-strips of the 40 px sprite show (top, bottom, left, right).
  bool top, bottom, left, right;
};

TEST(SpriteDraw, CutoutShowsOnlyWhereTheMaskReachesTheCutoff) {
  // The mask runs evenly between its ends. From 1 at the bottom to 0 at the top it is 0.9 at row
  // 116 and 0.1 at row 84, so a cut-off of 0.5 shows the first and hides the second. At cut-off 1
  // even 0.9 falls short; at 0 the whole sprite passes.
  const CutoutCase cases[] = {
      {"no mask: cut-off has no effect", false, false, 1, 0, 1, 1, true, true, true, true},
      {"mask high at the bottom: half shows the bottom", true, false, 1, 0, 0.5f, 1, false, true, true, true},
      {"mask high at the top: half shows the top", true, false, 0, 1, 0.5f, 1, true, false, true, true},
      {"cut-off 1 hides the picture", true, false, 1, 0, 1, 1, false, false, false, false},
      {"cut-off 0 shows it all", true, false, 1, 0, 0, 1, true, true, true, true},
      {"along x: high on the left", true, true, 1, 0, 0.5f, 1, true, true, true, false},
      {"a mirrored sprite shows its bottom half on top", true, false, 1, 0, 0.5f, -1, true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    auto* sprite = s.Sprite("Sprites/square", {4, 4});  // pixels 30..70 × 80..120
    // The cutout's members stand in another order than the case's: alongX comes last here.
    sprite->cutout = {c.enabled, c.from, c.to, c.alongX};
    sprite->material.SetFloat("_Cutoff", c.cutoff);
    sprite->gameObject().SetLocalScale({1, c.scaleY});
    s.runner.Render();
    // Compares exactly, so a half-faded pixel does not count as shown.
    auto shows = [&](int x, int y) { return s.runner.PixelAt(x, y) == kWhite; };
    // Points near the edges, away from the middle line.
    EXPECT_EQ(shows(50, 84) || shows(35, 84) || shows(65, 84), c.top) << "top";
    EXPECT_EQ(shows(50, 116) || shows(35, 116) || shows(65, 116), c.bottom) << "bottom";
    EXPECT_EQ(shows(34, 85) || shows(34, 115), c.left) << "left";
    EXPECT_EQ(shows(66, 85) || shows(66, 115), c.right) << "right";
  }
}

struct TransformCase {
  const char* name;
  std::function<void(eng::SpriteRenderer&)> setup;
  // The colours seen at the centres of the sprite's four screen quarters.
  Pixel topLeft, topRight, bottomLeft, bottomRight;
};

// Positive angles turn counter-clockwise: at 90 degrees green moves from the top right to the top
// left. A negative x scale and flipX mirror alike, so the two together cancel out.
TEST(SpriteDraw, RotationMirrorsAndScaleTurnThePicture) {
  // quadrants.svg: red top left, green top right, blue bottom left, yellow bottom right.
  const TransformCase cases[] = {
      {"as drawn", [](auto&) {}, kRed, kGreen, kBlue, kYellow},
      {"90 degrees turns counter-clockwise", [](auto& s) { s.gameObject().SetLocalRotation(90); }, kGreen, kYellow,
       kRed, kBlue},
      {"180 degrees", [](auto& s) { s.gameObject().SetLocalRotation(180); }, kYellow, kBlue, kGreen, kRed},
      {"-90 degrees turns clockwise", [](auto& s) { s.gameObject().SetLocalRotation(-90); }, kBlue, kRed, kYellow,
       kGreen},
      {"negative x scale mirrors",
       [](auto& s) {
         s.gameObject().SetLocalScale({-1, 1});
       },
       kGreen, kRed, kYellow, kBlue},
      {"flipX mirrors", [](auto& s) { s.flipX = true; }, kGreen, kRed, kYellow, kBlue},
      {"flipX on a mirrored object restores it",
       [](auto& s) {
         s.flipX = true;
         s.gameObject().SetLocalScale({-1, 1});
       },
       kRed, kGreen, kBlue, kYellow},
      {"negative y scale turns it upside down",
       [](auto& s) {
         s.gameObject().SetLocalScale({1, -1});
       },
       kBlue, kYellow, kRed, kGreen},
      {"a turned parent turns the child",
       [](auto& s) {
         auto* parent = s.gameObject().GetScene().CreateObject("parent");
         parent->SetLocalRotation(90);
         // Passing false lets the child keep its local values, so it takes on the parent's 90
         // degrees, and the expected colours are those of the plain 90 degree turn.
         s.gameObject().SetParent(parent, false);
       },
       kGreen, kYellow, kRed, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    auto* sprite = s.Sprite("Sprites/quadrants", {4, 4});  // pixels 30..70 × 80..120
    c.setup(*sprite);
    s.runner.Render();
    EXPECT_TRUE(Near(s.runner.PixelAt(40, 90), c.topLeft, 8)) << "top left";
    EXPECT_TRUE(Near(s.runner.PixelAt(60, 90), c.topRight, 8)) << "top right";
    EXPECT_TRUE(Near(s.runner.PixelAt(40, 110), c.bottomLeft, 8)) << "bottom left";
    EXPECT_TRUE(Near(s.runner.PixelAt(60, 110), c.bottomRight, 8)) << "bottom right";
  }
}

TEST(SpriteDraw, PivotSitsOnThePositionAndMirrorsAboutIt) {
  struct Case {
    const char* name;
    eng::Vec2 scale;
    float rotation;
    int x, y;  // a pixel the sprite must cover; the opposite side of the position stays empty
    int emptyX, emptyY;
  };
  // The position is the screen's centre (50, 100) and the sprite 20 pixels wide. With its lower
  // left corner there it covers columns 50 to 70 and rows 80 to 100, so (60, 90) is its middle.
  // Turned 90 degrees counter-clockwise, right becomes up and up becomes left, giving columns 30
  // to 50.
  const Case cases[] = {
      {"bottom-left pivot extends up and right", {1, 1}, 0, 60, 90, 40, 110},
      {"mirrored in x it extends left", {-1, 1}, 0, 40, 90, 60, 110},
      {"turned 90 degrees it extends up and left", {1, 1}, 90, 40, 90, 60, 110},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    auto* sprite = s.Sprite("Sprites/square", {2, 2});
    sprite->pivot = {0, 0};
    sprite->gameObject().SetLocalScale(c.scale);
    sprite->gameObject().SetLocalRotation(c.rotation);
    EXPECT_TRUE(Near(s.Draw(c.x, c.y), kWhite));
    EXPECT_TRUE(Near(s.runner.PixelAt(c.emptyX, c.emptyY), kBlack));
  }
}

TEST(SpriteDraw, OnlyActiveObjectsAndEnabledSpritesDraw) {
  struct Case {
    const char* name;
    std::function<void(eng::SpriteRenderer&)> hide;
  };
  const Case cases[] = {
      {"inactive object", [](auto& s) { s.gameObject().SetActive(false); }},
      {"inactive parent",
       [](auto& s) {
         auto* parent = s.gameObject().GetScene().CreateObject("parent");
         s.gameObject().SetParent(parent);
         parent->SetActive(false);
       }},
      {"disabled sprite", [](auto& s) { s.SetEnabled(false); }},
      {"destroyed object", [](auto& s) { s.gameObject().GetScene().Destroy(&s.gameObject()); }},
      {"no picture named", [](auto& s) { s.image.clear(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    auto* sprite = s.Sprite("Sprites/square", {4, 4});
    // Shows that the sprite is visible to begin with; otherwise the black pixel below would prove
    // nothing. sprite is not used after hide, since one case destroys its object.
    ASSERT_TRUE(Near(s.Draw(50, 100), kWhite));
    c.hide(*sprite);
    EXPECT_TRUE(Near(s.Draw(50, 100), kBlack));
  }
}

TEST(SpriteDraw, PicturesThatCannotBeShownDrawNothingAndAreReportedOnce) {
  struct Case {
    const char* image;
    const char* logged;
  };
  const Case cases[] = {
      {"Sprites/no_such_picture", "Picture 'Sprites/no_such_picture' does not exist"},
      {"Sprites/broken", "Picture 'Sprites/broken' could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    // Opened before the scene so that a report made while the scene is set up is caught too.
    eng::LogCapture log;
    RenderScene s;
    s.Sprite(c.image, {4, 4});
    // Covers rows 90 to 110; row 84 belongs to the 40 pixel sprite whose picture cannot be shown
    // and must stay black.
    s.Sprite("Sprites/square", {2, 2})->color = {0, 1, 0, 1};
    EXPECT_TRUE(Near(s.Draw(50, 100), kGreen)) << "the other sprites still draw";
    EXPECT_TRUE(Near(s.runner.PixelAt(50, 84), kBlack));
    s.Draw(50, 100);
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.find(c.logged) != std::string::npos;
    EXPECT_EQ(reports, 1);
  }
}

TEST(SpriteDraw, ASpriteLooksTheSameOnceItsSizeIsSteady) {
  // The first frames draw from a shared raster of a rounded-up size; a sprite that keeps its
  // size gets a raster of its own, drawn pixel for pixel with its opaque middle copied.
  struct Case {
    const char* name;
    float cutoff;
    Color tint;
  };
  const Case cases[] = {
      {"whole", 0, {1, 1, 1, 1}},
      {"cut to its lower half", 0.5f, {1, 1, 1, 1}},
      {"see-through", 0, {1, 1, 1, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    s.Sprite("Sprites/square", {8, 8})->color = {1, 0, 0, 1};  // red behind
    auto* framed = s.Sprite("Sprites/framed", {4.2f, 4.2f});   // 42 px: white middle, 4 px half-clear blue rim
    framed->color = c.tint;
    framed->cutout = {true, 1.0f, 0.0f, false};
    framed->material.SetFloat("_Cutoff", c.cutoff);
    // The sprite covers columns 29 to 71 and rows 79 to 121, its rim the outer 4 pixels. Rows 94
    // and 103 lie close to either side of the cut at row 100. The fourth point, (31, 104), is on
    // the left rim in the half that stays visible.
    const int points[][2] = {{50, 103}, {50, 106}, {50, 94}, {31, 104}, {69, 104},
                             {50, 81},  {50, 119}, {36, 86}, {31, 81}};
    std::vector<Pixel> first;
    s.runner.Render();
    for (auto [x, y] : points) first.push_back(s.runner.PixelAt(x, y));
    // Sets the first frame against the 41st, by when the sprite has kept its size for 40 more. The
    // tolerance of 12 leaves room for small differences between the two ways of drawing.
    for (int frame = 0; frame < 40; ++frame) s.runner.Render();
    for (size_t i = 0; i < first.size(); ++i)
      EXPECT_TRUE(Near(s.runner.PixelAt(points[i][0], points[i][1]), first[i], 12)) << "point " << i;
    // Half-clear blue over red gives (128, 0, 128). At half opacity the rim would let more red
    // through, so that look is left out.
    if (c.tint.a == 1) {
      EXPECT_TRUE(Near(first[3], {128, 0, 128, 255}, 12)) << "the half-clear rim blends";
    }
  }
}

TEST(SpriteDraw, PngPicturesDrawScaled) {
  RenderScene s;
  s.Sprite("Sprites/green", {4, 4});  // a 4 × 4 pixel PNG drawn 40 px wide
  EXPECT_TRUE(Near(s.Draw(50, 100), kGreen));
  EXPECT_TRUE(Near(s.runner.PixelAt(32, 82), kGreen));
  EXPECT_TRUE(Near(s.runner.PixelAt(50, 70), kBlack));
}

TEST(SpriteDraw, SavePngWritesTheScreen) {
  TempDir dir;
  RenderScene s;
  s.Sprite("Sprites/quadrants", {6, 6})->gameObject().SetLocalRotation(30);
  std::string file = dir.path + "/shot.png";
  ASSERT_TRUE(s.runner.SavePng(file));
  std::ifstream in(file, std::ios::binary);
  // A PNG file starts with an 8-byte signature, whose letters sit at 1 to 3, then a 4-byte length
  // and the chunk name IHDR. Width follows at byte 16 and height at byte 20, both with the high
  // byte first.
  std::vector<char> head(24);
  ASSERT_TRUE(in.read(head.data(), 24));
  EXPECT_EQ(std::string(head.data() + 1, 3), "PNG");
  auto bigEndian = [&](int at) {
    // The casts matter where char is signed: a byte from 0x80 up would turn negative and spoil the
    // bytes above it.
    return (uint8_t(head[at]) << 24) | (uint8_t(head[at + 1]) << 16) | (uint8_t(head[at + 2]) << 8) |
           uint8_t(head[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 100u) << "width";
  EXPECT_EQ(bigEndian(20), 200u) << "height";

  eng::LogCapture log;
  EXPECT_FALSE(s.runner.SavePng(dir.path + "/no/such/folder/shot.png"));
  EXPECT_TRUE(log.Contains("could not be written"));
}

}  // namespace
}  // namespace lk::test
