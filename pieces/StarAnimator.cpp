#include "pieces/StarAnimator.h"

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"
#include "pieces/Collectables.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

void StarAnimator::Start() {
  if (!m_gameScript) return;
  StartRoutine("AnimateStarRandomly", AnimateStarRandomly());
}

eng::Routine StarAnimator::AnimateStarRandomly() {
  co_await eng::WaitSeconds(1.0f);
  // By index, through the board at each step: a star picked up meanwhile has left the list, and
  // the board itself may be gone.
  for (size_t i = 0; m_gameScript && i < m_gameScript->Pieces().Collectables().size(); ++i) {
    const CollectableColored& collectable = *m_gameScript->Pieces().Collectables()[i];
    collectable.TriggerIntroAnim();
    if (collectable.IsStar())
      if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayStarEntry();
    co_await eng::WaitSeconds(0.25f);
  }
  eng::Random& random = engine().GetVisualRandom();
  for (;;) {
    if (!m_gameScript) co_return;
    const GameState state = m_gameScript->Play().State();
    const auto collectables = m_gameScript->Pieces().Collectables();
    if (state == GameState::LOST || state == GameState::WON || collectables.empty()) co_return;
    const int pick = random.Range(0, static_cast<int>(collectables.size()));
    collectables[pick]->TryAnimateIdle();
    co_await eng::WaitSeconds(3.0f + random.Range(0.0f, 3.0f));
  }
}

}  // namespace lk
