// The game plays the same every time: the same level and taps give the same board after every
// tap, also when two engines play at once on two threads (engines share nothing).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/LevelChoice.h"
#include "app/Options.h"
#include "app/SimCommand.h"
#include "board/Game.h"
#include "board/LevelFile.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "progress/SharedState.h"
#include "scenes/GameScene.h"
#include "tests/support/TestEngine.h"

namespace lk {
namespace {

/// FNV-1a over everything on the board: every live scene object's name, place, turn, scale and
/// active flag, and the board controller's state and accepted taps.
class BoardHasher {
 public:
  void Mix(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) m_hash = (m_hash ^ bytes[i]) * 1099511628211ull;
  }
  template <class T>
  void Mix(const T& value) {
    Mix(&value, sizeof value);
  }
  uint64_t Hash() const { return m_hash; }

 private:
  uint64_t m_hash = 1469598103934665603ull;
};

uint64_t BoardHash(eng::Engine& engine) {
  BoardHasher h;
  for (const auto& object : engine.GetScene().Objects()) {
    if (!object->IsAlive()) continue;
    h.Mix(object->Name().data(), object->Name().size());
    const eng::Vec3 p = object->Position();
    const eng::Vec2 s = object->LossyScale();
    h.Mix(p.x), h.Mix(p.y), h.Mix(p.z), h.Mix(s.x), h.Mix(s.y), h.Mix(object->Rotation());
    h.Mix(object->ActiveInHierarchy());
  }
  if (Game* game = Game::Instance(engine)) {
    h.Mix(static_cast<int>(game->GetGameState()));
    h.Mix(game->Play().TapsAccepted());
  }
  return h.Hash();
}

/// Plays the taps one at a time on a fresh engine and notes the board's hash after each.
std::vector<uint64_t> HashesAfterEveryTap(const std::string& level, const std::vector<SimToken>& taps) {
  eng::EngineConfig config;
  config.seed = 7;
  test::TestEngine engine(config);
  RegisterScenes(*engine);
  SharedState& shared = Shared(*engine);
  ApplyLevelChoice(shared, Options{}, level);
  shared.m_strLevelToPlay = level;
  engine->LoadSceneNow("game");
  eng::HeadlessRunner runner(*engine);
  std::vector<uint64_t> hashes{BoardHash(*engine)};
  for (const SimToken& tap : taps) {
    RunSim(*engine, runner, level, {tap});
    hashes.push_back(BoardHash(*engine));
  }
  return hashes;
}

std::vector<SimToken> HintsOf(const std::string& level) {
  std::ifstream in(std::string(LK_ASSETS_DIR) + "/levels/" + level + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return HintTokens(ParseLevelFile(text.str(), level).hints);
}

std::vector<SimToken> Tokens(const std::string& text) {
  std::vector<SimToken> tokens;
  std::string error;
  EXPECT_TRUE(ParseSimTokens(text, tokens, error)) << error;
  return tokens;
}

struct Case {
  const char* level;
  const char* taps;  ///< "hints" for the level's own hints
};

class Determinism : public ::testing::TestWithParam<Case> {};

TEST_P(Determinism, TwoEnginesAtOnceGiveTheSameBoardAfterEveryTap) {
  const Case& c = GetParam();
  const std::vector<SimToken> taps = std::strcmp(c.taps, "hints") == 0 ? HintsOf(c.level) : Tokens(c.taps);
  ASSERT_FALSE(taps.empty());
  std::vector<uint64_t> first;
  std::thread other([&] { first = HashesAfterEveryTap(c.level, taps); });
  const std::vector<uint64_t> second = HashesAfterEveryTap(c.level, taps);
  other.join();
  ASSERT_EQ(first.size(), taps.size() + 1);
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "after tap " << i;
  EXPECT_NE(first.front(), first.back()) << "the taps changed the board";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Determinism,
                         ::testing::Values(Case{"a_1", "hints"}, Case{"12_1", "hints"}, Case{"30_2", "hints"},
                                           Case{"54_1", "hints"}, Case{"100_2", "hints"}, Case{"105_2", "hints"},
                                           Case{"47_1", "0 3 5 w0.5 2 c1 7 4 4 1 w1.5 6 2"},
                                           Case{"102_1", "5 2 0 c4 4 2 7 7 5 3 6 2 1 w2.5 5 2"}),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = std::string("level_") + info.param.level;
                           if (std::strcmp(info.param.taps, "hints") != 0) name += "_mixed_taps";
                           return name;
                         });

}  // namespace
}  // namespace lk
