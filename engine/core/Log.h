// The engine's debug log: one plain line per call, to standard error.
#pragma once

#include <string>
#include <vector>

namespace eng {

/// Writes one line to the debug log, its control characters shown escaped (see Printable). Tests
/// can capture the lines with LogCapture.
void Log(const std::string& text);

/// While alive, collects every line logged on its own thread (and still prints it unless quiet);
/// captures nest within a thread.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& Lines() const { return m_lines; }
  bool Contains(const std::string& fragment) const;

 private:
  friend void Log(const std::string& text);
  std::vector<std::string> m_lines;
  bool m_quiet;
  LogCapture* m_previous;
};

}  // namespace eng
