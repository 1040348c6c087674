// Copies written by our own code into a software renderer's pixels against the same copies drawn
// by SDL's software renderer, byte for byte: positions inside, across the edges and off the
// target, fractions, clips and viewports, tints and blend modes, targets with and without alpha,
// a window's own surface after queued drawing; the copies it must leave to SDL untouched; and
// pictures scaled without the renderer as the renderer scales them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/SoftwareTarget.h"
#include "tests/render/SoftwareCanvas.h"

namespace lk::test {
namespace {

constexpr int kWidth = 64, kHeight = 48;

// Rows are compared one at a time because a surface's pitch may be wider than its pixels, and the
// padding means nothing. The size and format are read from a, so b has to match both.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<size_t>(a->w) * a->format->BytesPerPixel) != 0)
      return false;
  return true;
}

/// A software renderer on a surface of its own with a texture of the picture.
struct Target : SoftwareCanvas {
  Target(Uint32 format, bool knownToCopies, SDL_Surface* picture)
      : SoftwareCanvas(format, knownToCopies, picture, kWidth, kHeight) {}
};

struct Placement {
  const char* name;
  SDL_Rect source;
  SDL_FRect dest;
  std::optional<SDL_Rect> clip;
  std::optional<SDL_Rect> viewport;
};

struct Look {
  const char* name;
  SDL_Color tint;
  SDL_BlendMode blend;
};

// Brings a fresh target into the state of one case. It sets what the case names and resets
// nothing, so a target used before would carry its old clip or viewport into the next case.
void Prepare(Target& t, const Placement& p, const Look& look) {
  if (p.viewport) SDL_RenderSetViewport(t.renderer, &*p.viewport);
  if (p.clip) SDL_RenderSetClipRect(t.renderer, &*p.clip);
  SDL_SetTextureColorMod(t.texture, look.tint.r, look.tint.g, look.tint.b);
  SDL_SetTextureAlphaMod(t.texture, look.tint.a);
  SDL_SetTextureBlendMode(t.texture, look.blend);
}

TEST(SoftwareCopy, DrawsWhatSdlsSoftwareRendererDraws) {
  if (!eng::kOwnPixelCopies) GTEST_SKIP() << "no copies of our own on this machine";
  // Fractions are cut toward zero: {10.7, 5.9, 23.4, 17.8} lands where "inside" does, and -22.5
  // becomes -22, which leaves column 0 as the one column on the target. In "viewport" the copy
  // covers columns -3 to 19 and rows 25 to 41 of a 40 by 30 viewport, so 20 columns and 5 rows
  // remain, starting at (5, 31) on the target. Where nothing remains, as in "off the target" and
  // "clip elsewhere", the copy must still report that it was done.
  const Placement placements[] = {
      {"inside", {0, 0, 23, 17}, {10, 5, 23, 17}, {}, {}},
      {"fractions cut down", {0, 0, 23, 17}, {10.7f, 5.9f, 23.4f, 17.8f}, {}, {}},
      {"fractions left and above, cut toward zero", {0, 0, 23, 17}, {-5.5f, -3.2f, 23, 17}, {}, {}},
      {"one column left on the target", {0, 0, 23, 17}, {-22.5f, 2, 23, 17}, {}, {}},
      {"across the right and bottom edges", {0, 0, 23, 17}, {50, 40, 23, 17}, {}, {}},
      {"off the target", {0, 0, 23, 17}, {-30, 0, 23, 17}, {}, {}},
      {"part of the picture", {3, 2, 10, 9}, {20, 20, 10, 9}, {}, {}},
      {"clipped", {0, 0, 23, 17}, {4, 2, 23, 17}, SDL_Rect{8, 4, 20, 12}, {}},
      {"clip elsewhere", {0, 0, 23, 17}, {4, 2, 23, 17}, SDL_Rect{40, 30, 10, 10}, {}},
      {"clip past the target", {0, 0, 23, 17}, {45, 35, 23, 17}, SDL_Rect{40, 30, 100, 100}, {}},
      {"viewport", {0, 0, 23, 17}, {-3, 25, 23, 17}, {}, SDL_Rect{5, 6, 40, 30}},
      {"viewport and clip", {2, 1, 20, 15}, {1, 1, 20, 15}, SDL_Rect{3, 2, 12, 40}, SDL_Rect{5, 6, 40, 30}},
  };
  const Look looks[] = {
      {"blended", {255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
      {"faded", {255, 255, 255, 128}, SDL_BLENDMODE_BLEND},
      {"coloured", {255, 40, 160, 255}, SDL_BLENDMODE_BLEND},
      {"coloured and faded", {30, 255, 90, 200}, SDL_BLENDMODE_BLEND},
      {"replacing", {255, 255, 255, 255}, SDL_BLENDMODE_NONE},
      {"replacing, tinted", {100, 255, 255, 10}, SDL_BLENDMODE_NONE},
  };
  std::mt19937 random(11);
  SDL_Surface* picture = RandomPicture(random);
  unsigned seed = 1;
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (const Placement& p : placements)
      for (const Look& look : looks) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + p.name + ", " + look.name);
        Target ours(format, true, picture), sdls(format, false, picture);
        // ++seed gives the case new random pixels and the second call repeats them, so both
        // targets start alike. Pixels the copy must not touch are then compared as well, and a
        // write outside the clip shows.
        FillRandomly(ours.surface, ++seed);
        FillRandomly(sdls.surface, seed);
        Prepare(ours, p, look);
        Prepare(sdls, p, look);
        // Our copy is not followed by a flush: its pixels must be in the surface when the call
        // returns. SDL queues its copy, so without the flush below the comparison could see the
        // bare random fill.
        EXPECT_TRUE(eng::CopyOwnPixels(ours.renderer, ours.texture, p.source, p.dest));
        SDL_RenderCopyF(sdls.renderer, sdls.texture, &p.source, &p.dest);
        SDL_RenderFlush(sdls.renderer);
        EXPECT_TRUE(SamePixels(ours.surface, sdls.surface));
      }
  SDL_FreeSurface(picture);
}

struct Fallback {
  const char* name;
  SDL_Rect source;
  SDL_FRect dest;
  std::function<void(Target&)> setUp;
  Uint32 targetFormat = SDL_PIXELFORMAT_ARGB8888;
  bool known = true;
};

TEST(SoftwareCopy, LeavesToSdlWhatItDoesNotDrawAlike) {
  std::mt19937 random(5);
  SDL_Surface* picture = RandomPicture(random);
  const SDL_Rect whole{0, 0, 23, 17};
  // The position of the "inside" case that the test above expects to be drawn, so a refusal here
  // comes from the one thing a case changes.
  const SDL_FRect there{10, 5, 23, 17};
  SDL_Texture* renderTarget = nullptr;
  // Sizes count after fractions are cut: a width of 22.9 becomes 22 against 23 source columns,
  // which is scaling. The source at (15, 10) would end at column 38 and row 27 of a picture that
  // ends at 23 and 17.
  const Fallback cases[] = {
      {"scaled", whole, {10, 5, 46, 34}, {}},
      {"shrunk by a fraction of its width", whole, {10, 5, 22.9f, 17}, {}},
      {"source reaching out of the picture", {15, 10, 23, 17}, there, {}},
      {"a static texture", whole, there,
       [&](Target& t) {
         SDL_DestroyTexture(t.texture);
         t.texture = SDL_CreateTextureFromSurface(t.renderer, picture);
       }},
      {"added", whole, there, [](Target& t) { SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_ADD); }},
      {"modulated", whole, there, [](Target& t) { SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_MOD); }},
      {"drawing into a texture", whole, there,
       [&](Target& t) {
         renderTarget = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 30, 30);
         SDL_SetRenderTarget(t.renderer, renderTarget);
       }},
      {"scaled renderer", whole, there, [](Target& t) { SDL_RenderSetScale(t.renderer, 2, 2); }},
      {"a renderer whose surface it was not told", whole, there, {}, SDL_PIXELFORMAT_ARGB8888, false},
      {"a 16-bit target", whole, there, {}, SDL_PIXELFORMAT_RGB565},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Target t(c.targetFormat, c.known, picture);
    if (c.setUp) c.setUp(t);
    FillRandomly(t.surface, 3);
    SDL_Surface* before = SDL_DuplicateSurface(t.surface);
    EXPECT_FALSE(eng::CopyOwnPixels(t.renderer, t.texture, c.source, c.dest));
    // A refusal leaves the drawing to SDL, so a part written before giving up would be blended a
    // second time.
    EXPECT_TRUE(SamePixels(t.surface, before)) << "drew something";
    SDL_FreeSurface(before);
    // Still the renderer's target at this point; SDL unbinds a target that is destroyed. It has to
    // go while t is alive, because destroying the renderer frees its textures too. Clearing the
    // pointer keeps the next case from destroying it again.
    if (renderTarget) SDL_DestroyTexture(renderTarget);
    renderTarget = nullptr;
  }
  SDL_FreeSurface(picture);
}

TEST(SoftwareCopy, OnlyPicturesOfItsOwnFormatBecomeReadable) {
  std::mt19937 random(9);
  SDL_Surface* argb = RandomPicture(random);
  SDL_Surface* abgr = RandomPicture(random, 23, 17, SDL_PIXELFORMAT_ABGR8888);
  Target t(SDL_PIXELFORMAT_ARGB8888, true, argb);
  struct Case {
    SDL_Surface* picture;
    int access;
  };
  const int readable = eng::kOwnPixelCopies ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  for (const Case& c : {Case{argb, readable}, Case{abgr, SDL_TEXTUREACCESS_STATIC}}) {
    SDL_Texture* texture = eng::ReadableTexture(t.renderer, c.picture);
    ASSERT_NE(texture, nullptr);
    // Both start at values the checks reject, so a query that fails cannot pass for an answer.
    int access = -1;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    SDL_GetTextureBlendMode(texture, &blend);
    EXPECT_EQ(access, c.access);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    // Its pixels are the picture's.
    SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, 23, 17, 32, c.picture->format->format);
    // With blending on, half-clear pixels would mix with what the target holds and no longer equal
    // the picture's.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Rect place{0, 0, 23, 17};
    SDL_RenderCopy(t.renderer, texture, nullptr, &place);
    SDL_RenderReadPixels(t.renderer, &place, read->format->format, read->pixels, read->pitch);
    EXPECT_TRUE(SamePixels(read, c.picture));
    SDL_FreeSurface(read);
    SDL_DestroyTexture(texture);
  }
  SDL_FreeSurface(argb);
  SDL_FreeSurface(abgr);
}

/// The texture's pixels, read through a plain copy.
SDL_Surface* PixelsOf(SDL_Renderer* renderer, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  // Reads the current render target, so it must come before the target is switched back.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return pixels;
}

struct Scaling {
  const char* name;
  SDL_Rect part;
  int w, h;
  SDL_ScaleMode mode;
};

TEST(SoftwareCopy, ScalesPicturesAsTheSoftwareRendererScalesACopy) {
  if (!eng::kOwnPixelCopies) GTEST_SKIP() << "no copies of our own on this machine";
  const Scaling cases[] = {
      {"grown", {0, 0, 23, 17}, 61, 40, SDL_ScaleModeLinear},
      {"shrunk", {0, 0, 23, 17}, 9, 7, SDL_ScaleModeLinear},
      {"wider, not taller", {0, 0, 23, 17}, 30, 17, SDL_ScaleModeLinear},
      {"part of the picture", {5, 3, 11, 9}, 37, 20, SDL_ScaleModeLinear},
      {"to a single pixel", {2, 2, 6, 6}, 1, 1, SDL_ScaleModeLinear},
      {"nearest pixels", {1, 0, 20, 17}, 47, 13, SDL_ScaleModeNearest},
  };
  std::mt19937 random(19);
  SDL_Surface* picture = RandomPicture(random);
  Target t(SDL_PIXELFORMAT_ARGB8888, true, picture);
  for (const Scaling& c : cases) {
    SCOPED_TRACE(c.name);
    // ScaledReadableCopy takes no mode of its own, so the texture has to carry it before the call;
    // SDL's copy below reads the same setting.
    SDL_SetTextureScaleMode(t.texture, c.mode);
    SDL_Texture* ours = eng::ScaledReadableCopy(t.renderer, t.texture, c.part, c.w, c.h);
    ASSERT_NE(ours, nullptr);
    int access = -1;
    SDL_QueryTexture(ours, nullptr, &access, nullptr, nullptr);
    // CopyOwnPixels refuses a static texture, so the scaled copy must be streaming to be usable
    // there.
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
    // The renderer's own scaled copy into a picture of that size.
    SDL_Texture* sdls = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, c.w, c.h);
    SDL_SetRenderTarget(t.renderer, sdls);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(t.renderer, t.texture, &c.part, nullptr);
    SDL_SetRenderTarget(t.renderer, nullptr);
    SDL_Surface* a = PixelsOf(t.renderer, ours);
    SDL_Surface* b = PixelsOf(t.renderer, sdls);
    EXPECT_TRUE(SamePixels(a, b));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    SDL_DestroyTexture(ours);
    SDL_DestroyTexture(sdls);
  }
  // What it cannot read or need not scale is left to the renderer.
  const SDL_Rect whole{0, 0, 23, 17};
  // Null tells the caller to let SDL do the work. A part of 23 by 17 wanted at 23 by 17 needs no
  // scaling, and one starting at (10, 10) would reach column 33 and row 27.
  EXPECT_EQ(eng::ScaledReadableCopy(t.renderer, t.texture, whole, 23, 17), nullptr) << "its own size";
  EXPECT_EQ(eng::ScaledReadableCopy(t.renderer, t.texture, {10, 10, 23, 17}, 40, 40), nullptr) << "outside";
  SDL_Texture* fixed = SDL_CreateTextureFromSurface(t.renderer, picture);
  EXPECT_EQ(eng::ScaledReadableCopy(t.renderer, fixed, whole, 40, 40), nullptr) << "a static texture";
  SDL_DestroyTexture(fixed);
  SDL_FreeSurface(picture);
}

/// A window on SDL's dummy video driver, drawn by its software renderer.
struct WindowTarget {
  // Members are initialised in the order they are declared, and each needs the one before it: the
  // renderer its window, the texture its renderer. Reordering these lines would pass on an unset
  // pointer.
  SDL_Window* window;
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  WindowTarget(SDL_Surface* picture, Uint32 flags)
      : window(SDL_CreateWindow("copy", 0, 0, kWidth, kHeight, flags)),
        renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)),
        texture(eng::ReadableTexture(renderer, picture)) {}
  ~WindowTarget() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  SDL_Surface* Pixels() const { return SDL_GetWindowSurface(window); }
};

class SoftwareCopyInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(SoftwareCopyInWindow, DrawsIntoTheWindowsSurfaceAfterWhatSdlHasQueued) {
  if (!eng::kOwnPixelCopies) GTEST_SKIP() << "no copies of our own on this machine";
  std::mt19937 random(13);
  SDL_Surface* picture = RandomPicture(random);
  WindowTarget ours(picture, 0), sdls(picture, 0);
  ASSERT_NE(ours.renderer, nullptr) << SDL_GetError();
  const SDL_Rect source{0, 0, 23, 17};
  // The copy covers columns 7 to 29 and rows 9 to 25, wholly inside the 30 by 30 fill queued
  // below, so its result depends on the fill being there first.
  const SDL_FRect dest{7.5f, 9, 23, 17};
  for (WindowTarget* w : {&ours, &sdls}) {
    FillRandomly(w->Pixels(), 21);
    // A fill the renderer keeps in its queue until something makes it draw.
    SDL_SetRenderDrawBlendMode(w->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(w->renderer, 200, 30, 90, 160);
    const SDL_Rect fill{0, 0, 30, 30};
    SDL_RenderFillRect(w->renderer, &fill);
    // Both layers are see-through: the picture over the fill and the fill over the picture give
    // different colours, so a wrong order shows.
    SDL_SetTextureAlphaMod(w->texture, 190);
  }
  // No flush comes before this call: the copy itself has to get the queued fill drawn, or the
  // flush below would paint the fill over it.
  EXPECT_TRUE(eng::CopyOwnPixels(ours.renderer, ours.texture, source, dest));
  SDL_RenderCopyF(sdls.renderer, sdls.texture, &source, &dest);
  SDL_RenderFlush(ours.renderer);
  SDL_RenderFlush(sdls.renderer);
  EXPECT_EQ(ours.Pixels()->format->format, sdls.Pixels()->format->format);
  EXPECT_TRUE(SamePixels(ours.Pixels(), sdls.Pixels()));
  SDL_FreeSurface(picture);
}

// An unscaled copy of the whole picture at the origin is otherwise an ordinary one, so where our
// own copies exist the refusal comes from the hidden window.
TEST_F(SoftwareCopyInWindow, LeavesAHiddenWindowToSdl) {
  std::mt19937 random(17);
  SDL_Surface* picture = RandomPicture(random);
  WindowTarget hidden(picture, SDL_WINDOW_HIDDEN);
  ASSERT_NE(hidden.renderer, nullptr) << SDL_GetError();
  EXPECT_FALSE(eng::CopyOwnPixels(hidden.renderer, hidden.texture, {0, 0, 23, 17}, {0, 0, 23, 17}));
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace lk::test
