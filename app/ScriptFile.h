// The script of a `lumenknot script` run: one step per line, read and checked before the run
// starts, so that a typo on the last line stops the run before it plays anything.
#pragma once

#include <string>
#include <vector>

namespace lk {

/// One line of a script. Points are on the 1080 x 1920 reference canvas, from its top left.
struct ScriptStep {
  enum class Kind {
    Wait,           ///< wait S
    Tap,            ///< tap NAME
    TapAt,          ///< tapat X Y
    Drag,           ///< drag X1 Y1 X2 Y2 S
    KeyBack,        ///< key back
    Battery,        ///< battery N
    Hints,          ///< hints
    Shot,           ///< shot NAME
    Quit,           ///< quit
    Network,        ///< network on|off (the test services' network)
    SetPref,        ///< pref KEY VALUE
    ExpectScene,    ///< expect scene NAME
    ExpectVisible,  ///< expect visible NAME
    ExpectHidden,   ///< expect hidden NAME
    ExpectText,     ///< expect text NAME "TEXT"
    ExpectPref,     ///< expect pref KEY VALUE
    ExpectState,    ///< expect state STATE
  };
  Kind kind = Kind::Wait;
  int line = 0;
  std::string name;  ///< object, scene, key, state or picture name
  std::string text;  ///< expected text or stored value
  float numbers[5] = {0, 0, 0, 0, 0};
};

struct ScriptParse {
  std::vector<ScriptStep> steps;
  int errorLine = 0;  ///< 0 when the script reads well
  std::string error;
};

/// Reads a script; blank lines and lines starting with '#' are skipped. Words are separated by
/// spaces; a word in double quotes may hold spaces (\" and \\ inside it stand for " and \).
ScriptParse ParseScript(const std::string& source);

/// The names `expect state` takes: the board's game states.
bool IsGameStateName(const std::string& name);

}  // namespace lk
