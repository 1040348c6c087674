// The engine's debug log.
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/PrintableText.h"

namespace eng {

namespace {
LogCapture* g_capture = nullptr;
}

void Log(const std::string& text) {
  // One line, whatever the text holds: paths and names from outside may carry line breaks or
  // terminal escapes.
  const std::string line = Printable(text);
  if (g_capture) {
    g_capture->m_lines.push_back(line);
    if (g_capture->m_quiet) return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

LogCapture::LogCapture(bool quiet) : m_quiet(quiet), m_previous(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = m_previous; }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& l : m_lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
