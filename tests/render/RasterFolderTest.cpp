// Rasters kept on disk between starts: a kept raster is the very one made, and one that no longer
// matches its picture or was damaged is made again instead of drawn.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/PictureRaster.h"
#include "engine/sdl/RasterFolder.h"
#include "tests/support/TestEngine.h"

namespace lk::test {
namespace {

namespace fs = std::filesystem;

/// What a raster is: its rows of pixels (without the padding), its picture's size and its core.
struct Made {
  std::vector<unsigned char> pixels;
  int w = 0, h = 0, loadedW = 0, loadedH = 0;
  eng::PixelRect core;
  // The core is compared field by field along with the pixels, so a raster read back with the
  // right picture but a wrong core or loaded size still counts as different.
  bool operator==(const Made& o) const {
    return pixels == o.pixels && w == o.w && h == o.h && loadedW == o.loadedW && loadedH == o.loadedH &&
           core.x == o.core.x && core.y == o.core.y && core.w == o.core.w && core.h == o.core.h;
  }
};

/// The raster's facts; the surface is freed.
Made Facts(eng::Raster raster) {
  Made made;
  // A raster without a surface leaves the pixels empty and w and h at 0. Two failed rasters could
  // therefore compare equal, which is why the first test asserts that its reference has pixels.
  if (SDL_Surface* s = raster.surface) {
    const auto* bytes = static_cast<const unsigned char*>(s->pixels);
    // Rows start a pitch apart but only the first w * 4 bytes of each are pixels: at width 240
    // that is 960 bytes. Whatever lies in the padding must not decide whether two rasters are
    // equal.
    for (int y = 0; y < s->h; ++y)
      made.pixels.insert(made.pixels.end(), bytes + y * s->pitch, bytes + y * s->pitch + s->w * 4);
    made.w = s->w;
    made.h = s->h;
  }
  made.loadedW = raster.loadedWidth;
  made.loadedH = raster.loadedHeight;
  made.core = raster.opaqueCore;
  // The raster came in by value but its surface pointer is the caller's too, so the caller must
  // not touch that surface afterwards. SDL accepts null here.
  SDL_FreeSurface(raster.surface);
  return made;
}

// Asks the folder alone and makes nothing when it has no match, unlike RasterisePicture, so an
// empty result shows that the folder did not supply the raster.
std::optional<Made> Kept(const eng::RasterFolder& folder, const eng::RasterJob& job) {
  std::optional<eng::Raster> found = folder.Find(job);
  if (!found) return std::nullopt;
  return Facts(*found);
}

/// Makes the job's raster through the folder, which keeps it.
void MakeAndKeep(const eng::RasterJob& job, const eng::RasterFolder& folder) {
  SDL_FreeSurface(eng::RasterisePicture(job, &folder).surface);
}

// Lists every entry, not just rasters, so a count of 1 also rules out leftovers. A folder that
// doesn't exist gives an empty list instead of an exception, and the order is unspecified.
std::vector<fs::path> KeptFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) files.push_back(it->path());
  return files;
}

// A file that can't be opened reads as an empty string, so a wrong path shows up later, as a
// picture that gives no pixels.
std::string Shipped(const std::string& relative) {
  std::ifstream in(std::string(LK_ASSETS_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RasterFolder, AKeptRasterIsTheOneMadeAndSmallOnesAreNotKept) {
  TempDir dir;
  const std::string picture = dir.Write("pictures/background.svg", Shipped("sprites/Menu/background.svg"));
  const std::string plate = dir.Write("pictures/plate.svg", Shipped("sprites/Menu/button_plate.svg"));
  struct Case {
    const char* what;
    eng::RasterJob job;
    bool kept;
  };
  for (const Case& c : {Case{"an SVG at its raster width", {picture, true, 240, 0, 0}, true},
                        Case{"an SVG stretched to an exact size", {picture, true, 200, 180, 330}, true},
                        Case{"an opaque picture, with its opaque core", {plate, true, 300, 0, 0}, true},
                        Case{"a small raster", {picture, true, 40, 0, 0}, false}}) {
    // Three of the cases use the same picture, so each gets a folder of its own, named by the hash
    // of its description. A raster kept by one case can't then answer for another.
    const eng::RasterFolder folder(dir.path + "/kept-" + std::to_string(std::hash<std::string>{}(c.what)));
    const Made fresh = Facts(eng::RasterisePicture(c.job));
    ASSERT_FALSE(fresh.pixels.empty()) << c.what;
    EXPECT_EQ(Facts(eng::RasterisePicture(c.job, &folder)), fresh) << c.what << ", made and kept";
    std::optional<Made> kept = Kept(folder, c.job);
    EXPECT_EQ(kept.has_value(), c.kept) << c.what;
    if (kept) {
      EXPECT_EQ(*kept, fresh) << c.what << ", read back";
    }
    // The second request through the same folder must match whether the raster was kept or, for
    // the small one, has to be made once more.
    EXPECT_EQ(Facts(eng::RasterisePicture(c.job, &folder)), fresh) << c.what << ", taken from the folder";
  }
}

TEST(RasterFolder, AKeptRasterThatNoLongerMatchesOrIsDamagedIsMadeAgain) {
  struct Case {
    const char* what;
    // The third argument is not the other picture but the raster file kept for it, as the call
    // below passes it.
    std::function<void(const fs::path& keptFile, const std::string& picture, const std::string& other)> spoil;
  };
  const std::vector<Case> cases{
      {"the picture was edited since",
       [](const fs::path&, const std::string& picture, const std::string&) {
         std::ofstream(picture, std::ios::binary | std::ios::trunc) << Shipped("sprites/Menu/background_wall.svg");
       }},
      {"the file was cut short", [](const fs::path& kept, const std::string&,
                                    const std::string&) { fs::resize_file(kept, fs::file_size(kept) / 2); }},
      {"the file grew", [](const fs::path& kept, const std::string&,
                           const std::string&) { std::ofstream(kept, std::ios::binary | std::ios::app) << "more"; }},
      {"its first bytes were overwritten",
       [](const fs::path& kept, const std::string&, const std::string&) {
         // Opening for both reading and writing keeps the rest of the file, so its length stays
         // the same and just four bytes change. A plain output stream would have emptied it.
         std::fstream(kept, std::ios::binary | std::ios::in | std::ios::out).write("XXXX", 4);
       }},
      {"another picture's raster lies under its name",
       [](const fs::path& kept, const std::string&, const std::string& otherKept) {
         // This file is whole and was made with the same job numbers; what is wrong is the picture
         // it came from. Without overwrite_existing the copy would fail, as the target exists.
         fs::copy_file(otherKept, kept, fs::copy_options::overwrite_existing);
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string picture = dir.Write("pictures/background.svg", Shipped("sprites/Menu/background.svg"));
    const std::string other = dir.Write("pictures/wall.svg", Shipped("sprites/Menu/background_wall.svg"));
    const eng::RasterJob job{picture, true, 200, 0, 0};
    const eng::RasterFolder folder(dir.path + "/kept");
    MakeAndKeep(job, folder);
    const std::vector<fs::path> first = KeptFiles(dir.path + "/kept");
    ASSERT_EQ(first.size(), 1u) << c.what;
    const eng::RasterFolder otherFolder(dir.path + "/other");
    MakeAndKeep({other, true, 200, 0, 0}, otherFolder);
    ASSERT_EQ(KeptFiles(dir.path + "/other").size(), 1u) << c.what;

    c.spoil(first[0], picture, KeptFiles(dir.path + "/other")[0].string());
    // Made after the spoiling, because the first case changes the picture itself: the raster
    // expected from here on is that of the file as it is now.
    const Made fresh = Facts(eng::RasterisePicture(job));
    EXPECT_FALSE(Kept(folder, job)) << c.what << ": not drawn";
    EXPECT_EQ(Facts(eng::RasterisePicture(job, &folder)), fresh) << c.what << ": made again";
    std::optional<Made> kept = Kept(folder, job);
    ASSERT_TRUE(kept) << c.what << ": and kept again";
    EXPECT_EQ(*kept, fresh) << c.what;
  }
}

TEST(RasterFolder, TheOldestRastersGoWhenTheFolderIsOverItsBudget) {
  TempDir dir;
  const std::string picture = dir.Write("pictures/background.svg", Shipped("sprites/Menu/background.svg"));
  const eng::RasterJob older{picture, true, 200, 0, 0}, newer{picture, true, 240, 0, 0};
  {
    const eng::RasterFolder measure(dir.path + "/measure");
    MakeAndKeep(newer, measure);
  }
  const uintmax_t newerBytes = fs::file_size(KeptFiles(dir.path + "/measure").at(0));
  // Room for one and a half of the newer raster, so it fits alone. If bytes follow pixels and
  // proportions are equal, the older one takes (200 / 240)², about 0.69 of it, and 1.69 is over
  // 1.5.
  eng::RasterFolder folder(dir.path + "/kept", "", newerBytes + newerBytes / 2);
  MakeAndKeep(older, folder);
  ASSERT_EQ(KeptFiles(dir.path + "/kept").size(), 1u);
  const fs::path olderFile = KeptFiles(dir.path + "/kept")[0];
  // The two files are written moments apart and might get equal times, so the first is set back an
  // hour to make the order of age certain.
  fs::last_write_time(olderFile, fs::last_write_time(olderFile) - std::chrono::hours(1));
  MakeAndKeep(newer, folder);
  folder.EndFirstFrame();
  EXPECT_FALSE(Kept(folder, older)) << "the older raster made room";
  EXPECT_TRUE(Kept(folder, newer));
  EXPECT_EQ(KeptFiles(dir.path + "/kept").size(), 1u) << "nothing else is left behind";
}

TEST(RasterFolder, TheRastersAFirstFrameDrewAreReadAheadForTheNextSuchStart) {
  struct Case {
    const char* what;
    const char* start;  // the next start's name
    bool stopped;       // told to stop before it begins
    const char* list;   // replaces the list the first start wrote, when given
    bool readAhead;
  };
  // The nonsense case keeps the matching start name, so it is the content of the list that must be
  // turned down, with its missing fields, a word in place of a number and an empty line.
  for (const Case& c : {Case{"the same start", "menu 540x960", false, nullptr, true},
                        Case{"another start", "level 1_1 540x960", false, nullptr, false},
                        Case{"a start that is not waiting any more", "menu 540x960", true, nullptr, false},
                        Case{"a list of nonsense", "menu 540x960", false, "1 2\nsvg wide 0 0 x\n\n7\n", false}}) {
    TempDir dir;
    const std::string picture = dir.Write("pictures/background.svg", Shipped("sprites/Menu/background.svg"));
    const std::string wall = dir.Write("pictures/wall.svg", Shipped("sprites/Menu/background_wall.svg"));
    // One job has zeros for its last two numbers and the other has not, so a list that lost any of
    // these numbers would not bring both rasters back.
    const std::vector<eng::RasterJob> jobs{{picture, true, 200, 0, 0}, {wall, true, 180, 120, 300}};
    const std::string kept = dir.path + "/kept";
    {
      eng::RasterFolder first(kept, "menu 540x960");
      for (const eng::RasterJob& job : jobs) {
        MakeAndKeep(job, first);
        ASSERT_TRUE(Kept(first, job)) << "asked for again in the same frame";
      }
      first.EndFirstFrame();
    }
    if (c.list)
      for (const fs::path& file : KeptFiles(kept))
        if (file.extension() == ".first") std::ofstream(file, std::ios::trunc) << c.list;
    // A new folder object stands for the next start: it shares the files on disk with the first
    // one, which is gone by now, but nothing held in memory.
    eng::RasterFolder next(kept, c.start);
    const std::atomic<bool> stop{c.stopped};
    // Reading has to be over when this returns, since the raster files are deleted next.
    next.ReadAhead(stop);
    // Only what was read ahead can be found now.
    for (const fs::path& file : KeptFiles(kept))
      if (file.extension() == ".raster") fs::remove(file);
    for (const eng::RasterJob& job : jobs) {
      std::optional<Made> found = Kept(next, job);
      EXPECT_EQ(found.has_value(), c.readAhead) << c.what << ": " << job.file;
      if (found) {
        EXPECT_EQ(*found, Facts(eng::RasterisePicture(job))) << c.what << ": " << job.file;
        // The first find handed the surface over and Facts freed it, so a second one must come
        // back empty rather than give out the same surface again.
        EXPECT_FALSE(Kept(next, job)) << c.what << ": " << job.file << " was read ahead once";
      }
    }
  }
}

TEST(RasterFolder, AFolderThatCannotBeWrittenKeepsNothingAndTheRasterIsStillMade) {
  TempDir dir;
  const std::string picture = dir.Write("pictures/background.svg", Shipped("sprites/Menu/background.svg"));
  // A plain file stands where the parent folder would have to be, so creating the folder fails
  // whatever rights the test runs with.
  const std::string notAFolder = dir.Write("taken", "a file where the folder would be");
  const eng::RasterFolder folder(notAFolder + "/kept");
  const eng::RasterJob job{picture, true, 200, 0, 0};
  EXPECT_EQ(Facts(eng::RasterisePicture(job, &folder)), Facts(eng::RasterisePicture(job)));
  EXPECT_FALSE(Kept(folder, job));
}

}  // namespace
}  // namespace lk::test
