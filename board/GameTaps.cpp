// Reading a tap and resolving a battery's push: which charges move, which way, and what stops them.
#include <cmath>
#include <utility>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/TestPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"
#include "pieces/Battery.h"
#include "pieces/Blockers.h"
#include "pieces/Cages.h"
#include "pieces/Collectables.h"
#include "pieces/Conductors.h"
#include "pieces/GameRecorder.h"
#include "pieces/LoneCharges.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

// Turns a finished touch into the push of a battery and decides for each charge whether it moves.
// CheckTap finds the object under the touch, TapAction sorts out cards, and OnClickBattery checks
// the tap, uses up a volt and works through the charges. A tap that comes while a charge is
// blending is kept, and PlayKeptTap later sends it through the same OnClickBattery. The
// m_gameJustRecorded flag is cleared for each accepted tap, so that its charges share one
// snapshot.
void Game::CheckTap() {
  if (m_menuIngameScript && m_menuIngameScript->m_gamePaused) return;
  eng::Input& in = input();
  if (in.TouchCount() == 0) return;
  const eng::Touch& touch = in.GetTouch(0);
  if (touch.phase != eng::TouchPhase::Ended) return;
  if (eng::IsPointerOverUi(scene(), touch.position)) return;  // a tap meant for a button
  eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  eng::Vec3 world = camera->ScreenToWorld(touch.position);
  if (eng::Collider2D* hit = eng::Physics2D::OverlapPoint(scene(), {world.x, world.y})) TapAction(&hit->gameObject());
}

bool Game::AnyChargeBlending() const {
  return (m_pieces.RedCharge() && m_pieces.RedCharge()->IsAnimationTransition()) ||
         (m_pieces.BlueCharge() && m_pieces.BlueCharge()->IsAnimationTransition());
}

// Meant to be called repeatedly: while a charge blends or the menu is paused the tap stays kept
// for a later call. The age is tested first, so an old tap is dropped even when it still could not
// be played.
void Game::PlayKeptTap() {
  if (!m_play.HasKeptTap()) return;
  if (Time() - m_play.KeptTapTime() > KEPT_TAP_SECONDS + 1e-6) {
    m_play.TakeKeptTap();  // too late: a person has moved on
    return;
  }
  if (AnyChargeBlending() || (m_menuIngameScript && m_menuIngameScript->m_gamePaused)) return;
  eng::Ref<eng::GameObject> battery = m_play.TakeKeptTap();
  OnClickBattery(battery.get());
}

// Cards are recognised by a part of the object's name. Everything else goes on to OnClickBattery,
// which ignores objects without a Battery.
void Game::TapAction(eng::GameObject* object) {
  if (!object) return;
  const std::string& name = object->Name();
  if (name.find("memento") != std::string::npos) {
    // The memento card that popped up when it was picked up: a tap closes it.
    if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayBtnClick();
    if (m_pieces.Memento()) m_pieces.Memento()->RemoveMemento();
    return;
  }
  if (name.find("tut_btn_ok") != std::string::npos) {
    // The tutorial card comes with its own screen; a tap on it is never a battery tap.
    if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayBtnClick();
    return;
  }
  OnClickBattery(object);
}

// Direction 1 puts the push into x, other directions put it into y. The y here counts rows, so +1
// points down the board, opposite to world y.
void Game::SetChargePushDirection(int color, int dir, int push) {
  eng::Vec2 d = dir == 1 ? eng::Vec2{static_cast<float>(push), 0} : eng::Vec2{0, static_cast<float>(push)};
  m_play.SetPushDirection(color, d);
}

void Game::PushPullCharge(const Charge& charge, int row, int col) {
  // The board's own charge, the one the piece read through the const view.
  Charge* own = charge.gameObject().GetComponent<Charge>();
  if (!own) return;
  own->m_chargeInPushPull = true;
  own->SetRowColParams({row, col, true});
}

// Must be called before anything changes, as the snapshot is of the board as it stands. The first
// charge that changes something records, and the second finds the flag set. While a charge is
// semiconducting nothing is recorded and the flag stays clear.
void Game::RecordOncePerTap() {
  if (m_gameJustRecorded || m_transport.IsAnyChargeSemiConducting()) return;
  if (m_gameRecorder) m_gameRecorder->RecordGame();
  m_gameJustRecorded = true;
}

void Game::OnClickBattery(eng::GameObject* batteryGO) {
  Battery* battery = batteryGO ? batteryGO->GetComponent<Battery>() : nullptr;
  if (!battery) return;
  // The tap is kept before volts or hints are touched, so its replay passes every check below for
  // the first time.
  if (AnyChargeBlending()) {
    m_play.KeepTap(batteryGO->Self(), Time());
    return;
  }
  // This has to come before the hint check, because AcceptHintTap moves the hints on when it
  // agrees; a tap refused afterwards for charging would put them out of step.
  if (battery->m_batteryCharging) return;
  if (m_play.HintsMode() && !AcceptHintTap(batteryGO)) return;  // only the battery the hints expect
  if (m_testPlay && m_testPlay->RecordingHints())
    for (size_t i = 0; i < m_pieces.Batteries().size(); ++i)
      if (m_pieces.Batteries()[i].get() == battery) m_testPlay->RecordHintTap(static_cast<int>(i));
  if (battery->m_volts == 0) return;  // an empty battery does nothing

  battery->FlashBatteryMain();
  // A battery with -1 volts is not counted down, so it can be tapped without limit.
  if (battery->m_volts != -1) battery->UpdateVolts(-1);
  m_play.AcceptTap();
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayBatteryTap();
  m_gameJustRecorded = false;

  const eng::Vec3 batteryPos = batteryGO->Position();
  for (auto& chargeRef : m_pieces.ChargeObjects()) {
    Charge* charge = chargeRef ? chargeRef->GetComponent<Charge>() : nullptr;
    if (!charge) continue;
    const int row = charge->m_row, col = charge->m_col;
    // Inside a semiconductor a charge answers only to batteries of its passage's axis.
    if (charge->m_bInSemiconduction && charge->m_semiconductionDir != battery->m_dir) continue;
    // The battery's field is a rectangle of cells with its edges included; a charge outside it is
    // not pushed.
    if (col < battery->m_left || col > battery->m_right || row < battery->m_top || row > battery->m_bottom) continue;
    const eng::Vec3 chargePos = charge->gameObject().Position();
    // Gives 1 for a charge to the right of the battery or below it. The y comparison is turned
    // round because rows grow downwards while world y grows upwards.
    int away = battery->m_dir == 1 ? (batteryPos.x < chargePos.x ? 1 : -1) : (batteryPos.y > chargePos.y ? 1 : -1);
    // Equal colours repel, different ones attract. With the battery at x = -4 and the charge at x
    // = 2 in column 3, equal colours push it to column 4 and different ones pull it to column 2.
    int push = battery->m_color == charge->m_color ? away : -away;
    SetChargePushDirection(charge->m_color, battery->m_dir == 1 ? 1 : battery->m_dir, push);
    if (charge->m_bInSemiconduction) {
      m_transport.HandleSemiconductorChargeMovement(*charge, push);
      continue;
    }
    int targetRow = battery->m_dir == 1 ? row : row + push;
    int targetCol = battery->m_dir == 1 ? col + push : col;
    bool offBoard = targetCol < 1 || targetCol > m_grid.Columns() || targetRow < 1 || targetRow > m_grid.Rows() ||
                    m_transport.IsConductorRideOffBoard(*charge, targetRow, targetCol);
    if (offBoard || IsChargeBlocked(targetRow, targetCol) || IsLoneChargePresent(*charge, targetRow, targetCol) ||
        !IsChargeCageMoveAllowed(*charge, targetRow, targetCol)) {
      // A refused move leaves the string alone and records no snapshot, but the volt is already
      // spent.
      charge->AttemptMoveToPosition();
      continue;
    }
    // CheckDisconnectToNode only ever sets this flag, so it is cleared for each charge; otherwise
    // the second charge would see the first one's result.
    m_play.SetNodeDisconnected(false);
    CheckDisconnectToNode(*charge, targetRow, targetCol);
    // The order counts: the semiconductor is asked only when the conductor has not taken the
    // charge, and the last test looks at the charge after both calls.
    if (m_transport.CheckMoveToConductor(*charge, targetRow, targetCol) ||
        m_transport.CheckMoveToSemiconductor(*charge, targetRow, targetCol, battery->m_dir == 1 ? 1 : battery->m_dir) ||
        charge->m_bInSemiconduction)
      continue;  // the transport has taken the move over
    // When a node was unhooked, CheckDisconnectToNode has already asked for the snapshot, before
    // the string changed. Otherwise it is taken here, just before the charge moves.
    if (!m_play.NodeDisconnected()) RecordOncePerTap();
    charge->SetRowColParams({targetRow, targetCol, true});
  }
}

// Either charge can press the button, and a cage that is already unlocked is left alone. The spin
// and the voice follow 0.3 seconds later, so the charges are tested again when that call runs.
void Game::CheckButtonCagePress(Charge& charge, int row, int col) {
  (void)charge;
  if (!m_pieces.TheButtonCage() || m_pieces.TheButtonCage()->m_cageUnlocked) return;
  if (row != m_pieces.TheButtonCage()->m_buttonRow || col != m_pieces.TheButtonCage()->m_buttonCol) return;
  m_pieces.TheButtonCage()->UnlockCage();
  Invoke("InvokeChargeSpinCageOpen", 0.3f, [this] {
    if (m_pieces.RedCharge()) m_pieces.RedCharge()->TriggerSpin();
    if (m_pieces.BlueCharge()) m_pieces.BlueCharge()->TriggerSpin();
    if (auto* sounds = AudioManagerIngame::Instance(engine()))
      sounds->PlayChargeVoice(random().Range(0, 100) < 51 ? 2 : 1);
  });
}

}  // namespace lk
