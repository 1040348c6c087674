// Reading interface components from template nodes.
#include "engine/ui/UiTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

using nlohmann::json;

namespace eng {

namespace {

// BuildUiParts looks for known keys in a template node, adds the matching component for each and
// lets a reader fill it from the key's value. The fallback is usually the field's present value,
// so an absent key leaves the component's own default. A value of the wrong shape or an unknown
// name throws a json exception; nothing here catches it, and components added before the throw
// stay on the object.
Vec2 Vec2At(const json& j, const char* key, Vec2 fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  // The size is checked before indexing because reading past the end of a const json array is
  // undefined. A null value counts as present and throws here.
  if (!v.is_array() || v.size() != 2)
    throw json::other_error::create(501, std::string("'") + key + "' needs [x, y]", &v);
  return {v[0].get<float>(), v[1].get<float>()};
}

Color ColorAt(const json& j, const char* key, Color fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (!v.is_array() || v.size() < 3 || v.size() > 4)
    throw json::other_error::create(501, std::string("'") + key + "' needs [r, g, b] or [r, g, b, a]", &v);
  // Three numbers mean alpha 1, not the fallback's alpha: a disabled_tint of [1, 0, 0] is opaque
  // although the default tint has alpha 0.5.
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// Names must match exactly, case included: "Left" throws for an align that knows "left", and does
// not quietly become the fallback.
template <class E>
E EnumAt(const json& j, const char* key, std::initializer_list<std::pair<const char*, E>> names, E fallback) {
  if (!j.contains(key)) return fallback;
  std::string name = j[key].get<std::string>();
  for (const auto& [n, e] : names)
    if (name == n) return e;
  throw json::other_error::create(501, std::string("unknown '") + key + "' value '" + name + "'", &j);
}

void ReadRect(const json& j, RectTransform& r) {
  // "anchor" sets both corners and must be read first, so that the specific keys can override it.
  // With anchor [0, 0] and anchor_max [1, 0] the minimum stays (0, 0) and the maximum becomes (1,
  // 0).
  if (j.contains("anchor")) r.anchorMin = r.anchorMax = Vec2At(j, "anchor", {});
  r.anchorMin = Vec2At(j, "anchor_min", r.anchorMin);
  r.anchorMax = Vec2At(j, "anchor_max", r.anchorMax);
  r.pivot = Vec2At(j, "pivot", r.pivot);
  r.sizeDelta = Vec2At(j, "size", r.sizeDelta);
}

void ReadImage(const json& j, UiImage& image) {
  // Without this key the path is empty, which makes the image a plain rectangle in its colour.
  image.image = j.value("image", "");
  image.color = ColorAt(j, "color", image.color);
  image.preserveAspect = j.value("preserve_aspect", image.preserveAspect);
  image.raycastTarget = j.value("raycast", image.raycastTarget);
  image.fill = EnumAt(j, "fill",
                      {{"none", FillMethod::None},
                       {"horizontal", FillMethod::Horizontal},
                       {"vertical", FillMethod::Vertical},
                       {"radial", FillMethod::Radial}},
                      image.fill);
  image.fillAmount = j.value("fill_amount", image.fillAmount);
}

void ReadText(const json& j, UiText& text) {
  text.text = j.value("text", "");
  // Here "size" is a single number, the font size, while in a rect the same key is an [x, y] pair.
  text.fontSize = j.value("size", text.fontSize);
  text.color = ColorAt(j, "color", text.color);
  text.align = EnumAt(
      j, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, text.align);
  text.valign =
      EnumAt(j, "valign", {{"top", TextVAlign::Top}, {"middle", TextVAlign::Middle}, {"bottom", TextVAlign::Bottom}},
             text.valign);
  text.wrap = j.value("wrap", text.wrap);
  text.bestFit = j.value("best_fit", text.bestFit);
  text.minFontSize = j.value("min_size", text.minFontSize);
  text.richText = j.value("rich", text.richText);
  text.raycastTarget = j.value("raycast", text.raycastTarget);
}

// No key fills onClick, so code has to assign it after the node is built.
void ReadButton(const json& j, UiButton& button) {
  button.interactable = j.value("interactable", button.interactable);
  button.pressedScale = j.value("pressed_scale", button.pressedScale);
  button.disabledTint = ColorAt(j, "disabled_tint", button.disabledTint);
}

// The value has to be an object, if only an empty one, because value() throws on other json types.
void ReadCanvas(const json& j, Canvas& canvas) {
  canvas.sortOrder = j.value("sort_order", canvas.sortOrder);
  canvas.referenceResolution = Vec2At(j, "reference", canvas.referenceResolution);
  canvas.match = j.value("match", canvas.match);
}

}  // namespace

void BuildUiParts(const json& node, GameObject& object) {
  if (node.contains("canvas")) ReadCanvas(node["canvas"], *object.AddComponent<Canvas>());
  if (node.contains("rect")) ReadRect(node["rect"], *object.AddComponent<RectTransform>());
  if (node.contains("image")) ReadImage(node["image"], *object.AddComponent<UiImage>());
  if (node.contains("text")) ReadText(node["text"], *object.AddComponent<UiText>());
  if (node.contains("button")) ReadButton(node["button"], *object.AddComponent<UiButton>());
  if (node.contains("tap_receiver")) {
    const json& j = node["tap_receiver"];
    auto* receiver = object.AddComponent<TapReceiver>();
    receiver->block = j.value("block", receiver->block);
    // A receiver that starts disabled makes CollectUiElements mark this object and everything
    // below it as taking no taps.
    receiver->SetEnabled(j.value("enabled", true));
  }
  // Only the key's presence counts; its value is not read, so even false adds the list.
  if (node.contains("scroll_list")) object.AddComponent<ScrollList>();
}

}  // namespace eng
