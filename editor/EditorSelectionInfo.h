// What the editor tells the designer about the thing under the pointer or selected: a palette
// button's piece, a piece's values in file terms, and the keys that act on it.
#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace lk {

struct SelectionInfo {
  std::string what;  ///< "Node 3,3 · red end to 3,2 · blue end to 3,4"
  std::string keys;  ///< "WASD move · F1 / F2 turn the red / blue marker · Del delete"
};

/// The piece a palette button creates ("" for a name that is no palette button).
std::string PaletteButtonTitle(const std::string& buttonName);

/// The values and keys of a selected object (a piece, a battery, a charge or the bulb).
SelectionInfo DescribeSelection(const eng::GameObject& object);

}  // namespace lk
