// The loading tip's rotation and texts.
#include "screens/Tips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/GameProgress.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

// Hands out the text of a loading tip, either the one asked for or the next in a rotation whose
// position is kept in GameProgress. Without that object every unforced call gives tip 2.
void Tips::Awake() {
  if (eng::GameObject* holder = scene().FindAnywhere("GameProgress"))
    m_gameProgressScript = holder->GetRef<GameProgress>();
}

int Tips::NextTipNumber(int stored) {
  // Past the last tip the count wraps to 1, which the next check turns into 2: a stored 7 gives 8,
  // then 2, and a stored 3 gives 4, then 5.
  int n = stored + 1 >= MAX_TIPS + 1 ? 1 : stored + 1;
  // Tips 1, 4 and 8 speak of things that come later; they are shown only when asked for.
  if (n == 1 || n == 8) return 2;
  if (n == 4) return 5;
  return n;
}

std::string Tips::GetTip(int forcedTipNum) {
  int n = forcedTipNum;
  if (n == 0) {
    GameProgress* progress = m_gameProgressScript.get();
    n = NextTipNumber(progress ? progress->GetTipNumber() : 1);
    // Forced tips skip this, so they don't disturb the rotation.
    if (progress) progress->SetTipNumber(n);
  }
  const LocalisationManager* texts = LocalisationManager::Instance(scene());
  if (!texts) return "";
  switch (n) {
    case 1: return texts->m_strTipUseSpinwheel;
    case 2: return texts->m_strTipCustomUnlock;
    case 3: return texts->m_strTipHintSolve;
    case 4: return texts->m_strTipSpinToSpin;
    case 5: return texts->m_strTipTrophy;
    case 6: return texts->m_strTipHiddenPhoto;
    case 7: return texts->m_strTipExtraCharge;
    case 8: return texts->m_strTipSpinCharge;
    default: return "";
  }
}

}  // namespace lk
