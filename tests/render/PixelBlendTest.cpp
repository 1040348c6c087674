// Our rows of blended and copied pixels against SDL's own blitters, byte for byte, in every
// instruction set the processor runs: the division by 255 over every product of two bytes, every
// source alpha and colour over every target byte, and random rows with tints, targets with and
// without alpha, and lengths that end between groups of four or eight.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/sdl/PixelBlend.h"

#if defined(__SSE2__)

namespace lk::test {
namespace {

using eng::PixelTint;

std::string Name(eng::PixelRows rows) { return rows == eng::PixelRows::Avx2 ? "AVX2" : "SSE2"; }

TEST(PixelBlend, DividesEveryProductOfTwoBytesBy255Exactly) {
  // A tinted copy multiplies every byte of the picture by the tint's and divides by 255: with every
  // byte against every tint, that is every product the rows ever divide.
  uint32_t picture[256], copied[256];
  for (uint32_t v = 0; v < 256; ++v) picture[v] = v * 0x01010101u;
  for (eng::PixelRows rows : eng::AvailablePixelRows())
    for (int t = 0; t < 256; ++t) {
      const auto byte = static_cast<uint8_t>(t);
      eng::CopyRow(picture, copied, 256, {byte, byte, byte, byte}, true, rows);
      for (uint32_t v = 0; v < 256; ++v)
        ASSERT_EQ(copied[v], v * static_cast<uint32_t>(t) / 255 * 0x01010101u) << Name(rows) << ": " << v << " * " << t;
    }
}

/// Which of our rows a case draws with, and the SDL blend mode it stands for.
enum class Row { Blend, BlendTinted, Copy };

struct Surfaces {
  SDL_Surface* source;
  SDL_Surface* ours;
  SDL_Surface* sdls;
  Surfaces(int w, int h, Uint32 targetFormat)
      : source(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        ours(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, targetFormat)),
        sdls(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, targetFormat)) {}
  ~Surfaces() {
    SDL_FreeSurface(source);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
  static Uint32* Pixels(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
  }

  /// Both targets start alike.
  void SameTargets() {
    for (int y = 0; y < ours->h; ++y) std::memcpy(Pixels(sdls, y), Pixels(ours, y), static_cast<size_t>(ours->w) * 4);
  }
  /// SDL's blit with the tint and blend mode set as its software renderer sets them for a copy,
  /// and ours row by row.
  void Draw(Row row, PixelTint tint, eng::PixelRows rows) {
    SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(source, tint.a);
    SDL_SetSurfaceBlendMode(source, row == Row::Copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(source, nullptr, sdls, nullptr), 0) << SDL_GetError();
    const bool alpha = ours->format->Amask != 0;
    for (int y = 0; y < source->h; ++y) {
      const Uint32* src = Pixels(source, y);
      Uint32* dst = Pixels(ours, y);
      switch (row) {
        case Row::Blend: eng::BlendRow(src, dst, source->w, rows); break;
        case Row::BlendTinted: eng::BlendTintedRow(src, dst, source->w, tint, alpha, rows); break;
        case Row::Copy: eng::CopyRow(src, dst, source->w, tint, alpha, rows); break;
      }
    }
  }
  /// The first pixel where the targets differ, or an empty string.
  std::string FirstDifference() const {
    for (int y = 0; y < ours->h; ++y)
      for (int x = 0; x < ours->w; ++x) {
        Uint32 a = Pixels(ours, y)[x], b = Pixels(sdls, y)[x];
        Uint32 s = Pixels(source, y)[x];
        if (a != b) {
          char text[160];
          std::snprintf(text, sizeof text, "at (%d, %d) source %08x: ours %08x, SDL's %08x", x, y, s, a, b);
          return text;
        }
      }
    return "";
  }
};

struct ExhaustiveCase {
  const char* name;
  Row row;
  PixelTint tint;
};

TEST(PixelBlend, EverySourceAlphaAndColourOverEveryTargetByteAsSdlBlends) {
  // Source pixel (x, y): alpha x, red y (green and blue other orders of it); every target byte k in turn.
  const ExhaustiveCase cases[] = {
      {"untinted", Row::Blend, {}},
      {"faded", Row::BlendTinted, {255, 255, 255, 254}},
      {"coloured", Row::BlendTinted, {254, 128, 1, 255}},
      {"coloured and faded", Row::BlendTinted, {200, 255, 0, 77}},
  };
  Surfaces s(256, 256, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      Surfaces::Pixels(s.source, y)[x] = Uint32(x) << 24 | Uint32(y) << 16 | Uint32(y ^ 0xa5) << 8 | Uint32(255 - y);
  for (eng::PixelRows rows : eng::AvailablePixelRows())
    for (const auto& c : cases) {
      SCOPED_TRACE(Name(rows) + ", " + c.name);
      for (Uint32 k = 0; k < 256; ++k) {
        for (int y = 0; y < 256; ++y)
          for (int x = 0; x < 256; ++x)
            Surfaces::Pixels(s.ours, y)[x] = k << 24 | k << 16 | (255 - k) << 8 | (k ^ 0x5a);
        s.SameTargets();
        s.Draw(c.row, c.tint, rows);
        ASSERT_EQ(s.FirstDifference(), "") << "target byte " << k;
      }
    }
}

struct RandomCase {
  const char* name;
  Row row;
  PixelTint tint;
  Uint32 targetFormat;
};

TEST(PixelBlend, RandomRowsOfEveryLengthAsSdlDrawsThem) {
  const RandomCase cases[] = {
      {"blend", Row::Blend, {}, SDL_PIXELFORMAT_ARGB8888},
      {"blend onto rgb", Row::Blend, {}, SDL_PIXELFORMAT_RGB888},
      {"faded", Row::BlendTinted, {255, 255, 255, 100}, SDL_PIXELFORMAT_ARGB8888},
      {"faded onto rgb", Row::BlendTinted, {255, 255, 255, 100}, SDL_PIXELFORMAT_RGB888},
      {"coloured", Row::BlendTinted, {90, 255, 180, 255}, SDL_PIXELFORMAT_ARGB8888},
      {"coloured onto rgb", Row::BlendTinted, {90, 255, 180, 255}, SDL_PIXELFORMAT_RGB888},
      {"invisible", Row::BlendTinted, {255, 255, 255, 0}, SDL_PIXELFORMAT_ARGB8888},
      {"black tint", Row::BlendTinted, {0, 0, 0, 255}, SDL_PIXELFORMAT_RGB888},
      {"copy", Row::Copy, {}, SDL_PIXELFORMAT_ARGB8888},
      {"copy onto rgb", Row::Copy, {}, SDL_PIXELFORMAT_RGB888},
      {"tinted copy", Row::Copy, {10, 200, 255, 255}, SDL_PIXELFORMAT_ARGB8888},
      {"faded copy onto rgb", Row::Copy, {255, 255, 255, 31}, SDL_PIXELFORMAT_RGB888},
  };
  std::mt19937 random(7);
  auto byte = [&] { return static_cast<Uint32>(random() & 255); };
  for (eng::PixelRows rows : eng::AvailablePixelRows())
    for (const auto& c : cases)
      for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 13, 16, 64, 257}) {
        SCOPED_TRACE(Name(rows) + ", " + c.name + ", width " + std::to_string(width));
        Surfaces s(width, 9, c.targetFormat);
        for (int y = 0; y < 9; ++y)
          for (int x = 0; x < width; ++x) {
            // Groups of four all clear, all opaque or mixed, as pictures have them.
            const Uint32 kind = (static_cast<Uint32>(x / 4 + y * 7) * 2654435761u) >> 30;
            const Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : byte();
            Surfaces::Pixels(s.source, y)[x] = alpha << 24 | byte() << 16 | byte() << 8 | byte();
            // The fourth byte of a target without alpha is random too: what is left there counts.
            Surfaces::Pixels(s.ours, y)[x] = byte() << 24 | byte() << 16 | byte() << 8 | byte();
          }
        s.SameTargets();
        s.Draw(c.row, c.tint, rows);
        EXPECT_EQ(s.FirstDifference(), "");
      }
}

}  // namespace
}  // namespace lk::test

#endif
