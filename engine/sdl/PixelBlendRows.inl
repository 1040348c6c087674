// The rows of PixelBlend.h written once for registers of Ops::kPixels pixels. PixelBlend.cpp
// includes this once per instruction set, each time inside a namespace of its own that names its
// Ops (and, for AVX2, under that target), so it has no include guard.

using V = Ops::V;

/// Runs block on the row a register of pixels at a time; the last few go through it too, from a
/// copy, so that every pixel gets the same arithmetic.
template <typename Block>
void EachGroup(const uint32_t* src, uint32_t* dst, int count, Block block) {
  constexpr int n = Ops::kPixels;
  int i = 0;
  for (; i + n <= count; i += n) Ops::Store(dst + i, block(Ops::Load(src + i), Ops::Load(dst + i)));
  if (i == count) return;
  uint32_t s[n] = {}, d[n] = {};
  const size_t bytes = static_cast<size_t>(count - i) * sizeof(uint32_t);
  std::memcpy(s, src + i, bytes);
  std::memcpy(d, dst + i, bytes);
  Ops::Store(d, block(Ops::Load(s), Ops::Load(d)));
  std::memcpy(dst + i, d, bytes);
}

/// Each pixel's alpha in all four of its 16-bit lanes.
inline V SpreadAlpha(V lanes) { return Ops::ShuffleHigh3(Ops::ShuffleLow3(lanes)); }

/// x / 255 rounded down in each 16-bit lane, for x from 0 to 65534: (x + 1) * 257 >> 16.
inline V Divide255(V x) { return Ops::MulHigh(Ops::Add16(x, Ops::Set16(1)), Ops::Set16(257)); }

/// Multipliers of the colours by alpha, with 255 for the alpha itself.
inline V AlphaWeights(V alpha) {
  return Ops::Or(Ops::And(alpha, Ops::Repeat(kColourLanes)), Ops::Repeat(kAlphaLanes));
}

/// Half a register of the untinted blend (the opaque and clear pixels are chosen afterwards).
inline V BlendHalf(V s, V d) {
  V alpha = SpreadAlpha(s);
  V rest = Ops::Xor(alpha, Ops::Set16(255));
  return Ops::Add16(Ops::Shift8(Ops::MulLow(s, AlphaWeights(alpha))), Ops::Shift8(Ops::MulLow(d, rest)));
}

/// Half a register of the tinted blend: tint, premultiply (by 255 where alpha is full, which
/// changes nothing), then src + (255 - a) * dst / 255.
inline V BlendTintedHalf(V s, V d, V tint) {
  s = Divide255(Ops::MulLow(s, tint));
  V alpha = SpreadAlpha(s);
  s = Divide255(Ops::MulLow(s, AlphaWeights(alpha)));
  V rest = Ops::Xor(alpha, Ops::Set16(255));
  return Ops::Add16(s, Divide255(Ops::MulLow(d, rest)));
}

/// a where mask is set, else b.
inline V Choose(V mask, V a, V b) { return Ops::Or(Ops::And(mask, a), Ops::AndNot(mask, b)); }

inline V Clear(V pixels) { return Ops::Equal32(Ops::And(pixels, Ops::Set32(kAlphaByte)), Ops::Zero()); }

// The blocks are function objects rather than lambdas: GCC does not give lambdas the target of
// the code around them.

struct Blend {
  V operator()(V s, V d) const {
    V clear = Clear(s);
    V opaque = Ops::Equal32(Ops::And(s, Ops::Set32(kAlphaByte)), Ops::Set32(kAlphaByte));
    if (Ops::All(clear)) return d;
    if (Ops::All(opaque)) return s;
    V blended = Ops::Pack(BlendHalf(Ops::Low(s), Ops::Low(d)), BlendHalf(Ops::High(s), Ops::High(d)));
    return Choose(clear, d, Choose(opaque, s, blended));
  }
};

struct BlendTinted {
  V lanes, kept;
  V operator()(V s, V d) const {
    // Clear source pixels leave the colours as they are: (255 * dst) / 255.
    if (Ops::All(Clear(s))) return Ops::And(d, kept);
    V out = Ops::Pack(BlendTintedHalf(Ops::Low(s), Ops::Low(d), lanes),
                      BlendTintedHalf(Ops::High(s), Ops::High(d), lanes));
    return Ops::And(out, kept);
  }
};

struct Tinted {
  V lanes, kept;
  V operator()(V s, V) const {
    V tinted = Ops::Pack(Divide255(Ops::MulLow(Ops::Low(s), lanes)), Divide255(Ops::MulLow(Ops::High(s), lanes)));
    return Ops::And(tinted, kept);
  }
};

void BlendRow(const uint32_t* src, uint32_t* dst, int count) { EachGroup(src, dst, count, Blend{}); }

void BlendTintedRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha) {
  EachGroup(src, dst, count,
            BlendTinted{Ops::Repeat(TintLanes(tint)), Ops::Set32(targetHasAlpha ? -1 : kColourBytes)});
}

void CopyRow(const uint32_t* src, uint32_t* dst, int count, PixelTint tint, bool targetHasAlpha) {
  if (tint.White() && targetHasAlpha) {
    std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
    return;
  }
  EachGroup(src, dst, count, Tinted{Ops::Repeat(TintLanes(tint)), Ops::Set32(targetHasAlpha ? -1 : kColourBytes)});
}
