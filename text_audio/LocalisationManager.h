// LocalisationManager: every player-facing text in the player's language, and the localised
// pictures. One lives in each scene (the object "LocalisationManager"); screens read its text
// keys when they show a text, and the widgets in its table are filled by the manager itself.
//
// The texts come from the translators' table (assets/text/strings.csv, see docs/localisation.md);
// each key is a field named as in the table. Until a language is loaded the keys hold English.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "text_audio/StringTable.h"
#include "text_audio/TextKeys.h"

namespace eng {
class Scene;
class UiImage;
class UiText;
}  // namespace eng

namespace lk {

class GameProgress;

class LocalisationManager : public eng::Component {
 public:
  enum LANGUAGE { ENGLISH, GERMAN, FRENCH, SPANISH, RUSSIAN, JAPANESE, CHINESE_SIMPLIFIED, TOTAL_LANGUAGES };
  static_assert(TOTAL_LANGUAGES == kLanguageCount);

  /// The manager of a scene, or null when the scene has none.
  static LocalisationManager* Instance(const eng::Scene& scene);

  /// A key's name and its field.
  struct KeyField {
    const char* name;
    std::string LocalisationManager::*field;
  };
  /// Every key, in declaration order.
  static std::span<const KeyField> Keys();

  void Awake() override;
  void Start() override;

  /// LoadText with the stored language, then SetText and SetImages.
  void LoadLanguage();
  /// Assigns every key from the table of a language (0 to 6); any other number assigns nothing.
  void LoadText(int language);
  /// Fills the widgets of the table below that this scene has.
  void SetText();
  /// The menu's localised pictures; nothing in other scenes.
  void SetImages();
  /// The folder of the stored language's pictures ("English" for anything outside 1 to 6).
  std::string GetLanguageString() const;
  /// The stored language number (0 without a progress store).
  int StoredLanguage() const;

#define LK_DECLARE_TEXT_KEY(name) std::string name;
  LK_TEXT_KEYS(LK_DECLARE_TEXT_KEY)
#undef LK_DECLARE_TEXT_KEY

  // Text widgets this component fills: the scenes that create them set them here.
  // Menu scene.
  eng::Ref<eng::UiText> m_txtSettings, m_txtResetGame, m_txtResetGameSuccess, m_txtCustomisastion;
  std::array<eng::Ref<eng::UiText>, 6> m_txtHairLevels, m_txtEyeLevels, m_txtNeckLevels;
  eng::Ref<eng::UiText> m_txtHairstyle, m_txtEyewear, m_txtCostume, m_txtRestore;
  eng::Ref<eng::UiText> m_txtLoc1, m_txtLoc2, m_txtLoc3, m_txtLoc4, m_txtLoc5, m_txtLoc6, m_txtLoc7;
  eng::Ref<eng::UiText> m_txtRestorePurchase, m_txtStarterPackBtn, m_txtStarterPack, m_txtBonusSpins;
  eng::Ref<eng::UiText> m_txtStarterPackBuy, m_txtCustomHairFree, m_txtCustomEyeFree, m_txtCustomNeckFree;
  eng::Ref<eng::UiText> m_txtCreditsButton, m_txtResetButton, m_txtComingLater, m_txtCredits;
  // Game scene.
  eng::Ref<eng::UiText> m_txtGameLost, m_txtRedPositive, m_txtBlueNegative, m_txtMainDesc, m_txtTapContinue;
  /// Every text widget field above, set or not.
  std::vector<eng::Ref<eng::UiText>*> TextWidgets();
  // Picture widgets (menu scene).
  eng::Ref<eng::UiImage> m_ImgAchievements, m_ImgLoading, m_ImgPlacardTut1, m_ImgPlacardTut2, m_ImgwheelOspin;
  /// The game's title on the menu's main page.
  eng::Ref<eng::UiImage> m_ImgLogo;

  /// The store's level requirements of items 0, 1, 2 ... (hair, eyewear, neckwear), handed over
  /// by the menu's store; the item level labels stay as they are without them.
  struct ItemLevelsNeeded {
    std::vector<int> hair, eye, neck;
  };
  std::optional<ItemLevelsNeeded> m_itemLevelsNeeded;

  eng::Ref<GameProgress> m_gameProgressScript;

 private:
  StringTable m_table;
};

}  // namespace lk
