// The builders every screen lays out its canvas with: an anchored rectangle, with a picture, a text
// or a button on it, made in one call so that a page's builder reads as its layout; and the palette.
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

/// Where an element sits in its parent: its pivot lies `position` canvas units from the point
/// `anchor` (a fraction of the parent's rectangle: {0.5, 1} is the middle of its top edge).
struct Place {
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 position{0, 0};
  eng::Vec2 size{0, 0};
  eng::Vec2 pivot{0.5f, 0.5f};
  bool fill = false;  ///< spans the parent instead, grown by `size` (negative shrinks)
};
/// An element spanning its parent, grown by `inset` on each axis (negative shrinks).
inline Place Fill(eng::Vec2 inset = {0, 0}) { return {{0.5f, 0.5f}, {0, 0}, inset, {0.5f, 0.5f}, true}; }

eng::GameObject* Element(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place);

/// A picture on an existing element, kept in its proportions; an empty path fills the element
/// with the tint.
eng::UiImage* Picture(eng::GameObject& element, const std::string& path, eng::Color tint = eng::Color::White(),
                      bool catchesTaps = false);
/// A new element with a picture.
eng::UiImage* Picture(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                      const std::string& path, eng::Color tint = eng::Color::White(), bool catchesTaps = false);

/// A text that shrinks to half its size before it leaves its rectangle.
eng::UiText* Label(eng::GameObject& element, const std::string& text, float fontSize, eng::Color colour);
eng::UiText* Label(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                   const std::string& text, float fontSize, eng::Color colour);

/// Makes an element a button; a picture already on it takes the taps and shows the pressed and
/// the not-tappable looks.
eng::UiButton* Button(eng::GameObject& element, std::function<void()> onClick);

/// How a button with an icon looks: its face picture and the icon's share of the shorter side.
struct ButtonLook {
  std::string face = "Sprites/Menu/button_round";
  float iconShare = 0.58f;
  bool stretchFace = false;  ///< the face fills the button's rectangle whatever its proportions
};
/// A button: its face, and over it the icon (none when `icon` is empty) in a child "icon".
eng::GameObject* IconButton(eng::Scene& scene, eng::GameObject* parent, const std::string& name, const Place& place,
                            const std::string& icon, std::function<void()> onClick, const ButtonLook& look = {});

// The palette: the warm rooms of the board, the amber of its lights.
inline constexpr eng::Color kInk{0.137f, 0.063f, 0.18f, 1};     // #23102e
inline constexpr eng::Color kCream{1.0f, 0.945f, 0.84f, 1};     // #fff1d6
inline constexpr eng::Color kGold{1.0f, 0.82f, 0.23f, 1};       // #ffd13b
inline constexpr eng::Color kShade{0.06f, 0.03f, 0.12f, 0.6f};  // the dimming behind a card

}  // namespace lk::ui
