// Anchored elements with pictures, texts and buttons, made in one call.
#include "screens/UiBuild.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace lk::ui {

// Builds canvas elements from a Place: Element creates the object and its rectangle, and Picture,
// Label and Button each add one component to it. The overloads taking a scene create the element
// first, and IconButton stacks these builders into a face, a tap handler and an optional icon
// child.
eng::GameObject* Element(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place) {
  eng::GameObject* object = scene.CreateObject(name, parent);
  auto* rect = object->AddComponent<eng::RectTransform>();
  if (place.fill) {
    // With the anchors on opposite corners, sizeDelta adds to the parent's size: -40 across a 1080
    // wide parent leaves 1040.
    rect->SetAnchors({0, 0}, {1, 1});
  } else {
    rect->SetAnchors(place.anchor, place.anchor);
  }
  rect->pivot = place.pivot;
  rect->sizeDelta = place.size;
  rect->SetAnchoredPosition(place.position);
  return object;
}

eng::UiImage* Picture(eng::GameObject& element, const std::string& path, eng::Color tint, bool catchesTaps) {
  auto* image = element.AddComponent<eng::UiImage>();
  image->image = path;
  image->color = tint;
  // A plain tint has no proportions to keep, so it fills the whole rectangle.
  image->preserveAspect = !path.empty();
  image->raycastTarget = catchesTaps;
  return image;
}

eng::UiImage* Picture(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                      const std::string& path, eng::Color tint, bool catchesTaps) {
  return Picture(*Element(scene, parent, name, place), path, tint, catchesTaps);
}

eng::UiText* Label(eng::GameObject& element, const std::string& text, float fontSize, eng::Color colour) {
  auto* label = element.AddComponent<eng::UiText>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  label->bestFit = true;
  label->minFontSize = fontSize * 0.5f;
  return label;
}

eng::UiText* Label(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                   const std::string& text, float fontSize, eng::Color colour) {
  return Label(*Element(scene, parent, name, place), text, fontSize, colour);
}

eng::UiButton* Button(eng::GameObject& element, std::function<void()> onClick) {
  auto* button = element.AddComponent<eng::UiButton>();
  button->onClick = std::move(onClick);
  // The picture must already be on the element; one added later keeps its own catchesTaps, which
  // is false by default.
  if (auto* image = element.GetComponent<eng::UiImage>()) image->raycastTarget = true;
  return button;
}

eng::GameObject* IconButton(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                            const std::string& icon, std::function<void()> onClick, const ButtonLook& look) {
  eng::GameObject* button = Element(scene, parent, name, place);
  // This replaces the preserveAspect that Picture has just set, and the face comes before Button
  // so that it takes the taps.
  Picture(*button, look.face)->preserveAspect = !look.stretchFace;
  Button(*button, std::move(onClick));
  if (!icon.empty()) {
    // The shorter side keeps the icon square and inside the face: 200 by 120 with a share of 0.58
    // gives 69.6.
    const float side = std::min(place.size.x, place.size.y) * look.iconShare;
    Picture(scene, button, "icon", {{0.5f, 0.5f}, {0, 0}, {side, side}}, icon);
  }
  return button;
}

}  // namespace lk::ui
