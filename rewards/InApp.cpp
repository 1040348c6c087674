// The products' catalogue and their grants.
#include "rewards/InApp.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerMenu.h"

namespace lk {

namespace {

/// The store's identifiers by product number: hints 1 to 5, battery chargers 11 to 15, the two
/// one-time offers 21 and 22; the numbers between have no product.
constexpr std::array<const char*, 23> kProductIds{
    "",         "hints_3",   "hints_6",   "hints_15",  "hints_30", "hints_5", "", "", "", "", "",
    "charge_5", "charge_10", "charge_15", "charge_30", "charge_6", "",        "", "", "", "",
    "no_ads_10_spins", "starter_pack"};
// Indexed by product number like the identifiers. It ends at 15 because the goods of the one-time
// offers 21 and 22 are written out in PurchaseSuccess.
constexpr std::array<int, 16> kAmounts{0, 3, 6, 15, 30, 5, 0, 0, 0, 0, 0, 5, 10, 15, 30, 6};

}  // namespace

InApp* InApp::Instance(const eng::Engine& engine) { return engine.Registered<InApp>(); }

void InApp::Awake() {
  engine().Register(*this);
  if (eng::GameObject* holder = scene().FindAnywhere("GameProgress")) m_gameProgressScript = holder->GetRef<GameProgress>();
}

// The game scene's interface exists once its scene is built.
void InApp::Start() {
  if (MenuIngame* hud = MenuIngame::Instance(engine())) m_menuIngameScript = hud->RefTo<MenuIngame>();
}

std::string InApp::GetProductID(int productNum) {
  // The range is tested before the index is used, so 0, negatives and 23 upwards give an empty
  // string, as do the gaps such as 6.
  return productNum >= 1 && productNum < static_cast<int>(kProductIds.size()) ? kProductIds[productNum] : "";
}

int InApp::GetProductAmount(int productNum) {
  return productNum >= 1 && productNum < static_cast<int>(kAmounts.size()) ? kAmounts[productNum] : 0;
}

bool InApp::IsOwned(int productNum) const {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return false;
  if (productNum == NO_ADS) return progress->GetIAPNoAds() == 1;
  if (productNum == STARTER_PACK) return progress->GetIAPStarterPack() == 1;
  return false;
}

// Remembers the number and identifier, hands the identifier to the billing, and leaves the grant
// to the billing's answer. No goods are added before that answer, so a refused or unanswered
// purchase changes no progress.
void InApp::OnClickProduct(int productNum, std::function<void()> granted) {
  if (AudioManagerMenu* sounds = AudioManagerMenu::Instance(engine())) sounds->PlayBtnClick();
  m_productNumToPurchase = productNum;
  m_skuToPurchase = GetProductID(productNum);
  // Numbers without a product end here, before the billing is asked.
  if (m_skuToPurchase.empty()) return;
  eng::Billing* billing = engine().GetServices().billing.get();
  if (!billing || !billing->CanBuy()) return;
  // The callback carries its own productNum, because a later click or a restore may have
  // overwritten m_productNumToPurchase by the time the answer arrives.
  billing->Buy(m_skuToPurchase, [self = RefTo<InApp>(), productNum, granted = std::move(granted)](bool bought) {
    // The answer may come after the scene that asked is gone; the purchase is then the
    // billing's to hand over again.
    InApp* inApp = self.get();
    if (!inApp || !bought) return;
    inApp->PurchaseSuccess(productNum);
    if (granted) granted();
  });
}

void InApp::TryRestorePurchase(std::function<void()> done) {
  eng::Billing* billing = engine().GetServices().billing.get();
  // Without billing there is nobody to ask, so done() runs here too and a waiting caller is not
  // left hanging.
  if ((IsOwned(NO_ADS) && IsOwned(STARTER_PACK)) || !billing) {
    if (done) done();
    return;
  }
  m_restoreBtnClicked = true;
  m_productNumToPurchase = -1;
  m_skuToPurchase = "";
  billing->Restore([self = RefTo<InApp>(), done = std::move(done)](std::vector<std::string> owned) {
    InApp* inApp = self.get();
    if (!inApp) return;
    inApp->m_restoreBtnClicked = false;
    // Hints and chargers are not looked for, since restoring them would hand out the same goods
    // again.
    for (int product : {NO_ADS, STARTER_PACK}) {
      const bool reported = std::find(owned.begin(), owned.end(), GetProductID(product)) != owned.end();
      // The ownership test keeps a repeated restore from adding the offer's 10 spins a second
      // time.
      if (reported && !inApp->IsOwned(product)) inApp->PurchaseSuccess(product);
    }
    if (done) done();
  });
}

void InApp::PurchaseSuccess(int productNum) {
  GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  MenuIngame* hud = m_menuIngameScript.get();
  const bool inMenu = scene().Name() == "menu";
  // The event lives to the end of the function, so each store write below falls inside it; moving
  // one out of this scope would split the grant.
  auto event = progress->BeginEvent();  // a grant is written whole or not at all
  if (productNum >= 1 && productNum <= 10) {
    // Product 3 with 4 hints left gives 4 + 15 = 19. A number in the gap, such as 7, adds 0 and
    // leaves the count as it is.
    progress->SetHintsLeft(progress->GetHintsLeft() + GetProductAmount(productNum));
    if (hud) hud->UpdateHintsDisplay(progress->GetHintsLeft());
  } else if (productNum >= 11 && productNum <= 20) {
    progress->SetBatteryCharger(progress->GetBatteryCharger() + GetProductAmount(productNum));
    if (hud) hud->UpdateChargerDisplay(progress->GetBatteryCharger());
  } else if (inMenu && productNum == NO_ADS) {  // the one-time offers are the menu's to sell and show
    progress->SetIAPNoAds(1);
    progress->AddSpinsLeftBy(10);
  } else if (inMenu && productNum == STARTER_PACK) {
    progress->SetIAPStarterpack(1);
    progress->SetHintsLeft(progress->GetHintsLeft() + 3);
    progress->SetBatteryCharger(progress->GetBatteryCharger() + 3);
    progress->AddSpinsLeftBy(10);
    // The offer is granted once, so its button and page go as soon as it is owned; either
    // reference may be empty.
    if (eng::GameObject* button = m_btnStarterPack_GO.get()) button->SetActive(false);
    if (eng::GameObject* page = m_starterPackPage_GO.get()) page->SetActive(false);
  }
}

}  // namespace lk
