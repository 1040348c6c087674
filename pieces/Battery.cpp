/*
 * Keeps a battery's count m_volts and its row of icons in step: -1 is endless, 0 is dead, and a
 * positive count is what is left to spend. SpawnBattery starts the cut-out fade, the fade starts
 * CreateVolts, and that collects the icons in m_listVolts, with icon n at index n - 1. UpdateVolts
 * and RechargeBattery then switch icons by that index. The timed steps are routines, so objects
 * they use are tested again after a wait.
 */
#include "pieces/Battery.h"

#include <nlohmann/json.hpp>

#include "board/BoardForPieces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "progress/GameProgress.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {
// An empty name or a missing child gives an empty reference, which the users of these fields test
// for.
eng::Ref<eng::GameObject> ChildRef(eng::GameObject& parent, const std::string& name) {
  // A field names a child by its name or by its path below the battery ("art/volts").
  eng::GameObject* o = name.empty()                          ? nullptr
                       : name.find('/') != std::string::npos ? parent.FindPath(name)
                                                             : parent.FindDescendant(name);
  return o ? o->Self() : eng::Ref<eng::GameObject>();
}
}  // namespace

// The children are looked up right here, so they must already exist below the battery when the
// fields are applied.
void Battery::Configure(const nlohmann::json& fields) {
  m_color = fields.value("m_color", m_color);
  m_startFX_GO = ChildRef(gameObject(), fields.value("m_startFX_GO", ""));
  m_voltsGO = ChildRef(gameObject(), fields.value("m_voltsGO", ""));
  m_glowFX_GO = ChildRef(gameObject(), fields.value("m_glowFX_GO", ""));
}

void Battery::Awake() {
  // The effects and the volts display appear only once the battery has faded in.
  for (auto* fx : {m_startFX_GO.get(), m_glowFX_GO.get(), m_voltsGO.get()})
    if (fx) fx->SetActive(false);
}

void Battery::SetParams(BatteryParams param) {
  m_left = param.left;
  m_right = param.right;
  m_top = param.top;
  m_bottom = param.bottom;
  m_dir = param.dir;
  m_volts = param.volts;
  gameObject().SetRotation(param.angle);
  // The minus sign reads as a bar when turned with a side battery, so it stays upright.
  for (const char* path : {"art/sign", "sign"})
    if (eng::GameObject* sign = gameObject().FindPath(path)) sign->SetRotation(0);
  if (m_volts == 0)
    if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>())
      sprite->material.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
  BoardForPieces* game = BoardOf(engine());
  if (game && Shared(engine()).m_currentLocation > 1 && game->Grid().Type() == 1) {
    eng::Vec3 p = gameObject().Position();
    // Lowers the current position by 1, so a second call without placing the battery anew would
    // lower it again.
    gameObject().SetPosition({p.x, p.y - 1, p.z});
  }
}

void Battery::SpawnBattery() {
  if (IsProp()) return;
  // The rotation is set while the effect is still switched off by Awake, before the fade turns it
  // on.
  eng::GameObject* fx = m_dir == 2 ? m_startFX_GO.get() : m_glowFX_GO.get();
  if (fx)
    for (auto* particles : fx->GetComponentsInChildren<eng::ParticleSystem>())
      particles->config.startRotation = 1.5707963f;
  StartRoutine("FadeInCutoutBattery", FadeInCutoutBattery());
}

eng::Routine Battery::FadeInCutoutBattery() {
  auto* overlay = gameObject().GetComponent<eng::SpriteRenderer>();
  if (overlay) overlay->SetEnabled(true);
  float cutoff = 1.0f;
  constexpr float kMinimum = 0.6f;
  // Falls from 1 to 0.6 at 0.45 per second, so the fade takes about 0.9 seconds; the max stops it
  // exactly at the limit, which ends the loop.
  while (cutoff > kMinimum) {
    if (overlay) overlay->material.SetFloat("_Cutoff", cutoff);
    cutoff = std::max(kMinimum, cutoff - 0.45f * DeltaTime());
    co_await eng::NextFrame();
  }
  if (overlay) overlay->SetEnabled(false);
  SetAnimTrigger("show_quick");
  if (m_startFX_GO) m_startFX_GO->SetActive(true);
  Invoke("DestroyStartFX", 3.0f, [this] { DestroyStartFX(); });
  // In the scene named "editor" neither the volt icons nor the glow appear.
  if (scene().Name() != "editor") {
    StartRoutine("CreateVolts", CreateVolts());
    if (m_glowFX_GO) m_glowFX_GO->SetActive(true);
  }
}

eng::Routine Battery::CreateVolts() {
  if (IsProp()) co_return;
  // An endless battery has nothing to count, so its display is removed altogether.
  if (m_volts == -1) {
    if (m_voltsGO) scene().Destroy(m_voltsGO.get());
    co_return;
  }
  // Leaves m_listVolts empty; RechargeBattery fills it if the battery is revived.
  if (m_volts == 0) {
    FlashBatteryDead();
    co_return;
  }
  m_batteryCharging = true;
  co_await eng::WaitSeconds(1.0f);
  if (m_voltsGO) {
    m_voltsGO->SetActive(true);
    for (int index = 1; index <= MAX_VOLTS; ++index) {
      if (!m_voltsGO) break;
      eng::GameObject* icon = m_voltsGO->FindChild(std::to_string(index));
      if (icon) {
        icon->SetActive(m_volts >= index);
        // Hidden icons are collected as well, as the index must match the number: with 3 volts,
        // icons 1 to 3 show and the later ones wait dark in the list.
        m_listVolts.push_back(icon->Self());
      }
      co_await eng::WaitSeconds(0.05f);
    }
  }
  m_batteryCharging = false;
}

void Battery::SetAnimTrigger(const char* trigger) {
  if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>()) animator->SetTrigger(trigger);
}

void Battery::DestroyStartFX() {
  if (m_startFX_GO) scene().Destroy(m_startFX_GO.get());
}

void Battery::DestroyBattery() { scene().Destroy(&gameObject()); }

void Battery::FlashBatteryMain() { StartRoutine("FlashBattery", FlashBattery()); }

eng::Routine Battery::FlashBattery() {
  SetAnimTrigger("click");
  co_await eng::WaitSeconds(0.2f);
}

// An index without an icon is ignored, so the count can change even when the display is missing or
// not yet filled.
void Battery::SetIconLit(int index, bool lit) {
  if (index >= 0 && index < static_cast<int>(m_listVolts.size()) && m_listVolts[index])
    m_listVolts[index]->SetActive(lit);
}

void Battery::UpdateVolts(int delta) {
  if (m_volts <= 0) return;
  // The icon goes dark before the count changes: at 3 volts index 2, which is icon 3, is switched
  // off, and a delta of -1 then leaves 2. Endless and dead batteries have returned above.
  SetIconLit(m_volts - 1, false);
  m_volts += delta;
  if (m_volts == 0) FlashBatteryDead();
}

void Battery::FlashBatteryDead() {
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayBatteryDie();
  SetAnimTrigger("death");
  eng::Vec3 p = gameObject().Position();
  if (eng::GameObject* fx = resources().Instantiate(scene(), "BatteryDischargeFx", p, m_dir == 1 ? 90.0f : 0.0f))
    scene().Destroy(fx, 2.0f);
}

// True means only that the recharge has begun; the volts arrive over the following steps of the
// routine.
bool Battery::TryChargingBattery() {
  if (m_volts == -1 || m_volts > 5 || m_charging) return false;
  StartRoutine("RechargeBattery", RechargeBattery());
  return true;
}

eng::Routine Battery::RechargeBattery() {
  m_charging = true;
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayBatteryRevive();
  // Must be read before the loop below raises the count, as it decides whether the idle animation
  // has to replace the dead one.
  bool revived = m_volts == 0;
  if (m_voltsGO) {
    m_voltsGO->SetActive(true);
    // A battery that started dead never filled its icons: take them now.
    for (int index = static_cast<int>(m_listVolts.size()) + 1; index <= MAX_VOLTS; ++index)
      if (eng::GameObject* icon = m_voltsGO->FindChild(std::to_string(index))) {
        // Added dark, so that the loop below can light them one after another.
        icon->SetActive(false);
        m_listVolts.push_back(icon->Self());
      }
  }
  // The count doubles as the index of the next icon: at 2 it lights index 2, which is icon 3, and
  // becomes 3. The loop ends at 6.
  while (m_volts <= 5) {
    SetIconLit(m_volts, true);
    ++m_volts;
    co_await eng::WaitSeconds(0.05f);
  }
  m_charging = false;
  if (revived) TryAnimIdle();
  if (GameProgress* progress = GameProgress::Instance(engine())) progress->SetBatteryChargedOnce(1);
}

void Battery::TryBlink() const {
  auto* animator = gameObject().GetComponentInChildren<eng::Animator>();
  // A prop never blinks, and a blink that falls into a running transition is dropped, not queued.
  if (!animator || IsProp() || animator->IsInTransition()) return;
  animator->SetTrigger("blink");
}

}  // namespace lk
