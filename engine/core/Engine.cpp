/*
 * Runs the game frame by frame and owns what the scene needs meanwhile. Frame moves the clock and
 * input forward, takes in the services' answers, leads the scene through its phases and hands it
 * to the attached sink; the order matters, as later phases see what earlier ones did. Changes made
 * after the drawing are remembered, and StillUntil uses that to tell the loop whether it may
 * sleep.
 */
#include "engine/core/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/UiInput.h"

namespace eng {

// The move may empty the config argument, so the initialisers read m_config, which is declared
// first. The scene receives *this and is therefore declared after the services.
Engine::Engine(EngineConfig config, std::unique_ptr<PreferenceStore> prefs, std::unique_ptr<Audio> audio)
    : m_config(std::move(config)),
      m_random(m_config.seed),
      m_visualRandom(m_config.seed ^ 0x9e3779b97f4a7c15ull),
      m_input(std::make_unique<Input>()),
      m_resources(std::make_unique<Resources>(m_config.assetsDir, m_config.generatedDir)),
      m_audio(audio ? std::move(audio) : Audio::Create(false, m_config.generatedDir)),
      m_prefs(prefs ? std::move(prefs) : OpenMemoryStore()),
      m_services(MakeDesktopServices(m_config.storePageAddress)),
      m_scene(std::make_unique<Scene>(*this)) {
  m_input->SetScreenHeight(m_config.screenHeight);
}

Engine::~Engine() {
  // Components may reach for services while they are torn down: the scene goes first.
  m_scene.reset();
}

// Null leaves the current services in place, since Frame uses m_services without a check.
void Engine::SetServices(std::unique_ptr<Services> services) {
  if (services) m_services = std::move(services);
}

void Engine::ApplicationPause(bool paused) {
  // A copy: a component may create or destroy objects while it handles the pause.
  std::vector<std::shared_ptr<GameObject>> objects = m_scene->Objects();
  for (auto& object : objects) {
    if (!object->IsAlive()) continue;
    // The copied pointers keep the components in memory through the loop; IsAlive then skips those
    // an earlier handler destroyed.
    std::vector<std::shared_ptr<Component>> components = object->Components();
    for (auto& component : components)
      if (component->IsAlive()) component->OnApplicationPause(paused);
  }
}

void Engine::SetScreenSize(int w, int h) {
  m_config.screenWidth = w;
  m_config.screenHeight = h;
  m_input->SetScreenHeight(h);
}

Camera* Engine::MainCamera() {
  // The first object, in creation order, whose (first) camera is active and enabled.
  Camera* first = nullptr;
  // No order of the listing is assumed, so creation numbers are compared: of objects 7 and 3, 3
  // wins. A second camera never stands in for a disabled first one on its object.
  for (const Scene::ComponentEntry& entry : m_scene->OfKind(ComponentKind::Camera)) {
    auto* camera = static_cast<Camera*>(entry.Live());
    if (!camera || !camera->IsActiveAndEnabled() || camera->gameObject().GetComponent<Camera>() != camera) continue;
    if (!first || camera->gameObject().CreationOrder() < first->gameObject().CreationOrder()) first = camera;
  }
  return first;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { m_builders[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) { m_pendingScene = name; }

void Engine::LoadSceneNow(const std::string& name) {
  m_pendingScene.reset();
  auto it = m_builders.find(name);
  if (it == m_builders.end()) {
    Log("Scene '" + name + "' is not registered");
    return;
  }
  m_scene->Clear(name);
  it->second(*m_scene);
}

void Engine::Frame(float dt) {
  m_clock.Advance(dt);
  m_input->BeginFrame();
  // The services' answers (a video watched, a purchase, the network flag) arrive before anything
  // reads them.
  m_services->video->Poll();
  m_services->billing->Poll();
  m_services->network->Poll(m_clock.Time());
  RouteUiInput(*m_scene);
  Scene& scene = *m_scene;
  scene.RunStart();
  scene.RunUpdate();
  scene.RunInvokes();
  scene.RunRoutines(WaitKind::NextFrame);
  scene.RunAnimation();
  scene.RunLateUpdate();
  if (m_sink) m_sink->Draw(scene);
  // Read straight after drawing: 41 here and 42 after the flush means the picture is out of date,
  // so the next frame must come without a rest.
  const uint64_t drawnAt = scene.ActivityGeneration();
  const bool endRoutinesRan = scene.RunRoutines(WaitKind::EndOfFrame);
  scene.Flush();
  m_changedAfterDraw = endRoutinesRan || scene.ActivityGeneration() != drawnAt || m_pendingScene.has_value();
  if (m_pendingScene) LoadSceneNow(*m_pendingScene);
}

double Engine::StillUntil() const {
  const double now = m_clock.Time();
  // Returning the current time means no rest: RestAfterFrame then gets minus one frame, which is
  // below its minimum.
  if (m_changedAfterDraw || m_pendingScene || !m_input->Quiet()) return now;
  if (m_services->video->AnswersWaiting() || m_services->billing->AnswersWaiting()) return now;
  return m_scene->StillUntil();
}

}  // namespace eng
