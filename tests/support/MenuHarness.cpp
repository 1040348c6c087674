// The headless menu run for tests: taps by path, the back key, drags, pictures.
#include "tests/support/MenuHarness.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"

namespace lk::test {

MenuHarness::MenuHarness(bool firstLaunch, int width, int height) {
  eng::EngineConfig config;
  config.screenWidth = width;
  config.screenHeight = height;
  m_engine =
      std::make_unique<eng::Engine>(config, eng::OpenMemoryStore(), eng::Audio::Create(false, config.generatedDir));
  RegisterScenes(*m_engine);
  m_runner = std::make_unique<eng::HeadlessRunner>(*m_engine);
  // This clock stands still, so the time m_stored reads is the same in each run. It is handed to
  // m_stored only, not to the engine.
  m_clock = std::make_unique<eng::FixedDeviceClock>(eng::DeviceClock::TimePoint{std::chrono::seconds{1'800'000'000}});
  m_stored = std::make_unique<GameProgress>(m_engine->GetPrefs(), *m_clock);
  // The check runs on an empty memory store in both cases. The flag is set to 1 only after it, so
  // with firstLaunch the store stays just as the check left it.
  m_stored->CheckFIrstRunOfGame();
  if (!firstLaunch) m_stored->SetFirstRunToSettings(1);
}

MenuHarness::~MenuHarness() = default;

GameProgress& MenuHarness::progress() { return *GameProgress::Instance(*m_engine); }

Menu* MenuHarness::menu() { return scene().FindComponent<Menu>("Menu"); }

PopupWindow* MenuHarness::popup() { return scene().FindComponent<PopupWindow>("PopupWindow"); }

void MenuHarness::OpenMenu() {
  m_engine->LoadSceneNow("menu");
  Wait(1.0f);
}

eng::GameObject* MenuHarness::Object(const std::string& path) {
  // A bare name is left to the scene's own search; only text with a slash is compared with paths.
  if (path.find('/') == std::string::npos) return scene().FindAnywhere(path);
  for (const auto& object : scene().Objects())
    if (object->IsAlive()) {
      const std::string full = object->Path();
      // The added slash makes the match start at a whole name: "restore/btn_yes" fits
      // "page/restore/btn_yes" but not "page/xrestore/btn_yes". With several matches the first in
      // the scene's order wins.
      if (full == path || (full.size() > path.size() && full.ends_with("/" + path))) return object.get();
    }
  return nullptr;
}

bool MenuHarness::Shown(const std::string& path) {
  eng::GameObject* o = Object(path);
  return o && o->ActiveInHierarchy();
}

std::string MenuHarness::Text(const std::string& path) {
  eng::GameObject* o = Object(path);
  // Hidden objects are read too, and a missing object gives the same empty string as an empty
  // text, so use Shown to tell them apart.
  auto* text = o ? o->GetComponentInChildren<eng::UiText>() : nullptr;
  return text ? text->text : "";
}

bool MenuHarness::Tap(const std::string& path) {
  eng::GameObject* o = Object(path);
  if (!o || !o->ActiveInHierarchy()) return false;
  auto* rect = o->GetComponent<eng::RectTransform>();
  auto screen = rect ? rect->ScreenRect() : std::nullopt;
  if (!screen) return false;
  const eng::Vec2 c = screen->Center();
  // The rectangle counts y from the bottom and the tap from the top: on a screen 1920 high, a
  // centre at y = 300 is tapped at 1620.
  m_runner->TapAt(c.x, static_cast<float>(m_engine->ScreenHeight()) - c.y);
  m_runner->Step(3);
  return true;
}

bool MenuHarness::AskToRestorePurchases() {
  for (const char* button : {"main_bottom/btn_settings", "btn_restore", "restore/btn_yes"}) {
    // Each button is looked up only after the one before it has had its second; a failure leaves
    // the pages opened so far as they are.
    if (!Tap(button)) return false;
    Wait(1);
  }
  return true;
}

void MenuHarness::Back() {
  m_engine->GetInput().KeyDown(eng::Key::Back);
  // A frame runs between press and release, so the engine sees the key held before it goes up.
  m_runner->Step(1);
  m_engine->GetInput().KeyUp(eng::Key::Back);
  m_runner->Step(1);
}

void MenuHarness::Drag(eng::Vec2 from, eng::Vec2 to, float seconds) {
  // Adding a half rounds to the nearest frame: 0.33 s is 19.8 frames and becomes 20, where plain
  // truncation would give 19.
  const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
  m_runner->Drag(from, to, frames);
  m_runner->Step(frames + 3);
}

void MenuHarness::Wait(float seconds) {
  if (m_pace != eng::HeadlessRunner::Pace::Resting) {
    m_runner->Step(static_cast<int>(seconds * 60.0f + 0.5f));
    return;
  }
  // With rests a step need not stand for 1/60 s, so the game clock decides when to stop.
  const double until = m_engine->GetClock().Time() + seconds - 1e-6;
  while (m_engine->GetClock().Time() < until) m_runner->Step();
}

void MenuHarness::SetPace(eng::HeadlessRunner::Pace pace) {
  // Wait chooses its way of counting from this copy, so it must change together with the runner's
  // pace.
  m_pace = pace;
  m_runner->SetPace(pace);
}

std::vector<eng::Pixel> MenuHarness::Picture() {
  // The pixels are read from the last rendered picture, so it is drawn first. Point (x, y) ends up
  // at index y * width + x.
  m_runner->Render();
  std::vector<eng::Pixel> pixels;
  pixels.reserve(static_cast<size_t>(m_engine->ScreenWidth()) * static_cast<size_t>(m_engine->ScreenHeight()));
  for (int y = 0; y < m_engine->ScreenHeight(); ++y)
    for (int x = 0; x < m_engine->ScreenWidth(); ++x) pixels.push_back(m_runner->PixelAt(x, y));
  return pixels;
}

bool MenuHarness::Shot(const std::string& file) { return m_runner->SavePng(file); }

}  // namespace lk::test
