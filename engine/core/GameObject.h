// Scene objects: a named tree of objects with a transform, an active flag and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentKind.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Component;
class Scene;
class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  Scene& GetScene() const { return *m_scene; }
  Engine& GetEngine() const;
  bool IsAlive() const { return !m_destroyed; }
  Ref<GameObject> Self() { return Ref<GameObject>(shared_from_this()); }

  // Hierarchy.
  GameObject* Parent() const { return m_parent; }
  /// Re-parents the object; keepWorld keeps its world position, rotation and scale.
  void SetParent(GameObject* parent, bool keepWorld = true);
  const std::vector<GameObject*>& Children() const { return m_children; }
  /// The direct child with this name, or null.
  GameObject* FindChild(std::string_view name) const;
  /// A descendant by a path of names ("volts/3"), or null.
  GameObject* FindPath(std::string_view path) const;
  /// The first descendant (depth first, self excluded) with this name, or null.
  GameObject* FindDescendant(std::string_view name) const;
  /// The path of names from the root of the scene ("content/location_2/lock").
  std::string Path() const;

  // Active flags.
  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Transform, local to the parent.
  Vec3 LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) { m_localPosition = p; }
  float LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(float deg) { m_localRotation = deg; }
  Vec2 LocalScale() const { return m_localScale; }
  void SetLocalScale(Vec2 s) { m_localScale = s; }
  void SetLocalScale(float s) { m_localScale = {s, s}; }

  // Transform in the scene.
  Affine2 LocalToWorld() const;
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDeg);
  Vec2 LossyScale() const;
  /// Turns the object by deg about the view axis.
  void Rotate(float deg) { m_localRotation += deg; }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    if constexpr (TaggedComponent<T>) {
      return static_cast<T*>(FirstOfKind(T::kKind));
    } else {
      for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
  }
  /// The first component of type T on this object or its descendants (active or not).
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : m_children)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  /// Every component of type T on this object and its descendants, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> out;
    CollectInChildren<T>(out);
    return out;
  }
  template <class T>
  Ref<T> GetRef() const {
    for (auto& c : m_components)
      if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
    return {};
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }
  /// The first component of an engine kind (not Other), or null.
  Component* FirstOfKind(ComponentKind kind) const { return m_kinds & KindBit(kind) ? FindKind(kind) : nullptr; }
  /// Counts up as objects are created in the scene: the order of Scene::Objects().
  uint64_t CreationOrder() const { return m_serial; }

 private:
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& out) const {
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : m_children) child->CollectInChildren<T>(out);
  }
  void Attach(std::shared_ptr<Component> c);
  static uint16_t KindBit(ComponentKind kind) { return static_cast<uint16_t>(1u << static_cast<unsigned>(kind)); }
  Component* FindKind(ComponentKind kind) const;
  /// Works out m_kinds again after components were taken off.
  void RecountKinds();
  void MarkDestroyed();

  Scene* m_scene;
  std::string m_name;
  GameObject* m_parent = nullptr;
  std::vector<GameObject*> m_children;
  std::vector<std::shared_ptr<Component>> m_components;
  uint16_t m_kinds = 0;  ///< a bit for each engine kind among the components: most looks find none
  Vec3 m_localPosition;
  float m_localRotation = 0;
  Vec2 m_localScale{1, 1};
  bool m_activeSelf = true;
  bool m_destroyed = false;
  /// Its own and every ancestor's active flag, as worked out at the scene's activity generation m_activeAt.
  bool ActiveWithAncestors() const;
  mutable bool m_activeWithAncestors = false;
  mutable uint64_t m_activeAt = 0;
  bool m_persistent = false;
  uint64_t m_serial = 0;
};

}  // namespace eng
