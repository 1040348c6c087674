// Resuming a chain of nested routines from its innermost member.
#include "engine/core/Routine.h"

namespace eng {

WaitKind Routine::Resume(float* waitSeconds) {
  if (Done()) return WaitKind::None;
  auto& root = m_handle.promise();
  Handle target = root.leaf ? root.leaf : m_handle;
  root.wait = WaitKind::None;
  target.resume();
  if (root.error) {
    auto error = std::exchange(root.error, nullptr);
    std::rethrow_exception(error);
  }
  if (m_handle.done()) return WaitKind::None;
  if (waitSeconds) *waitSeconds = root.waitSeconds;
  return root.wait;
}

}  // namespace eng
