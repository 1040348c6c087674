/*
 * Finds the scene objects a script name refers to and tells what a player would see of them. The
 * three functions keep no state and only read the scene.
 */
#include "app/ScriptObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "screens/PageMotion.h"

namespace lk {

std::vector<eng::GameObject*> FindNamed(const eng::Scene& scene, const std::string& name) {
  std::vector<eng::GameObject*> found;
  const bool path = name.find('/') != std::string::npos;
  for (const auto& object : scene.Objects()) {
    if (!object->IsAlive()) continue;
    if (!path) {
      if (object->Name() == name) found.push_back(object.get());
      continue;
    }
    std::string full = object->Path();
    // "HUD/pause" matches "Main/HUD/pause" but not "OldHUD/pause", because a slash must stand
    // before the tail. The strict size test keeps that index from wrapping below zero.
    if (full == name ||
        (full.size() > name.size() && full.ends_with(name) && full[full.size() - name.size() - 1] == '/'))
      found.push_back(object.get());
  }
  return found;
}

bool IsShown(const eng::GameObject& object) {
  // A page on its way out is gone for the player already: it is only its picture leaving.
  if (!object.ActiveInHierarchy() || IsLeaving(object)) return false;
  // One disabled canvas anywhere up the chain hides the object.
  for (const eng::GameObject* o = &object; o; o = o->Parent())
    if (auto* canvas = o->GetComponent<eng::Canvas>(); canvas && !canvas->Enabled()) return false;
  return true;
}

const std::string* ShownText(const eng::GameObject& object) {
  // An own text ends the search even when empty; otherwise children are searched depth first.
  if (auto* text = object.GetComponent<eng::UiText>()) return &text->text;
  for (const eng::GameObject* child : object.Children())
    if (const std::string* text = ShownText(*child)) return text;
  return nullptr;
}

}  // namespace lk
