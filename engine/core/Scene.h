// The running scene: it owns every scene object and runs one frame in a fixed order.
//
// Frame order (Engine::Frame):
//   1. the clock advances and input for the frame is ready;
//   2. Start of components that have not started;
//   3. Update of every active component, in creation order;
//   4. delayed calls whose time has come, by due time;
//   5. routines waiting for the next frame or whose wait is over, in start order;
//   6. the animation step (animators, particles), then LateUpdate;
//   7. drawing (when a renderer is attached), then routines waiting for the end of the frame;
//   8. the flush: memory handed to ReleaseAtFlush, delayed destroys that are due, removal of
//      destroyed objects, a scene change.
// Objects created during a frame take part from the next phase that visits them; destroying
// only marks (handles read null at once) and memory is released in the flush.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return *m_engine; }
  const std::string& Name() const { return m_name; }

  /// A new empty object at the root (or under parent), active, at the origin.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Marks the object and its descendants destroyed now; memory goes at the flush.
  void Destroy(GameObject* object);
  /// Destroys the object after delay seconds of game time (if it still exists then).
  void Destroy(GameObject* object, float delaySeconds);
  /// Removes one component.
  void DestroyComponent(Component* component);
  /// Keeps memory alive until the flush: what is taken out of the game mid-frame (a board piece
  /// taken off its list from inside one of its own calls) is freed there, never during the call.
  void ReleaseAtFlush(std::shared_ptr<void> memory) { m_releaseAtFlush.push_back(std::move(memory)); }
  /// Keeps the object (a root) alive across scene changes.
  void DontDestroyOnLoad(GameObject* object);

  /// The first active root-level object with this name, or, with a path ("a/b/c"), the object at it.
  GameObject* Find(std::string_view nameOrPath) const;
  /// The first object with this name anywhere, active or not.
  GameObject* FindAnywhere(std::string_view name) const;
  template <class T>
  T* FindComponent(std::string_view objectName) const {
    auto* o = Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }
  /// A handle to that component, for keeping: it reads null once the component is gone.
  template <class T>
  Ref<T> FindRef(std::string_view objectName) const {
    auto* o = Find(objectName);
    return o ? o->GetRef<T>() : Ref<T>();
  }
  /// A component the scene keeps a list of, with its address: a live entry is used without taking
  /// a share of it (which costs two atomic operations, thousands of times a frame on the menu).
  struct ComponentEntry {
    std::weak_ptr<Component> ref;
    Component* component = nullptr;
    /// The component, or null once it is gone.
    Component* Live() const { return ref.expired() ? nullptr : component; }
  };
  /// The components of an engine kind (not Other), active or not, in the order they were attached;
  /// gone ones may linger until the flush (Live() reads null).
  const std::vector<ComponentEntry>& OfKind(ComponentKind kind) const { return m_byKind[static_cast<size_t>(kind)]; }
  /// Every live object in creation order.
  const std::vector<std::shared_ptr<GameObject>>& Objects() const { return m_objects; }
  std::vector<GameObject*> Roots() const;

  // Phases of the frame (called by Engine).
  void RunStart();
  void RunUpdate();
  void RunInvokes();
  /// Runs the routines whose wait ends in this phase; true when one ran.
  bool RunRoutines(WaitKind phase);
  void RunAnimation();
  void RunLateUpdate();
  void Flush();
  /// The game time until which the next frames' phases change nothing while no input comes: the
  /// earliest of the active components' StillUntil, the waits of routines and the delayed calls
  /// and destroys; the current time or earlier when the next frame may change something.
  double StillUntil() const;
  /// Destroys every object that is not kept across scene changes and clears scheduled work.
  void Clear(std::string newName);

  // Scheduling (used by Component).
  void StartRoutine(Component* owner, std::string name, Routine routine);
  void StopRoutines(const Component* owner, std::string_view name, bool all);
  bool IsRoutineRunning(const Component* owner, std::string_view name) const;
  void ScheduleInvoke(Component* owner, std::string name, float delay, std::function<void()> call);
  void CancelInvokes(const Component* owner, std::string_view name, bool all);
  bool IsInvoking(const Component* owner, std::string_view name) const;

  /// Called when a component is attached to one of this scene's objects.
  void OnComponentAttached(Component* c);
  /// Runs Awake for components of objects that became active.
  void AwakeActivated(GameObject* object);
  /// Counts changes to what is active (an active flag, a parent, a destroy): objects keep whether
  /// they are active in the hierarchy until the count moves on.
  uint64_t ActivityGeneration() const { return m_activityGeneration; }
  void NoteActivityChange() { ++m_activityGeneration; }

 private:
  struct RoutineEntry {
    std::weak_ptr<Component> owner;
    const Component* ownerRaw;
    std::string name;
    Routine routine;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    int64_t wakeFrame = 0;
    bool stopped = false;
  };
  struct InvokeEntry {
    std::weak_ptr<Component> owner;
    const Component* ownerRaw;
    std::string name;
    double due;
    uint64_t order;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };

  /// Calls step with each stepped component that is active and enabled now, in creation order
  /// (step still checks what else it needs).
  template <class Step>
  void StepActive(Step step);
  void StepRoutine(RoutineEntry& e);
  void CallAwake(Component* c);

  Engine* m_engine;
  std::string m_name;
  std::vector<std::shared_ptr<GameObject>> m_objects;
  std::vector<std::weak_ptr<Component>> m_components;  // creation order
  std::vector<ComponentEntry> m_steppedComponents;     // those with per-frame steps, creation order
  /// Where in m_steppedComponents those active and enabled were at the activity generation
  /// m_activeSteppedAt, when it held m_activeSteppedOf entries: a still page with thousands of
  /// hidden parts steps only its few active ones.
  std::vector<size_t> m_activeStepped;
  uint64_t m_activeSteppedAt = 0;
  size_t m_activeSteppedOf = 0;
  std::array<std::vector<ComponentEntry>, kComponentKinds> m_byKind;
  std::vector<ComponentEntry> m_pendingStart;
  uint64_t m_activityGeneration = 1;
  size_t m_pendingLooked = 0;      ///< how many waited after the last look at m_pendingStart
  uint64_t m_pendingLookedAt = 0;  ///< the activity generation of that look
  std::vector<std::unique_ptr<RoutineEntry>> m_routines;
  std::vector<InvokeEntry> m_invokes;
  std::vector<DelayedDestroy> m_delayedDestroys;
  uint64_t m_serial = 0;
  uint64_t m_attachments = 0;
  uint64_t m_invokeOrder = 0;
  bool m_needsCompaction = false;
  // Last, so that what it holds goes first when the scene ends, while every object still exists.
  std::vector<std::shared_ptr<void>> m_releaseAtFlush;
};

}  // namespace eng
