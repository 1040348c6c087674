// Anchored pictures, labels and buttons made in one call.
#include "scenes/MenuWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace lk::menu_ui {

// Turns a Place into a RectTransform and puts a picture, a text or a button on it. Picture, Label
// and IconButton all go through Element, and IconButton then adds its face and icon as child
// pictures, the icon last so that it is on top. Fill marks a stretched element with a negative
// anchor, which Element must recognise before it uses the anchor as a position.
Place Fill(eng::Vec2 inset) { return {{-1, -1}, {0, 0}, inset, {0.5f, 0.5f}}; }

eng::GameObject* Element(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place) {
  eng::GameObject* object = scene.CreateObject(name, parent);
  auto* rect = object->AddComponent<eng::RectTransform>();
  // Only x is tested for Fill's mark, so a real anchor must not have a negative x.
  if (place.anchor.x < 0) {
    rect->SetAnchors({0, 0}, {1, 1});
  } else {
    rect->SetAnchors(place.anchor, place.anchor);
  }
  rect->pivot = place.pivot;
  // For a stretched element this is added to the parent's size: Fill({-80, -60}) in a 420 by 200
  // button gives 340 by 140.
  rect->sizeDelta = place.size;
  object->SetLocalPosition({place.position.x, place.position.y, 0});
  return object;
}

eng::UiImage* Picture(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                      const std::string& image, eng::Color color, bool catchTaps) {
  auto* picture = Element(scene, parent, name, place)->AddComponent<eng::UiImage>();
  picture->image = image;
  picture->color = color;
  // A plain colour has no proportions to keep and must fill its rectangle.
  picture->preserveAspect = !image.empty();
  picture->raycastTarget = catchTaps;
  return picture;
}

eng::UiText* Label(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                   const std::string& text, float size, eng::Color color) {
  auto* label = Element(scene, parent, name, place)->AddComponent<eng::UiText>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->bestFit = true;
  label->minFontSize = size * 0.5f;
  return label;
}

void MakeButton(eng::GameObject* object, std::function<void()> onClick) {
  auto* button = object->AddComponent<eng::UiButton>();
  button->onClick = std::move(onClick);
}

eng::GameObject* IconButton(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                            const std::string& icon, std::function<void()> onClick, const std::string& face) {
  eng::GameObject* button = Element(scene, parent, name, place);
  MakeButton(button, std::move(onClick));
  Picture(scene, button, "face", Fill(), face);
  if (!icon.empty()) {
    // Taken from the shorter side, so a 170 button gets an icon of about 99. The place needs a
    // real size; Fill's inset would give a wrong one.
    const float side = std::min(place.size.x, place.size.y) * 0.58f;
    Picture(scene, button, "icon", {{0.5f, 0.5f}, {0, 0}, {side, side}}, icon);
  }
  return button;
}

}  // namespace lk::menu_ui
