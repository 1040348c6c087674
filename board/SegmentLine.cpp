/*
 * Draws one string segment as a line and runs the effects shared by such segments. Each frame
 * Update climbs to the charge or node above the drawing and puts the line's ends on that owner and
 * its anchor, so hooking the string elsewhere needs no call here. UpdateStretch turns a length
 * into calm, vibrating or broken and passes speed and jitter to the lines through SetLinesSpeed.
 * The two fades are routines that set the alpha of the line renderers under an owner frame by
 * frame.
 */
#include "board/SegmentLine.h"

#include <nlohmann/json.hpp>

#include "board/Charge.h"
#include "board/Node.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

void SegmentLine::Configure(const nlohmann::json& fields) {
  m_scrollSpeed = fields.value("m_scrollSpeed", m_scrollSpeed);
  m_frontLine = fields.value("m_frontLine", m_frontLine);
}

void SegmentLine::Awake() { m_rend = gameObject().GetRef<eng::LineRenderer>(); }

// The search starts at the drawing's own object and the nearest match wins, so a drawing may sit
// on its owner or at any depth below it.
eng::GameObject* SegmentLine::Owner() const {
  for (eng::GameObject* o = &gameObject(); o; o = o->Parent())
    if (o->GetComponent<Charge>() || o->GetComponent<Node>()) return o;
  return nullptr;
}

eng::GameObject* SegmentLine::OwnerAnchor() const {
  eng::GameObject* owner = Owner();
  if (!owner) return nullptr;
  if (auto* charge = owner->GetComponent<Charge>()) return charge->m_anchorGO.get();
  return owner->GetComponent<Node>()->m_anchorGO.get();
}

void SegmentLine::Update() {
  eng::LineRenderer* rend = m_rend.get();
  if (!rend) return;
  m_offset += m_scrollSpeed * DeltaTime();
  // The texture drifts about a pixel in a thirtieth of a second: moved that often it looks the
  // same as moved every frame, and a board left alone is drawn again half as often.
  m_sinceScroll += DeltaTime();
  // The tolerance absorbs rounding: two frames of 1/60 s may add up to just under 1/30 s and would
  // otherwise wait for a third. The offset itself grows every frame, so no scroll is lost between
  // steps.
  if (m_fast || m_sinceScroll >= kScrollStepSeconds - 1e-4f) {
    rend->textureOffset = m_offset;
    m_sinceScroll = 0;
  }
  eng::GameObject* anchor = OwnerAnchor();
  eng::GameObject* owner = Owner();
  // An unhooked owner has no anchor; the line then keeps the points it had last.
  if (!anchor || !owner) return;
  eng::Vec3 from = owner->Position(), to = anchor->Position();
  if (!m_frontLine) std::swap(from, to);
  rend->worldSpace = true;
  if (!m_fast) {
    rend->SetPositionCount(2);
    rend->SetPosition(0, from);
    rend->SetPosition(1, to);
    return;
  }
  // A random point inside a circle of radius 0.2 around the middle, drawn anew every frame.
  eng::Random& r = engine().GetVisualRandom();
  float x, y;
  // Points in the corners of the square are drawn again: (0.9, 0.9) gives 1.62 and is rejected,
  // (0.6, 0.6) gives 0.72 and shifts the middle by 0.12 each way.
  do {
    x = r.Range(-1.0f, 1.0f);
    y = r.Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1);
  eng::Vec3 mid = (from + to) * 0.5f;
  rend->SetPositionCount(3);
  rend->SetPosition(0, from);
  rend->SetPosition(1, {mid.x + 0.2f * x, mid.y + 0.2f * y, -0.5f});
  rend->SetPosition(2, to);
}

std::vector<eng::Ref<SegmentLine>> LinesOf(const eng::GameObject& owner) {
  std::vector<eng::Ref<SegmentLine>> lines;
  for (SegmentLine* line : owner.GetComponentsInChildren<SegmentLine>()) lines.push_back(line->RefTo<SegmentLine>());
  return lines;
}

void SetLinesSpeed(const std::vector<eng::Ref<SegmentLine>>& lines, float speed, bool fast) {
  for (const eng::Ref<SegmentLine>& line : lines)
    if (line) {
      line->m_scrollSpeed = speed;
      line->ChangeVibrationSpeed(fast);
    }
}

bool UpdateStretch(const eng::Engine& engine, float length, bool& vibrating,
                   const std::vector<eng::Ref<SegmentLine>>& lines) {
  constexpr float kBeginLength = 8.0f, kBreakLength = 10.0f;
  // A break returns before the flag, the lines or the sound change, so the cable loop plays on
  // until LineBreakEffect stops it. Exactly 10 still holds.
  if (length > kBreakLength) return true;
  auto* sounds = AudioManagerIngame::Instance(engine);
  // Acts only on a crossing, which the caller's flag remembers between calls: 7.9 to 8.5 starts
  // the loop once, 9 changes nothing, 8 stops it.
  if (length > kBeginLength && !vibrating) {
    vibrating = true;
    SetLinesSpeed(lines, 2.0f, true);
    if (sounds) sounds->PlayCableLooping();
  } else if (length <= kBeginLength && vibrating) {
    vibrating = false;
    SetLinesSpeed(lines, 0.38f, false);
    if (sounds) sounds->StopCableLooping();
  }
  return false;
}

eng::Routine FadeInLines(eng::GameObject& owner) {
  constexpr float kFinalAlpha = 0.59f;
  const eng::Clock& clock = owner.GetEngine().GetClock();
  for (auto* line : owner.GetComponentsInChildren<eng::LineRenderer>()) StartFadedOut(*line);
  co_await eng::WaitSeconds(2.0f);
  for (float alpha = 0; alpha < kFinalAlpha;) {
    // Clamping makes the last value exactly the final alpha, which ends the loop after about 0.74
    // s.
    alpha = std::min(kFinalAlpha, alpha + 0.8f * clock.DeltaTime());
    for (auto* line : owner.GetComponentsInChildren<eng::LineRenderer>()) line->color.a = alpha;
    co_await eng::NextFrame();
  }
}

eng::Routine LineBreakEffect(eng::GameObject& owner, eng::Vec3 from, eng::Vec3 to, std::function<void()> destroyLines) {
  if (auto* sounds = AudioManagerIngame::Instance(owner.GetEngine())) {
    sounds->StopCableLooping();
    sounds->PlayCableBreak();
  }
  eng::Scene& scene = owner.GetScene();
  // Created far off at 100, 100, 100; the first pass of the loop moves it to the start of the
  // segment before the routine first waits.
  eng::GameObject* fx =
      owner.GetEngine().GetResources().Instantiate(scene, "Prefabs/Misc/LineBreakFX", {100, 100, 100});
  eng::Ref<eng::GameObject> fxRef = fx ? fx->Self() : eng::Ref<eng::GameObject>();
  const eng::Clock& clock = owner.GetEngine().GetClock();
  constexpr float kSeconds = 0.8f;
  for (float elapsed = 0; elapsed < kSeconds; elapsed += clock.DeltaTime()) {
    float t = elapsed / kSeconds;
    if (fxRef) {
      eng::Vec3 p = from + (to - from) * t;
      fxRef->SetPosition({p.x, p.y, -1});
    }
    for (auto* line : owner.GetComponentsInChildren<eng::LineRenderer>()) line->color.a = 1 - t;
    co_await eng::NextFrame();
  }
  // Must hold a callable, as an empty std::function throws here. The fade stops just short of zero
  // alpha, so this call is what removes the lines.
  destroyLines();
  if (fxRef) scene.Destroy(fxRef.get());
}

void StartFadedOut(eng::LineRenderer& line) {
  if (!line.image.empty()) line.color = {1, 1, 1, 0};
  line.color.a = 0;
}

SegmentLine* CreateSegmentLine(eng::GameObject& owner, const std::string& name, eng::Color color) {
  eng::GameObject* object = owner.GetScene().CreateObject(name, &owner);
  auto* line = object->AddComponent<eng::LineRenderer>();
  line->width = 0.22f;
  line->color = color;
  line->SetLayer("String");
  line->tile = 1.0f;
  // Added after the renderer, because Awake looks for one on the same object.
  return object->AddComponent<SegmentLine>();
}

}  // namespace lk
