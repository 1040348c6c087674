// The outside services' two backends: the desktop offers no video and answers "not watched" in a
// later frame, the test backend grants in the next frame; the store page exists only with an address.
#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(Services, TheDesktopOffersNoVideoAndTheTestBackendGrantsOne) {
  struct Case {
    bool test;
    bool offered;
    int watched;  // -1: no answer yet, 0 no, 1 yes
  };
  for (Case c : {Case{false, false, 0}, Case{true, true, 1}}) {
    lk::test::TestEngine engine;
    if (c.test) engine->SetServices(eng::MakeTestServices());
    eng::RewardedVideo& video = *engine->GetServices().video;
    EXPECT_EQ(video.CanShow(), c.offered);
    int answer = -1;
    video.Show([&](bool watched) { answer = watched ? 1 : 0; });
    EXPECT_EQ(answer, -1) << "the answer never comes inside the call";
    engine.Step();
    EXPECT_EQ(answer, c.watched);
  }
}

TEST(Services, AStorePageNeedsAnAddress) {
  EXPECT_FALSE(eng::MakeDesktopServices("")->storePage->HasAddress());
  EXPECT_FALSE(eng::MakeDesktopServices("")->storePage->Open());
  EXPECT_TRUE(eng::MakeDesktopServices("https://example.org/lumen-knot")->storePage->HasAddress());
  auto test = eng::MakeTestServices();
  EXPECT_TRUE(test->storePage->Open());
  EXPECT_EQ(static_cast<eng::TestStorePage&>(*test->storePage).opened, 1);
  EXPECT_TRUE(test->network->IsAvailable());
}

}  // namespace
