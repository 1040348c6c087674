// Loading the texts of a language and putting them into the scene's widgets and pictures.
#include "text_audio/LocalisationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "text_audio/CreditsText.h"
#include "text_audio/LanguageFolders.h"

namespace lk {

namespace {

// Each row is made from one name, used both as the string looked up in the table and as the member
// to fill, so the two cannot drift apart. A key added to LK_TEXT_KEYS gets its row here without
// further work.
constexpr LocalisationManager::KeyField kKeys[] = {
#define LK_KEY_FIELD(name) {#name, &LocalisationManager::name},
    LK_TEXT_KEYS(LK_KEY_FIELD)
#undef LK_KEY_FIELD
};

// An unset widget is passed over, because each scene sets only the widgets it has.
void Put(const eng::Ref<eng::UiText>& widget, const std::string& text) {
  if (widget) widget->text = text;
}

void PutLevels(const std::array<eng::Ref<eng::UiText>, 6>& labels, const std::vector<int>& needed,
               const std::string& level) {
  // Item 0 has no label, so label i shows the level of item i + 1. With needed = {0, 3, 5} the
  // first two labels get levels 3 and 5 and the other four keep their text. Writing the bound as i
  // + 1 < size also keeps an empty list from wrapping below zero.
  for (size_t i = 0; i < labels.size() && i + 1 < needed.size(); ++i)
    Put(labels[i], level + " " + std::to_string(needed[i + 1]));
}

void Show(const eng::Ref<eng::UiImage>& widget, const std::string& picture) {
  if (widget) widget->image = picture;
}

}  // namespace

LocalisationManager* LocalisationManager::Instance(const eng::Scene& scene) {
  return scene.FindComponent<LocalisationManager>("LocalisationManager");
}

std::span<const LocalisationManager::KeyField> LocalisationManager::Keys() { return kKeys; }

void LocalisationManager::Awake() {
  // Without this object the reference stays empty and StoredLanguage answers English. It has to be
  // found before the stored language is loaded below.
  if (eng::GameObject* holder = scene().FindAnywhere("GameProgress"))
    m_gameProgressScript = holder->GetRef<GameProgress>();
  m_table = LoadStringTable(resources());
  // Problems in the table do not stop the game: they are counted and the first is logged, and the
  // rows that could be read are used.
  if (!m_table.problems.empty())
    eng::Log("Texts: " + std::to_string(m_table.problems.size()) + " problem(s) in " + kStringTableResource +
             ", the first: " + m_table.problems.front());
  // The keys start in English, the texts a language outside the table keeps.
  LoadText(ENGLISH);
  // This goes over the English texts, so it must come second.
  LoadText(StoredLanguage());
}

// The widgets are set by the scene's builders after this component is created, so they are
// filled once everything in the scene exists.
void LocalisationManager::Start() {
  SetText();
  SetImages();
}

// Used to change language while the scene is running. The table read in Awake is kept, so nothing
// is read from the resources again. LoadText comes first because SetText hands the widgets
// whatever the key fields hold at that moment.
void LocalisationManager::LoadLanguage() {
  LoadText(StoredLanguage());
  SetText();
  SetImages();
}

void LocalisationManager::LoadText(int language) {
  if (language < 0 || language >= TOTAL_LANGUAGES) return;
  // A key that the table lacks keeps the text it had before. A key whose cell is empty is found,
  // so its field becomes empty.
  for (const KeyField& key : kKeys)
    if (auto text = m_table.Text(key.name, language)) this->*key.field = std::string(*text);
}

void LocalisationManager::SetText() {
  // Outside the menu the current level decides what is filled: -1 fills the four texts of the
  // first branch, 0 fills nothing, and any other number fills only the game lost text. The return
  // below keeps the menu's widgets out of these scenes.
  if (scene().Name() != "menu") {
    if (Shared(engine()).m_currentLevel == -1) {
      Put(m_txtRedPositive, m_strRedPositive);
      Put(m_txtBlueNegative, m_strBlueNegative);
      Put(m_txtMainDesc, m_strGameGoal);
      Put(m_txtTapContinue, m_strTapContinue);
    } else if (Shared(engine()).m_currentLevel != 0) {
      Put(m_txtGameLost, m_strGameLost);
    }
    return;
  }
  Put(m_txtSettings, m_strSettings);
  // Two keys share this widget, the second on a line of its own.
  Put(m_txtResetGame, m_strResetGame + "\n" + m_strLoseProgress);
  Put(m_txtResetGameSuccess, m_strGameReset);
  Put(m_txtCustomisastion, m_strCustomisation);
  // The requirements are handed over from outside and may not be there yet. Labels are written
  // only during a call of SetText, so requirements that arrive later show after the next call.
  if (m_itemLevelsNeeded) {
    PutLevels(m_txtHairLevels, m_itemLevelsNeeded->hair, m_strLevel);
    PutLevels(m_txtEyeLevels, m_itemLevelsNeeded->eye, m_strLevel);
    PutLevels(m_txtNeckLevels, m_itemLevelsNeeded->neck, m_strLevel);
  }
  Put(m_txtHairstyle, m_strHairstyle);
  Put(m_txtEyewear, m_strEyewear);
  Put(m_txtCostume, m_strCostume);
  Put(m_txtRestore, m_strRestore);
  Put(m_txtLoc1, m_strLoc1Title);
  Put(m_txtLoc2, m_strLoc2Title);
  Put(m_txtLoc4, m_strLoc4Title);
  Put(m_txtLoc7, m_strLoc7Title);
  Put(m_txtLoc5, m_strLoc5Title);
  Put(m_txtLoc6, m_strLoc6Title);
  Put(m_txtRestorePurchase, m_strRestorePurchase);
  Put(m_txtStarterPackBtn, m_strStarterPack);
  Put(m_txtStarterPack, m_strStarterPack);
  // The number 10 is written into the text here and is not taken from the table or from a setting,
  // so translators supply only the words after it.
  Put(m_txtBonusSpins, "(& 10 " + m_strBonusSpins + ")");
  Put(m_txtStarterPackBuy, m_strBuy);
  Put(m_txtCustomHairFree, m_strFree);
  Put(m_txtCustomEyeFree, m_strFree);
  Put(m_txtCustomNeckFree, m_strFree);
  Put(m_txtLoc3, m_strLoc3Title);
  Put(m_txtCreditsButton, m_strCredits);
  Put(m_txtResetButton, m_strReset);
  Put(m_txtComingLater, m_strComingLater);
  // The credits are built from this manager's own key fields, so they follow the language that was
  // loaded last.
  Put(m_txtCredits, CreditsText(*this));
}

void LocalisationManager::SetImages() {
  if (scene().Name() != "menu") return;
  // The folder comes from the stored language, not from the one last passed to LoadText. The two
  // agree after Awake or LoadLanguage, but a direct LoadText call changes texts without changing
  // pictures.
  const std::string folder = GetLanguageString();
  Show(m_ImgAchievements, folder + "/Menu/achievementsHeading");
  Show(m_ImgLoading, folder + "/Menu/loading");
  Show(m_ImgPlacardTut1, folder + "/Menu/placardTutorial");
  Show(m_ImgPlacardTut2, folder + "/Menu/placardTutorial");
  Show(m_ImgwheelOspin, folder + "/Menu/wheelOspin");
  // The logo follows its own folder rule. With German stored, the loading picture is
  // "German/Menu/loading" while the logo is "English/Game/logo".
  Show(m_ImgLogo, LogoFolder(StoredLanguage()) + "/Game/logo");
}

// The pointers lead to this component's own fields, so they are valid only as long as the
// component is, and setting a reference through one changes the field itself. The list is kept by
// hand: a new text widget field has to be added here too.
std::vector<eng::Ref<eng::UiText>*> LocalisationManager::TextWidgets() {
  std::vector<eng::Ref<eng::UiText>*> all = {&m_txtSettings,
                                             &m_txtResetGame,
                                             &m_txtResetGameSuccess,
                                             &m_txtCustomisastion,
                                             &m_txtHairstyle,
                                             &m_txtEyewear,
                                             &m_txtCostume,
                                             &m_txtRestore,
                                             &m_txtLoc1,
                                             &m_txtLoc2,
                                             &m_txtLoc3,
                                             &m_txtLoc4,
                                             &m_txtLoc5,
                                             &m_txtLoc6,
                                             &m_txtLoc7,
                                             &m_txtRestorePurchase,
                                             &m_txtStarterPackBtn,
                                             &m_txtStarterPack,
                                             &m_txtBonusSpins,
                                             &m_txtStarterPackBuy,
                                             &m_txtCustomHairFree,
                                             &m_txtCustomEyeFree,
                                             &m_txtCustomNeckFree,
                                             &m_txtCreditsButton,
                                             &m_txtResetButton,
                                             &m_txtComingLater,
                                             &m_txtCredits,
                                             &m_txtGameLost,
                                             &m_txtRedPositive,
                                             &m_txtBlueNegative,
                                             &m_txtMainDesc,
                                             &m_txtTapContinue};
  // Three groups of six labels add 18 entries to the 32 above, 50 in all.
  for (auto* labels : {&m_txtHairLevels, &m_txtEyeLevels, &m_txtNeckLevels})
    for (auto& label : *labels) all.push_back(&label);
  return all;
}

// The number is passed on as stored, without a range check. LoadText and the folder functions each
// do their own, so a new caller that uses it as an index must check it first.
int LocalisationManager::StoredLanguage() const {
  return m_gameProgressScript ? m_gameProgressScript->GetLanguage() : ENGLISH;
}

std::string LocalisationManager::GetLanguageString() const { return LanguageFolder(StoredLanguage()); }

}  // namespace lk
