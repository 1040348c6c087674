#include "engine/sdl/PixelBlend.h"

#if defined(__SSE2__)

#include <immintrin.h>

#include <cstring>

namespace eng {

namespace {

// Pixels spread over 16-bit lanes, two to 128 bits: blue, green, red, alpha, twice.
const __m128i kAlphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
// The complement of the mask above: in each lane one of the two is 255 and the other 0.
const __m128i kColourLanes = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);
constexpr int kAlphaByte = static_cast<int>(0xff000000u);
constexpr int kColourBytes = 0x00ffffff;

// Arguments run from the highest lane down, so blue lands in lane 0 and alpha in lane 3, the order
// in which Low and High lay out a pixel's bytes.
__m128i TintLanes(PixelTint t) { return _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b); }

/// SSE2: four pixels to a register.
struct Sse2 {
  using V = __m128i;
  static constexpr int kPixels = 4;
  static V Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void Store(uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static V Repeat(__m128i pattern) { return pattern; }
  static V Zero() { return _mm_setzero_si128(); }
  static V Set16(int x) { return _mm_set1_epi16(static_cast<short>(x)); }
  static V Set32(int x) { return _mm_set1_epi32(x); }
  static V Low(V bytes) { return _mm_unpacklo_epi8(bytes, Zero()); }
  static V High(V bytes) { return _mm_unpackhi_epi8(bytes, Zero()); }
  // Saturates each lane as a signed number: 300 becomes 255, and a lane with its top bit set
  // becomes 0.
  static V Pack(V low, V high) { return _mm_packus_epi16(low, high); }
  static V MulLow(V a, V b) { return _mm_mullo_epi16(a, b); }
  // Unsigned, as the division by 255 needs: 255 * 255 + 1 = 65026, times 257 is 16711682, whose
  // upper 16 bits are 255. A signed multiply would take 65026 for a negative number.
  static V MulHigh(V a, V b) { return _mm_mulhi_epu16(a, b); }
  static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
  static V Shift8(V a) { return _mm_srli_epi16(a, 8); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V Xor(V a, V b) { return _mm_xor_si128(a, b); }
  // Inverts the first argument, not the second: bits of b stay where a has 0.
  static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
  static V Equal32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
  static bool All(V mask) { return _mm_movemask_epi8(mask) == 0xffff; }
  // Spreads lane 3, the lower pixel's alpha, over its four lanes; ShuffleHigh3 does so for the
  // upper pixel.
  static V ShuffleLow3(V a) { return _mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)); }
  static V ShuffleHigh3(V a) { return _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)); }
};

namespace sse2 {
using Ops = Sse2;
#include "engine/sdl/PixelBlendRows.inl"
}  // namespace sse2

#pragma GCC push_options
#pragma GCC target("avx2")

/// AVX2: eight pixels to a register (its unpacking and packing work on each half alike).
struct Avx2 {
  using V = __m256i;
  static constexpr int kPixels = 8;
  static V Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
  static void Store(uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
  static V Repeat(__m128i pattern) { return _mm256_broadcastsi128_si256(pattern); }
  static V Zero() { return _mm256_setzero_si256(); }
  static V Set16(int x) { return _mm256_set1_epi16(static_cast<short>(x)); }
  static V Set32(int x) { return _mm256_set1_epi32(x); }
  // Takes pixels 0, 1, 4 and 5, while High takes 2, 3, 6 and 7; Pack joins them half by half,
  // which restores the order.
  static V Low(V bytes) { return _mm256_unpacklo_epi8(bytes, Zero()); }
  static V High(V bytes) { return _mm256_unpackhi_epi8(bytes, Zero()); }
  static V Pack(V low, V high) { return _mm256_packus_epi16(low, high); }
  static V MulLow(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V MulHigh(V a, V b) { return _mm256_mulhi_epu16(a, b); }
  static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Shift8(V a) { return _mm256_srli_epi16(a, 8); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  static V Xor(V a, V b) { return _mm256_xor_si256(a, b); }
  static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  static V Equal32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
  // The 32 mask bits fill the whole int, so all of them set reads as -1.
  static bool All(V mask) { return _mm256_movemask_epi8(mask) == -1; }
  static V ShuffleLow3(V a) { return _mm256_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)); }
  static V ShuffleHigh3(V a) { return _mm256_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)); }
};

namespace avx2 {
using Ops = Avx2;
#include "engine/sdl/PixelBlendRows.inl"
}  // namespace avx2

#pragma GCC pop_options

}  // namespace

std::vector<PixelRows> AvailablePixelRows() {
  if (FastestPixelRows() == PixelRows::Avx2) return {PixelRows::Sse2, PixelRows::Avx2};
  return {PixelRows::Sse2};
}

PixelRows FastestPixelRows() {
  // The processor is asked once, even when several threads make the first call together.
  static const PixelRows fastest = __builtin_cpu_supports("avx2") ? PixelRows::Avx2 : PixelRows::Sse2;
  return fastest;
}

// rows must be one that AvailablePixelRows lists: the processor is not checked again here.
void BlendRow(const uint32_t* src, uint32_t* dst, int count, PixelRows rows) {
  if (rows == PixelRows::Avx2)
    avx2::BlendRow(src, dst, count);
  else
    sse2::BlendRow(src, dst, count);
}

void BlendTintedRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha,
                    PixelRows rows) {
  if (rows == PixelRows::Avx2)
    avx2::BlendTintedRow(src, dst, count, tint, targetHasAlpha);
  else
    sse2::BlendTintedRow(src, dst, count, tint, targetHasAlpha);
}

void CopyRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha, PixelRows rows) {
  if (rows == PixelRows::Avx2)
    avx2::CopyRow(src, dst, count, tint, targetHasAlpha);
  else
    sse2::CopyRow(src, dst, count, tint, targetHasAlpha);
}

}  // namespace eng

#endif
