// What an attempt has earned and how it ended.
#include "board/LevelResult.h"

#include "pieces/Insulators.h"

namespace lk {

InsulatorBase* LevelResult::InsulatorKiller() const { return m_insulatorKiller.get(); }

}  // namespace lk
