// Scene objects: hierarchy, active flags, transforms and attached components.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::GetEngine() const { return m_scene->GetEngine(); }

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == m_parent) return;
  for (auto* p = parent; p; p = p->m_parent)
    if (p == this) return;  // would make a cycle
  // Both values depend on the old chain of parents, so they are read before the links change.
  Affine2 world = LocalToWorld();
  float z = Position().z;
  if (m_parent) std::erase(m_parent->m_children, this);
  m_parent = parent;
  // The new ancestors may be switched differently, so the cached active flags must be worked out
  // again.
  m_scene->NoteActivityChange();
  if (parent) parent->m_children.push_back(this);
  if (keepWorld) {
    Affine2 local = parent ? parent->LocalToWorld().Inverse() * world : world;
    // Depth only adds up along the chain: world z 5 under a parent at 2 becomes local 3.
    m_localPosition = {local.tx, local.ty, parent ? z - parent->Position().z : z};
    m_localRotation = local.RotationDeg();
    m_localScale = local.Scale();
  }
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto* c : m_children)
    if (c->IsAlive() && c->m_name == name) return c;
  return nullptr;
}

// For "volts/3" the first round finds "volts" and leaves "3"; the second finds "3" and leaves
// nothing. A missing step ends the loop with null, and an empty path gives the object itself.
// Where siblings share a name, the first live one is followed, with no backtracking.
GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    current = current->FindChild(head);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (auto* c : m_children) {
    if (!c->IsAlive()) continue;
    if (c->m_name == name) return c;
    // A match deep under the first child wins over a second child that has the name itself.
    if (auto* d = c->FindDescendant(name)) return d;
  }
  return nullptr;
}

std::string GameObject::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

bool GameObject::ActiveInHierarchy() const { return ActiveWithAncestors() && !m_destroyed; }

bool GameObject::ActiveWithAncestors() const {
  // Asked of every component several times a frame: worked out again only after a change.
  const uint64_t now = m_scene->ActivityGeneration();
  // Code that changes m_activeSelf or m_parent must call NoteActivityChange, or this object and
  // its descendants go on answering from an outdated flag.
  if (m_activeAt != now) {
    m_activeWithAncestors = m_activeSelf && (!m_parent || m_parent->ActiveWithAncestors());
    m_activeAt = now;
  }
  return m_activeWithAncestors;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  m_scene->NoteActivityChange();
  // The change must be noted before this test, or ActiveInHierarchy could answer from the old
  // cached flag. Under an inactive parent the scene is not called.
  if (active && ActiveInHierarchy()) m_scene->AwakeActivated(this);
}

Affine2 GameObject::LocalToWorld() const {
  Affine2 local = Affine2::FromTRS(m_localPosition.xy(), m_localRotation, m_localScale);
  return m_parent ? m_parent->LocalToWorld() * local : local;
}

Vec3 GameObject::Position() const {
  if (!m_parent) return m_localPosition;
  Vec2 p = m_parent->LocalToWorld().Apply(m_localPosition.xy());
  return {p.x, p.y, m_parent->Position().z + m_localPosition.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!m_parent) {
    m_localPosition = world;
    return;
  }
  Vec2 p = m_parent->LocalToWorld().Inverse().Apply(world.xy());
  m_localPosition = {p.x, p.y, world.z - m_parent->Position().z};
}

float GameObject::Rotation() const { return m_parent ? m_parent->Rotation() + m_localRotation : m_localRotation; }

void GameObject::SetRotation(float worldDeg) {
  m_localRotation = m_parent ? worldDeg - m_parent->Rotation() : worldDeg;
}

// Multiplies axis by axis and leaves rotation out: a parent's (2, 1) with a local (3, 4) gives (6,
// 4), however either is turned.
Vec2 GameObject::LossyScale() const {
  if (!m_parent) return m_localScale;
  Vec2 p = m_parent->LossyScale();
  return {p.x * m_localScale.x, p.y * m_localScale.y};
}

Component* GameObject::FindKind(ComponentKind kind) const {
  for (auto& c : m_components)
    if (c->Kind() == kind) return c.get();
  return nullptr;
}

// Starts from zero because a bit cannot simply be cleared when a component goes: another of the
// same kind may remain.
void GameObject::RecountKinds() {
  m_kinds = 0;
  for (auto& c : m_components) m_kinds |= KindBit(c->Kind());
}

// The owner and the kind bit are set before the scene is told, so by then the component knows its
// object and FirstOfKind can find it.
void GameObject::Attach(std::shared_ptr<Component> c) {
  c->m_object = this;
  m_kinds |= KindBit(c->Kind());
  Component* raw = c.get();
  m_components.push_back(std::move(c));
  m_scene->OnComponentAttached(raw);
}

// Marks the whole subtree but unlinks and frees nothing here; the early return makes repeated
// calls harmless.
void GameObject::MarkDestroyed() {
  if (m_destroyed) return;
  m_destroyed = true;
  m_scene->NoteActivityChange();
  for (auto* child : m_children) child->MarkDestroyed();
}

}  // namespace eng
