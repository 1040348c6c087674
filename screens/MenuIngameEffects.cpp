// The effects of the won scoreboard: the confetti, the star effect riding on the filling reward
// bar, the star pieces arriving, the coin piles and the trophy flying up to the totals, and the
// light that sweeps over the scoreboard now and then. They only move pictures: what a win stores
// was written before any of them starts.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/Confetti.h"
#include "screens/MenuIngame.h"

namespace lk {

namespace {

float Smooth(float u) { return u * u * (3 - 2 * u); }

/// Runs `step(u)` for u from 0 to 1 over `seconds` of game time, one step a frame; stops early
/// when the object is gone.
template <class Step>
eng::Routine Over(const eng::Component& clock, eng::Ref<eng::GameObject> object, float seconds, Step step) {
  for (float elapsed = 0; elapsed < seconds && object;) {
    elapsed = std::min(elapsed + clock.DeltaTime(), seconds);
    step(elapsed / seconds);
    co_await eng::NextFrame();
  }
}

}  // namespace

void MenuIngame::ShowConfetti() {
  if (!m_partyPaperFX_GO) return;
  m_partyPaperFX_GO->SetActive(true);
  if (auto* confetti = m_partyPaperFX_GO->GetComponent<Confetti>()) confetti->Burst();
}

void MenuIngame::StarEffect(eng::GameObject* panel, bool on) {
  if (on) {
    if (eng::GameObject* fx = panel ? panel->FindPath("progress_bar/starFx") : nullptr) m_starFxAchiev_GO = fx->Self();
  }
  if (!m_starFxAchiev_GO) return;
  m_starFxAchiev_GO->SetActive(on);
  if (on) {
    StopRoutine("SpinStarEffect");
    StartRoutine("SpinStarEffect", SpinStarEffect());
  }
}

void MenuIngame::MoveStarEffect(float fill) {
  if (!m_starFxAchiev_GO) return;
  if (auto* rect = m_starFxAchiev_GO->GetComponent<eng::RectTransform>()) {
    // The bar's picture leaves a rim at each end; the glow sits on the filling edge inside it.
    const float x = 0.03f + 0.94f * std::clamp(fill, 0.0f, 1.0f);
    rect->SetAnchors({x, 0.5f}, {x, 0.5f});
  }
}

eng::Routine MenuIngame::SpinStarEffect() {
  eng::Ref<eng::GameObject> fx = m_starFxAchiev_GO;
  // It flares as it comes on, then turns slowly and breathes while it stays.
  for (float t = 0; fx && fx->ActiveSelf(); t += DeltaTime()) {
    const float flare = t < 0.3f ? 1.6f - 0.6f * Smooth(t / 0.3f) : 1.0f;
    const float breath = 1 + 0.08f * std::sin(t * 9.0f);
    fx->SetLocalScale(flare * breath);
    fx->SetLocalRotation(-t * 70.0f);
    co_await eng::NextFrame();
  }
}

void MenuIngame::PopIn(eng::GameObject* piece) {
  if (!piece) return;
  StartRoutine("PopIn " + piece->Path(), Over(*this, piece->Self(), 0.3f, [piece = piece->Self()](float u) {
                 if (piece) piece->SetLocalScale(1.7f - 0.7f * Smooth(u));
               }));
}

void MenuIngame::Bump(eng::UiText* header) {
  if (!header) return;
  eng::GameObject& o = header->gameObject();
  StartRoutine("Bump " + o.Path(), Over(*this, o.Self(), 0.35f, [text = o.Self()](float u) {
                 if (text) text->SetLocalScale(1 + 0.35f * std::sin(u * 3.14159265f));
               }));
}

eng::Routine MenuIngame::FlyToTotals(eng::Ref<eng::GameObject> flier, eng::Vec2 target, float seconds) {
  const eng::Vec3 from = flier->LocalPosition();
  const eng::Vec2 start = from.xy();
  // Up in an arc over the straight way, shrinking as it nears the totals.
  const eng::Vec2 bend = (start + target) * 0.5f + eng::Vec2{(target.x - start.x) * -0.3f, 260};
  eng::UiImage* image = flier->GetComponent<eng::UiImage>();
  for (float elapsed = 0; elapsed < seconds && flier;) {
    elapsed = std::min(elapsed + DeltaTime(), seconds);
    const float u = Smooth(elapsed / seconds);
    const eng::Vec2 p = start * ((1 - u) * (1 - u)) + bend * (2 * u * (1 - u)) + target * (u * u);
    flier->SetLocalPosition({p.x, p.y, from.z});
    flier->SetLocalScale(1 - 0.55f * u);
    if (image) image->color.a = u < 0.85f ? 1 : 1 - (u - 0.85f) / 0.15f;
    co_await eng::NextFrame();
  }
  if (!flier) co_return;
  flier->SetActive(false);
  flier->SetLocalPosition(from);
  flier->SetLocalScale(1);
  if (image) image->color.a = 1;
}

eng::Routine MenuIngame::Glint() {
  eng::Ref<eng::GameObject> glint = m_glintFXScoreboard_GO;
  if (!glint) co_return;
  eng::UiImage* image = glint->GetComponent<eng::UiImage>();
  const eng::Vec3 rest = glint->LocalPosition();
  glint->SetActive(true);
  co_await eng::WaitSeconds(1.2f);
  while (glint) {
    // A sweep from left to right over the level's name and the totals, brightest in the middle.
    for (float elapsed = 0; elapsed < 0.8f && glint;) {
      elapsed = std::min(elapsed + DeltaTime(), 0.8f);
      const float u = elapsed / 0.8f;
      glint->SetLocalPosition({rest.x + 560 * Smooth(u), rest.y, rest.z});
      if (image) image->color.a = std::sin(u * 3.14159265f);
      co_await eng::NextFrame();
    }
    if (!glint) co_return;
    if (image) image->color.a = 0;
    glint->SetLocalPosition(rest);
    co_await eng::WaitSeconds(2.6f);
  }
}

}  // namespace lk
