// The products: their catalogue, what each grant adds to the store, a purchase asked of the
// store's billing (which the desktop never sells and the test backend always does), the game
// scene's offers and a restore of the one-time offers.
#include <gtest/gtest.h>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "rewards/InApp.h"
#include "screens/Menu.h"
#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuHarness.h"

namespace lk {
namespace {

using test::GameHarness;
using test::MenuHarness;

TEST(InApp, TheCatalogueNamesItsProductsOnly) {
  struct Case {
    int product;
    const char* id;
    int amount;
  };
  // Numbers between and outside the product groups give an empty id and amount 0. The two one-time
  // offers have an id but also amount 0, since they hold several kinds of goods or a flag, not one
  // count.
  for (Case c : {Case{0, "", 0}, Case{1, "hints_3", 3}, Case{5, "hints_5", 5}, Case{7, "", 0}, Case{11, "charge_5", 5},
                 Case{15, "charge_6", 6}, Case{16, "", 0}, Case{21, "no_ads_10_spins", 0}, Case{22, "starter_pack", 0},
                 Case{23, "", 0}, Case{-4, "", 0}}) {
    EXPECT_EQ(InApp::GetProductID(c.product), c.id) << c.product;
    EXPECT_EQ(InApp::GetProductAmount(c.product), c.amount) << c.product;
  }
}

TEST(InApp, EachGrantAddsItsGoods) {
  struct Case {
    int product;
    // The first three are what the grant adds to the counts; the last two are the values of the
    // flags after it.
    int hints, chargers, spins, noAds, starterPack;
  };
  // Products 8 and 40 stand for numbers without goods: granting them must leave the store as it
  // was.
  for (Case c : {Case{3, 15, 0, 0, 0, 0}, Case{5, 5, 0, 0, 0, 0}, Case{8, 0, 0, 0, 0, 0}, Case{14, 0, 30, 0, 0, 0},
                 Case{21, 0, 0, 10, 1, 0}, Case{22, 3, 3, 10, 0, 1}, Case{40, 0, 0, 0, 0, 0}}) {
    // A fresh harness for every product, so the flags and counts of one grant cannot leak into the
    // next case.
    MenuHarness h;
    h.OpenMenu();
    const GameProgress& p = h.progress();
    const int hints = p.GetHintsLeft(), chargers = p.GetBatteryCharger(), spins = p.GetSpinsLeft();
    // Goes straight to the grant, as if the billing had already reported success, so no test
    // services are needed here.
    h.menu()->m_IAP->PurchaseSuccess(c.product);
    EXPECT_EQ(p.GetHintsLeft() - hints, c.hints) << c.product;
    EXPECT_EQ(p.GetBatteryCharger() - chargers, c.chargers) << c.product;
    EXPECT_EQ(p.GetSpinsLeft() - spins, c.spins) << c.product;
    EXPECT_EQ(p.GetIAPNoAds(), c.noAds) << c.product;
    EXPECT_EQ(p.GetIAPStarterPack(), c.starterPack) << c.product;
  }
}

TEST(InApp, TheStarterPackIsSoldOnlyWhereTheStoreSells) {
  for (bool sells : {false, true}) {
    MenuHarness h;
    // Set before the menu opens, so that the menu already finds a store that sells when the
    // button's visibility is checked.
    if (sells) h.engine().SetServices(eng::MakeTestServices());
    h.OpenMenu();
    EXPECT_EQ(h.Shown("main_bottom/btn_starter_pack"), sells);
    // Calls the handler itself, so the card opens even in the round where the button is hidden,
    // and the refused purchase can be tried too.
    h.menu()->OnClickStarterPack();
    h.Wait(0.5f);
    EXPECT_TRUE(h.Shown("starter_pack/card"));
    h.menu()->OnClickStarterPackBuy();
    h.Wait(0.2f);
    EXPECT_EQ(h.progress().GetIAPStarterPack(), sells ? 1 : 0);
    EXPECT_EQ(h.Shown("starter_pack/card"), !sells) << "a purchase that went through closes the offer";
    if (sells) {
      // The cast holds only in this branch, where the test services were installed; the desktop's
      // billing is not a TestBilling.
      EXPECT_EQ(static_cast<eng::TestBilling&>(*h.engine().GetServices().billing).bought,
                std::vector<std::string>{"starter_pack"});
      // The pack can be bought once, so its button goes as soon as it is owned.
      EXPECT_FALSE(h.Shown("main_bottom/btn_starter_pack"));
    }
  }
}

TEST(InApp, RestoreGrantsTheOneTimeOffersTheStoreSaysAreOwnedAndThisStoreLacks) {
  struct Case {
    const char* what;
    bool testServices;
    std::vector<std::string> ownedAtStore;
    int noAdsHere, starterPackHere;
    // Whether the billing should get a restore request. It is compared only with the test
    // services, which count the requests.
    bool asked;
    int hints, spins, noAds, starterPack;  // what the restore adds, and the flags after it
  };
  // The starter pack brings 3 hints and 10 spins, the other offer 10 spins. In the second case the
  // pack is here already, so the restore adds 10 spins and no hints; granting both again would add
  // 3 and 20.
  const Case cases[] = {
      {"the starter pack, on a new device", true, {"starter_pack"}, 0, 0, true, 3, 10, 0, 1},
      {"both, one of them here already", true, {"no_ads_10_spins", "starter_pack"}, 0, 1, true, 0, 10, 1, 1},
      {"a consumable the store reports is not restored", true, {"hints_30"}, 0, 0, true, 0, 0, 0, 0},
      {"both here: the store is not asked", true, {"no_ads_10_spins", "starter_pack"}, 1, 1, false, 0, 0, 1, 1},
      {"the desktop owns nothing", false, {}, 0, 0, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuHarness h;
    // Stays null in the desktop case, which has no counter to read.
    eng::TestBilling* billing = nullptr;
    if (c.testServices) {
      h.engine().SetServices(eng::MakeTestServices());
      billing = &static_cast<eng::TestBilling&>(*h.engine().GetServices().billing);
      billing->owned = c.ownedAtStore;
    }
    // The flags go into the store before the menu opens, so the menu starts with the offers this
    // device already owns. They also decide whether the billing is asked at all.
    h.stored().SetIAPNoAds(c.noAdsHere);
    h.stored().SetIAPStarterpack(c.starterPackHere);
    h.OpenMenu();
    const GameProgress& p = h.progress();
    const int hints = p.GetHintsLeft(), spins = p.GetSpinsLeft();
    ASSERT_TRUE(h.AskToRestorePurchases());
    if (billing) {
      EXPECT_EQ(billing->restores, c.asked ? 1 : 0);
    }
    EXPECT_EQ(p.GetHintsLeft() - hints, c.hints);
    EXPECT_EQ(p.GetSpinsLeft() - spins, c.spins);
    EXPECT_EQ(p.GetIAPNoAds(), c.noAds);
    EXPECT_EQ(p.GetIAPStarterPack(), c.starterPack);
    EXPECT_EQ(h.menu()->m_pageType, Menu::PAGE_TYPE::SETTINGS) << "the page gives way once the store has answered";
    EXPECT_FALSE(h.Shown("restore/btn_yes"));
  }
}

TEST(InApp, TheChargerOfferSellsSixChargersInTheGameScene) {
  GameHarness h(test::SmallLevel(), test::Playing(1));
  h.engine()->SetServices(eng::MakeTestServices());
  h.RunFor(1);
  GameProgress& progress = *GameProgress::Instance(*h.engine());
  MenuIngame& hud = *MenuIngame::Instance(*h.engine());
  // Puts the scene in the state of a player who has run out: the stored count, the number shown
  // and the button are set one by one. The purchase then has to bring back all three.
  progress.SetBatteryCharger(0);
  hud.UpdateChargerDisplay(0);
  hud.DisableChargerBtn();
  hud.ShowVideoCharge();
  // Gives the offer time to come up before its buy button is looked at and pressed.
  h.RunFor(0.7f);
  ASSERT_TRUE(hud.m_videoCharge_GO->FindChild("buy")->ActiveSelf());
  hud.OnClickBuyCharge();
  h.RunFor(0.1f);
  EXPECT_EQ(static_cast<eng::TestBilling&>(*h.engine()->GetServices().billing).bought,
            std::vector<std::string>{"charge_6"});
  EXPECT_EQ(progress.GetBatteryCharger(), 6);
  EXPECT_EQ(hud.m_chargerText->text, "6");
  EXPECT_TRUE(hud.m_charger_GO->GetComponent<eng::UiButton>()->interactable) << "the bought chargers can be dragged";
  EXPECT_FALSE(h.game().Result().ContinueOfferShown()) << "play goes on";
  // The goods arrive at once, while the offer itself takes a moment to leave the screen.
  h.RunFor(0.5f);
  EXPECT_FALSE(hud.m_videoCharge_GO->ActiveInHierarchy());
}

TEST(InApp, InTheGameSceneHintsShowOnTheInterfaceAndOneTimeOffersGrantNothing) {
  GameHarness h(test::SmallLevel(), test::Playing(1));
  h.RunFor(0.5f);
  GameProgress& progress = *GameProgress::Instance(*h.engine());
  // The same grant call as in the menu tests, but on the game scene's own instance, where the
  // outcome differs for the one-time offers.
  InApp& shop = *InApp::Instance(*h.engine());
  const int hints = progress.GetHintsLeft(), chargers = progress.GetBatteryCharger(), spins = progress.GetSpinsLeft();
  shop.PurchaseSuccess(InApp::GAME_HINTS);
  EXPECT_EQ(progress.GetHintsLeft(), hints + 5);
  // The number on the interface has to follow the store within the same call: no frame runs
  // between the grant and this check.
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_hintsText->text, std::to_string(hints + 5));
  for (int product : {InApp::NO_ADS, InApp::STARTER_PACK}) shop.PurchaseSuccess(product);
  // Still only the 5 from the first purchase. In the menu the starter pack would have added 3
  // hints, 3 chargers and 10 spins and set its flag.
  EXPECT_EQ(progress.GetHintsLeft(), hints + 5);
  EXPECT_EQ(progress.GetBatteryCharger(), chargers);
  EXPECT_EQ(progress.GetSpinsLeft(), spins);
  EXPECT_EQ(progress.GetIAPNoAds(), 0);
  EXPECT_EQ(progress.GetIAPStarterPack(), 0);
}

}  // namespace
}  // namespace lk
