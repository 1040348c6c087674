// Tags of the engine's own component types that every frame looks for among thousands of
// components: told apart by one byte instead of a dynamic_cast, and listed by the scene by kind.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace eng {

enum class ComponentKind : uint8_t {
  Other,
  Camera,
  Sprite,
  Line,
  Particles,
  Canvas,
  RectTransform,
  UiImage,
  UiText,
  UiButton,
  ScrollList,
  TapReceiver,
};
inline constexpr int kComponentKinds = static_cast<int>(ComponentKind::TapReceiver) + 1;
static_assert(kComponentKinds <= 16, "an object keeps the kinds of its components in 16 bits");

/// A component type that carries its own tag (`static constexpr ComponentKind kKind`). It is
/// final, so no other type can carry the same tag.
template <class T>
concept TaggedComponent = std::is_final_v<T> && requires {
  { T::kKind } -> std::convertible_to<ComponentKind>;
};

}  // namespace eng
