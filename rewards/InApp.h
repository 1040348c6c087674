// InApp: the game's products and what each grants. It knows the catalogue (a number and the
// store's identifier per product), asks the store's billing (engine/services) for the product the
// player chose, and once it is paid for adds the goods to the progress store.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lk {

class GameProgress;

class InApp : public eng::Component {
 public:
  static constexpr int NO_ADS = 21;
  static constexpr int STARTER_PACK = 22;

  eng::Ref<GameProgress> m_gameProgressScript;
  /// The product asked for last (kept after its grant, as the billing's request).
  std::string m_skuToPurchase;
  int m_productNumToPurchase = 0;
  /// The starter pack's menu button and page, hidden once it is granted.
  eng::Ref<eng::GameObject> m_btnStarterPack_GO, m_starterPackPage_GO;

  void Awake() override;

  /// The store's identifier of a product ("" for numbers without one).
  static std::string GetProductID(int productNum);
  /// How many hints (1 to 5) or battery chargers (11 to 15) a product holds; 0 otherwise.
  static int GetProductAmount(int productNum);
  /// A one-time offer that is owned already.
  bool IsOwned(int productNum) const;
  /// A buy button: the click, then the billing is asked for the product; PurchaseSuccess follows
  /// when it is paid for.
  void OnClickProduct(int productNum);
  /// Grants a product that was paid for. A number without a product grants nothing.
  void PurchaseSuccess(int productNum);
};

}  // namespace lk
