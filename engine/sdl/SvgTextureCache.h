// The picture cache of one SDL renderer. An SVG is rasterised at the size it is drawn, rounded
// up to a size bucket so that a sprite whose scale animates reuses a few rasters instead of
// rasterising every frame; once a picture has been drawn at one size for a while it gets a
// raster of exactly that width and height, stretched once if the picture is drawn in other
// proportions (sharper, and much faster to draw in software without scaling).
// A PNG is loaded once and scaled when drawn. The cache keeps the
// textures it made under a memory budget, dropping the least recently used first. The pictures a
// frame is about to ask for (a scene's first frame: dozens) are rasterised on several threads at
// once beforehand (Prepare), and turned into textures as they are asked for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/PictureRaster.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/TextureFacts.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

/// The raster edge length used for a picture needed at `pixels`: the smallest bucket at
/// least that large. Buckets run in quarter octaves (… 64, 80, 96, 112, 128 …), so a
/// picture is never drawn from a raster more than a quarter larger than needed.
int TextureSizeBucket(int pixels);

class SvgTextureCache : public TextureCache {
 public:
  static constexpr size_t kDefaultBudgetBytes = 24u << 20;
  /// The longest raster edge the cache makes (also bounded by the renderer's limit).
  static constexpr int kMaxEdge = 4096;
  /// Frames a picture must be drawn at one size before it gets a raster of exactly that size.
  static constexpr uint64_t kSteadyFrames = 30;

  /// Its textures are destroyed through the renderer's book of generations, which outlives it.
  SvgTextureCache(SDL_Renderer* renderer, TextureGenerations& generations, const Resources& resources,
                  size_t budgetBytes = kDefaultBudgetBytes);
  ~SvgTextureCache() override;
  SvgTextureCache(const SvgTextureCache&) = delete;
  SvgTextureCache& operator=(const SvgTextureCache&) = delete;

  SDL_Texture* Get(const std::string& imagePath, int pixelWidth, int pixelHeight) override;
  void BeginFrame() override;
  void Prepare(const std::vector<std::pair<std::string, std::pair<int, int>>>& wanted) override;

  /// Destroys every texture (the renderer lost them, or memory is needed).
  void Clear();
  void SetBudget(size_t bytes) {
    m_budget = bytes;
    EvictOverBudget();
  }
  size_t BytesInUse() const { return m_bytes; }
  /// A picture drawn at one size in the last frame has yet to get its raster of that size.
  bool Steadying() const;
  size_t TextureCount() const { return m_lru.size(); }
  /// How many times a picture file was read and rasterised so far.
  uint64_t Loads() const { return m_loads; }
  /// Rasters are taken from this folder when it keeps them, and kept there when made; null: none.
  void KeepRastersIn(const RasterFolder* folder) { m_kept = folder; }

 private:
  struct Picture;
  /// Which raster of a picture: of exactly w × h, of a width's bucket (w), or a PNG's own.
  struct RasterKey {
    enum Kind : uint8_t { Exact, Bucket, Whole } kind = Whole;
    int w = 0;
    int h = 0;
    bool operator==(const RasterKey&) const = default;
  };
  struct Entry {
    Picture* picture = nullptr;
    RasterKey key;
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    TextureFacts facts;
  };
  /// Frames in a row a picture was wanted at one exact size.
  struct Streak {
    int w;
    int h;
    uint64_t since;
    uint64_t last;
  };
  /// What the cache knows about one picture path, and the rasters it holds of it.
  struct Picture {
    std::string file;  ///< empty when the picture does not exist
    bool svg = false;
    float aspect = 0;  ///< width / height of the picture, 0 until it was first loaded
    std::vector<std::list<Entry>::iterator> rasters;
    std::vector<Streak> streaks;  ///< the exact sizes it was wanted at lately
  };

  /// The picture of a path. Sprites ask by the same string every frame: the last pictures asked
  /// for are kept by the string's address, and a path asked again is compared, not looked up.
  Picture& Lookup(const std::string& imagePath);
  /// The raster width an SVG needs so that its raster covers width × height pixels, exact or
  /// rounded up to its bucket.
  int SvgRasterWidth(const Picture& picture, int pixelWidth, int pixelHeight, bool bucketed) const;
  /// Notes that a raster of exactly w × h is wanted this frame; true once it was wanted for
  /// kSteadyFrames in a row.
  bool NoteSteadyRequest(Picture& picture, int w, int h);
  /// The frame since which the picture has been wanted at w × h in every frame (this one if not).
  uint64_t SteadySince(const Picture& picture, int w, int h) const;
  /// The picture's cached raster under key, or the end of the list.
  std::list<Entry>::iterator Cached(const Picture& picture, const RasterKey& key);
  /// The cached texture under key (now the most recently used), or null.
  SDL_Texture* Find(const Picture& picture, const RasterKey& key);
  /// Reads and rasterises the picture (an SVG at rasterWidth), stretched to exactWidth ×
  /// exactHeight when those are given and the raster came out another size.
  SDL_Texture* Load(Picture& picture, const std::string& imagePath, int rasterWidth, int exactWidth, int exactHeight,
                    PixelRect& opaqueCore);
  SDL_Texture* Insert(Picture& picture, const RasterKey& key, SDL_Texture* texture, PixelRect opaqueCore);
  /// Frees the rasters prepared for this frame that it did not ask for.
  void DropPrepared();
  /// Destroys the picture's texture under key unless it was drawn this frame.
  void Drop(const Picture& picture, const RasterKey& key);
  void Erase(std::list<Entry>::iterator entry);
  void EvictOverBudget();

  SDL_Renderer* m_renderer;
  TextureGenerations& m_generations;
  const Resources& m_resources;
  size_t m_budget;
  size_t m_bytes = 0;
  uint64_t m_frame = 0;
  uint64_t m_loads = 0;
  int m_maxEdge = kMaxEdge;
  const RasterFolder* m_kept = nullptr;
  std::map<std::string, Picture> m_pictures;  ///< its nodes stay where they are
  std::list<Entry> m_lru;                     ///< most recently used first
  /// A picture asked for lately by the string at `path`, whose text is the map's key at `key`.
  struct Asked {
    const std::string* path = nullptr;
    const std::string* key = nullptr;
    Picture* picture = nullptr;
  };
  static constexpr int kAskedPairBits = 9;
  std::array<Asked, 2u << kAskedPairBits> m_asked{};
  /// Rasters made ahead for this frame's Get calls (Prepare), each with what it was made from.
  std::vector<std::pair<RasterJob, Raster>> m_prepared;
};

}  // namespace eng
