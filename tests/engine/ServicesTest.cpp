// The outside services' two backends: the desktop offers no video, sells nothing, owns nothing
// and answers "not watched", "not bought" or "none owned" in a later frame, the test backend
// grants in the next frame and reports what a test says is owned; the store page exists only with
// an address.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
    if (c.test) static_cast<eng::TestBilling&>(billing).owned = {"starter_pack"};
    int watched = -1, bought = -1;
    std::optional<std::vector<std::string>> owned;
    video.Show([&](bool yes) { watched = yes ? 1 : 0; });
    billing.Buy("starter_pack", [&](bool yes) { bought = yes ? 1 : 0; });
    billing.Restore([&](std::vector<std::string> ids) { owned = std::move(ids); });
    EXPECT_EQ(watched, -1) << "the answer never comes inside the call";
    EXPECT_EQ(bought, -1) << "the answer never comes inside the call";
    EXPECT_FALSE(owned) << "the answer never comes inside the call";
    engine.Step();
    EXPECT_EQ(watched, c.granted);
    EXPECT_EQ(bought, c.granted);
    ASSERT_TRUE(owned);
    EXPECT_EQ(*owned, c.test ? std::vector<std::string>{"starter_pack"} : std::vector<std::string>{});
  }
  auto test = eng::MakeTestServices();
  test->billing->Buy("hints_3", [](bool) {});
  EXPECT_EQ(static_cast<eng::TestBilling&>(*test->billing).bought, std::vector<std::string>{"hints_3"});
}

TEST(Services, AStorePageNeedsAnAddress) {
  EXPECT_FALSE(eng::MakeDesktopServices("")->storePage->HasAddress());
  EXPECT_FALSE(eng::MakeDesktopServices("")->storePage->Open());
  EXPECT_TRUE(eng::MakeDesktopServices("https://example.org/lumen-knot")->storePage->HasAddress());
  eng::EngineConfig config;
  EXPECT_FALSE(lk::test::TestEngine(config)->GetServices().storePage->HasAddress());
  config.storePageAddress = "https://example.org/lumen-knot";
  EXPECT_TRUE(lk::test::TestEngine(config)->GetServices().storePage->HasAddress()) << "the game hands in its page";
  auto test = eng::MakeTestServices();
  EXPECT_TRUE(test->storePage->Open());
  EXPECT_EQ(static_cast<eng::TestStorePage&>(*test->storePage).opened, 1);
  EXPECT_TRUE(test->network->IsAvailable());
}

}  // namespace
