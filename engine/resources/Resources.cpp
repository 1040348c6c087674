/*
 * Maps resource paths to files on disk and turns JSON templates into scene objects. Path lookup
 * feeds the text, template and animator loaders; the last two cache their results by path,
 * failures included. Instantiating loads a template and hands it to a recursive builder, which
 * creates an object, adds its built-in parts, builds its children, configures the registered game
 * components and finally sets its active state. Layer names are resolved while parts are read, so
 * the sorting layers must be set before the first build.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTemplate.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace eng {

Component* ComponentRegistry::Create(const std::string& type, GameObject& object) const {
  auto it = m_factories.find(type);
  return it == m_factories.end() ? nullptr : it->second(object);
}

Resources::Resources(std::string assetsDir, std::string generatedDir)
    : m_assetsDir(std::move(assetsDir)), m_generatedDir(std::move(generatedDir)) {}

namespace {

// The error_code overload makes a missing or unreadable path count as "no file" instead of
// throwing.
bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The order of the extensions is their priority. Each is appended rather than substituted, so a
// name containing a dot keeps it: "a.b" with ".json" becomes "a.b.json". An empty extension tries
// the path exactly as given.
std::string FirstExisting(const fs::path& base, std::initializer_list<const char*> extensions) {
  for (const char* ext : extensions) {
    fs::path candidate = base;
    candidate += ext;
    if (IsFile(candidate)) return candidate.string();
  }
  return "";
}

/// Splits "Prefabs/Charge/charge_red_2" into its first folder and the rest.
std::pair<std::string, std::string> SplitRoot(const std::string& resourcePath) {
  // Only the first slash splits: the example gives "Prefabs" and "Charge/charge_red_2". Without a
  // slash the root is empty, which FileFor takes as a bare template name.
  auto slash = resourcePath.find('/');
  if (slash == std::string::npos) return {"", resourcePath};
  return {resourcePath.substr(0, slash), resourcePath.substr(slash + 1)};
}

/// A resource path may not climb out of its folder.
bool IsSafeRelative(const std::string& rest) {
  // A leading slash must be refused because joining an absolute path with fs::path's operator/
  // discards the base folder.
  if (rest.empty() || rest.front() == '/') return false;
  // Compares whole path components, so a name such as "a..b" is still accepted.
  for (const auto& part : fs::path(rest))
    if (part == "..") return false;
  return true;
}

// Callers pass a null json for an absent key, which lands on the fallback like any other
// non-array. An array holding non-numbers throws instead, and Build catches that.
Vec2 ReadVec2(const json& j, Vec2 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

// Two numbers are enough. The missing z is then 0, not the fallback's z: [3, 4] reads as (3, 4,
// 0).
Vec3 ReadVec3(const json& j, Vec3 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

// Three numbers give an opaque colour; the fallback's alpha is not used once the array is
// accepted.
Color ReadColor(const json& j, Color fallback) {
  if (!j.is_array() || j.size() < 3) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

// Absent size, pivot and color keep the component's own defaults, while image, order, flip_x and
// enabled are set to the fixed values given here.
void ReadSprite(const json& j, const SortingLayers& layers, SpriteRenderer& sprite) {
  sprite.image = j.value("image", "");
  sprite.size = ReadVec2(j.value("size", json()), sprite.size);
  sprite.pivot = ReadVec2(j.value("pivot", json()), sprite.pivot);
  sprite.color = ReadColor(j.value("color", json()), sprite.color);
  sprite.layer = layers.IndexOf(j.value("layer", layers.defaultLayer));
  sprite.order = j.value("order", 0);
  sprite.flipX = j.value("flip_x", false);
  sprite.SetEnabled(j.value("enabled", true));
  // The mere presence of the key turns the cutout on, even with an empty object, which then runs
  // from 1 to 0 along y.
  if (j.contains("cutoff")) {
    const json& c = j["cutoff"];
    sprite.cutout.enabled = true;
    sprite.cutout.from = c.value("from", 1.0f);
    sprite.cutout.to = c.value("to", 0.0f);
    sprite.cutout.alongX = c.value("axis", "y") == "x";
  }
}

void ReadLine(const json& j, const SortingLayers& layers, LineRenderer& line) {
  line.points.clear();
  // A malformed point becomes a default Vec3 rather than being dropped, so the number of points
  // matches the template.
  for (const auto& p : j.value("points", json::array())) line.points.push_back(ReadVec3(p, {}));
  line.width = j.value("width", line.width);
  line.color = ReadColor(j.value("color", json()), line.color);
  line.image = j.value("image", "");
  line.tile = j.value("tile", line.tile);
  line.layer = layers.IndexOf(j.value("layer", layers.lineLayer));
  line.order = j.value("order", 0);
  line.worldSpace = j.value("world_space", true);
}

// Apart from image, layer and order, an absent key leaves the value already in the config, so
// ParticleConfig's own initialisers are the template defaults.
void ReadParticles(const json& j, const SortingLayers& layers, ParticleConfig& c) {
  c.image = j.value("image", "");
  c.layer = layers.IndexOf(j.value("layer", layers.particleLayer));
  c.order = j.value("order", 0);
  c.duration = j.value("duration", c.duration);
  c.loop = j.value("loop", c.loop);
  c.playOnAwake = j.value("play_on_awake", c.playOnAwake);
  c.rate = j.value("rate", c.rate);
  c.burst = j.value("burst", c.burst);
  c.maxParticles = j.value("max", c.maxParticles);
  c.lifetime = ReadVec2(j.value("lifetime", json()), c.lifetime);
  c.speed = ReadVec2(j.value("speed", json()), c.speed);
  c.size = ReadVec2(j.value("size", json()), c.size);
  c.endSize = j.value("end_size", c.endSize);
  c.angleDeg = ReadVec2(j.value("angle", json()), c.angleDeg);
  c.startRotation = j.value("start_rotation", c.startRotation);
  c.spinDeg = ReadVec2(j.value("spin", json()), c.spinDeg);
  c.gravity = ReadVec2(j.value("gravity", json()), c.gravity);
  c.color = ReadColor(j.value("color", json()), c.color);
  c.endColor = ReadColor(j.value("end_color", json()), c.endColor);
  c.shapeRadius = j.value("shape_radius", c.shapeRadius);
  c.worldSpace = j.value("world_space", c.worldSpace);
}

}  // namespace

std::string Resources::FileFor(const std::string& resourcePath) const {
  auto [root, rest] = SplitRoot(resourcePath);
  if (root.empty()) {
    // A bare template name lives at the top of the prefabs folder.
    if (!IsSafeRelative(rest)) return "";
    return FirstExisting(fs::path(m_assetsDir) / "prefabs" / rest, {".json"});
  }
  if (!IsSafeRelative(rest)) return "";
  if (root == "Prefabs") return FirstExisting(fs::path(m_assetsDir) / "prefabs" / rest, {".json"});
  // When a picture exists in both formats, the SVG wins.
  if (root == "Sprites") return FirstExisting(fs::path(m_assetsDir) / "sprites" / rest, {".svg", ".png"});
  if (root == "Animations") return FirstExisting(fs::path(m_assetsDir) / "animations" / rest, {".json"});
  if (root == "Sounds") {
    // Sounds made by the build take precedence over one of the same name under assets, whichever
    // extension each has.
    std::string generated = FirstExisting(fs::path(m_generatedDir) / "sounds" / rest, {".wav", ".ogg"});
    return generated.empty() ? FirstExisting(fs::path(m_assetsDir) / "sounds" / rest, {".wav", ".ogg"}) : generated;
  }
  if (root == "Levels") {
    // The first search folder holding the level wins, so a level there hides a shipped one of the
    // same name.
    for (const auto& dir : m_levelDirs) {
      std::string own = FirstExisting(fs::path(dir) / rest, {".txt"});
      if (!own.empty()) return own;
    }
    return FirstExisting(fs::path(m_assetsDir) / "levels" / rest, {".txt"});
  }
  // Any other folder maps to the same name in lower case under assets/ (Text/, Video/ ...).
  std::string folder = root;
  // std::tolower is undefined for negative values, hence the cast to unsigned char first.
  for (auto& ch : folder) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // The empty extension comes first so that a path may carry its own: "Text/intro.txt" finds
  // assets/text/intro.txt, and "Text/intro" finds it too through ".txt".
  return FirstExisting(fs::path(m_assetsDir) / folder / rest, {"", ".txt", ".json", ".svg", ".png"});
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) const {
  std::string file = FileFor(resourcePath);
  if (file.empty()) return std::nullopt;
  // Binary mode hands line endings over as stored, so callers may see carriage returns. An empty
  // file yields an empty string, not nullopt.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The map owns each document, so the returned pointer stays valid while the entry exists. A null
// result is cached as well: the message appears once per path, and a file added later is not
// noticed.
const json* Resources::LoadTemplate(const std::string& resourcePath) {
  if (auto it = m_templates.find(resourcePath); it != m_templates.end()) return it->second.get();
  std::unique_ptr<json> doc;
  std::string file = FileFor(resourcePath);
  if (!file.empty() && file.ends_with(".json")) {
    std::ifstream in(file);
    // With exceptions turned off, a syntax error yields a discarded value, which fails the
    // is_object test just as a top-level array or number does.
    json parsed = json::parse(in, nullptr, false);
    if (parsed.is_object())
      doc = std::make_unique<json>(std::move(parsed));
    else
      Log("Template '" + resourcePath + "' is not a valid template file: " + file);
  } else {
    Log("Template '" + resourcePath + "' does not exist");
  }
  // Taken before the move, which leaves doc null.
  const json* raw = doc.get();
  m_templates[resourcePath] = std::move(doc);
  return raw;
}

// Not a mere file check: the first call for a path parses and caches the document, and logs if
// that fails.
bool Resources::TemplateExists(const std::string& resourcePath) { return LoadTemplate(resourcePath) != nullptr; }

// Caches like LoadTemplate, null results included. The controller is const and shared, so every
// Animator loaded from one path refers to the same object.
std::shared_ptr<const AnimatorController> Resources::LoadAnimator(const std::string& resourcePath) {
  if (auto it = m_animators.find(resourcePath); it != m_animators.end()) return it->second;
  std::shared_ptr<const AnimatorController> controller;
  std::string file = FileFor(resourcePath);
  if (!file.empty()) {
    std::ifstream in(file);
    json parsed = json::parse(in, nullptr, false);
    if (!parsed.is_discarded()) controller = AnimatorController::Parse(parsed);
  }
  if (!controller) Log("Animation controller '" + resourcePath + "' is missing or malformed");
  m_animators[resourcePath] = controller;
  return controller;
}

GameObject* Resources::Instantiate(Scene& scene, const std::string& templatePath, Vec3 position, float rotation,
                                   GameObject* parent) {
  const json* doc = LoadTemplate(templatePath);
  if (!doc) return nullptr;
  // The last path segment is the fallback name: "Prefabs/Charge/charge_red_2" gives
  // "charge_red_2". Without a slash the whole path is used.
  auto slash = templatePath.rfind('/');
  Placement placement{position, rotation};
  return Build(scene, *doc, parent, templatePath.substr(slash == std::string::npos ? 0 : slash + 1), &placement);
}

GameObject* Resources::Instantiate(Scene& scene, const std::string& templatePath, GameObject* parent) {
  const json* doc = LoadTemplate(templatePath);
  if (!doc) return nullptr;
  auto slash = templatePath.rfind('/');
  return Build(scene, *doc, parent, templatePath.substr(slash == std::string::npos ? 0 : slash + 1));
}

// A node with a "template" key borrows that document as its body. The node's own name, active,
// position, rotation and scale win over the body's; parts and children come from the body alone,
// and components from both.
GameObject* Resources::Build(Scene& scene, const json& node, GameObject* parent, const std::string& defaultName,
                             const Placement* placement) {
  if (!node.is_object()) return nullptr;
  // Each recursive call catches its own JSON errors, so a malformed child is logged and its
  // siblings and parent are still built.
  try {
    const json* body = &node;
    if (node.contains("template")) {
      body = LoadTemplate(node["template"].get<std::string>());
      if (!body) return nullptr;
    }
    std::string name = node.value("name", body->value("name", defaultName));
    GameObject* object = scene.CreateObject(name, parent);
    // Build inactive so that components wake once, after every part and child exists.
    bool active = node.value("active", body->value("active", true));
    object->SetActive(false);
    auto pick = [&](const char* key) -> const json& {
      static const json none;
      if (node.contains(key)) return node[key];
      return body->contains(key) ? (*body)[key] : none;
    };
    object->SetLocalPosition(ReadVec3(pick("position"), {}));
    object->SetLocalRotation(pick("rotation").is_number() ? pick("rotation").get<float>() : 0.0f);
    // A single number scales uniformly, an array gives x and y, and anything else means 1.
    const json& scale = pick("scale");
    if (scale.is_number())
      object->SetLocalScale(scale.get<float>());
    else
      object->SetLocalScale(ReadVec2(scale, {1, 1}));
    BuildParts(scene, *body, *object);
    // No placement is passed on, so children keep the positions stored in the template.
    for (const auto& child : body->value("children", json::array())) Build(scene, child, object, "child");
    // Runs after parts and children exist, so Configure can rely on them. The body's entries come
    // first, then those the referring node adds.
    ConfigureComponents(*body, *object);
    if (node.contains("template")) ConfigureComponents(node, *object);
    // Placed before it wakes, so that effects starting on creation start where they belong.
    if (placement) {
      object->SetPosition(placement->position);
      object->SetRotation(placement->rotation);
    }
    object->SetActive(active);
    return object;
  } catch (const json::exception& e) {
    Log("Template node '" + defaultName + "' is malformed: " + e.what());
    return nullptr;
  }
}

void Resources::BuildParts(Scene&, const json& node, GameObject& object) {
  if (node.contains("sprite")) ReadSprite(node["sprite"], m_layers, *object.AddComponent<SpriteRenderer>());
  if (node.contains("line")) ReadLine(node["line"], m_layers, *object.AddComponent<LineRenderer>());
  if (node.contains("particles"))
    ReadParticles(node["particles"], m_layers, object.AddComponent<ParticleSystem>()->config);
  if (node.contains("collider")) {
    const json& c = node["collider"];
    // The radius key alone chooses the shape: with it a circle, without it a box, 1 by 1 unless a
    // size is given.
    if (c.contains("radius")) {
      auto* circle = object.AddComponent<CircleCollider2D>();
      circle->radius = c["radius"].get<float>();
      circle->offset = ReadVec2(c.value("offset", json()), {});
    } else {
      auto* box = object.AddComponent<BoxCollider2D>();
      box->size = ReadVec2(c.value("size", json()), {1, 1});
      box->offset = ReadVec2(c.value("offset", json()), {});
    }
  }
  if (node.contains("audio")) {
    const json& a = node["audio"];
    auto* source = object.AddComponent<AudioSource>();
    source->clip = a.value("clip", "");
    source->volume = a.value("volume", 1.0f);
    source->loop = a.value("loop", false);
    source->playOnAwake = a.value("play_on_awake", false);
  }
  if (node.contains("animator")) {
    // A controller that fails to load leaves the object without an Animator; the rest of it is
    // built as usual.
    auto controller = LoadAnimator(node["animator"].get<std::string>());
    if (controller) object.AddComponent<Animator>()->SetController(controller);
  }
  BuildUiParts(node, object);
}

void Resources::ConfigureComponents(const json& node, GameObject& object) {
  for (const auto& entry : node.value("components", json::array())) {
    std::string type = entry.value("type", "");
    Component* component = m_components.Create(type, object);
    // An unknown type costs only its own entry; the remaining components are still created.
    if (!component) {
      Log("Template '" + object.Name() + "' names an unknown component type '" + type + "'");
      continue;
    }
    // The component receives its whole entry, "type" included, while the object is still inactive
    // during Build.
    component->Configure(entry);
  }
}

}  // namespace eng
