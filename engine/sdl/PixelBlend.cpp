#include "engine/sdl/PixelBlend.h"

#if defined(__SSE2__)

#include <cstring>

namespace eng {

namespace {

// Two pixels spread over the eight 16-bit lanes of a register: blue, green, red, alpha, twice.
const __m128i kAlphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
const __m128i kColourLanes = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);
const __m128i kAlphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
const __m128i kColourBytes = _mm_set1_epi32(0x00ffffff);

/// Each pixel's alpha in all four of its lanes.
__m128i SpreadAlpha(__m128i lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

/// Runs block on the row four pixels at a time; the last one to three go through it too, from a
/// copy, so that every pixel gets the same arithmetic.
template <typename Block>
void EachFour(const uint32_t* src, uint32_t* dst, int count, Block block) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), block(s, d));
  }
  if (i == count) return;
  uint32_t s4[4] = {}, d4[4] = {};
  const size_t bytes = static_cast<size_t>(count - i) * sizeof(uint32_t);
  std::memcpy(s4, src + i, bytes);
  std::memcpy(d4, dst + i, bytes);
  __m128i out = block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s4)),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(d4)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d4), out);
  std::memcpy(dst + i, d4, bytes);
}

/// Two pixels of the untinted blend (the opaque and clear ones are chosen afterwards).
__m128i BlendTwo(__m128i s, __m128i d) {
  __m128i alpha = SpreadAlpha(s);
  __m128i weight = _mm_or_si128(_mm_and_si128(alpha, kColourLanes), kAlphaLanes);
  __m128i rest = _mm_xor_si128(alpha, _mm_set1_epi16(255));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8), _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
}

/// Two pixels of the tinted blend: tint, premultiply (by 255 where alpha is full, which changes
/// nothing), then src + (255 - a) * dst / 255.
__m128i BlendTintedTwo(__m128i s, __m128i d, __m128i tint) {
  s = DivideBy255(_mm_mullo_epi16(s, tint));
  __m128i alpha = SpreadAlpha(s);
  __m128i weight = _mm_or_si128(_mm_and_si128(alpha, kColourLanes), kAlphaLanes);
  s = DivideBy255(_mm_mullo_epi16(s, weight));
  __m128i rest = _mm_xor_si128(alpha, _mm_set1_epi16(255));
  return _mm_add_epi16(s, DivideBy255(_mm_mullo_epi16(d, rest)));
}

__m128i TintLanes(PixelTint tint) {
  return _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
}

__m128i Low(__m128i pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
__m128i High(__m128i pixels) { return _mm_unpackhi_epi8(pixels, _mm_setzero_si128()); }

/// a where mask is set, else b.
__m128i Choose(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

}  // namespace

void BlendRow(const uint32_t* src, uint32_t* dst, int count) {
  EachFour(src, dst, count, [](__m128i s, __m128i d) {
    __m128i alpha = _mm_and_si128(s, kAlphaBytes);
    __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    __m128i opaque = _mm_cmpeq_epi32(alpha, kAlphaBytes);
    const int clearBits = _mm_movemask_epi8(clear), opaqueBits = _mm_movemask_epi8(opaque);
    if (clearBits == 0xffff) return d;
    if (opaqueBits == 0xffff) return s;
    __m128i blended = _mm_packus_epi16(BlendTwo(Low(s), Low(d)), BlendTwo(High(s), High(d)));
    return Choose(clear, d, Choose(opaque, s, blended));
  });
}

void BlendTintedRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha) {
  const __m128i lanes = TintLanes(tint);
  const __m128i kept = targetHasAlpha ? _mm_set1_epi32(-1) : kColourBytes;
  EachFour(src, dst, count, [&](__m128i s, __m128i d) {
    // Clear source pixels leave the colours as they are: (255 * dst) / 255.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, kAlphaBytes), _mm_setzero_si128())) == 0xffff)
      return _mm_and_si128(d, kept);
    __m128i out = _mm_packus_epi16(BlendTintedTwo(Low(s), Low(d), lanes), BlendTintedTwo(High(s), High(d), lanes));
    return _mm_and_si128(out, kept);
  });
}

void CopyRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha) {
  if (tint.White() && targetHasAlpha) {
    std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
    return;
  }
  const __m128i lanes = TintLanes(tint);
  const __m128i kept = targetHasAlpha ? _mm_set1_epi32(-1) : kColourBytes;
  EachFour(src, dst, count, [&](__m128i s, __m128i) {
    __m128i tinted =
        _mm_packus_epi16(DivideBy255(_mm_mullo_epi16(Low(s), lanes)), DivideBy255(_mm_mullo_epi16(High(s), lanes)));
    return _mm_and_si128(tinted, kept);
  });
}

}  // namespace eng

#endif
