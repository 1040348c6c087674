// The interface parts of a template node: "canvas", "rect", "image", "text", "button",
// "tap_receiver" and "scroll_list" (the JSON is described in docs/templates.md, "UI").
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace eng {

class GameObject;

/// Adds to the object the interface components the node names. A malformed value throws
/// nlohmann::json's exception, which the template builder reports.
void BuildUiParts(const nlohmann::json& node, GameObject& object);

}  // namespace eng
