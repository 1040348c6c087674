#include "pieces/StarAnimator.h"

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"
#include "pieces/Collectables.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

void StarAnimator::Start() {
  if (!m_gameScript) return;
  m_listCollectables = &m_gameScript->Pieces().Collectables();
  StartRoutine("AnimateStarRandomly", AnimateStarRandomly());
}

eng::Routine StarAnimator::AnimateStarRandomly() {
  co_await eng::WaitSeconds(1.0f);
  // By index: a star picked up meanwhile has left the list.
  for (size_t i = 0; i < m_listCollectables->size(); ++i) {
    CollectableColored& collectable = *(*m_listCollectables)[i];
    collectable.TriggerIntroAnim();
    if (collectable.IsStar())
      if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayStarEntry();
    co_await eng::WaitSeconds(0.25f);
  }
  eng::Random& random = engine().GetVisualRandom();
  for (;;) {
    const GameState state = m_gameScript->Play().State();
    if (state == GameState::LOST || state == GameState::WON || m_listCollectables->empty()) co_return;
    const int pick = random.Range(0, static_cast<int>(m_listCollectables->size()));
    (*m_listCollectables)[pick]->TryAnimateIdle();
    co_await eng::WaitSeconds(3.0f + random.Range(0.0f, 3.0f));
  }
}

}  // namespace lk
