#include "editor/EditorTool.h"

namespace lk {

EditorTool* EditorTool::instance = nullptr;

}  // namespace lk
