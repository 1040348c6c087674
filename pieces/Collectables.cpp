#include "pieces/Collectables.h"

namespace lk {

int CollectableBase::m_totalCount = 0;

namespace {
// The count goes up before the piece is built, so that its number is known while building.
const std::string& CountAndPass(const std::string& templatePath) {
  ++CollectableBase::m_totalCount;
  return templatePath;
}
}  // namespace

CollectableBase::CollectableBase(CollectableType type, int row, int col, const std::string& templatePath)
    : BoardPiece(static_cast<int>(type), row, col, CountAndPass(templatePath)), m_ID(m_totalCount) {}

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

CollectableColored::CollectableColored(int row, int col, int color, int points)
    : CollectableBase(CollectableType::COLLECTABLE_COLORED, row, col, TemplateFor(color)),
      m_color(color),
      m_points(points) {}

}  // namespace lk
