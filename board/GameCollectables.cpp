// The board controller's part in the collectables: at level start it takes out what the player
// has collected for good in an earlier play of the level.
#include "board/Game.h"
#include "pieces/Collectables.h"

namespace lk {

void Game::RemoveAlreadyCollectedCollectable() {
  // From the last to the first: each removal takes the collectable out of the list.
  for (size_t i = m_pieces.Collectables().size(); i-- > 0;)
    if (m_pieces.Collectables()[i]->IsAlreadyCollected()) m_pieces.Collectables()[i]->RemoveCollectable();
}

}  // namespace lk
