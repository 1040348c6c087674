// The engine context: one per running game (or test). It owns the services that scenes and
// components use (clock, random generator, input, resources, audio, preference store), the
// running scene, the registry of scene builders, the game's own state that outlives a scene and
// the components in charge of their kind, and runs frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/resources/ShippedData.h"

namespace eng {

class Scene;
class Input;
class Resources;
class Audio;
class PreferenceStore;
class Camera;
struct Services;
class Component;

/// Draws the scene; the window and the headless backends each attach one.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void Draw(Scene& scene) = 0;
};

struct EngineConfig {
  uint64_t seed = 1;
  /// The shipped data: the build tree's, or the installed copy's for an installed program.
  std::string assetsDir = ProgramData().assetsDir;
  std::string generatedDir = ProgramData().generatedDir;
  /// Screen size in pixels (the window's, or the headless target's).
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// The game's page in a store, which the rating prompt opens ("": none, and no prompt).
  std::string storePageAddress;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine(EngineConfig config, std::unique_ptr<PreferenceStore> prefs, std::unique_ptr<Audio> audio);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock& GetClock() { return m_clock; }
  const Clock& GetClock() const { return m_clock; }
  Random& GetRandom() { return m_random; }
  /// A second generator for looks only (particles), so effects never change the game's draws.
  Random& GetVisualRandom() { return m_visualRandom; }
  Input& GetInput() { return *m_input; }
  Resources& GetResources() { return *m_resources; }
  Audio& GetAudio() { return *m_audio; }
  PreferenceStore& GetPrefs() { return *m_prefs; }
  Scene& GetScene() { return *m_scene; }
  /// The outside services (engine/services/Services.h): the desktop's unless others were set.
  Services& GetServices() { return *m_services; }
  void SetServices(std::unique_ptr<Services> services);
  const EngineConfig& Config() const { return m_config; }

  int ScreenWidth() const { return m_config.screenWidth; }
  int ScreenHeight() const { return m_config.screenHeight; }
  void SetScreenSize(int w, int h);

  /// The camera that views the board (the first active one in the scene), or null.
  Camera* MainCamera();

  // Scenes by name.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return m_builders.count(name) != 0; }
  /// Asks for a scene change; it happens in the flush at the end of the frame.
  void LoadScene(const std::string& name);
  /// Builds a scene right away (start-up and tests).
  void LoadSceneNow(const std::string& name);

  /// Runs one frame of dt seconds of game time.
  void Frame(float dt);
  void SetFrameSink(FrameSink* sink) { m_sink = sink; }
  /// The game time until which frames would change nothing, as long as no input comes (the
  /// current time or earlier when the next frame may): nothing is held, no answer of a service
  /// waits, nothing changed after the last frame's drawing and the scene says it is still.
  double StillUntil() const;
  /// The frames of that many seconds were slept through: game time moves on without them.
  void PassStillTime(double seconds) { m_clock.Pass(seconds); }

  /// The application went to the background (true) or came back (false): every live component
  /// of the scene hears it at once.
  void ApplicationPause(bool paused);
  /// The engine's one object of type T, made on first use and kept until the engine ends: what
  /// one scene hands to the next lives here, one per engine, so engines never share it.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& slot = m_shared[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  /// Names the component in charge of its kind (the board controller, the in-game menu, the
  /// progress keeper): Registered<T>() finds it until it is destroyed or another takes over.
  template <class T>
  void Register(T& component) {
    m_registered[std::type_index(typeid(T))] = component.template RefTo<Component>();
  }
  /// The component registered for T, or null when none is (or it has been destroyed).
  template <class T>
  T* Registered() const {
    auto it = m_registered.find(std::type_index(typeid(T)));
    return it == m_registered.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  /// Asks the program to end after this frame.
  void Quit() { m_quitRequested = true; }
  /// Asked when the window is to close (its close button, Ctrl+Q): true lets the program end;
  /// false keeps it running, and the guard calls Quit itself once the user agrees.
  void SetCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
  bool MayClose() { return !m_closeGuard || m_closeGuard(); }
  bool QuitRequested() const { return m_quitRequested; }

 private:
  EngineConfig m_config;
  Clock m_clock;
  Random m_random;
  Random m_visualRandom;
  std::unique_ptr<Input> m_input;
  std::unique_ptr<Resources> m_resources;
  std::unique_ptr<Audio> m_audio;
  std::unique_ptr<PreferenceStore> m_prefs;
  std::unique_ptr<Services> m_services;
  // Before the scene, so that components going with the scene can still reach them.
  std::map<std::type_index, std::shared_ptr<void>> m_shared;
  std::map<std::type_index, Ref<Component>> m_registered;
  std::unique_ptr<Scene> m_scene;
  std::map<std::string, SceneBuilder> m_builders;
  std::function<bool()> m_closeGuard;
  std::optional<std::string> m_pendingScene;
  FrameSink* m_sink = nullptr;
  bool m_quitRequested = false;
  /// The last frame changed something after it was drawn (switched, destroyed, a routine at its
  /// end): the next frame draws it.
  bool m_changedAfterDraw = true;
};

}  // namespace eng
