#include "engine/sdl/DrawDamage.h"

#include <unordered_map>

namespace eng {

namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

/// A call of more quads than this damages its whole outline (the parts are joined pairwise).
constexpr int kMostPieces = 64;

/// True when two rectangles' joint box covers hardly more than the two do.
bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
  constexpr long long kWaste = 4096;  // pixels drawn needlessly rather than one more part
  SDL_Rect shared{};
  long long both = Area(a) + Area(b);
  if (SDL_IntersectRect(&a, &b, &shared)) both -= Area(shared);
  return Area(Union(a, b)) <= both + kWaste;
}

/// Joins rectangles whose joint box covers hardly more than the two do. Others may still overlap:
/// each is drawn again on its own, and the pixels they share come out the same both times.
/// Always joins the first pair worth it (first by the first of the two, then by the second), into
/// the first of them, until none is; a join changes only the pairs of the grown rectangle, so the
/// pairs found not worth it before it are not looked at again.
void Merge(std::vector<SDL_Rect>& rects) {
  auto erase = [&](size_t k) { rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k)); };
  // Every pair whose first rectangle comes before `row` is not worth joining.
  for (size_t row = 0; row < rects.size();) {
    size_t other = row + 1;
    while (other < rects.size() && !WorthJoining(rects[row], rects[other])) ++other;
    if (other == rects.size()) {
      ++row;
      continue;
    }
    rects[row] = Union(rects[row], rects[other]);
    erase(other);
    // The grown rectangle may now be worth joining to one before it: the first such is the next join.
    for (size_t earlier = 0; earlier < row;) {
      if (!WorthJoining(rects[earlier], rects[row])) {
        ++earlier;
        continue;
      }
      rects[earlier] = Union(rects[earlier], rects[row]);
      erase(row);
      row = earlier;
      earlier = 0;
    }
  }
}

}  // namespace

std::vector<SDL_Rect> DamagedAreas(const DrawList& before, const DrawList& now, int w, int h) {
  const SDL_Rect target{0, 0, w, h};
  const SDL_Color a = before.Background(), b = now.Background();
  if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return {target};

  std::vector<SDL_Rect> damaged;
  auto damageRect = [&](const SDL_Rect& bounds) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&bounds, &target, &inside)) damaged.push_back(inside);
  };
  // A call of quads damages each quad's pixels: a diagonal line no longer takes its whole box.
  auto damage = [&](const DrawList& list, const DrawCall& call) {
    if (call.pieceCount == 0 || call.pieceCount > kMostPieces) return damageRect(call.bounds);
    const SDL_Rect* pieces = list.Pieces(call);
    for (int k = 0; k < call.pieceCount; ++k) {
      SDL_Rect piece;
      if (SDL_IntersectRect(&pieces[k], &call.bounds, &piece)) damageRect(piece);
    }
  };
  // Pairs in order: a call of `now` whose owner comes later in `before` is new; a call of
  // `before` whose owner does not come later in `now` is gone.
  const auto& old = before.Calls();
  const auto& fresh = now.Calls();
  std::unordered_multimap<const void*, size_t> laterInNow;
  for (size_t j = 0; j < fresh.size(); ++j) laterInNow.emplace(fresh[j].owner, j);
  auto comesLater = [&](const void* owner, size_t from) {
    auto [first, last] = laterInNow.equal_range(owner);
    for (auto it = first; it != last; ++it)
      if (it->second >= from) return true;
    return false;
  };
  size_t i = 0, j = 0;
  while (i < old.size() || j < fresh.size()) {
    if (i < old.size() && j < fresh.size() && old[i].owner == fresh[j].owner) {
      if (!now.SameCall(j, before, i)) {
        damage(before, old[i]);
        damage(now, fresh[j]);
      }
      ++i;
      ++j;
    } else if (i < old.size() && !comesLater(old[i].owner, j)) {
      damage(before, old[i++]);
    } else {
      damage(now, fresh[j++]);
    }
  }
  if (damaged.empty()) return {};

  // A call that cannot be drawn cut is drawn whole or not at all.
  Merge(damaged);
  for (bool grew = true; grew;) {
    grew = false;
    for (const DrawCall& call : fresh) {
      if (call.exactInPart) continue;
      SDL_Rect bounds;
      if (!SDL_IntersectRect(&call.bounds, &target, &bounds)) continue;
      for (SDL_Rect& part : damaged)
        if (Overlap(part, bounds) && !Contains(part, bounds)) {
          part = Union(part, bounds);
          grew = true;
        }
    }
    if (grew) Merge(damaged);
  }
  long long total = 0;
  for (const SDL_Rect& part : damaged) total += Area(part);
  if (static_cast<float>(total) > kWholeFrameShare * static_cast<float>(Area(target))) return {target};
  return damaged;
}

}  // namespace eng
