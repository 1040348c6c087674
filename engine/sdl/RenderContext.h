// What drawing code gets: the SDL renderer of the window or of the offscreen surface, the
// target's size in pixels, the picture cache, and whether the target keeps its picture between
// frames. Only engine/ sees this header.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Resources;

/// Pictures by resource path, rasterised once per pixel size (SVG) or loaded once (PNG).
class TextureCache {
 public:
  virtual ~TextureCache() = default;
  /// The picture at (about) this size in pixels, or null when it does not exist.
  virtual SDL_Texture* Get(const std::string& imagePath, int pixelWidth, int pixelHeight) = 0;
  /// A new frame starts drawing: textures used in it stay cached at least until it ends.
  virtual void BeginFrame() {}
  /// The pictures this frame is about to Get (path and size in pixels, in turns): those not cached
  /// yet may be rasterised together, side by side, before they are asked for one by one.
  virtual void Prepare(const std::vector<std::pair<std::string, std::pair<int, int>>>& wanted) { (void)wanted; }
};

struct RenderContext {
  SDL_Renderer* renderer = nullptr;
  int width = 0;
  int height = 0;
  TextureCache* textures = nullptr;
  Resources* resources = nullptr;
  /// The target still holds the last frame drawn into it (a surface of our own, a window's
  /// surface drawn in software): only the parts that changed need drawing again.
  bool keepsPicture = false;
};

}  // namespace eng
