// The engine's debug log.
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/PrintableText.h"

namespace eng {

namespace {
/// The innermost capture of this thread: an engine runs on one thread, so a capture collects the
/// lines of the engines of its own thread, and captures on other threads (the level checker's
/// runs) neither see them nor end under it.
thread_local LogCapture* t_capture = nullptr;
}  // namespace

void Log(const std::string& text) {
  // One line, whatever the text holds: paths and names from outside may carry line breaks or
  // terminal escapes.
  const std::string line = Printable(text);
  if (t_capture) {
    t_capture->m_lines.push_back(line);
    if (t_capture->m_quiet) return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

LogCapture::LogCapture(bool quiet) : m_quiet(quiet), m_previous(t_capture) { t_capture = this; }
LogCapture::~LogCapture() { t_capture = m_previous; }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& l : m_lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
