// The scene objects a script names: by name ("pause") or by path ("HUD/pause", or its tail).
#pragma once

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace lk {

/// Every live object whose name is `name`, whose path is `name`, or whose path ends in "/name".
std::vector<eng::GameObject*> FindNamed(const eng::Scene& scene, const std::string& name);
/// True when the object shows: it and its parents are active, and an interface element's canvas
/// is switched on, and it is not on its way out (a page leaving).
bool IsShown(const eng::GameObject& object);
/// The text an object shows: its own interface text, or its first descendant's; null without one.
const std::string* ShownText(const eng::GameObject& object);

}  // namespace lk
