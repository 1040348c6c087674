#include "screens/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace lk::ui {

eng::GameObject* Element(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                         eng::Vec2 offset, eng::Vec2 size) {
  eng::GameObject* object = scene.CreateObject(name, parent);
  auto* rect = object->AddComponent<eng::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(offset);
  return object;
}

eng::GameObject* Fill(eng::Scene& scene, eng::GameObject* parent, const std::string& name) {
  return scene.CreateObject(name, parent);
}

eng::UiImage* Picture(eng::GameObject& element, const std::string& path, bool catchesTaps) {
  auto* image = element.AddComponent<eng::UiImage>();
  image->image = path;
  image->preserveAspect = true;
  image->raycastTarget = catchesTaps;
  return image;
}

eng::UiImage* Colour(eng::GameObject& element, eng::Color colour, bool catchesTaps) {
  auto* image = element.AddComponent<eng::UiImage>();
  image->color = colour;
  image->raycastTarget = catchesTaps;
  return image;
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

eng::UiButton* Button(eng::GameObject& element, std::function<void()> onClick) {
  auto* button = element.AddComponent<eng::UiButton>();
  button->onClick = std::move(onClick);
  if (auto* image = element.GetComponent<eng::UiImage>()) image->raycastTarget = true;
  return button;
}

}  // namespace lk::ui
