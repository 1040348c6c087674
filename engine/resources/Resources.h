// Resources by path: text files, templates (JSON), animation controllers and pictures.
// Templates are instantiated into scene objects with their sprites, colliders, lines,
// particles, audio, animator and the game's own components (by registered type name).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Layers.h"

namespace eng {

class Component;
class Scene;
struct AnimatorController;

/// Creates game components by the type names that templates use (one per engine's resources).
class ComponentRegistry {
 public:
  using Factory = std::function<Component*(GameObject&)>;
  template <class T>
  void Register(const std::string& type) {
    m_factories[type] = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
  }
  /// Adds the component to the object; null when the type is unknown.
  Component* Create(const std::string& type, GameObject& object) const;
  bool Has(const std::string& type) const { return m_factories.count(type) != 0; }

 private:
  std::map<std::string, Factory> m_factories;
};

class Resources {
 public:
  explicit Resources(std::string assetsDir, std::string generatedDir);

  const std::string& AssetsDir() const { return m_assetsDir; }
  const std::string& GeneratedDir() const { return m_generatedDir; }

  /// Folders searched first for level files (the player's own levels), in order.
  void SetLevelSearchDirs(std::vector<std::string> dirs) { m_levelDirs = std::move(dirs); }
  const std::vector<std::string>& LevelSearchDirs() const { return m_levelDirs; }

  /// The game's component types that templates name.
  ComponentRegistry& Components() { return m_components; }
  /// The drawing layers, as the game names them; set before anything is built or drawn.
  void UseSortingLayers(SortingLayers layers) { m_layers = std::move(layers); }
  const SortingLayers& Layers() const { return m_layers; }

  /// The file behind a resource path ("Levels/<name>", "Prefabs/<folder>/<name>", "Sprites/<name>"), or "" when
  /// none exists.
  std::string FileFor(const std::string& resourcePath) const;
  /// A text resource ("Levels/<name>" or any file path ending in .txt); nullopt when missing.
  std::optional<std::string> LoadText(const std::string& resourcePath) const;
  /// A template document (cached); null when missing or not valid JSON (logged once).
  const nlohmann::json* LoadTemplate(const std::string& resourcePath);
  bool TemplateExists(const std::string& resourcePath);
  /// An animation controller (cached); null when missing or malformed (logged once).
  std::shared_ptr<const AnimatorController> LoadAnimator(const std::string& resourcePath);

  /// Creates the objects of a template at a position and rotation; null when the template is missing.
  GameObject* Instantiate(Scene& scene, const std::string& templatePath, Vec3 position, float rotation = 0,
                          GameObject* parent = nullptr);
  /// Creates the objects of a template at the position and rotation stored in it.
  GameObject* Instantiate(Scene& scene, const std::string& templatePath, GameObject* parent = nullptr);
  /// Where a new object goes in the scene, applied before its components wake.
  struct Placement {
    Vec3 position;
    float rotation = 0;
  };
  /// Builds objects from one template node (used for nested templates and by tests).
  GameObject* Build(Scene& scene, const nlohmann::json& node, GameObject* parent, const std::string& defaultName,
                    const Placement* placement = nullptr);

 private:
  void BuildParts(Scene& scene, const nlohmann::json& node, GameObject& object);
  void ConfigureComponents(const nlohmann::json& node, GameObject& object);

  ComponentRegistry m_components;
  SortingLayers m_layers;
  std::string m_assetsDir;
  std::string m_generatedDir;
  std::vector<std::string> m_levelDirs;
  std::map<std::string, std::unique_ptr<nlohmann::json>> m_templates;
  std::map<std::string, std::shared_ptr<const AnimatorController>> m_animators;
  std::map<std::string, bool> m_reported;
};

}  // namespace eng
