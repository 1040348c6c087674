// lk_icons: renders the game's icon at the sizes the desktop wants, one PNG per size.
#include <iostream>
#include <string>

#include "engine/headless/SvgToPng.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: lk_icons ICON.svg OUT_DIR SIZE...   (writes OUT_DIR/SIZE.png)\n";
    return 2;
  }
  const std::string svg = argv[1], outDir = argv[2];
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 2048) {
      std::cerr << "lk_icons: '" << argv[i] << "' is not an icon size\n";
      return 2;
    }
    if (std::string error = eng::WriteSvgAsPng(svg, size, outDir + "/" + std::to_string(size) + ".png");
        !error.empty()) {
      std::cerr << "lk_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
