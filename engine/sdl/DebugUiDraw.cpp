// The debug controls' renderer: ImGui's triangle lists listed as calls of the frame's draw list,
// clipped per command, textured with the font picture (one texture per renderer, kept by its owner).
#include "engine/sdl/DebugUiDraw.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/imgui/DebugUiContext.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

DebugUiFontTexture::~DebugUiFontTexture() { Release(); }

// Nulling the pointer is what makes the next For build anew, since For tests the texture before
// anything else; the renderer and engine kept beside it may stay stale.
void DebugUiFontTexture::Release() {
  m_generations.Destroy(m_texture);
  m_texture = nullptr;
  m_version = -1;
}

SDL_Texture* DebugUiFontTexture::For(SDL_Renderer* renderer, Engine& engine) {
  // The kept texture serves only while the renderer, the engine and the font version all match; a
  // change in one of them frees it and makes another.
  if (m_texture && m_renderer == renderer && m_engine == &engine && m_version == DebugUiFontVersion(engine))
    return m_texture;
  // Freed before the new one is made, so a failure below returns null with the members empty and
  // the next call tries again.
  Release();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // The pixels stay the font atlas's own, so they are not freed here.
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  if (!pixels) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  // The pitch is in bytes, four to a pixel: a picture 512 wide has rows of 2048.
  SDL_UpdateTexture(texture, nullptr, pixels, 4 * w);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  m_texture = texture;
  m_renderer = renderer;
  m_engine = &engine;
  m_version = DebugUiFontVersion(engine);
  return texture;
}

void AddDebugUi(const RenderContext& context, DebugUiFontTexture& fontTexture, Scene& scene, DrawList& list) {
  // The frame must be finished before its draw data is read, as ImGui fills that only when it
  // renders.
  if (!context.renderer || !FinishDebugUiFrame(scene.GetEngine())) return;
  ImDrawData* data = ImGui::GetDrawData();
  if (!data || data->CmdListsCount == 0) return;
  SDL_Texture* font = fontTexture.For(context.renderer, scene.GetEngine());
  const ImVec2 origin = data->DisplayPos;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* commands = data->CmdLists[n];
    // Refilled for each list, because a command's offsets count from the start of its own list.
    vertices.clear();
    for (const ImDrawVert& v : commands->VtxBuffer) {
      SDL_Color c{static_cast<Uint8>(v.col >> IM_COL32_R_SHIFT), static_cast<Uint8>(v.col >> IM_COL32_G_SHIFT),
                  static_cast<Uint8>(v.col >> IM_COL32_B_SHIFT), static_cast<Uint8>(v.col >> IM_COL32_A_SHIFT)};
      vertices.push_back({{v.pos.x, v.pos.y}, c, {v.uv.x, v.uv.y}});
    }
    for (const ImDrawCmd& cmd : commands->CmdBuffer) {
      if (cmd.UserCallback) continue;  // no control of ours draws by callback
      float x1 = std::max(cmd.ClipRect.x - origin.x, 0.0f), y1 = std::max(cmd.ClipRect.y - origin.y, 0.0f);
      float x2 = std::min(cmd.ClipRect.z - origin.x, static_cast<float>(context.width));
      float y2 = std::min(cmd.ClipRect.w - origin.y, static_cast<float>(context.height));
      if (x2 <= x1 || y2 <= y1) continue;
      SDL_Rect clip{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(std::ceil(x2 - x1)),
                    static_cast<int>(std::ceil(y2 - y1))};
      // Indices count from the command's VtxOffset, so the vertices are handed over from there:
      // with 100 vertices and an offset of 60, 40 are passed and index 0 means vertex 60.
      const int first = static_cast<int>(cmd.VtxOffset);
      indices.assign(commands->IdxBuffer.Data + cmd.IdxOffset,
                     commands->IdxBuffer.Data + cmd.IdxOffset + cmd.ElemCount);
      // The owner is only an identity for pairing calls between frames; commands of one list share
      // it and are told apart by their order.
      list.AddTriangles(&commands->CmdBuffer, font, false, &clip, vertices.data() + first,
                        static_cast<int>(vertices.size()) - first, indices.data(), static_cast<int>(indices.size()));
    }
  }
}

}  // namespace eng
