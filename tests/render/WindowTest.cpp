// The window backend on SDL's display-less "dummy" video driver, and without any display.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/Window.h"
#include "tests/render/RenderScene.h"
#include "tests/support/ScopedEnv.h"

namespace lk::test {
namespace {

/// Notes each frame's time step and asks the program to end after a few frames.
class QuitAfterFrames : public eng::Component {
 public:
  // Runs once a frame. The count is compared with == so that Quit is asked for once, at the third
  // step, and RunsFramesUntilTheGameQuits then expects exactly three steps: a frame run after the
  // request would make it fail.
  void Update() override {
    steps.push_back(DeltaTime());
    if (steps.size() == 3) engine().Quit();
  }
  std::vector<float> steps;
};

// With verbose set, the run must log exactly two lines in this order, the renderer first and the
// first frame second, whichever kind was asked for.
TEST(Window, SaysWhichRendererDrawsAndWhenTheFirstFrameWasShown) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  // The dummy driver has no GL at all: whatever is asked, the window draws in software.
  for (eng::RendererKind kind : {eng::RendererKind::Automatic, eng::RendererKind::Software, eng::RendererKind::Gpu}) {
    RenderScene s;
    s.Sprite("Sprites/square", {4, 4});
    s.engine.scene().CreateObject("quitter")->AddComponent<QuitAfterFrames>();
    // The capture begins only after the scene is built, so the exact line count below is about the
    // run and not about the setup.
    eng::LogCapture log;
    eng::WindowResult result =
        eng::RunWindow(*s.engine, {.width = 270, .height = 480, .renderer = kind, .verbose = true});
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Lines()[0].starts_with("renderer: software (")) << log.Lines()[0];
    // regex_match has to cover the whole line, so only the number of milliseconds may vary.
    EXPECT_TRUE(std::regex_match(log.Lines()[1], std::regex("first frame presented after [0-9]+ ms")))
        << log.Lines()[1];
  }
}

TEST(Window, TellsGlThatDrawsOnTheCpuFromAGpu) {
  for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 Software Rasterizer",
                          "SVGA3D; build: RELEASE;", "Microsoft Basic Render Driver"})
    EXPECT_TRUE(eng::IsSoftwareGl(cpu)) << cpu;
  // The AMD string names LLVM just as the llvmpipe one does, and the virgl string names no driver
  // of its own kind, so a match on "LLVM" alone would take a real GPU for a CPU renderer.
  for (const char* gpu :
       {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
        "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl (Intel(R) Iris(R) Xe Graphics)"})
    EXPECT_FALSE(eng::IsSoftwareGl(gpu)) << gpu;
}

TEST(Window, RunsFramesUntilTheGameQuits) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  RenderScene s;
  s.Sprite("Sprites/square", {4, 4});
  auto* quitter = s.engine.scene().CreateObject("quitter")->AddComponent<QuitAfterFrames>();
  eng::WindowResult result = eng::RunWindow(*s.engine, {.width = 270, .height = 480});
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(quitter->steps.size(), 3u);
  // A step is positive and capped at a fifteenth of a second, about 0.067, so a slow first frame
  // can't hand the game a huge jump in time.
  for (float dt : quitter->steps) {
    EXPECT_GT(dt, 0.0f);
    EXPECT_LE(dt, 1.0f / 15.0f);
  }
  EXPECT_EQ(s.engine->ScreenWidth(), 270) << "the engine takes the window's size";
  EXPECT_EQ(s.engine->ScreenHeight(), 480);
}

TEST(Window, AWindowLargerThanTheScreenIsFittedAndAWiderOneLetterboxed) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");  // a 1024x768 screen
  struct Case {
    int w, h;
    eng::PixelBox place;     // the window's
    int pictureW, pictureH;  // the engine's screen: the picture inside it
  };
  // 1080x1920 is too tall for 768 rows, so it shrinks to 768 * 9 / 16 = 432 wide and is centred at
  // (1024 - 432) / 2 = 296. 800x600 fits and keeps its size at (112, 84), but its 9:16 picture is
  // only 600 * 9 / 16 = 337.5, rounded to 338, wide.
  for (const Case& c :
       {Case{1080, 1920, {296, 0, 432, 768}, 432, 768}, Case{800, 600, {112, 84, 800, 600}, 338, 600}}) {
    RenderScene s;
    s.engine.scene().CreateObject("quitter")->AddComponent<QuitAfterFrames>();
    eng::WindowResult result = eng::RunWindow(*s.engine, {.width = c.w, .height = c.h});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.place, c.place) << c.w << "x" << c.h << " is kept where it was";
    EXPECT_EQ(s.engine->ScreenWidth(), c.pictureW) << c.w << "x" << c.h;
    EXPECT_EQ(s.engine->ScreenHeight(), c.pictureH) << c.w << "x" << c.h;
  }
}

TEST(Window, VideoStartedAheadRunsTheWindowAndLeavesThePlayersComposeTableAlone) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  struct Case {
    // Empty means that the variable is not set at all, which is a different case from an empty
    // string.
    std::optional<std::string> composeFile;  // the player's
    bool typedText;
  };
  for (const Case& c : {Case{std::nullopt, false}, Case{std::nullopt, true}, Case{"/home/me/.XCompose", false},
                        Case{"/home/me/.XCompose", true}}) {
    const std::string name = c.composeFile.value_or("none") + (c.typedText ? ", typed text" : "");
    ScopedEnv compose("XCOMPOSEFILE", c.composeFile);
    {
      // The inner block sets the lifetime of the start: the scene, declared later, is destroyed
      // before it, and the video must stop when the block ends.
      eng::VideoStart started(c.typedText);
      const char* after = std::getenv("XCOMPOSEFILE");
      // getenv returns null for an unset variable, and a std::string can't be built from null, so
      // the value is turned into an optional before it is compared.
      EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, c.composeFile)
          << name << ": a program the game starts sees the player's own";
      EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << name;
      RenderScene s;
      s.engine.scene().CreateObject("quitter")->AddComponent<QuitAfterFrames>();
      eng::WindowResult result = eng::RunWindow(*s.engine, {.width = 270, .height = 480});
      ASSERT_TRUE(result.ok) << name << ": " << result.error;
      EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << name << ": the window leaves the video started ahead running";
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << name << ": ended with the start";
  }
}

// No SDL driver has this name, so video can't start and the error must come back in the result.
// The scene has no quitter: the test relies on the run ending before any frame loop begins.
TEST(Window, WithoutADisplayItSaysSoInsteadOfFailingHard) {
  ScopedEnv video("SDL_VIDEODRIVER", "no-such-display");
  RenderScene s;
  eng::WindowResult result = eng::RunWindow(*s.engine);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("No display"), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line";
}

}  // namespace
}  // namespace lk::test
