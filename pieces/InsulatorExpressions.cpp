#include "pieces/InsulatorExpressions.h"

#include "board/Game.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "progress/GameProgress.h"

namespace lk {

std::string ExpressionPictureFolder(int language) {
  static const char* const kFolders[] = {"English", "German", "English", "Spanish", "Russian", "Japanese",
                                         "Chinese_Simplified"};
  if (language < 0 || language > 6) language = 0;
  return kFolders[language];
}

eng::GameObject* ShowInsulatorExpression(Game& game, const InsulatorExpression& expression, eng::Vec3 position) {
  eng::GameObject* effect = game.resources().Instantiate(game.scene(), expression.effect, position);
  if (!effect) return nullptr;
  int language = GameProgress::Instance ? GameProgress::Instance->GetLanguage() : 0;
  std::string picture = ExpressionPictureFolder(language) + expression.pictureSuffix;
  if (!game.resources().FileFor(picture).empty())
    if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>()) particles->config.image = picture;
  return effect;
}

}  // namespace lk
