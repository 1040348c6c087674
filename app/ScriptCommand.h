// `lumenknot script`: plays a script (app/ScriptFile.h) on a running engine, headless at fixed
// 1/60 s frames, as a player would: taps on named buttons, keys, waits, pictures and checks.
#pragma once

#include <iosfwd>
#include <string>

#include "app/ScriptFile.h"

namespace eng {
class Engine;
}  // namespace eng

namespace lk {

struct ScriptRunOptions {
  std::string fileName;  ///< as failures name it
  std::string outDir = ".";
};

/// Runs the steps on the engine's open scene. A failed check writes "FILE:LINE: expected ...,
/// got ..." to err and returns 1; otherwise the closing line {"scene": ..., "frames": ...,
/// "seconds": ...} goes to out and the result is 0.
int RunScriptSteps(eng::Engine& engine, const ScriptParse& script, const ScriptRunOptions& options, std::ostream& out,
                   std::ostream& err);

}  // namespace lk
