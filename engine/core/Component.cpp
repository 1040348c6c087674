// Component services: engine access, routines and delayed calls by name.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

// The scene hears only of real changes. A component not yet attached has no object, so then just
// the flag is kept.
void Component::SetEnabled(bool e) {
  if (m_enabled == e) return;
  m_enabled = e;
  if (m_object) m_object->GetScene().NoteActivityChange();
}

// These services are all reached through the owning object, so they must not be used before the
// component is attached, for instance in its constructor.
Engine& Component::engine() const { return m_object->GetEngine(); }
Scene& Component::scene() const { return m_object->GetScene(); }
const Clock& Component::clock() const { return engine().GetClock(); }
Random& Component::random() const { return engine().GetRandom(); }
Input& Component::input() const { return engine().GetInput(); }
Resources& Component::resources() const { return engine().GetResources(); }
Audio& Component::audio() const { return engine().GetAudio(); }
PreferenceStore& Component::prefs() const { return engine().GetPrefs(); }
float Component::DeltaTime() const { return clock().DeltaTime(); }
double Component::Time() const { return clock().Time(); }

// The scene holds the routine under this component and the name, and the calls below pass the same
// pair to find it again.
void Component::StartRoutine(std::string name, Routine routine) {
  scene().StartRoutine(this, std::move(name), std::move(routine));
}
void Component::StopRoutine(std::string_view name) { scene().StopRoutines(this, name, false); }
// The flag asks for all of this component's routines, so the name is left empty.
void Component::StopAllRoutines() { scene().StopRoutines(this, {}, true); }
bool Component::IsRoutineRunning(std::string_view name) const { return scene().IsRoutineRunning(this, name); }

// Delayed calls follow the same pattern as routines: the scene keeps them by component and name,
// and CancelInvoke and IsInvoking look them up that way.
void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  scene().ScheduleInvoke(this, std::move(name), delaySeconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { scene().CancelInvokes(this, name, false); }
void Component::CancelAllInvokes() { scene().CancelInvokes(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return scene().IsInvoking(this, name); }

}  // namespace eng
