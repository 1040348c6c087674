/*
 * Makes the collectables, looks for charges near them and carries out the pick-up. Update looks on
 * some frames only, asks CheckColorAndCollisionWithCharges, and on a hit adds the points and calls
 * PickUp, which branches on the colour code. Most kinds then run down through RemoveCollectable
 * and DestroyCollectable to the board's RemovePiece, after which the object must not be touched. A
 * memento is different: it stays as a card until RemoveMemento is called.
 */
#include "pieces/Collectables.h"

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/Rules.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "progress/GameProgress.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {

/// The first sprite among the object's descendants (the object itself not included).
eng::SpriteRenderer* FirstChildSprite(const eng::GameObject& object) {
  for (const eng::GameObject* child : object.Children())
    if (auto* sprite = child->GetComponentInChildren<eng::SpriteRenderer>()) return sprite;
  return nullptr;
}

// Compares x and y only, so the depth at which a piece is drawn does not count.
float PlanarDistance(const eng::GameObject& a, const eng::GameObject& b) {
  return eng::Distance(a.Position().xy(), b.Position().xy());
}
}  // namespace

CollectableBase::CollectableBase(BoardForPieces& game, CollectableType type, int row, int col,
                                 const std::string& templatePath)
    : BoardPiece(game, static_cast<int>(type), row, col, templatePath), m_ID(game.CountCollectable()) {
  // The alternator is shared through the engine and flipped by each new collectable, so intervals
  // run 3, 4, 3, 4 or the reverse. Neighbours in creation order thus look on different frames for
  // the most part and meet only on multiples of 12.
  bool& alternator = Shared(game.engine()).m_collectableFrequencyAlternator;
  m_frequency = alternator ? 3 : 4;
  alternator = !alternator;
}

// The default covers the memento codes 6 to 15, and also any code outside 1 to 15.
std::string CollectableColored::TemplateFor(int color) {
  switch (color) {
    case 1: return "Prefabs/Collectable/collectable_star_red";
    case 2: return "Prefabs/Collectable/collectable_star_blue";
    case 3: return "Prefabs/Collectable/collectable_star_general";
    case 4: return "Prefabs/Collectable/collectable_coin_invisible";
    case 5: return "Prefabs/Collectable/collectable_volts";
    default: return "Prefabs/Collectable/collectable_memento";
  }
}

CollectableColored::CollectableColored(BoardForPieces& game, int row, int col, int color, int points)
    : CollectableBase(game, CollectableType::COLLECTABLE_COLORED, row, col, TemplateFor(color)),
      m_color(color),
      m_points(points) {
  if (!m_gameScript) return;
  if (!m_GO) {
    // Without art the collectable still lies on its cell and can be picked up.
    std::string path = TemplateFor(color);
    // The object is named after the last part of the path: "Prefabs/Collectable/collectable_volts"
    // gives "collectable_volts".
    eng::GameObject* object = m_gameScript->scene().CreateObject(path.substr(path.rfind('/') + 1));
    object->SetPosition(m_gameScript->GetPosFromRowCol(row, col));
    m_GO = object->Self();
  }
  // Mementos share one template, so the photo is set here: colour 6 shows "Memento/M1" and colour
  // 15 "Memento/M10".
  if (IsMemento())
    if (eng::SpriteRenderer* photo = FirstChildSprite(*m_GO))
      photo->image = "Memento/M" + std::to_string(MementoNumber());
  // Coins and volts keep a null m_anim, and SetTrigger passes over it.
  if (IsStar() || IsMemento())
    if (auto* anim = m_GO->GetComponentInChildren<eng::Animator>()) m_anim = anim->RefTo<eng::Animator>();
  if (IsStar())
    if (eng::GameObject* fx = m_GO->FindDescendant("StarPickFx")) m_starPick_FX = fx->Self();
}

void CollectableColored::Update() {
  if (m_pickedAlready || !m_gameScript) return;
  // With a frequency of 3 the look happens on frames 3, 6, 9 and so on; a charge that comes and
  // goes between two looks is not noticed.
  if (m_gameScript->engine().GetClock().FrameCount() % m_frequency != 0) return;
  if (!CheckColorAndCollisionWithCharges()) return;
  // Set before the pick-up because a memento stays on the board afterwards: without the flag it
  // would give its points again at the next look.
  m_pickedAlready = true;
  m_gameScript->AddPoints(m_points);
  // Must stay the last statement, since the pick-up may delete this object.
  PickUp();
}

// A red or blue star takes the first charge of its own colour within reach. The other kinds accept
// either charge and go through the whole list, so with both charges in reach only the later one in
// the list spins.
bool CollectableColored::CheckColorAndCollisionWithCharges() {
  if (!m_GO || !m_gameScript) return false;
  const bool colouredStar = m_color == 1 || m_color == 2;
  Charge* lastCounting = nullptr;
  for (const auto& chargeRef : m_gameScript->Pieces().ChargeObjects()) {
    Charge* charge = chargeRef ? chargeRef->GetComponent<Charge>() : nullptr;
    if (!charge || PlanarDistance(*m_GO, charge->gameObject()) >= COLLECTABLE_COLLISION_DIST) continue;
    if (colouredStar) {
      if (charge->m_color != m_color) continue;  // a star of the other colour lets it pass
      charge->TriggerSpin();
      return true;
    }
    lastCounting = charge;
  }
  if (!lastCounting) return false;
  lastCounting->TriggerSpin();
  return true;
}

// In each branch that removes the collectable, the removal comes last, because the sounds, the
// progress calls and the pick effect still need its members. Sound and progress may each be
// missing without stopping the rest.
void CollectableColored::PickUp() {
  AudioManagerIngame* sounds = AudioManagerIngame::Instance(m_gameScript->engine());
  GameProgress* progress = m_gameScript->Progress();
  const int level = Shared(m_gameScript->engine()).m_currentLevel;
  const int objective = Shared(m_gameScript->engine()).m_currentObjective;
  if (IsStar()) {
    if (sounds) sounds->PlayCollectable(1);
    m_gameScript->UpdateStarsCollected();
    RemoveCollectable();
  } else if (IsMemento()) {
    Shared(m_gameScript->engine()).m_achievementDone = true;
    // Kept by level and ID only; coins and volts are kept by objective as well.
    if (progress) progress->CollectMemento(level, m_ID, MementoNumber());
    if (sounds) sounds->PlayCollectable(3);
    SetTrigger("popup");  // the card stays until it is tapped
  } else if (m_color == 4) {
    if (sounds) sounds->PlayCollectable(2);
    Shared(m_gameScript->engine()).m_spinCollected = true;
    if (progress) progress->CollectInvisibleCoin(level, objective, m_ID);
    ShowPickEffect("SpinwheelPickFx");
    RemoveCollectable();
  } else if (m_color == 5) {
    if (sounds) sounds->PlayCollectable(4);
    if (progress) {
      // Two more battery chargers, shown on the HUD's charger display at once.
      progress->CollectVolts(level, objective, m_ID);
      // Read after CollectVolts, so that the display shows the count with the new chargers in it.
      m_gameScript->UpdateChargerDisplay(progress->GetBatteryCharger());
    }
    ShowPickEffect("VoltagePickFx");
    RemoveCollectable();
  }
}

// Needs the scene object for its position and scene, so it has to run before RemoveCollectable.
void CollectableColored::ShowPickEffect(const std::string& templatePath) {
  if (!m_GO) return;
  eng::Vec3 p = m_GO->Position();
  eng::Scene& scene = m_GO->GetScene();
  if (eng::GameObject* fx =
          m_gameScript->engine().GetResources().Instantiate(scene, templatePath, {p.x, p.y + 0.6f, p.z}))
    scene.Destroy(fx, 2.0f);
}

void CollectableColored::RemoveCollectable() {
  if (eng::GameObject* fx = m_starPick_FX.get(); fx && m_GO) {
    // The sparkle outlives the star: it stays where the star was and plays out.
    fx->SetParent(nullptr);
    fx->SetPosition(m_GO->Position());
    fx->SetActive(true);
    fx->GetScene().Destroy(fx, 2.5f);
  }
  DestroyCollectable();
}

// RemovePiece drops the list's hold on this piece, so no member may be read after it. Without a
// board only the scene object goes.
void CollectableColored::DestroyCollectable() {
  DestroyObject();
  if (m_gameScript) m_gameScript->RemovePiece(*this);
}

void CollectableColored::RemoveMemento() {
  SetTrigger("hide");
  // The delay leaves the "hide" animation time to play. Only the scene object is destroyed here;
  // the piece is not taken off the board's list.
  if (m_GO) m_GO->GetScene().Destroy(m_GO.get(), 2.0f);
}

void CollectableColored::TryAnimateIdle() const {
  if (!IsStar() || !m_anim || !m_gameScript) return;
  int r = m_gameScript->engine().GetVisualRandom().Range(0, 100);
  // The bounds are inclusive: 33 gives idle_4, 34 and 66 give idle_2, 67 gives idle_3.
  SetTrigger(r <= 33 ? "idle_4" : (r <= 66 ? "idle_2" : "idle_3"));
}

void CollectableColored::TriggerIntroAnim() const {
  if (IsStar()) SetTrigger("intro");
}

// Answers false for stars, whose colours have no flag here, and also when there is no progress to
// ask.
bool CollectableColored::IsAlreadyCollected() const {
  const GameProgress* progress = m_gameScript ? m_gameScript->Progress() : nullptr;
  if (!progress) return false;
  const int level = Shared(m_gameScript->engine()).m_currentLevel;
  const int objective = Shared(m_gameScript->engine()).m_currentObjective;
  if (m_color == 4) return progress->GetInvisibleCoinCollected(level, objective, m_ID) == 1;
  if (m_color == 5) return progress->GetVoltCollected(level, objective, m_ID) == 1;
  if (IsMemento()) return progress->GetMementoCollected(level, m_ID) == 1;
  return false;
}

void CollectableColored::SetTrigger(const std::string& trigger) const {
  if (eng::Animator* anim = m_anim.get()) anim->SetTrigger(trigger);
}

}  // namespace lk
