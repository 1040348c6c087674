// The running scene: object ownership, the frame phases, routines and delayed calls.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Waits compare game times that are sums of frame times; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scene::Scene(Engine& engine) : m_engine(&engine) {}

Scene::~Scene() {
  // Routines and delayed calls go first, so the coroutine frames and captured values they own are
  // released before any OnDestroy below runs.
  m_routines.clear();
  m_invokes.clear();
  for (auto& c : m_components)
    if (!c.expired()) {
      auto sp = c.lock();
      if (!sp->m_destroyed) {
        // Set before the call, so OnDestroy runs once even if it leads back to this component.
        sp->m_destroyed = true;
        sp->OnDestroy();
      }
    }
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  obj->m_serial = ++m_serial;
  GameObject* raw = obj.get();
  // The scene shares ownership through this list; callers get a raw pointer, not to be kept past
  // the Flush that follows a Destroy.
  m_objects.push_back(std::move(obj));
  if (parent) raw->SetParent(parent, false);
  return raw;
}

// Only marks the object. It stays in the lists until Flush, so loops and pointers in use during
// the current phase remain valid.
void Scene::Destroy(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  object->MarkDestroyed();
  m_needsCompaction = true;
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  // Kept as a handle: if the object goes earlier by another way, Flush finds it null and drops the
  // entry.
  m_delayedDestroys.push_back({object->Self(), m_engine->GetClock().Time() + delaySeconds});
}

// Calls OnDestroy at once, while components of a destroyed object may wait for Flush. The flag is
// set first, so a nested call returns early; Flush does the unlinking.
void Scene::DestroyComponent(Component* component) {
  if (!component || component->m_destroyed) return;
  component->m_destroyed = true;
  component->OnDestroy();
  m_needsCompaction = true;
}

// The mark goes on the outermost parent, because Clear reads m_persistent from roots only.
void Scene::DontDestroyOnLoad(GameObject* object) {
  while (object && object->Parent()) object = object->Parent();
  if (object) object->m_persistent = true;
}

// With a slash, the first part must name an active root and FindPath follows the rest: "A/B/C"
// looks for "B/C" under each root "A" until one has it. Without a slash, an object at any depth
// matches. The first active match in list order wins.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view head = nameOrPath.substr(0, slash);
    for (auto& o : m_objects)
      if (!o->m_parent && o->IsAlive() && o->ActiveInHierarchy() && o->m_name == head) {
        auto* found = o->FindPath(nameOrPath.substr(slash + 1));
        if (found && found->ActiveInHierarchy()) return found;
      }
    return nullptr;
  }
  for (auto& o : m_objects)
    if (o->IsAlive() && o->m_name == nameOrPath && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

// Unlike Find, this also returns objects that are switched off, and it takes a plain name, not a
// path.
GameObject* Scene::FindAnywhere(std::string_view name) const {
  for (auto& o : m_objects)
    if (o->IsAlive() && o->m_name == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (auto& o : m_objects)
    if (o->IsAlive() && !o->m_parent) roots.push_back(o.get());
  return roots;
}

// Enters the component in all its lists before running any of its code. The kind and the passive
// flag are read here, so they must be set before attaching.
void Scene::OnComponentAttached(Component* c) {
  c->m_attachOrder = ++m_attachments;
  m_components.push_back(c->weak_from_this());
  if (c->m_kind != ComponentKind::Other) m_byKind[static_cast<size_t>(c->m_kind)].push_back({c->weak_from_this(), c});
  if (!c->m_passive) m_steppedComponents.push_back({c->weak_from_this(), c});
  m_pendingStart.push_back({c->weak_from_this(), c});
  // On an inactive object Awake is put off until AwakeActivated or, at the latest, RunStart just
  // before Start.
  if (c->m_object->ActiveInHierarchy()) CallAwake(c);
}

void Scene::CallAwake(Component* c) {
  if (c->m_awoken || c->m_destroyed) return;
  // Set before the call, so that an Awake which reaches this component again does not run twice.
  c->m_awoken = true;
  c->Awake();
}

void Scene::AwakeActivated(GameObject* object) {
  if (!object->ActiveInHierarchy()) return;
  // Copy: Awake may add components or children.
  auto components = object->m_components;
  for (auto& c : components) CallAwake(c.get());
  auto children = object->m_children;
  // A child switched off itself keeps its whole subtree asleep until it is switched on.
  for (auto* child : children)
    if (child->m_activeSelf) AwakeActivated(child);
}

void Scene::RunStart() {
  // Nothing was added and nothing became active since the last pass: those waiting still wait.
  if (m_pendingStart.size() == m_pendingLooked && m_activityGeneration == m_pendingLookedAt) return;
  m_pendingLookedAt = m_activityGeneration;  // before any Start changes it
  // Start may create components; those start in the same pass. Those not active yet wait,
  // moved up over the ones that went.
  size_t waiting = 0;
  // Goes by index and reads the size anew each round, since Start may append to this vector and
  // move it.
  for (size_t i = 0; i < m_pendingStart.size(); ++i) {
    Component* c = m_pendingStart[i].Live();
    if (!c || c->m_started || c->m_destroyed) continue;
    if (!c->IsActiveAndEnabled()) {
      // waiting never passes i, so this overwrites only slots already dealt with: for A inactive,
      // B ready, C inactive, A stays at 0, C moves to 1 and the list shrinks to 2.
      if (waiting != i) m_pendingStart[waiting] = std::move(m_pendingStart[i]);
      ++waiting;
      continue;
    }
    CallAwake(c);
    c->m_started = true;
    c->Start();
  }
  m_pendingStart.resize(waiting);
  // A later addition makes the size differ from this, which lets the next pass through the early
  // return.
  m_pendingLooked = waiting;
}

// Runs one step over the active components in creation order. The list of active indexes is kept
// between passes and rebuilt only when the activity generation or the number of stepped components
// changes.
template <class Step>
void Scene::StepActive(Step step) {
  // Fixed at the start: components added by a step wait for the next pass.
  const size_t count = m_steppedComponents.size();
  if (m_activeSteppedAt != m_activityGeneration || m_activeSteppedOf != count) {
    m_activeStepped.clear();
    for (size_t i = 0; i < count; ++i)
      if (Component* c = m_steppedComponents[i].Live(); c && c->IsActiveAndEnabled()) m_activeStepped.push_back(i);
    m_activeSteppedAt = m_activityGeneration;
    m_activeSteppedOf = count;
  }
  const uint64_t generation = m_activityGeneration;
  size_t next = 0;  // the first entry not looked at yet
  for (size_t index : m_activeStepped) {
    // Say 0, 2 and 5 are listed and the step of 2 switches on 3: next is 3, the loop stops, and
    // the loop below looks at 3, 4 and 5. Had it switched on 1, that one would wait for the next
    // pass.
    if (m_activityGeneration != generation) break;
    if (Component* c = m_steppedComponents[index].Live(); c && c->IsActiveAndEnabled()) step(c);
    next = index + 1;
  }
  if (m_activityGeneration == generation) return;
  // A step switched something on or off: the rest of the pass looks at every component, so that
  // one switched on later in creation order still takes its step in this pass.
  for (size_t i = next; i < std::min(count, m_steppedComponents.size()); ++i)
    if (Component* c = m_steppedComponents[i].Live(); c && c->IsActiveAndEnabled()) step(c);
}

void Scene::RunUpdate() {
  StepActive([](Component* c) {
    // A component created after this frame's RunStart gets no Update before its Start.
    if (c->m_started) c->Update();
  });
}

void Scene::RunAnimation() {
  StepActive([](Component* c) {
    // Asks for m_animated, not m_started, so this step does not wait for Start.
    if (c->m_animated) c->AnimationStep();
  });
}

void Scene::RunLateUpdate() {
  StepActive([](Component* c) {
    if (c->m_started) c->LateUpdate();
  });
}

void Scene::StartRoutine(Component* owner, std::string name, Routine routine) {
  // A routine does not begin until its first Resume, so one refused here is destroyed without
  // having run any of its body.
  if (!routine.Valid() || !owner->IsAlive()) return;
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = owner->weak_from_this();
  entry->ownerRaw = owner;
  entry->name = std::move(name);
  entry->routine = std::move(routine);
  // The routine may start others while it runs, growing m_routines; the vector then moves its
  // pointers, but the entry itself stays put.
  RoutineEntry* raw = entry.get();
  m_routines.push_back(std::move(entry));
  StepRoutine(*raw);
}

void Scene::StepRoutine(RoutineEntry& e) {
  float seconds = 0;
  WaitKind wait = WaitKind::None;
  try {
    // Runs to the next wait. A std::exception from the routine is logged and ends that routine
    // alone; other thrown types pass on to the caller.
    wait = e.routine.Resume(&seconds);
  } catch (const std::exception& ex) {
    Log("routine \"" + e.name + "\" failed: " + ex.what());
    wait = WaitKind::None;
  }
  e.wait = wait;
  if (wait == WaitKind::None) e.stopped = true;
  // Counted from the current game time, not from when the last wait was due, so successive waits
  // add up any lateness.
  if (wait == WaitKind::Seconds) e.wakeTime = m_engine->GetClock().Time() + seconds;
  // A routine never runs twice in one frame: a wait always ends in a later frame.
  e.wakeFrame = m_engine->GetClock().FrameCount() + 1;
}

bool Scene::RunRoutines(WaitKind phase) {
  const double now = m_engine->GetClock().Time();
  const int64_t frame = m_engine->GetClock().FrameCount();
  // Routines started during this loop have already run up to their first wait in StartRoutine, so
  // they are left out.
  size_t count = m_routines.size();
  bool ran = false;
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *m_routines[i];
    if (e.stopped) continue;
    // Holds the owner in memory while its routine runs.
    auto owner = e.owner.lock();
    if (!owner || !owner->IsAlive() || !owner->m_object->ActiveInHierarchy()) {
      e.stopped = true;  // routines end with their object or when it is switched off
      continue;
    }
    // A routine that began waiting in frame 10 has wakeFrame 11, so even WaitSeconds(0) does not
    // resume in frame 10.
    if (frame < e.wakeFrame) continue;
    bool due = false;
    if (phase == WaitKind::EndOfFrame) {
      due = e.wait == WaitKind::EndOfFrame;
    } else {
      due = e.wait == WaitKind::NextFrame || (e.wait == WaitKind::Seconds && now + kTimeEpsilon >= e.wakeTime);
    }
    if (due) {
      StepRoutine(e);
      ran = true;
    }
  }
  return ran;
}

// Only marks the entries: a routine may stop itself, and its coroutine frame must not be destroyed
// while it is running. Flush frees it.
void Scene::StopRoutines(const Component* owner, std::string_view name, bool all) {
  for (auto& e : m_routines)
    if (e->ownerRaw == owner && (all || e->name == name)) e->stopped = true;
}

bool Scene::IsRoutineRunning(const Component* owner, std::string_view name) const {
  for (auto& e : m_routines)
    if (!e->stopped && e->ownerRaw == owner && e->name == name) return true;
  return false;
}

void Scene::ScheduleInvoke(Component* owner, std::string name, float delay, std::function<void()> call) {
  // The order number breaks ties between equal due times and is also how RunInvokes finds the
  // entry again.
  m_invokes.push_back({owner->weak_from_this(), owner, std::move(name), m_engine->GetClock().Time() + delay,
                       ++m_invokeOrder, std::move(call)});
}

// Marked entries stay in the list, skipped, until RunInvokes next has something due or a Flush
// finds their owner gone.
void Scene::CancelInvokes(const Component* owner, std::string_view name, bool all) {
  for (auto& e : m_invokes)
    if (e.ownerRaw == owner && (all || e.name == name)) e.cancelled = true;
}

bool Scene::IsInvoking(const Component* owner, std::string_view name) const {
  for (auto& e : m_invokes)
    if (!e.cancelled && e.ownerRaw == owner && e.name == name) return true;
  return false;
}

void Scene::RunInvokes() {
  const double now = m_engine->GetClock().Time();
  // Collected before any call is made, so a call scheduled by another one waits for the next pass,
  // even with no delay.
  std::vector<size_t> due;
  for (size_t i = 0; i < m_invokes.size(); ++i)
    if (!m_invokes[i].cancelled && now + kTimeEpsilon >= m_invokes[i].due) due.push_back(i);
  if (due.empty()) return;
  // By due time, then by order of scheduling: (2.0, #7), (1.5, #9), (2.0, #3) run as #9, #3, #7.
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    const auto& x = m_invokes[a];
    const auto& y = m_invokes[b];
    return x.due != y.due ? x.due < y.due : x.order < y.order;
  });
  std::vector<uint64_t> orders;
  for (size_t i : due) orders.push_back(m_invokes[i].order);
  for (uint64_t order : orders) {
    // Look the entry up again: earlier calls may have scheduled more and moved the vector.
    auto it = std::find_if(m_invokes.begin(), m_invokes.end(), [&](const InvokeEntry& e) { return e.order == order; });
    if (it == m_invokes.end() || it->cancelled) continue;
    // Marked before the call, so the called function may schedule the same name again and
    // IsInvoking does not count the entry now running.
    it->cancelled = true;
    auto owner = it->owner.lock();
    if (!owner || !owner->IsAlive()) continue;
    // Moved out because the call may add to m_invokes and relocate the entry, which would
    // otherwise move the function while it runs.
    auto call = std::move(it->call);
    call();
  }
  std::erase_if(m_invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void Scene::Flush() {
  // First, so that scene objects the released memory destroys on its way go in this same flush.
  std::vector<std::shared_ptr<void>> released = std::move(m_releaseAtFlush);
  m_releaseAtFlush.clear();
  released.clear();
  const double now = m_engine->GetClock().Time();
  if (!m_delayedDestroys.empty()) {
    // Taken out first, so entries not yet due can be put back while this loop runs.
    auto pending = std::move(m_delayedDestroys);
    m_delayedDestroys.clear();
    for (auto& d : pending) {
      if (!d.object) continue;
      if (now + kTimeEpsilon >= d.due)
        Destroy(d.object.get());
      else
        m_delayedDestroys.push_back(std::move(d));
    }
  }
  // Comes before the early return, since stopping a routine does not ask for compaction.
  std::erase_if(m_routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped; });
  if (!m_needsCompaction) return;
  // Reset before any OnDestroy runs, so a Destroy made from there asks for another compaction in a
  // later Flush.
  m_needsCompaction = false;

  // OnDestroy of components of destroyed objects, once each.
  for (auto& o : m_objects) {
    if (o->m_destroyed)
      for (auto& c : o->m_components)
        if (!c->m_destroyed) {
          c->m_destroyed = true;
          c->OnDestroy();
        }
  }
  for (auto& o : m_objects) {
    if (!o->m_destroyed) {
      if (std::erase_if(o->m_components, [](const std::shared_ptr<Component>& c) { return c->m_destroyed; }))
        o->RecountKinds();
      // m_children holds raw pointers, so this must read m_destroyed while the dead objects still
      // exist.
      std::erase_if(o->m_children, [](GameObject* child) { return child->m_destroyed; });
    }
  }
  // Keep destroyed objects alive until every one is unlinked, then release them together.
  std::vector<std::shared_ptr<GameObject>> dead;
  std::erase_if(m_objects, [&](std::shared_ptr<GameObject>& o) {
    if (!o->m_destroyed) return false;
    dead.push_back(o);
    return true;
  });
  auto gone = [](const std::weak_ptr<Component>& w) {
    auto c = w.lock();
    return !c || c->m_destroyed;
  };
  std::erase_if(m_components, gone);
  auto entryGone = [](const ComponentEntry& e) { return !e.Live() || e.component->m_destroyed; };
  std::erase_if(m_steppedComponents, entryGone);
  for (auto& list : m_byKind) std::erase_if(list, entryGone);
  for (auto& o : dead) {
    // Cuts the links so no dead object points at another while they are released one by one.
    o->m_children.clear();
    o->m_parent = nullptr;
  }
  // The erasing above shifted the entries, so the indexes in m_activeStepped no longer fit and
  // must be listed again.
  NoteActivityChange();
  dead.clear();
  // Must follow dead.clear(): until then the dead objects still keep their components, and these
  // owners would not have expired.
  std::erase_if(m_routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->owner.expired(); });
  std::erase_if(m_invokes, [](const InvokeEntry& e) { return e.owner.expired(); });
}

// The earliest game time at which something in the scene needs a step; now means the next frame
// has work. With a component still until 12, a routine waking at 10.5 and a call due at 11, the
// answer is 10.5.
double Scene::StillUntil() const {
  const double now = m_engine->GetClock().Time();
  // Something was switched on or off, added or started since the active steps were last listed:
  // the next frame lists them again.
  if (m_activeSteppedAt != m_activityGeneration || m_activeSteppedOf != m_steppedComponents.size()) return now;
  if (m_pendingStart.size() != m_pendingLooked || m_pendingLookedAt != m_activityGeneration) return now;
  // Stays at this value when nothing is waiting at all.
  double until = Component::kStillForever;
  for (size_t index : m_activeStepped) {
    const Component* c = m_steppedComponents[index].Live();
    if (!c || !c->IsActiveAndEnabled() || c->StepsNothing()) continue;
    until = std::min(until, c->StillUntil());
    if (until <= now) return now;
  }
  for (const auto& e : m_routines) {
    if (e->stopped) continue;
    // A wait for the next frame or the end of the frame has no time to compare, so it counts as
    // work now.
    if (e->wait != WaitKind::Seconds) return now;
    until = std::min(until, e->wakeTime);
  }
  for (const InvokeEntry& e : m_invokes)
    if (!e.cancelled) until = std::min(until, e.due);
  for (const DelayedDestroy& d : m_delayedDestroys)
    if (d.object) until = std::min(until, d.due);
  return until;
}

void Scene::Clear(std::string newName) {
  for (auto& o : m_objects)
    if (!o->m_parent && !o->m_persistent) Destroy(o.get());
  // Drops every delayed destroy, those aimed at persistent objects included.
  m_delayedDestroys.clear();
  // Routines live on only under a persistent root; one whose owner is already gone stops too.
  for (auto& e : m_routines) {
    auto owner = e->owner.lock();
    GameObject* root = owner ? &owner->gameObject() : nullptr;
    while (root && root->Parent()) root = root->Parent();
    if (!root || !root->m_persistent) e->stopped = true;
  }
  // Set even if no object was destroyed, so that Flush does its full pass.
  m_needsCompaction = true;
  Flush();
  // Changed last: m_name still holds the old name while the OnDestroy calls in Flush run.
  m_name = std::move(newName);
}

}  // namespace eng
