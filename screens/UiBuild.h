// Small helpers that build interface elements in code: a rectangle anchored in its parent, with
// a picture, a text or a button on it. Screens lay out their canvases with these.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

namespace lk::ui {

/// An element of `size` whose centre sits `offset` canvas units from the point `anchor` (a
/// fraction of the parent's rectangle: {0.5, 1} is the middle of its top edge).
eng::GameObject* Element(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                         eng::Vec2 offset, eng::Vec2 size);
/// An element that fills its parent.
eng::GameObject* Fill(eng::Scene& scene, eng::GameObject* parent, const std::string& name);
eng::UiImage* Picture(eng::GameObject& element, const std::string& path, bool catchesTaps = false);
eng::UiImage* Colour(eng::GameObject& element, eng::Color colour, bool catchesTaps);
eng::UiText* Label(eng::GameObject& element, const std::string& text, float fontSize, eng::Color colour);
eng::UiButton* Button(eng::GameObject& element, std::function<void()> onClick);

}  // namespace lk::ui
