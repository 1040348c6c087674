/*
 * Leads the player through a stored solution by moving a character from battery to battery. The
 * solution is a flat list of pairs, battery index and number of taps, read through m_listPosition.
 * StartHintMode makes the character, loads a pair and starts the first move; each further move
 * uses up one tap, and the next pair is loaded when none remain. Position and scale are driven by
 * two separate named routines, so a pulse and a flight can run at once.
 */
#include "pieces/Hints.h"

#include <algorithm>
#include <cmath>

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"
#include "pieces/RandomInSphere.h"
#include "progress/GameProgress.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {
constexpr float kFlightPause = 0.5f;
constexpr float kFlightSeconds = 0.35f;
// The scale swings by this much either way, between 0.7 and 1.3.
constexpr float kPulseDepth = 0.3f;
constexpr float kHandBlinkPause = 3.0f;
}  // namespace

void Hints::Awake() { m_gameScript = FindBoard(scene()); }

// For example {2, 3, 0, 1} asks for three taps on battery 2 and then one on battery 0.
void Hints::SetHints(int gridType, std::vector<int> listHints) {
  m_gridType = gridType;
  m_listHints = std::move(listHints);
}

void Hints::StartHintMode() {
  // The character has to exist first, because the pulse and the flight both end at once without
  // one.
  if (!m_charHintGO) CreateHintsChar();
  StartPulse();
  SetNextBatteryParameters();
  MoveHintsCharToNextPosition();
}

// Only the battery of the current pair matches; a null object never does. The pulse is a side
// effect of a match and is left out on level -1, while the answer is still true.
bool Hints::CheckTapExpectedBattery(const eng::GameObject* batteryTappedGO) {
  if (!batteryTappedGO || batteryTappedGO != m_currentBatteryGO.get()) return false;
  if (Shared(engine()).m_currentLevel != -1) StartPulse();
  return true;
}

void Hints::MoveHintsCharToNextPosition() {
  eng::Vec3 target = GetNextPos();
  // A new flight replaces one still under way, so the character never chases two targets.
  StopRoutine("MoveHintsChar");
  StartRoutine("MoveHintsChar", MoveHintsChar(target));
}

// Not a plain getter: each call uses up one tap. With a pair of two taps, the first two calls give
// the same battery and the third loads the next pair.
eng::Vec3 Hints::GetNextPos() {
  if (m_currentTapsRemaining == 0) SetNextBatteryParameters();
  --m_currentTapsRemaining;
  // With no board or an index outside the battery list the character's own position is the target,
  // so it stays near where it is.
  if (!m_gameScript || m_currentBatteryIndex < 0 ||
      m_currentBatteryIndex >= static_cast<int>(m_gameScript->Pieces().Batteries().size()))
    return m_charHintGO ? m_charHintGO->Position() : m_charHintCreatePos;
  const Battery* battery = m_gameScript->Pieces().Batteries()[m_currentBatteryIndex];
  return battery ? battery->gameObject().Position() : m_charHintGO ? m_charHintGO->Position() : m_charHintCreatePos;
}

// Given {1, 0, 2, 3}, the first pair is skipped, battery 2 is set with three taps, and the list
// position ends at 4.
void Hints::SetNextBatteryParameters() {
  // A pair of no taps asks for nothing: it is passed over.
  while (m_listPosition + 1 < static_cast<int>(m_listHints.size()) && m_listHints[m_listPosition + 1] <= 0)
    m_listPosition += 2;
  if (m_listPosition + 1 >= static_cast<int>(m_listHints.size())) {
    // The solution is played out: the character goes, the last battery still takes taps.
    if (m_charHintGO) m_charHintGO->SetActive(false);
    return;
  }
  m_currentBatteryIndex = m_listHints[m_listPosition];
  m_currentTapsTotal = m_currentTapsRemaining = m_listHints[m_listPosition + 1];
  // Cleared first, so that an index with no battery behind it leaves a null handle that no tap can
  // match, not the previous battery.
  m_currentBatteryGO.reset();
  if (m_gameScript && m_currentBatteryIndex >= 0 &&
      m_currentBatteryIndex < static_cast<int>(m_gameScript->Pieces().Batteries().size()))
    if (const Battery* battery = m_gameScript->Pieces().Batteries()[m_currentBatteryIndex])
      m_currentBatteryGO = battery->gameObject().Self();
  m_listPosition += 2;
}

void Hints::CreateHintsChar() {
  // Levels up to 0 get the hand, with a start position set here and its own blink routine; higher
  // levels get the other character at the position already held in m_charHintCreatePos, with an
  // effect.
  if (Shared(engine()).m_currentLevel <= 0) {
    m_charHintCreatePos = Shared(engine()).m_currentLevel == -1 ? eng::Vec3{7, 3, 0} : eng::Vec3{3, -7, 0};
    m_charHintGO = CreateAt("Prefabs/Tutorial/Prequel/tut_hand_pointer", m_charHintCreatePos, 46.4f)->Self();
    StartRoutine("BlinkHand", BlinkHand());
    return;
  }
  if (eng::GameObject* fx = resources().Instantiate(scene(), "PsychoAppearFx", m_charHintCreatePos))
    scene().Destroy(fx, 2.0f);
  m_charHintGO = CreateAt("Prefabs/Misc/psycho", m_charHintCreatePos)->Self();
}

// When the template cannot be made, a bare object named after the last part of the path takes its
// place, so that callers can use the result without a test.
eng::GameObject* Hints::CreateAt(const std::string& templatePath, eng::Vec3 position, float rotation) {
  if (eng::GameObject* object = resources().Instantiate(scene(), templatePath, position, rotation)) return object;
  eng::GameObject* object = scene().CreateObject(templatePath.substr(templatePath.rfind('/') + 1));
  object->SetPosition(position);
  object->SetRotation(rotation);
  return object;
}

// The target is taken by value because the routine outlives the call that started it.
eng::Routine Hints::MoveHintsChar(eng::Vec3 targetPos) {
  if (!m_charHintGO) co_return;
  const eng::Vec3 start = m_charHintGO->Position();
  co_await eng::WaitSeconds(kFlightPause);
  eng::Random& random = engine().GetVisualRandom();
  const float u = random.Range(0.4f, 0.6f);
  const eng::Vec3 side = RandomInsideUnitSphere(random);
  const float size = random.Range(2.0f, 6.0f);
  // The middle point of a curved path. With u at 0.5 it is the midpoint of start and target; u and
  // the random sideways push make each flight bend differently.
  const eng::Vec3 control = (start + targetPos) * u + side * size;
  if (Shared(engine()).m_currentLevel > 0)
    if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayPsychoMovement();
  float elapsed = 0;
  for (;;) {
    // Fetched again on each frame, as the character may be destroyed while the routine waits.
    eng::GameObject* character = m_charHintGO.get();
    if (!character) co_return;
    const float t = std::min(elapsed / kFlightSeconds, 1.0f);
    // Eases in and out: a quarter of the time covers about 0.16 of the curve parameter, half the
    // time exactly 0.5.
    const float s = t * t * (3 - 2 * t);
    // A quadratic Bezier curve, weighted 0.25, 0.5 and 0.25 at s = 0.5. As t is capped at 1, the
    // last step lands on the target itself.
    character->SetPosition(start * ((1 - s) * (1 - s)) + control * (2 * s * (1 - s)) + targetPos * (s * s));
    if (t >= 1) co_return;
    co_await eng::NextFrame();
    elapsed += DeltaTime();
  }
}

void Hints::StartPulse() {
  // Stopping the old pulse first keeps two routines from setting the scale against each other.
  StopRoutine("AnimateHintsChar");
  StartRoutine("AnimateHintsChar", AnimateHintsChar());
}

eng::Routine Hints::AnimateHintsChar() {
  // The angle runs down from 360, so the character first shrinks, to 0.7 at 270 degrees, and then
  // grows, to 1.3 at 90.
  float theta = 360;
  while (theta > 0) {
    eng::GameObject* character = m_charHintGO.get();
    if (!character) co_return;
    const float k = std::sin(theta * eng::kPi / 180.0f);
    character->SetLocalScale(1 + kPulseDepth * k);
    theta -= HINTS_CHAR_BLINK_SPEED * DeltaTime();
    co_await eng::NextFrame();
  }
  // The last step rarely ends on exactly 0 degrees, so the scale is put back to 1 here.
  if (eng::GameObject* character = m_charHintGO.get()) character->SetLocalScale(1.0f);
}

eng::Routine Hints::BlinkHand() {
  co_await eng::EndOfFrame();
  for (;;) {
    // Looked at before the pause, so a win during the 3 s still gets one more pulse before the
    // routine ends.
    if (m_gameScript && m_gameScript->Play().State() == GameState::WON) co_return;
    co_await eng::WaitSeconds(kHandBlinkPause);
    StartPulse();
  }
}

}  // namespace lk
