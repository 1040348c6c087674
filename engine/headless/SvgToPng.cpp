// SVG to PNG through SDL_image's rasteriser, the same one that draws the game's art.
#include "engine/headless/SvgToPng.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

std::string WriteSvgAsPng(const std::string& svgFile, int size, const std::string& pngFile) {
  SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
  if (!file) return "cannot read " + svgFile;
  SDL_Surface* picture = IMG_isSVG(file) ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
  SDL_RWclose(file);
  if (!picture) return svgFile + " is not a readable SVG picture";
  std::string error;
  if (picture->w != size || picture->h != size)
    error = svgFile + " is not square";
  else if (IMG_SavePNG(picture, pngFile.c_str()) != 0)
    error = "cannot write " + pngFile + ": " + SDL_GetError();
  SDL_FreeSurface(picture);
  return error;
}

}  // namespace eng
