// Drawing canvases: each element's image and text as textured quads through its transform,
// listed as calls of the frame's draw list.
#include "engine/sdl/CanvasDraw.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdl/CanvasTextures.h"
#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/RenderContext.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"

namespace eng {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// What the calls of one canvas element are listed with: the renderer's texts and ratios, the
/// list, the element, its clip.
struct ElementCalls {
  CanvasTextures& kept;
  DrawList& list;
  const void* owner;
  std::optional<SDL_Rect> clip;
};

/// Lists a polygon (local units, its triangles fanning out from the first point) through
/// `toScreen` (y up), textured with the picture that covers `rect`, or in plain colour.
void DrawPolygon(const RenderContext& ctx, ElementCalls& out, const Affine2& toScreen, const UiRect& rect,
                 const std::vector<Vec2>& points, SDL_Texture* texture, Color color) {
  SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  if (c.a == 0 || points.size() < 3 || rect.size.x <= 0 || rect.size.y <= 0) return;
  // A whole picture, turned or not, is copied as a rectangle (turned about its middle). SDL's
  // software renderer draws textured quads wrongly through its triangle path: nothing for some
  // pictures, sizes and places, a crash for a picture scaled to other proportions; its copies
  // have no such trouble. Only the parts of filled pictures (bars, rings) go as triangles.
  const bool whole = points.size() == 4 && points[0] == rect.min && points[2] == rect.Max();
  const bool unsheared = std::fabs(toScreen.a * toScreen.c + toScreen.b * toScreen.d) < 1e-3f &&
                         toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0;
  if (texture && whole && unsheared) {
    const Vec2 scale = toScreen.Scale();
    const Vec2 middle = toScreen.Apply(rect.Center());
    const float w = rect.size.x * scale.x, h = rect.size.y * scale.y;
    SpriteDraw copy;
    copy.texture = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &copy.source.w, &copy.source.h);
    copy.dest = {middle.x - w * 0.5f, static_cast<float>(ctx.height) - middle.y - h * 0.5f, w, h};
    copy.centre = {w * 0.5f, h * 0.5f};
    // Exact multiples of a right angle stay exact, so an upright picture is a plain copy.
    const float turn = toScreen.RotationDeg();
    copy.rotation = std::fabs(turn) < 0.01f ? 0.0f : turn;
    copy.tint = c;
    // Upright at its own size (after the whole pixels the renderer keeps of a copy's place and
    // size), it is a plain copy, which can be drawn in parts.
    const SDL_Rect kept{static_cast<int>(copy.dest.x), static_cast<int>(copy.dest.y), static_cast<int>(copy.dest.w),
                        static_cast<int>(copy.dest.h)};
    if (copy.rotation == 0 && kept.w == copy.source.w && kept.h == copy.source.h) {
      copy.dest = {static_cast<float>(kept.x), static_cast<float>(kept.y), static_cast<float>(kept.w),
                   static_cast<float>(kept.h)};
      copy.pixelForPixel = true;
    }
    out.list.AddSprite(out.owner, copy, out.clip ? &*out.clip : nullptr);
    return;
  }
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (Vec2 local : points) {
    Vec2 p = toScreen.Apply(local);
    SDL_FPoint uv{(local.x - rect.min.x) / rect.size.x, 1.0f - (local.y - rect.min.y) / rect.size.y};
    vertices.push_back({{p.x, static_cast<float>(ctx.height) - p.y}, c, uv});
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  out.list.AddTriangles(out.owner, texture, false, out.clip ? &*out.clip : nullptr, vertices.data(),
                        static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

UiRect FitAspect(const UiRect& r, float aspect) {
  if (aspect <= 0 || r.size.x <= 0 || r.size.y <= 0) return r;
  Vec2 size = r.size.x / r.size.y > aspect ? Vec2{r.size.y * aspect, r.size.y} : Vec2{r.size.x, r.size.x / aspect};
  return {r.Center() - size * 0.5f, size};
}

int Pixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

/// Where an image's picture goes and the raster size it is asked for in.
struct PictureAsk {
  UiRect rect;
  int width = 0, height = 0;
};

PictureAsk AskFor(const RenderContext& ctx, CanvasTextures& kept, const UiImage& image, const UiElement& e) {
  UiRect rect = e.placement.rect;
  if (image.preserveAspect && ctx.resources) rect = FitAspect(rect, kept.Aspects().Of(*ctx.resources, image.image));
  // Asked for at the canvas's scale only, so squashes and wobbles do not rasterise new sizes.
  return {rect, Pixels(rect.size.x * e.canvasScale), Pixels(rect.size.y * e.canvasScale)};
}

void DrawImage(const RenderContext& ctx, ElementCalls& out, const UiImage& image, const UiElement& e) {
  Color color = image.color;
  if (auto* button = e.object->GetComponent<UiButton>(); button && !button->interactable)
    color = color * button->disabledTint;
  UiRect rect = e.placement.rect;
  SDL_Texture* texture = nullptr;
  if (!image.image.empty()) {
    const PictureAsk ask = AskFor(ctx, out.kept, image, e);
    rect = ask.rect;
    if (ctx.textures) texture = ctx.textures->Get(image.image, ask.width, ask.height);
    if (!texture) return;
  }
  DrawPolygon(ctx, out, e.drawToScreen, rect, FilledPolygon(rect, image.fill, image.fillAmount), texture, color);
}

void DrawText(const RenderContext& ctx, ElementCalls& out, const UiText& text, const UiElement& e) {
  if (text.text.empty() || text.color.a <= 0) return;
  const UiRect& rect = e.placement.rect;
  TextTextureCache& cache = out.kept.Texts(ctx.renderer);
  TextStyle style = WidgetTextStyle(text, rect.size * e.canvasScale, e.canvasScale);
  if (text.bestFit && rect.size.x > 0 && rect.size.y > 0)
    style.pixelSize = cache.FitPixelSize(text.text, style, Pixels(rect.size.x * e.canvasScale),
                                         Pixels(rect.size.y * e.canvasScale), MinimumPixelSize(text, e.canvasScale));
  SDL_Texture* texture = cache.Get(text.text, style);
  if (!texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  Vec2 size{static_cast<float>(w) / e.canvasScale, static_cast<float>(h) / e.canvasScale};
  float x = text.align == TextAlign::Left    ? rect.min.x
            : text.align == TextAlign::Right ? rect.Max().x - size.x
                                             : rect.Center().x - size.x * 0.5f;
  float y = text.valign == TextVAlign::Top      ? rect.Max().y - size.y
            : text.valign == TextVAlign::Bottom ? rect.min.y
                                                : rect.Center().y - size.y * 0.5f;
  UiRect box{{x, y}, size};
  DrawPolygon(ctx, out, e.drawToScreen, box, FilledPolygon(box, FillMethod::None, 1), texture, {1, 1, 1, text.color.a});
}

/// The element's clip in target pixels (y down).
std::optional<SDL_Rect> PixelClip(const RenderContext& ctx, const std::optional<UiRect>& clip) {
  if (!clip) return std::nullopt;
  int x0 = static_cast<int>(std::floor(clip->min.x));
  int x1 = static_cast<int>(std::ceil(clip->Max().x));
  int top = static_cast<int>(std::floor(static_cast<float>(ctx.height) - clip->Max().y));
  int bottom = static_cast<int>(std::ceil(static_cast<float>(ctx.height) - clip->min.y));
  return SDL_Rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace

void AddCanvases(const RenderContext& ctx, CanvasTextures& kept, Scene& scene, DrawList& list) {
  if (!ctx.renderer) return;
  Vec2 screen{static_cast<float>(ctx.width), static_cast<float>(ctx.height)};
  for (const UiElement& e : CollectUiElements(scene, screen)) {
    auto* image = e.object->GetComponent<UiImage>();
    auto* text = e.object->GetComponent<UiText>();
    if (!(image && image->Enabled()) && !(text && text->Enabled())) continue;
    ElementCalls out{kept, list, e.object, PixelClip(ctx, e.clip)};
    if (image && image->Enabled()) DrawImage(ctx, out, *image, e);
    if (text && text->Enabled()) DrawText(ctx, out, *text, e);
  }
  kept.Texts(ctx.renderer).Sweep();
}

void AddCanvasPictures(const RenderContext& ctx, CanvasTextures& kept, const Scene& scene,
                       std::vector<std::pair<std::string, std::pair<int, int>>>& wanted) {
  Vec2 screen{static_cast<float>(ctx.width), static_cast<float>(ctx.height)};
  for (const UiElement& e : CollectUiElements(scene, screen)) {
    auto* image = e.object->GetComponent<UiImage>();
    if (!image || !image->Enabled() || image->image.empty()) continue;
    const PictureAsk ask = AskFor(ctx, kept, *image, e);
    wanted.push_back({image->image, {ask.width, ask.height}});
  }
}

void DrawCanvases(RenderContext& ctx, CanvasTextures& kept, Scene& scene) {
  DrawList list(kept.Generations());
  AddCanvases(ctx, kept, scene, list);
  SDL_RendererInfo info;
  bool software = SDL_GetRendererInfo(ctx.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  DrawListCalls(ctx.renderer, list, software);
}

}  // namespace eng
