// lk_soundgen: writes every sound of the game as a WAV file into one folder. The build runs it;
// the same program always writes the same bytes.
//
//   lk_soundgen OUT_DIR [--list]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/Finish.h"
#include "tools/soundgen/Wav.h"

namespace {

// The stream decides the exit code: help that was asked for goes to stdout and gives 0, a wrong
// command line goes to stderr and gives 2.
int Usage(FILE* to) {
  std::fprintf(to,
               "usage: lk_soundgen OUT_DIR [--list]\n"
               "  writes the game's sound effects and music loops as 16-bit mono WAV files into OUT_DIR\n"
               "  --list  also print each clip's length, peak and loudness (RMS without the lows)\n");
  return to == stdout ? 0 : 2;
}

// Silence has no logarithm, so it is reported as -120 dB. An amplitude of 0.5 gives about -6 dB.
double Db(float amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -120.0; }

}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  bool list = false;
  // Options and folder may come in either order. An unknown option or a second folder ends in the
  // usage text, and help returns at once.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return Usage(stdout);
    if (!std::strcmp(argv[i], "--list"))
      list = true;
    else if (argv[i][0] == '-' || !outDir.empty())
      return Usage(stderr);
    else
      outDir = argv[i];
  }
  if (outDir.empty()) return Usage(stderr);

  // With an error code the call reports failure instead of throwing, and a folder that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "lk_soundgen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
    return 1;
  }
  long totalBytes = 0;
  // The first clip that cannot be written ends the run with 1; files written before it stay in the
  // folder.
  for (const soundgen::ClipRecipe& recipe : soundgen::Catalogue()) {
    soundgen::Track clip = soundgen::MakeClip(recipe);
    std::string path = (std::filesystem::path(outDir) / (std::string(recipe.name) + ".wav")).string();
    if (!soundgen::WriteWav(path, clip)) {
      std::fprintf(stderr, "lk_soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    // This mirrors WriteWav's layout, a 44-byte header and two bytes per sample, so keep the two
    // in step.
    totalBytes += 44 + 2 * clip.Size();
    if (list)
      std::printf("%-24s %6.2f s  peak %6.1f dB  loudness %6.1f dB\n", recipe.name, clip.Seconds(),
                  Db(soundgen::PeakOf(clip)),
                  Db(soundgen::LoudnessOf(clip, recipe.kind == soundgen::ClipKind::Effect ? 0.05f : 0.0f)));
  }
  std::printf("lk_soundgen: %zu clips, %.2f MB in %s\n", soundgen::Catalogue().size(), totalBytes / 1048576.0,
              outDir.c_str());
  return 0;
}
