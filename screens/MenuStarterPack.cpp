// The menu's starter pack: a button on the main page while the pack can be bought, the offer it
// opens, and the purchase through the products and the store's billing.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "rewards/InApp.h"
#include "screens/Menu.h"
#include "text_audio/AudioManagerMenu.h"

namespace lk {

void Menu::ShowStarterPackButton() {
  const eng::Billing* billing = engine().GetServices().billing.get();
  const bool offered = m_IAP && !m_IAP->IsOwned(InApp::STARTER_PACK) && billing && billing->CanBuy();
  SetShown(m_btnStarterPack_GO, offered);
}

void Menu::OnClickStarterPack() {
  ClickCommonAction(m_btnStarterPack_GO.get());
  InvokeAction("InvokeOnClickStarterPack", &Menu::OpenStarterPack);
}

void Menu::OpenStarterPack() {
  if (m_IAP && m_IAP->IsOwned(InApp::STARTER_PACK)) return;
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayPopupWindow();
  SetShown(m_starterPackPopup_GO, true);
  m_starterPackPopupVisible = true;
}

void Menu::OnClickStarterPackClose() {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  SetShown(m_starterPackPopup_GO, false);
  m_starterPackPopupVisible = false;
}

void Menu::OnClickStarterPackBuy() {
  EnableRaycasterAfter(RAYCASTER_DELAY);
  if (m_IAP) m_IAP->OnClickProduct(InApp::STARTER_PACK);
}

bool Menu::IsStarterPackPopupOpen() const {
  return m_starterPackPopupVisible && m_starterPackPopup_GO && m_starterPackPopup_GO->ActiveSelf();
}

}  // namespace lk
