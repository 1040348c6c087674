#include "app/CommandLine.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameNames.h"
#include "app/GameStore.h"
#include "app/LevelChoice.h"
#include "app/Options.h"
#include "app/ScriptCommand.h"
#include "app/SimCommand.h"
#include "app/TextSheet.h"
#include "app/WindowPlace.h"
#include "board/Game.h"
#include "board/LevelFile.h"
#include "editor/EditorTool.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ShippedData.h"
#include "engine/sdl/Window.h"
#include "engine/services/Services.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {

int Fail(const std::string& message) {
  std::cerr << "lumenknot: " << eng::Printable(message) << "\n";
  return 2;
}

/// The folders of the player's own levels a run reads before the shipped ones (the editor writes
/// to the first): the one --levels-dir names, else the data folder's for the game in its window.
/// A headless run (shot, sim, script) reads only the shipped levels unless --levels-dir is given,
/// so that a replay plays the same files on every machine.
std::vector<std::string> PlayerLevelDirs(const Options& o, bool inWindow) {
  if (!o.levelsDir.empty()) return {o.levelsDir};
  if (!inWindow) return {};
  return {eng::LevelsDirPath(eng::DataDir(o.dataDir, DATA_FOLDER_NAME))};
}

uint64_t SeedFor(const Options& o) {
  if (o.seedGiven) return o.seed;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
}

/// Checks that the level exists and reads well before any window opens.
std::string CheckLevel(const eng::Resources& resources, const std::string& level) {
  if (level.ends_with(".txt")) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(level, ec)) return "level file '" + level + "' does not exist";
    return "";
  }
  if (resources.FileFor("Levels/" + level).empty()) return "level '" + level + "' does not exist";
  return "";
}

/// The level's text, read within the size limit of a level file; error says why it cannot be.
std::string LevelText(const eng::Resources& resources, const std::string& level, std::string& error) {
  return ReadLevelFileText(level.ends_with(".txt") ? level : resources.FileFor("Levels/" + level), level, error);
}

std::unique_ptr<eng::Engine> MakeEngine(const Options& o, bool withDevices, int width, int height) {
  eng::EngineConfig config;
  config.seed = SeedFor(o);
  config.screenWidth = width;
  config.screenHeight = height;
  config.storePageAddress = LK_STORE_PAGE_ADDRESS;
  std::unique_ptr<eng::PreferenceStore> store;
  if (withDevices || !o.dataDir.empty()) {
    std::string dir = eng::DataDir(o.dataDir, DATA_FOLDER_NAME);
    store = OpenGameStore(eng::PreferenceFilePath(dir));
  } else {
    store = eng::OpenMemoryStore();
  }
  auto engine =
      std::make_unique<eng::Engine>(config, std::move(store), eng::Audio::Create(withDevices, config.generatedDir));
  engine->GetResources().SetLevelSearchDirs(PlayerLevelDirs(o, withDevices));
  if (o.services == "test") engine->SetServices(eng::MakeTestServices());
  RegisterScenes(*engine);
  return engine;
}

/// One line saying what is wrong with a level argument, or "" when it can be played.
std::string LevelError(const Options& o, const std::string& level, bool inWindow) {
  eng::Resources resources(eng::ProgramData().assetsDir, eng::ProgramData().generatedDir);
  resources.SetLevelSearchDirs(PlayerLevelDirs(o, inWindow));
  std::string error = CheckLevel(resources, level);
  if (!error.empty()) return error;
  std::string text = LevelText(resources, level, error);
  if (!error.empty()) return error;
  lk::LevelFile file = ParseLevelFile(text, level);
  // A level that loads says what it skipped when the game builds it; one that does not load
  // says it here, since a skipped line (a misspelt keyword) is often why.
  if (!file.error.empty())
    for (const std::string& warning : file.warnings) eng::Log(warning);
  return file.error;
}

void OpenLevel(eng::Engine& engine, const Options& o, const std::string& level) {
  Shared(engine).m_strLevelToPlay = level;
  ApplyLevelChoice(Shared(engine), o, level);
  engine.LoadSceneNow("game");
}

/// The menu, or the game scene on the level the command line names.
void OpenFirstScene(eng::Engine& engine, const Options& o) {
  if (o.level.empty())
    engine.LoadSceneNow("menu");
  else
    OpenLevel(engine, o, o.level);
}

/// Opens the level editor, with the level named on the command line on its board.
void OpenEditor(eng::Engine& engine, const Options& o) {
  engine.LoadSceneNow("editor");
  if (o.level.empty() || !EditorTool::Instance(engine)) return;
  EditorTool::Instance(engine)->m_strLevelFileToLoad = o.level;
  EditorTool::Instance(engine)->LoadGameFromFile();
}

/// A language chosen on the command line is kept as the player's choice; the scene already open
/// shows it at once.
void ApplyLanguage(eng::Engine& engine, const Options& o) {
  if (o.lang < 0 || !GameProgress::Instance(engine)) return;
  GameProgress::Instance(engine)->SetLanguage(o.lang);
  if (LocalisationManager* texts = LocalisationManager::Instance(engine.GetScene())) texts->LoadLanguage();
}

/// What names a start for the rasters its first frame draws: its first scene and window size.
std::string FirstStartName(const Options& o) {
  const std::string scene = o.editor ? "editor " + o.level : o.level.empty() ? "menu" : "level " + o.level;
  return scene + " " + std::to_string(o.windowWidth) + "x" + std::to_string(o.windowHeight);
}

int RunPlay(const Options& o) {
  // The editor checks the level it is given itself, and says on screen what is wrong with it.
  if (!o.editor && !o.level.empty())
    if (std::string error = LevelError(o, o.level, true); !error.empty()) return Fail(error);
  // The editor is the one scene that takes typed text.
  eng::VideoStart video(o.editor, eng::RasterFolderPath(eng::DataDir(o.dataDir, DATA_FOLDER_NAME)), FirstStartName(o));
  auto engine = MakeEngine(o, true, o.windowWidth, o.windowHeight);
  if (o.editor)
    OpenEditor(*engine, o);
  else
    OpenFirstScene(*engine, o);
  ApplyLanguage(*engine, o);
  eng::WindowOptions window;
  window.width = o.windowWidth;
  window.height = o.windowHeight;
  if (!o.windowGiven) window.place = LoadWindowPlace(engine->GetPrefs(), o.editor);
  window.fullscreen = o.fullscreen;
  window.title = GAME_TITLE;
  if (o.editor) {
    // The editor's controls want its whole window, and F11 is one of its keys.
    window.title = std::string(GAME_TITLE) + " level editor";
    window.widestAspect = 0;
    window.fullscreenKey = false;
  }
  window.renderer = o.renderer == "software" ? eng::RendererKind::Software
                    : o.renderer == "gpu"    ? eng::RendererKind::Gpu
                                             : eng::RendererKind::Automatic;
  window.verbose = o.verbose;
  window.rasters = video.Rasters();
  eng::WindowResult result = eng::RunWindow(*engine, window);
  if (!result.ok) return Fail(result.error);
  SaveWindowPlace(engine->GetPrefs(), o.editor, result.place);
  return 0;
}

/// One line saying why the picture cannot be written there, or "" when its folder exists.
std::string OutputError(const std::string& out) {
  std::filesystem::path folder = std::filesystem::path(out).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return "";
  return "cannot write " + out + ": there is no folder " + folder.string();
}

int RunShot(const Options& o) {
  if (std::string error = OutputError(o.out); !error.empty()) return Fail(error);
  if (!o.editor)
    if (std::string error = LevelError(o, o.level.empty() ? "1_1" : o.level, false); !error.empty()) return Fail(error);
  auto engine = MakeEngine(o, false, o.shotWidth, o.shotHeight);
  Shared(*engine).m_startWithHints = o.hintMode;  // a picture of the hints at work
  if (o.editor)
    OpenEditor(*engine, o);
  else
    OpenLevel(*engine, o, o.level.empty() ? "1_1" : o.level);
  ApplyLanguage(*engine, o);
  eng::HeadlessRunner runner(*engine);
  if (o.taps.empty()) {
    runner.Step(o.frames);
  } else {
    // Taps first (each as soon as the board takes it), then the frames: a picture mid-move.
    std::vector<SimToken> tokens;
    std::string error;
    if (!ParseSimTokens(o.taps, tokens, error)) return Fail(error);
    RunSim(*engine, runner, o.level, tokens, false);
    runner.Step(o.frames);
  }
  if (!o.texts.empty()) {
    if (!AddTextSheet(engine->GetScene(), o.texts)) return Fail("--texts: this scene shows no texts");
    runner.Step(1);
  }
  if (std::string error; !runner.SavePng(o.out, &error)) return Fail(error);
  std::cout << eng::Printable(o.out) << "\n";
  return 0;
}

int RunSimCommand(const Options& o) {
  Options quiet = o;
  if (!quiet.seedGiven) {
    quiet.seed = 1;  // a replay is the same every time unless asked otherwise
    quiet.seedGiven = true;
  }
  if (std::string error = LevelError(o, o.level, false); !error.empty()) return Fail(error);
  auto engine = MakeEngine(quiet, false, o.shotWidth, o.shotHeight);
  // As a level restarted for a hint: the run begins in hint mode and only the hinted taps count.
  Shared(*engine).m_startWithHints = o.hintMode;
  OpenLevel(*engine, o, o.level);
  std::vector<SimToken> tokens;
  if (o.taps == "hints") {
    std::string error;
    lk::LevelFile file = ParseLevelFile(LevelText(engine->GetResources(), o.level, error), o.level);
    tokens = HintTokens(file.hints);
  } else {
    std::string error;
    if (!ParseSimTokens(o.taps, tokens, error)) return Fail(error);
  }
  eng::HeadlessRunner runner(*engine);
  SimResult result = RunSim(*engine, runner, o.level, tokens);
  std::cout << (o.json ? result.ToJson() + "\n" : result.ToText());
  return 0;
}

int RunScriptCommand(const Options& o) {
  std::error_code ec;
  if (std::filesystem::file_size(o.scriptFile, ec) > (1u << 20) && !ec)
    return Fail("the script " + o.scriptFile + " is larger than 1 MB");
  std::ifstream in(o.scriptFile, std::ios::binary);
  if (!in) return Fail("cannot read the script " + o.scriptFile);
  std::ostringstream source;
  source << in.rdbuf();
  ScriptParse script = ParseScript(source.str());
  if (script.errorLine) {
    std::cerr << o.scriptFile << ":" << script.errorLine << ": " << script.error << "\n";
    return 2;
  }
  if (!o.level.empty())
    if (std::string error = LevelError(o, o.level, false); !error.empty()) return Fail(error);
  std::filesystem::create_directories(o.out, ec);
  if (!std::filesystem::is_directory(o.out)) return Fail("cannot make the picture folder " + o.out);
  Options run = o;
  if (!run.seedGiven) {
    run.seed = 1;  // a script plays the same every time unless asked otherwise
    run.seedGiven = true;
  }
  auto engine = MakeEngine(run, false, o.shotWidth, o.shotHeight);
  OpenFirstScene(*engine, run);
  ApplyLanguage(*engine, run);
  ScriptRunOptions options;
  options.fileName = o.scriptFile;
  options.outDir = o.out;
  return RunScriptSteps(*engine, script, options, std::cout, std::cerr);
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  ParsedOptions parsed = ParseOptions(argc, argv);
  if (parsed.help) {
    std::cout << UsageText();
    return 0;
  }
  if (parsed.version) {
    std::cout << "lumenknot " LK_VERSION "\n";
    return 0;
  }
  if (!parsed.options) return Fail(parsed.error);
  if (!eng::ProgramData().found)
    return Fail("the game's levels and art are missing (looked beside the program and in " +
                eng::ProgramData().assetsDir + ")");
  const Options& o = *parsed.options;
  switch (o.command) {
    case Options::Command::Shot: return RunShot(o);
    case Options::Command::Sim: return RunSimCommand(o);
    case Options::Command::Play: return RunPlay(o);
    case Options::Command::Script: return RunScriptCommand(o);
  }
  return 1;
}

}  // namespace lk
