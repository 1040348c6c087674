// InApp: the game's products and what each grants. It knows the catalogue (a number and the
// store's identifier per product), asks the store's billing (engine/services) for the product the
// player chose, and once it is paid for adds the goods to the progress store.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
}

namespace lk {

class GameProgress;
class MenuIngame;

class InApp : public eng::Component {
 public:
  /// The products the game scene's offers sell: 5 hints and 6 battery chargers.
  static constexpr int GAME_HINTS = 5;
  static constexpr int GAME_CHARGERS = 15;
  static constexpr int NO_ADS = 21;
  static constexpr int STARTER_PACK = 22;

  /// The shop of the engine's running scene (the menu or the game), or null.
  static InApp* Instance(const eng::Engine& engine);

  eng::Ref<GameProgress> m_gameProgressScript;
  /// The game scene's interface, whose counts show a grant there (null in the menu scene).
  eng::Ref<MenuIngame> m_menuIngameScript;
  /// The product asked for last (kept after its grant, as the billing's request).
  std::string m_skuToPurchase;
  /// The number asked for last; -1 while a restore is asked for.
  int m_productNumToPurchase = 0;
  /// A restore of purchases was asked for and the billing has not answered yet.
  bool m_restoreBtnClicked = false;
  /// The starter pack's menu button and page, hidden once it is granted.
  eng::Ref<eng::GameObject> m_btnStarterPack_GO, m_starterPackPage_GO;

  void Awake() override;
  void Start() override;

  /// The store's identifier of a product ("" for numbers without one).
  static std::string GetProductID(int productNum);
  /// How many hints (1 to 5) or battery chargers (11 to 15) a product holds; 0 otherwise.
  static int GetProductAmount(int productNum);
  /// A one-time offer that is owned already.
  bool IsOwned(int productNum) const;
  /// A buy button: the click (in the menu), then the billing is asked for the product;
  /// PurchaseSuccess follows when it is paid for, and then granted() when one is given.
  void OnClickProduct(int productNum, std::function<void()> granted = {});
  /// Asks the billing which one-time offers the player owns and grants those this store lacks
  /// (a new device, a reset); done() once that is settled, at once when both are owned here.
  void TryRestorePurchase(std::function<void()> done = {});
  /// Grants a product that was paid for, in one event of the store, and shows the new count on
  /// the game scene's interface. A number without a product grants nothing, and neither does a
  /// one-time offer reported in the game scene (it is sold in the menu only).
  void PurchaseSuccess(int productNum);
};

}  // namespace lk
