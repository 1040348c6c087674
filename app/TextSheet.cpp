// The text sheet: one canvas on top, a box per key with its name and its text.
#include "app/TextSheet.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {

const std::string* TextOf(const LocalisationManager& texts, const std::string& key) {
  // Each entry pairs a key's name with a pointer to the member that holds its text. The result
  // points into `texts` itself, so it is valid only as long as the manager is.
  for (const auto& k : LocalisationManager::Keys())
    if (key == k.name) return &(texts.*k.field);
  return nullptr;
}

/// A child of parent whose rectangle hangs from the top: `top` units down, `height` tall, `width` wide.
eng::GameObject* Box(eng::Scene& scene, eng::GameObject* parent, const char* name, float top, float width,
                     float height) {
  eng::GameObject* o = scene.CreateObject(name, parent);
  auto* rect = o->AddComponent<eng::RectTransform>();
  // Anchors and pivot all sit at the top centre, so the position is the distance between the two
  // top edges. It is negated below because y grows upwards.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {width, height};
  rect->SetAnchoredPosition({0, -top});
  return o;
}

}  // namespace

std::vector<std::string> ParseTextSheetKeys(const std::string& list, std::string& error) {
  std::vector<std::string> keys;
  std::stringstream in(list);
  for (std::string key; std::getline(in, key, ',');) {
    // Empty entries are passed over: "a,,b" counts as two keys. Repeated keys are kept.
    if (key.empty()) continue;
    bool known = std::any_of(LocalisationManager::Keys().begin(), LocalisationManager::Keys().end(),
                             [&](const auto& k) { return key == k.name; });
    if (!known) {
      error = "--texts: unknown text key '" + key + "' (the keys are the first column of assets/text/strings.csv)";
      return {};
    }
    keys.push_back(key);
  }
  if (keys.empty() || keys.size() > kTextSheetMaxKeys)
    error = "--texts needs 1 to " + std::to_string(kTextSheetMaxKeys) + " text keys, separated by commas";
  // `error` is not cleared here, so it has to be empty on entry; an old message would empty the
  // list.
  return error.empty() ? keys : std::vector<std::string>{};
}

// Expects keys that came through ParseTextSheetKeys: the slot height divides by their number, and
// the text of each is used without a null test. The manager is looked up before anything is
// created, so a false result leaves the scene as it was.
bool AddTextSheet(eng::Scene& scene, const std::vector<std::string>& keys) {
  const LocalisationManager* texts = LocalisationManager::Instance(scene);
  if (!texts) return false;
  eng::GameObject* root = scene.CreateObject("TextSheet");
  root->AddComponent<eng::Canvas>()->sortOrder = 100;
  eng::GameObject* backdrop = scene.CreateObject("backdrop", root);
  auto* fill = backdrop->AddComponent<eng::RectTransform>();
  fill->SetAnchors({0, 0}, {1, 1});
  backdrop->AddComponent<eng::UiImage>()->color = {0.09f, 0.06f, 0.2f, 0.88f};
  // Up to 6 keys get 300 units each. With 10 keys a slot is 180, and the sheet ends at 60 + 1800 =
  // 1860.
  const float slot = std::min(300.0f, 1800.0f / static_cast<float>(keys.size()));
  float top = 60;
  for (const std::string& key : keys) {
    auto* label = Box(scene, root, "key", top, 960, 40)->AddComponent<eng::UiText>();
    label->text = key;
    label->fontSize = 28;
    label->color = {0.62f, 0.58f, 0.8f, 1};
    label->align = eng::TextAlign::Left;
    label->richText = false;
    // The frame starts 44 units into the slot, below the 40-unit label, and being 64 shorter than
    // the slot it leaves a gap of 20 before the next key.
    eng::GameObject* frame = Box(scene, root, "frame", top + 44, 960, slot - 64);
    frame->AddComponent<eng::UiImage>()->color = {1, 1, 1, 0.06f};
    auto* text = Box(scene, frame, "text", 0, 960, slot - 64)->AddComponent<eng::UiText>();
    text->text = *TextOf(*texts, key);
    text->fontSize = 64;
    text->bestFit = true;
    text->minFontSize = 20;
    top += slot;
  }
  return true;
}

}  // namespace lk
