/*
 * Turns orders from the board into timed motion and animation of one character, and reports back
 * when the motion ends. An order stores its target and starts a named routine, which moves the
 * object frame by frame and keeps the board's moving flag raised. Eased moves and conductor rides
 * then store the new cell, lower the moving flags and ask the board about string, cage button and
 * win, in that order, because the win test gives up while a charge is marked as moving. Apart from
 * moves, the frame steps run the blinking and, for the red charge, the stretch test of its string
 * segment.
 */
#include "board/Charge.h"

#include <nlohmann/json.hpp>

#include "board/BoardForPieces.h"
#include "board/SegmentLine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "progress/GameProgress.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {
// A missing child gives an empty reference, so a charge without hair or specs still works as long
// as users of the result test it first.
eng::Ref<eng::SpriteRenderer> SpriteOf(eng::GameObject& root, const char* child) {
  eng::GameObject* o = root.FindDescendant(child);
  return o ? o->GetRef<eng::SpriteRenderer>() : eng::Ref<eng::SpriteRenderer>();
}
eng::Ref<eng::GameObject> RefOf(eng::GameObject& root, const char* child) {
  eng::GameObject* o = root.FindDescendant(child);
  return o ? o->Self() : eng::Ref<eng::GameObject>();
}
}  // namespace

// Each member serves as its own default, so a field absent from the data leaves the value it had.
void Charge::Configure(const nlohmann::json& fields) {
  m_color = fields.value("m_color", m_color);
  m_eyeBlink = fields.value("m_eyeBlink", m_eyeBlink);
}

void Charge::Awake() {
  m_gameScript = FindBoard(scene());
  if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>()) m_anim = animator->RefTo<eng::Animator>();
  m_eyeRenderer = SpriteOf(gameObject(), "eyes");
  // The open-eye image has to be saved before the first blink, since BlinkEye puts this copy back.
  if (m_eyeRenderer) m_eyeOpen = m_eyeRenderer->image;
  m_hairRenderer = SpriteOf(gameObject(), "hair");
  m_specsRenderer = SpriteOf(gameObject(), "specs");
  m_neckRenderer = SpriteOf(gameObject(), "neck");
  m_glowFx_GO = RefOf(gameObject(), "glow_fx");
  m_spawnFX_GO = RefOf(gameObject(), "spawn_fx");
  m_redLine_GO = RefOf(gameObject(), "red_line");
  // Both effects stay hidden until the delayed calls of Start show them.
  for (auto* fx : {m_glowFx_GO.get(), m_spawnFX_GO.get()})
    if (fx) fx->SetActive(false);
}

void Charge::Start() {
  // Starting both clocks now means no blink in the first 3 seconds and no excited animation in the
  // first 5.
  m_lastEyeBlinkTImestamp = static_cast<float>(Time());
  m_lastExcitedTimestamp = static_cast<float>(Time());
  SetImages();
  if (m_color == 1) {
    SetLines();
    StartRoutine("FadeInChargeLines", FadeInLines(gameObject()));
  }
  // The delays add up because the calls are nested: the spawn effect shows at 0.4 s, the glow at
  // 0.4 + 1.5 = 1.9 s, and the spawn effect is destroyed at 0.4 + 3 = 3.4 s.
  Invoke("ShowFX", 0.4f, [this] {
    if (m_spawnFX_GO) {
      m_spawnFX_GO->SetActive(true);
      Invoke("DestroySpawnFX", 3.0f, [this] {
        if (m_spawnFX_GO) scene().Destroy(m_spawnFX_GO.get());
      });
    }
    Invoke("InvokeStartGLowFX", 1.5f, [this] {
      if (m_glowFx_GO) m_glowFx_GO->SetActive(true);
    });
  });
}

void Charge::SetImages() {
  GameProgress* progress = GameProgress::Instance(engine());
  if (!progress) return;
  bool red = m_color == 1;
  std::string folder = red ? "Sprites/Charges/Red/" : "Sprites/Charges/Blue/";
  struct Layer {
    eng::SpriteRenderer* renderer;
    const char* sub;
    int number;
  };
  const Layer layers[] = {
      {m_hairRenderer.get(), "Hair/", red ? progress->GetFemaleHair() : progress->GetMaleHair()},
      {m_specsRenderer.get(), "Specs/", red ? progress->GetFemaleEye() : progress->GetMaleEye()},
      {m_neckRenderer.get(), "Neck/", red ? progress->GetFemaleNeck() : progress->GetMaleNeck()},
  };
  for (const Layer& layer : layers) {
    // Number 0 leaves the layer's present image alone, and so does a number with no file behind
    // it. Red hair 2, for instance, looks for "Sprites/Charges/Red/Hair/2".
    if (!layer.renderer || layer.number == 0) continue;
    std::string path = folder + layer.sub + std::to_string(layer.number);
    if (!resources().FileFor(path).empty()) layer.renderer->image = path;
  }
}

void Charge::SetRowColParams(RowColParams param) {
  // An eased move still under way would go on writing its own positions over the new ones, so it
  // is stopped before the target changes.
  StopRoutine("MoveToPosition");
  m_targetRow = param.row;
  m_targetCol = param.col;
  if (!m_gameScript) return;
  eng::Vec3 target = m_gameScript->GetPosFromRowCol(param.row, param.col);
  // With lerp, m_row and m_col keep the old cell until the move has ended; without it, position
  // and cell change together in this call.
  if (param.lerp) {
    StartRoutine("MoveToPosition", MoveToPosition(target));
    return;
  }
  gameObject().SetPosition(target);
  m_row = param.row;
  m_col = param.col;
}

// A sideways push wins over a vertical one, and no push at all ends as "up" with no tilt. A push
// of x = 1 gives tilt -1 and the trigger "right".
void Charge::StartMoveAnimation(bool checkConduction, float& tilt) {
  eng::Vec2 push = m_gameScript ? m_gameScript->Play().PushDirection(m_color) : eng::Vec2{};
  const char* trigger;
  if (push.x != 0) {
    tilt = -push.x;
    trigger = push.x > 0 ? "right" : "left";
  } else {
    tilt = 0;
    trigger = push.y > 0 ? "down" : "up";
  }
  // The tilt is already set by now, so the caller still rocks the charge when the trigger is held
  // back for a conduction or a special animation.
  if ((checkConduction && m_inConduction) || IsPlayingSpecialAnim()) return;
  SetTrigger(trigger);
}

eng::Routine Charge::MoveToPosition(eng::Vec3 target) {
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayChargeVoice(m_color);
  // This has to come before the loop, because it fixes m_dir, which BrightenCells and HideCells
  // use afterwards.
  ShowCells();
  float tilt = 0;
  StartMoveAnimation(true, tilt);
  m_moving = true;
  m_moveStart = gameObject().Position();
  float elapsed = 0;
  bool idleSent = false;
  while (elapsed < CHARGE_MOVE_SECONDS) {
    // Raised again in each frame because both charges share this board flag, and the other one
    // lowers it when its own move ends.
    if (m_gameScript) m_gameScript->SetChargeMoving(true);
    elapsed = std::min(elapsed + DeltaTime(), CHARGE_MOVE_SECONDS);
    float t = elapsed / CHARGE_MOVE_SECONDS;
    // Smooth start and stop: a quarter of the time covers about 0.16 of the way, half the time
    // covers half, and the end is exactly 1.
    float s = t * t * (3 - 2 * t);
    if (!idleSent && s > 0.5f) {
      idleSent = true;
      SetTrigger("idle");
    }
    gameObject().SetPosition(m_moveStart + (target - m_moveStart) * s);
    // The lean grows to 0.5 * 20 = 10 at the middle of the way and falls back to 0 at the end.
    if (tilt != 0) gameObject().SetLocalRotation((s <= 0.5f ? s : 1 - s) * 20 * tilt);
    BrightenCells(s);
    // The last pass does not yield, so the arrival and the checks that follow it happen in the
    // same frame.
    if (elapsed < CHARGE_MOVE_SECONDS) co_await eng::NextFrame();
  }
  m_inConduction = false;
  // If the level was lost during the move, the charge keeps its old cell and stays marked as
  // moving, and no end-of-move checks run; the lane is hidden in either case.
  if (m_gameScript && m_gameScript->Play().State() != GameState::LOST) {
    m_row = m_targetRow;
    m_col = m_targetCol;
    gameObject().SetPosition(target);
    gameObject().SetLocalRotation(0);
    m_gameScript->SetChargeMoving(false);
    // Must be lowered before EndOfMove, whose win test returns at once while m_moving is set.
    m_moving = false;
    EndOfMove();
    m_chargeInPushPull = false;
  }
  HideCells();
}

void Charge::EndOfMove() {
  if (!m_gameScript) return;
  // The string comes first because the win test compares what the red charge and the bulb's node
  // are anchored to.
  m_gameScript->CheckReconnectToNode(*this, m_row, m_col);
  m_gameScript->CheckButtonCagePress(*this, m_row, m_col);
  m_gameScript->CheckGameWon();
}

// The target is counted from where the charge stands now, so a step begun halfway through another
// would end off the half-cell points.
void Charge::MoveBy(eng::Vec2 delta) {
  eng::Vec3 p = gameObject().Position();
  StartRoutine("MoveToDeltaPosition", MoveToDeltaPosition({p.x + delta.x, p.y + delta.y, p.z}));
}

eng::Routine Charge::MoveToDeltaPosition(eng::Vec3 target) {
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlaySemiconductorSuction();
  m_moving = true;
  eng::Vec3 start = gameObject().Position();
  constexpr float kSeconds = SEMI_STEP_SECONDS;
  for (float elapsed = 0; elapsed < kSeconds;) {
    if (m_gameScript) m_gameScript->SetChargeMoving(true);
    elapsed = std::min(elapsed + DeltaTime(), kSeconds);
    // The motion is linear, without easing, so that steps following one another run at an even
    // speed.
    gameObject().SetPosition(start + (target - start) * (elapsed / kSeconds));
    if (elapsed < kSeconds) co_await eng::NextFrame();
  }
  gameObject().SetPosition(target);
  m_moving = false;
  if (m_gameScript) m_gameScript->SetChargeMoving(false);
  m_chargeInPushPull = false;
  // EndOfMove reads m_row and m_col, which this routine does not set, so the exit cell has to be
  // stored by the time the last step ends.
  if (!m_bInSemiconduction) EndOfMove();  // it has just come out
}

void Charge::SetMultiRowColParamsTranslator(MultiRowColParams param) {
  StartRoutine("MoveToMultiplePositionsTranslator", RideThrough(std::move(param), TRANSLATOR_LEG_SECONDS, true));
}

void Charge::SetMultiRowColParamsBender(MultiRowColParams param) {
  StartRoutine("MoveToMultiplePositionsBender", RideThrough(std::move(param), BENDER_LEG_SECONDS, false));
}

eng::Routine Charge::RideThrough(MultiRowColParams param, float legSeconds, bool translator) {
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  // The unit step that leads out of the conductor. With the conductor at (2, 3) and the final cell
  // (2, 5), r is 0 and c is 1, so the disconnect check looks at cell (2, 4).
  const int r = sign(param.row - param.mid_row), c = sign(param.col - param.mid_col);
  m_moving = true;
  if (translator && m_gameScript) {
    m_gameScript->CheckReconnectToNode(*this, m_row, m_col);
    m_gameScript->CheckDisconnectToNode(*this, param.mid_row + r, param.mid_col + c);
  }
  // Legs count from 0 here: a translator changes cell after its first leg, a bender after its
  // second. A bender path with a single point would skip the stop on the conductor's cell.
  const size_t cellChangeLeg = translator ? 0 : 1;
  for (size_t leg = 0; leg < param.listPos.size(); ++leg) {
    eng::Vec3 start = gameObject().Position(), end = param.listPos[leg];
    for (float elapsed = 0; elapsed < legSeconds;) {
      if (m_gameScript) m_gameScript->TryAnimateCloseConductors(*this);
      // Leaves with m_moving and the board's flag still raised and the cell as it was last stored;
      // just the conduction mark is dropped.
      if (m_chargeInPushPull) {  // a lone charge's pull takes over
        m_inConduction = false;
        co_return;
      }
      if (m_gameScript) m_gameScript->SetChargeMoving(true);
      elapsed = std::min(elapsed + DeltaTime(), legSeconds);
      gameObject().SetPosition(start + (end - start) * (elapsed / legSeconds));
      co_await eng::NextFrame();
    }
    gameObject().SetPosition(end);
    if (leg == cellChangeLeg && m_gameScript) {
      m_row = param.mid_row;
      m_col = param.mid_col;
      m_gameScript->CheckReconnectToNode(*this, m_row, m_col);
      m_gameScript->CheckDisconnectToNode(*this, param.mid_row + r, param.mid_col + c);
    }
  }
  m_inConduction = false;
  SetTrigger("idle");
  // The position is not set from the cell here, so the last point of listPos has to be the scene
  // position of (row, col).
  m_row = param.row;
  m_col = param.col;
  if (m_gameScript) m_gameScript->SetChargeMoving(false);
  m_moving = false;
  EndOfMove();
  m_chargeInPushPull = false;
}

void Charge::AttemptMoveToPosition() { StartRoutine("AttemptMoveToPosition", BumpInPlace()); }

// Neither cell nor position changes. The lean follows plain time instead of the eased value, again
// reaching 10 at the middle, and "idle" is sent at the end rather than halfway.
eng::Routine Charge::BumpInPlace() {
  float tilt = 0;
  StartMoveAnimation(false, tilt);
  m_moving = true;
  float elapsed = 0;
  while (elapsed < CHARGE_MOVE_SECONDS) {
    if (m_gameScript) m_gameScript->SetChargeMoving(true);
    elapsed = std::min(elapsed + DeltaTime(), CHARGE_MOVE_SECONDS);
    float t = elapsed / CHARGE_MOVE_SECONDS;
    if (tilt != 0) gameObject().SetLocalRotation((t <= 0.5f ? t : 1 - t) * 20 * tilt);
    if (elapsed < CHARGE_MOVE_SECONDS) co_await eng::NextFrame();
  }
  gameObject().SetLocalRotation(0);
  SetTrigger("idle");
  if (m_gameScript) m_gameScript->SetChargeMoving(false);
  m_moving = false;
  m_chargeInPushPull = false;
  // The other charge may have arrived on the bulb while this one bumped there: its own win test
  // saw this one still moving, so the couple is tested again now that both stand still.
  if (m_gameScript) m_gameScript->CheckGameWon();
}

void Charge::ShowCells() {
  if (!m_gameScript) return;
  // The direction is kept so that the later brighten and hide calls reach the same lane even if
  // the push changes during the move.
  m_dir = m_gameScript->Play().PushDirection(m_color).x != 0 ? 1 : 2;
  m_gameScript->ShowLane(m_dir, m_row, m_col);
}

void Charge::BrightenCells(float s) {
  if (!m_gameScript) return;
  // Fades in and out again over the move: 0.3 at s = 0.25, the full 0.6 at 0.5, 0.3 at 0.75 and 0
  // at the end.
  float alpha = s <= 0.5f ? 2 * s * MAX_CELL_ALPHA : (1 - s) * 2 * MAX_CELL_ALPHA;
  m_gameScript->SetLaneAlpha(m_dir, m_row, m_col, alpha);
}

void Charge::HideCells() {
  if (!m_gameScript) return;
  m_gameScript->HideLane(m_dir, m_row, m_col);
}

eng::Routine Charge::ScaleTo(float from, float to, float perSecond) {
  float s = from;
  gameObject().SetLocalScale(s);
  while (s != to) {
    co_await eng::NextFrame();
    // Clamping lands on the target exactly, which is what lets the loop end on a float comparison.
    // perSecond must be positive; 1.0 to 0.7 at 3 per second takes about 0.1 s.
    s = from > to ? std::max(to, s - perSecond * DeltaTime()) : std::min(to, s + perSecond * DeltaTime());
    gameObject().SetLocalScale(s);
  }
}

void Charge::ScaleDownCharge() { StartRoutine("ScaleDownCharge", ScaleTo(1.0f, SHRINK_SCALE, 3.0f)); }
void Charge::ScaleUpCharge() { StartRoutine("ScaleUpCharge", ScaleTo(SHRINK_SCALE, 1.0f, 3.0f)); }

void Charge::GameEndTrigger() { StartRoutine("GameEndAnim", GameEndAnim()); }

eng::Routine Charge::GameEndAnim() {
  float scale = 1;
  const float spin = m_color == 1 ? -900.0f : 900.0f;
  while (scale > 0) {
    co_await eng::NextFrame();
    // At 2 per second the charge is gone after half a second, having turned by 450, the red one
    // against the blue one.
    scale = std::max(0.0f, scale - 2 * DeltaTime());
    gameObject().SetLocalScale(scale);
    gameObject().Rotate(spin * DeltaTime());
  }
}

void Charge::TriggerExcited() {
  float now = static_cast<float>(Time());
  if (m_moving || now - m_lastExcitedTimestamp < 5.0f) return;
  m_lastExcitedTimestamp = now;
  SetTrigger("excited");
}

bool Charge::IsPlayingSpecialAnim() const {
  if (!m_anim) return false;
  const std::string& state = m_anim->CurrentStateName();
  // Both names have to match the animator's state names, or special animations would be cut short
  // by move triggers and blinks.
  return state == m_strSpin || state == m_strExcited;
}

bool Charge::IsAnimationTransition() const { return m_anim && m_anim->IsInTransition(); }

void Charge::SetTrigger(const char* trigger) {
  if (m_anim) m_anim->SetTrigger(trigger);
}

void Charge::DestroyGlowFX() {
  if (m_glowFx_GO) scene().Destroy(m_glowFx_GO.get());
}

void Charge::Update() {
  // The red end of the string checks its own segment every third frame.
  if (m_color == 1 && clock().FrameCount() % 3 == 0) CheckStretch();
}

void Charge::CheckStretch() {
  if (!m_gameScript || !m_anchorGO) return;
  GameState state = m_gameScript->Play().State();
  // While a continue is offered the state is not yet LOST, so without the last test the same break
  // would be reported again every third frame.
  if (state == GameState::LOST || state == GameState::WON || m_gameScript->Result().ContinueOfferShown()) return;
  eng::Vec3 a = gameObject().Position(), b = m_anchorGO->Position();
  if (UpdateStretch(engine(), std::hypot(a.x - b.x, a.y - b.y), m_vibrating, m_chargeLineScript))
    m_gameScript->GameLost(1, ScoreBoard_Enemy::STRING);
}

void Charge::LateUpdate() {
  // Blinking runs after the animation step, so the closed eyes win over any animated sprite.
  if (!m_eyeRenderer || m_eyeBlink.empty()) return;
  if (m_eyeBlinking) {
    m_eyeRenderer->image = m_eyeBlink;
    return;
  }
  float r = random().Range(0.0f, 2.0f);
  float now = static_cast<float>(Time());
  // The random part is drawn anew in each frame, so a blink falls between 3 and 5 seconds after
  // the last one and tends to come early: at 3.2 s one draw in ten already passes.
  if (now - m_lastEyeBlinkTImestamp > 3 + r && !IsPlayingSpecialAnim()) {
    m_lastEyeBlinkTImestamp = now;
    StartRoutine("BlinkEye", BlinkEye());
  }
}

eng::Routine Charge::BlinkEye() {
  m_eyeBlinking = true;
  if (m_eyeRenderer) m_eyeRenderer->image = m_eyeBlink;
  co_await eng::WaitSeconds(0.12f);
  m_eyeBlinking = false;
  if (m_eyeRenderer) m_eyeRenderer->image = m_eyeOpen;
}

void Charge::SetLines() {
  // A line that came with the charge is used as it is; otherwise one is created.
  if (!m_redLine_GO)
    m_redLine_GO = CreateSegmentLine(gameObject(), "red_line", {1, 0.35f, 0.35f, 1})->gameObject().Self();
  m_chargeLineScript = LinesOf(*m_redLine_GO);
}

void Charge::SetLineSpeed(float speed, bool fast) { SetLinesSpeed(m_chargeLineScript, speed, fast); }

void Charge::DestroyLinesDelayed(float delay) {
  Invoke("DestroyLines", delay, [this] { DestroyLines(); });
}

void Charge::DestroyLines() {
  if (m_redLine_GO) scene().Destroy(m_redLine_GO.get());
}

void Charge::MoveLineBreakFX() {
  eng::Vec3 to = gameObject().Position();
  // Without an anchor both ends are the charge's own position. The line is not destroyed here but
  // in the callback handed to the effect.
  eng::Vec3 from = m_anchorGO ? m_anchorGO->Position() : to;
  StartRoutine("MoveLineBreakFX", LineBreakEffect(gameObject(), from, to, [this] { DestroyLines(); }));
}

}  // namespace lk
