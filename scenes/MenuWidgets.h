// Small builders of interface elements for the menu scene: an anchored rectangle with a picture,
// a text or a button, made in one call so the page builders read as a layout.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
class UiImage;
class UiText;
}  // namespace eng

namespace lk::menu_ui {

/// Where an element sits: anchor (both anchors at one point of the parent), pivot, offset, size.
struct Place {
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 position{0, 0};
  eng::Vec2 size{0, 0};
  eng::Vec2 pivot{0.5f, 0.5f};
};
/// An element spanning its parent (anchors 0,0 to 1,1), grown by `inset` (negative shrinks).
Place Fill(eng::Vec2 inset = {0, 0});

eng::GameObject* Element(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place);
/// A picture element; an empty path fills the rectangle with the colour.
eng::UiImage* Picture(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                      const std::string& image, eng::Color color = eng::Color::White(), bool catchTaps = false);
eng::UiText* Label(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                   const std::string& text, float size, eng::Color color = eng::Color::White());
/// A round button with an icon (empty icon: none), calling onClick.
eng::GameObject* IconButton(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                            const std::string& icon, std::function<void()> onClick,
                            const std::string& face = "Sprites/Menu/button_round");
/// Makes an existing element a button.
void MakeButton(eng::GameObject* object, std::function<void()> onClick);

// The warm palette of the board's rooms.
inline constexpr eng::Color kInk{0.14f, 0.06f, 0.18f, 1};
inline constexpr eng::Color kCream{1.0f, 0.96f, 0.84f, 1};
inline constexpr eng::Color kGold{1.0f, 0.82f, 0.35f, 1};

}  // namespace lk::menu_ui
