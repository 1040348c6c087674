// The debug controls' renderer: ImGui's triangle lists drawn with SDL_RenderGeometryRaw, clipped
// per command, textured with the font picture (one texture per renderer).
#include "engine/sdl/DebugUiDraw.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/imgui/DebugUiContext.h"
#include "engine/sdl/RenderContext.h"

namespace eng {

namespace {

struct FontTexture {
  SDL_Texture* texture = nullptr;
  int version = -1;
};

std::map<SDL_Renderer*, FontTexture>& FontTextures() {
  static std::map<SDL_Renderer*, FontTexture> textures;
  return textures;
}

SDL_Texture* FontTextureFor(SDL_Renderer* renderer) {
  FontTexture& entry = FontTextures()[renderer];
  if (entry.texture && entry.version == DebugUiFontVersion()) return entry.texture;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry = {};
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  if (!pixels) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels, 4 * w);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entry = {texture, DebugUiFontVersion()};
  return texture;
}

}  // namespace

void DrawDebugUi(RenderContext& context, Scene& scene) {
  if (!context.renderer || !FinishDebugUiFrame(scene.GetEngine())) return;
  ImDrawData* data = ImGui::GetDrawData();
  if (!data || data->CmdListsCount == 0) return;
  SDL_Renderer* renderer = context.renderer;
  SDL_Texture* font = FontTextureFor(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const ImVec2 origin = data->DisplayPos;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    const ImDrawIdx* indices = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;  // no control of ours draws by callback
      float x1 = std::max(cmd.ClipRect.x - origin.x, 0.0f), y1 = std::max(cmd.ClipRect.y - origin.y, 0.0f);
      float x2 = std::min(cmd.ClipRect.z - origin.x, static_cast<float>(context.width));
      float y2 = std::min(cmd.ClipRect.w - origin.y, static_cast<float>(context.height));
      if (x2 <= x1 || y2 <= y1) continue;
      SDL_Rect clip{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(std::ceil(x2 - x1)),
                    static_cast<int>(std::ceil(y2 - y1))};
      SDL_RenderSetClipRect(renderer, &clip);
      const ImDrawVert* first = vertices + cmd.VtxOffset;
      SDL_RenderGeometryRaw(renderer, font, &first->pos.x, sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert), &first->uv.x,
                            sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                            indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void ReleaseDebugUiTextures(SDL_Renderer* renderer) {
  auto& textures = FontTextures();
  auto it = textures.find(renderer);
  if (it == textures.end()) return;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  textures.erase(it);
}

}  // namespace eng
