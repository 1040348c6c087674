// The outside services' two backends: the desktop offers no video, sells nothing and answers "not
// watched" or "not bought" in a later frame, the test backend grants in the next frame; the store
// page exists only with an address.
#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(Services, TheDesktopOffersNoVideoAndSellsNothingTheTestBackendGrantsBoth) {
  struct Case {
    bool test;
    bool offered;
    int granted;  // -1: no answer yet, 0 no, 1 yes
  };
  for (Case c : {Case{false, false, 0}, Case{true, true, 1}}) {
    lk::test::TestEngine engine;
    if (c.test) engine->SetServices(eng::MakeTestServices());
    eng::RewardedVideo& video = *engine->GetServices().video;
    eng::Billing& billing = *engine->GetServices().billing;
    EXPECT_EQ(video.CanShow(), c.offered);
    EXPECT_EQ(billing.CanBuy(), c.offered);
    int watched = -1, bought = -1;
    video.Show([&](bool yes) { watched = yes ? 1 : 0; });
    billing.Buy("starter_pack", [&](bool yes) { bought = yes ? 1 : 0; });
    EXPECT_EQ(watched, -1) << "the answer never comes inside the call";
    EXPECT_EQ(bought, -1) << "the answer never comes inside the call";
    engine.Step();
    EXPECT_EQ(watched, c.granted);
    EXPECT_EQ(bought, c.granted);
  }
  auto test = eng::MakeTestServices();
  test->billing->Buy("hints_3", [](bool) {});
  EXPECT_EQ(static_cast<eng::TestBilling&>(*test->billing).bought, std::vector<std::string>{"hints_3"});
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
