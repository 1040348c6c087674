/*
 * Creates an insulator's expression effect and swaps in the picture that fits the stored language.
 */
#include "pieces/InsulatorExpressions.h"

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "text_audio/LanguageFolders.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

eng::GameObject* ShowInsulatorExpression(BoardForPieces& game, const InsulatorExpression& expression,
                                         eng::Vec3 position) {
  eng::GameObject* effect = game.engine().GetResources().Instantiate(game.scene(), expression.effect, position);
  if (!effect) return nullptr;
  const LocalisationManager* texts = LocalisationManager::Instance(game.scene());
  // Without a localisation manager, language 0 is used. The path is looked up before it is
  // assigned, so a language with no such picture leaves the template's own image untouched.
  std::string picture = ExpressionFolder(texts ? texts->StoredLanguage() : 0) + expression.pictureSuffix;
  if (!game.engine().GetResources().FileFor(picture).empty())
    if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>()) particles->config.image = picture;
  return effect;
}

}  // namespace lk
