// PopupWindow: the menu's one message box, opened by number (1 to 14) with its text and its
// "yes", "no" and get-coins buttons. When the menu opens it also announces what happened in the
// last level: tutorials finished, a new location, a photograph found, spins collected.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Engine;
class UiText;
}  // namespace eng

namespace lk {

class GameProgress;
class Menu;

class PopupWindow : public eng::Component {
 public:
  static constexpr float SHOW_DELAY = 0.4f;
  static constexpr float HIDE_TIME = 0.5f;

  int m_ID = 0;
  int m_stage = 0;
  eng::Ref<eng::GameObject> m_popup_GO, m_yes_GO, m_no_GO, m_text_GO, m_tutor_GO, m_addCoins_GO;
  eng::Ref<eng::UiText> m_text;
  // The English wording of the messages that have no key of their own.
  std::string m_txt_ID_9 = "No network connection";
  std::string m_txt_ID_10 = "100 coins added !";
  std::string m_txt_ID_11 = "Thank you for the purchase!";
  std::string m_txt_ID_12 = "Billing not supported. Please try later.";
  std::string m_txt_ID_13 = "Oops..could not fetch item list. Please try later.";
  eng::Ref<GameProgress> m_gameProgressScript;
  /// The panel of the popup ("hide" closes it).
  eng::Ref<eng::GameObject> m_animPopup;
  eng::Ref<Menu> m_menuScript;
  bool m_isVisible = false;

  /// The popup of the engine's menu scene, or null (no menu scene runs, or it is gone).
  static PopupWindow* Instance(const eng::Engine& engine);

  void Awake() override;
  void Start() override { CheckPopupAtStart(); }

  /// The announcement of the last level's events, the first that applies.
  void CheckPopupAtStart();
  void ShowPopup(int ID);
  void HidePopup();
  void OnClickYes();
  void OnClickNo();
  void OnClickAddCoins();
  /// Quits the program: popup 8's "yes".
  void QuitGame();

 private:
  eng::Routine ShowRoutine(int ID);
  eng::Routine HideRoutine();
  void SetTextFor(int ID);
  void InvokeYes();
  void SetShown(const eng::Ref<eng::GameObject>& object, bool shown);
};

}  // namespace lk
