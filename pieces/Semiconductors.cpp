#include "pieces/Semiconductors.h"

namespace lk {

SemiconductorBase::SemiconductorBase(SemiconductorType type, int row, int col, const std::string& templatePath)
    : BoardPiece(static_cast<int>(type), row, col, templatePath) {}

SemiconductorSingle::SemiconductorSingle(int row, int col)
    : SemiconductorBase(SemiconductorType::SINGLE, row, col, "Prefabs/Semiconductor/semiconductor_single_1") {}

SemiconductorBlocker::SemiconductorBlocker(int row, int col)
    : SemiconductorBase(SemiconductorType::BLOCKER, row, col, "Prefabs/Semiconductor/semiconductor") {}

SemiconductorTranslator::SemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir)
    : SemiconductorBase(SemiconductorType::TRANSLATOR, row, col, "Prefabs/Semiconductor/semiconductor"),
      m_targetRow(targetRow),
      m_targetCol(targetCol),
      m_dir(dir) {}

}  // namespace lk
