// Triangles written by our own code into a software renderer's pixels against the same lists
// drawn by SDL's software renderer, byte for byte: random triangles of every size, slivers,
// degenerate ones, off the target and at negative coordinates, both windings, many to a list and
// mixed with the pairs SDL draws as rectangles; in plain colour and of a picture, blended or not,
// with colours and alpha, clips and viewports, onto targets with and without alpha; and the lists
// it must leave to SDL untouched.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/sdl/SoftwareTriangles.h"
#include "tests/render/SoftwareCanvas.h"

namespace lk::test {
namespace {

constexpr int kWidth = 72, kHeight = 56;

/// The first byte where two surfaces' pixels differ, or an empty string.
std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b) {
  // a and b must match in size and format. A byte offset i is split into pixel and channel: with 4
  // bytes per pixel, i = 14 is byte 2 of the pixel at x = 3. Padding past rowBytes is not looked
  // at.
  const int rowBytes = a->w * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y)
    for (int i = 0; i < rowBytes; ++i) {
      const Uint8 pa = static_cast<const Uint8*>(a->pixels)[y * a->pitch + i];
      const Uint8 pb = static_cast<const Uint8*>(b->pixels)[y * b->pitch + i];
      if (pa != pb) {
        char text[96];
        std::snprintf(text, sizeof text, "at (%d, %d), byte %d: %02x, SDL's %02x", i / a->format->BytesPerPixel, y,
                      i % a->format->BytesPerPixel, pa, pb);
        return text;
      }
    }
  return {};
}

struct Target : SoftwareCanvas {
  Target(Uint32 format, bool knownToOurs, SDL_Surface* picture)
      : SoftwareCanvas(format, knownToOurs, picture, kWidth, kHeight) {}
};

struct List {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Adds three corners of its own, sharing none with other triangles, and gives them one colour,
  // since a list with differing corner colours is expected to be refused. Picture coordinates come
  // from random, u before v, because braces evaluate left to right.
  void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour, std::mt19937& random) {
    std::uniform_real_distribution<float> uv(0, 1);
    for (SDL_FPoint p : {a, b, c}) {
      // size() is read before the push, so it is the index the new corner is about to get.
      indices.push_back(static_cast<int>(vertices.size()));
      vertices.push_back({p, colour, {uv(random), uv(random)}});
    }
  }
  /// An upright rectangle as two triangles over four corners, the pair SDL draws as one copy or fill.
  void Rectangle(SDL_FRect r, SDL_Color colour) {
    // Corners run top left, top right, bottom right, bottom left, and both triangles use the
    // diagonal 0-2. After one triangle first is 3, so the indices added are 3, 4, 5, 3, 5, 6.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({{r.x, r.y}, colour, {0, 0}});
    vertices.push_back({{r.x + r.w, r.y}, colour, {1, 0}});
    vertices.push_back({{r.x + r.w, r.y + r.h}, colour, {1, 1}});
    vertices.push_back({{r.x, r.y + r.h}, colour, {0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
};

/// Makes the list of a shape, its colours drawn from colours.
using Shape = std::function<void(List&, std::mt19937&, const std::vector<SDL_Color>&)>;

SDL_FPoint Around(std::mt19937& random, float x0, float x1, float y0, float y1, bool whole) {
  std::uniform_real_distribution<float> x(x0, x1), y(y0, y1);
  SDL_FPoint p{x(random), y(random)};
  if (whole) p = {std::floor(p.x), std::floor(p.y)};
  return p;
}

// colours must not be empty: the remainder by a size of zero is undefined.
SDL_Color Pick(std::mt19937& random, const std::vector<SDL_Color>& colours) {
  return colours[random() % colours.size()];
}

struct ShapeCase {
  const char* name;
  Shape make;
};

std::vector<ShapeCase> Shapes() {
  // Returns a maker for count random triangles with corners in the given box. The inner lambda
  // copies the parameters because it runs after scattered has returned.
  auto scattered = [](float x0, float x1, float y0, float y1, int count, bool whole) {
    return [=](List& list, std::mt19937& random, const std::vector<SDL_Color>& colours) {
      for (int i = 0; i < count; ++i)
        list.Triangle(Around(random, x0, x1, y0, y1, whole), Around(random, x0, x1, y0, y1, whole),
                      Around(random, x0, x1, y0, y1, whole), Pick(random, colours), random);
    };
  };
  return {
      {"small, fractional corners", scattered(0, kWidth, 0, kHeight, 1, false)},
      {"whole-pixel corners", scattered(0, kWidth, 0, kHeight, 1, true)},
      {"larger than the target, negative corners", scattered(-120, 200, -90, 150, 1, false)},
      {"off the target", scattered(-300, -80, 100, 400, 1, false)},
      {"many to a list, overlapping", scattered(-10, kWidth + 10, -10, kHeight + 10, 40, false)},
      {"within a few pixels", scattered(30, 34, 20, 23, 6, false)},
      {"slivers",
       [](List& list, std::mt19937& random, const std::vector<SDL_Color>& colours) {
         // The third corner lies about 2 pixels from the second (0.7 across, 1.9 down), so the
         // triangle may be long but stays at most about 2 pixels thick.
         for (int i = 0; i < 8; ++i) {
           SDL_FPoint a = Around(random, -5, kWidth + 5, -5, kHeight + 5, false);
           SDL_FPoint b = Around(random, -5, kWidth + 5, -5, kHeight + 5, false);
           list.Triangle(a, b, {b.x + 0.7f, b.y + 1.9f}, Pick(random, colours), random);
         }
       }},
      {"degenerate: a line, a point, on one row or column",
       [](List& list, std::mt19937& random, const std::vector<SDL_Color>& colours) {
         // (3, 3), (20, 20) and (40, 40) lie on one line and enclose no area; the third triangle
         // stays within row 10 and the fourth within column 12. The proper one at the end makes
         // sure the empty ones do not stop the rest of the list.
         const SDL_Color c = Pick(random, colours);
         list.Triangle({3, 3}, {20, 20}, {40, 40}, c, random);
         list.Triangle({9, 9}, {9, 9}, {9, 9}, c, random);
         list.Triangle({2, 10}, {60, 10.5f}, {30, 10.2f}, c, random);
         list.Triangle({12, 2}, {12.6f, 50}, {12.3f, 20}, c, random);
         list.Triangle({0, 0}, {kWidth, 0}, {0, kHeight}, c, random);  // and one that is not
       }},
      {"both windings of the same triangles",
       [](List& list, std::mt19937& random, const std::vector<SDL_Color>& colours) {
         // Even rounds use whole-pixel corners, odd ones fractions. Giving the corners backwards
         // reverses the winding over the same area, so neither direction may be dropped.
         for (int i = 0; i < 6; ++i) {
           SDL_FPoint a = Around(random, 0, kWidth, 0, kHeight, i % 2 == 0);
           SDL_FPoint b = Around(random, 0, kWidth, 0, kHeight, i % 2 == 0);
           SDL_FPoint c = Around(random, 0, kWidth, 0, kHeight, i % 2 == 0);
           const SDL_Color colour = Pick(random, colours);
           list.Triangle(a, b, c, colour, random);
           list.Triangle(c, b, a, colour, random);
         }
       }},
      {"shared edges of a fan (the top-left rule)",
       [](List& list, std::mt19937& random, const std::vector<SDL_Color>& colours) {
         // Neighbours share the edge from the centre to a rim point. A pixel centre on that edge
         // must be painted by exactly one of them; with see-through colours a pixel painted twice
         // or left out would differ from SDL's. The remainder by 8 joins the last rim point to the
         // first.
         const SDL_FPoint centre{36, 28};
         const SDL_FPoint rim[] = {{10, 4}, {36, 2}, {66, 10}, {70, 28}, {60, 52}, {36, 54}, {8, 48}, {2, 28}};
         for (int i = 0; i < 8; ++i) list.Triangle(centre, rim[i], rim[(i + 1) % 8], Pick(random, colours), random);
       }},
      {"rectangles SDL copies or fills among triangles",
       [](List& list, std::mt19937& random, const std::vector<SDL_Color>& colours) {
         // The shapes overlap, so a rectangle drawn ahead of or behind its place in the list would
         // change the result. The second rectangle starts at x = -8 and ends at y = 70, past the
         // left and bottom edges.
         const SDL_Color c = Pick(random, colours);
         list.Triangle({5, 5}, {50, 9}, {20, 40}, c, random);
         list.Rectangle({10.5f, 8, 30, 20}, c);
         list.Triangle({60, 2}, {70, 50}, {30, 45}, Pick(random, colours), random);
         list.Rectangle({-8, 30, 25, 40}, Pick(random, colours));
         list.Rectangle({40, 40, 12, 6}, c);
         list.Triangle({0, 50}, {71, 30}, {64, 55}, c, random);
       }},
  };
}

struct Look {
  const char* name;
  bool textured;
  SDL_BlendMode blend;
  std::vector<SDL_Color> colours;
};

struct Placement {
  const char* name;
  std::optional<SDL_Rect> clip;
  std::optional<SDL_Rect> viewport;
};

// Runs one list through our code or SDL's with the same settings. Geometry with a texture takes
// the texture's blend mode and geometry without one takes the renderer's draw mode, so both are
// set.
void Draw(Target& t, const Placement& p, const Look& look, const List& list, bool ours) {
  if (p.viewport) SDL_RenderSetViewport(t.renderer, &*p.viewport);
  if (p.clip) SDL_RenderSetClipRect(t.renderer, &*p.clip);
  SDL_Texture* texture = look.textured ? t.texture : nullptr;
  if (texture) SDL_SetTextureBlendMode(texture, look.blend);
  SDL_SetRenderDrawBlendMode(t.renderer, look.blend);
  const int vertexCount = static_cast<int>(list.vertices.size()), indexCount = static_cast<int>(list.indices.size());
  if (ours) {
    // A refusal must fail here: it leaves the random fill in place, and for lists that draw
    // nothing the comparison alone would not notice.
    EXPECT_TRUE(
        eng::DrawOwnTriangles(t.renderer, texture, list.vertices.data(), vertexCount, list.indices.data(), indexCount));
  } else {
    SDL_RenderGeometry(t.renderer, texture, list.vertices.data(), vertexCount, list.indices.data(), indexCount);
  }
  SDL_RenderFlush(t.renderer);
}

TEST(SoftwareTriangles, DrawWhatSdlsSoftwareRendererDraws) {
  if (!eng::kOwnPixelCopies) GTEST_SKIP() << "no drawing of our own on this machine";
  const std::vector<SDL_Color> white{{255, 255, 255, 255}};
  const std::vector<SDL_Color> tints{{255, 255, 255, 255}, {255, 40, 160, 255}, {30, 255, 90, 200},
                                     {255, 255, 255, 128}, {0, 0, 0, 255},      {200, 200, 10, 0}};
  // Alphas 0, 1, 254 and 255 sit at the ends of the range, where a rounding step or a shortcut for
  // clear and opaque colours would show first.
  const std::vector<SDL_Color> fills{{255, 0, 0, 255}, {10, 200, 90, 128}, {255, 255, 255, 1},
                                     {0, 0, 0, 0},     {40, 80, 250, 254}, {120, 30, 200, 77}};
  const Look looks[] = {
      {"filled, blended", false, SDL_BLENDMODE_BLEND, fills},
      {"filled, replacing", false, SDL_BLENDMODE_NONE, fills},
      {"picture, blended", true, SDL_BLENDMODE_BLEND, white},
      {"picture, tinted and faded, blended", true, SDL_BLENDMODE_BLEND, tints},
      {"picture, replacing", true, SDL_BLENDMODE_NONE, white},
      {"picture, tinted, replacing", true, SDL_BLENDMODE_NONE, tints},
  };
  // The clip is measured from the viewport: {-3, 4, 30, 60} in the 50 by 40 viewport at (6, 5)
  // leaves its columns 0 to 26 and rows 4 to 39, which are columns 6 to 32 and rows 9 to 44 of the
  // target. With the clip off the viewport nothing may be drawn, yet our code must still accept
  // the list.
  const Placement placements[] = {
      {"whole target", {}, {}},
      {"clipped", SDL_Rect{9, 7, 40, 30}, {}},
      {"viewport", {}, SDL_Rect{6, 5, 50, 40}},
      {"viewport and clip", SDL_Rect{-3, 4, 30, 60}, SDL_Rect{6, 5, 50, 40}},
      {"clip off the viewport", SDL_Rect{80, 80, 10, 10}, SDL_Rect{6, 5, 50, 40}},
  };
  std::mt19937 pictures(11);
  SDL_Surface* picture = RandomPicture(pictures);
  unsigned seed = 1;
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (const ShapeCase& shape : Shapes())
      for (const Look& look : looks)
        for (const Placement& p : placements)
          for (int trial = 0; trial < 4; ++trial) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + shape.name + ", " + look.name + ", " +
                         p.name + ", trial " + std::to_string(trial));
            // Each trial has a generator of its own, so its list does not depend on how many
            // numbers earlier ones used. The list is made once and drawn on both targets, which
            // start from equal pixels.
            std::mt19937 random(++seed);
            List list;
            shape.make(list, random, look.colours);
            Target ours(format, true, picture), sdls(format, false, picture);
            FillRandomly(ours.surface, seed);
            FillRandomly(sdls.surface, seed);
            Draw(ours, p, look, list, true);
            Draw(sdls, p, look, list, false);
            // Stops at the first difference, as one cause could otherwise be reported for a great
            // many of the 2640 cases.
            ASSERT_EQ(FirstDifference(ours.surface, sdls.surface), "");
          }
  SDL_FreeSurface(picture);
}

struct Fallback {
  const char* name;
  std::function<void(Target&, List&)> setUp;
  bool textured = true;
  Uint32 targetFormat = SDL_PIXELFORMAT_ARGB8888;
  bool known = true;
};

TEST(SoftwareTriangles, LeaveToSdlWhatTheyDoNotDrawAlike) {
  std::mt19937 random(5);
  SDL_Surface* picture = RandomPicture(random);
  SDL_Texture* renderTarget = nullptr;
  // The returned lambda copies vertex and the colour, as both are gone by the time the loop runs
  // it. Vertices 0 to 2 belong to the first triangle.
  auto colour = [](int vertex, SDL_Color c) {
    return [=](Target&, List& list) { list.vertices[static_cast<size_t>(vertex)].color = c; };
  };
  // The list holds 6 corners, so index 99 points past its end. Several changes touch one triangle
  // while the other stays ordinary; the list must still be refused as a whole, before the first
  // pixel is written.
  const Fallback cases[] = {
      {"colours differing at the corners", colour(1, {10, 20, 30, 255})},
      {"plain colours differing at the corners", colour(2, {10, 20, 30, 255}), false},
      {"added", [](Target& t, List&) { SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_ADD); }},
      {"modulated fill", [](Target& t, List&) { SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_MOD); }, false},
      {"a static texture",
       [&](Target& t, List&) {
         SDL_DestroyTexture(t.texture);
         t.texture = SDL_CreateTextureFromSurface(t.renderer, picture);
       }},
      {"drawing into a texture",
       [&](Target& t, List&) {
         renderTarget = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 30, 30);
         SDL_SetRenderTarget(t.renderer, renderTarget);
       }},
      {"scaled renderer", [](Target& t, List&) { SDL_RenderSetScale(t.renderer, 2, 2); }},
      {"a renderer whose surface it was not told", {}, true, SDL_PIXELFORMAT_ARGB8888, false},
      {"a 16-bit target", {}, true, SDL_PIXELFORMAT_RGB565},
      {"a corner far off the target", [](Target&, List& list) { list.vertices[0].position.x = -50000; }},
      {"a texture coordinate out of the picture", [](Target&, List& list) { list.vertices[0].tex_coord.y = 1.5f; }},
      {"an index out of the list", [](Target&, List& list) { list.indices[4] = 99; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Target t(c.targetFormat, c.known, picture);
    List list;
    list.Triangle({3, 4}, {60, 10}, {20, 50}, {255, 255, 255, 255}, random);
    list.Triangle({30, 4}, {70, 40}, {2, 30}, {255, 255, 255, 255}, random);
    // These modes are set before setUp runs so that a case can replace them; set after it, "added"
    // and "modulated fill" would turn into plain blending.
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_BLEND);
    if (c.setUp) c.setUp(t, list);
    FillRandomly(t.surface, 3);
    SDL_Surface* before = SDL_DuplicateSurface(t.surface);
    EXPECT_FALSE(eng::DrawOwnTriangles(t.renderer, c.textured ? t.texture : nullptr, list.vertices.data(),
                                       static_cast<int>(list.vertices.size()), list.indices.data(),
                                       static_cast<int>(list.indices.size())));
    EXPECT_EQ(FirstDifference(t.surface, before), "") << "drew something";
    SDL_FreeSurface(before);
    if (renderTarget) SDL_DestroyTexture(renderTarget);
    renderTarget = nullptr;
  }
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace lk::test
