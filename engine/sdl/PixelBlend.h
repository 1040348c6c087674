// Rows of 32-bit pixels (alpha, red, green, blue from the high byte down) laid onto a row of the
// target, four at a time with SSE2 or eight with AVX2 where the processor has it, giving exactly
// the bytes SDL 2's own software blitters give: the per-pixel alpha blend of an untinted copy, the
// tinted blend with its divisions by 255 (as (x + 1) * 257 >> 16, exact for every product of two
// bytes), and the copies without blending. A target without alpha (XRGB) gets the unused byte SDL
// leaves.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

/// The rows below exist on this machine (with SSE2); elsewhere every copy is SDL's.
#if defined(__SSE2__)
constexpr bool kOwnPixelCopies = true;
#else
constexpr bool kOwnPixelCopies = false;
#endif

/// The colour and opacity a copy is multiplied by (255: unchanged).
struct PixelTint {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool White() const { return (r & g & b & a) == 255; }
};

/// The instruction sets the rows are written for; every one gives the same bytes.
enum class PixelRows { Sse2, Avx2 };
/// Those this processor can run (tests try each), and the fastest of them.
std::vector<PixelRows> AvailablePixelRows();
PixelRows FastestPixelRows();

/// Untinted blending as SDL's per-pixel alpha blitter does it: a clear source pixel leaves the
/// target alone, an opaque one replaces it, any other gives (src * a >> 8) + (dst * (255 - a) >> 8)
/// in each colour and (src * 255 >> 8) + (dst * (255 - a) >> 8) in the fourth byte.
void BlendRow(const uint32_t* src, uint32_t* dst, int count, PixelRows rows = FastestPixelRows());

/// Tinted blending as SDL's generic blitter does it: the source is multiplied by the tint, then
/// by its own alpha where that is below 255, then dst = src + (255 - a) * dst / 255 in every
/// byte (integer division); a target without alpha gets 0 in its unused byte.
void BlendTintedRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha,
                    PixelRows rows = FastestPixelRows());

/// A copy without blending: the source multiplied by the tint (per byte, divided by 255) replaces
/// the target; a target without alpha gets 0 in its unused byte.
void CopyRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha,
             PixelRows rows = FastestPixelRows());

}  // namespace eng
