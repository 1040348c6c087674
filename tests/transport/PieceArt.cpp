/*
 * Assembles the assets and level texts for the transport tests. The first call to PieceArtDir
 * links chosen real art and the fixtures' battery templates into a temporary folder, and later
 * calls return the same path. WithPieceArt points a level setup at that folder, while BoardLevel
 * writes the records of the board played with it.
 */
#include "tests/transport/PieceArt.h"

#include <filesystem>

namespace lk::test {

namespace fs = std::filesystem;

const std::string& PieceArtDir() {
  static TempDir dir;
  // A local static runs this once. It must stand after dir, whose path it fills.
  static const bool made = [] {
    const fs::path assets = LK_ASSETS_DIR, root = dir.path;
    fs::create_directories(root / "prefabs" / "Misc");
    fs::create_directory_symlink(assets / "sprites", root / "sprites");
    fs::create_directory_symlink(assets / "animations", root / "animations");
    fs::create_directory_symlink(fs::path(BoardFixtures()) / "prefabs" / "Battery", root / "prefabs" / "Battery");
    for (const char* folder :
         {"Conductor", "Semiconductor", "Cage", "Location_1", "Location_2", "Location_3", "Location_4"})
      fs::create_directory_symlink(assets / "prefabs" / folder, root / "prefabs" / folder);
    for (const char* file : {"conductor_face.json", "semi_body_2.json", "semi_body_3.json", "semi_body_4.json",
                             "CageGridFx.json", "Misc/bulb.json"})
      fs::create_symlink(assets / "prefabs" / file, root / "prefabs" / file);
    return true;
  }();
  (void)made;
  return dir.path;
}

LevelSetup WithPieceArt(int location) {
  // Each location takes fifteen level numbers: location 4 starts at 3 * 15 + 1 = 46.
  LevelSetup s = Playing(location, (location - 1) * 15 + 1);
  s.assetsDir = PieceArtDir();
  return s;
}

std::string BoardLevel(const std::string& red, const std::string& blue, const std::string& colors,
                       const std::string& extraRecords, const std::string& volts) {
  return "GRID_TYPE,1,\nCHARGE,1," + red + ",\nCHARGE,2," + blue + ",\nBATTERY_COLORS," + colors + ",\nBATTERY_VOLTS," +
         volts + ",\nBULB,4,4,\nNODE,4,4,4,3,4,5,\n" + extraRecords;
}

}  // namespace lk::test
