// The reliability campaigns of lumenknot-fuzz: hostile level files through the parser (and some
// of them into the game), random taps over the shipped levels, and kills in the middle of wins.
// Each campaign runs in worker processes, so a crash or a sanitizer's report ends one worker and
// is counted instead of ending the campaign.
#pragma once

#include <cstdint>
#include <string>

namespace lk::fuzz {

struct Counts {
  uint64_t inputs = 0;         ///< level files given to the parser
  uint64_t accepted = 0;       ///< of which the parser accepted
  uint64_t played = 0;         ///< levels opened in the game
  uint64_t taps = 0;           ///< battery taps the game took
  uint64_t kills = 0;          ///< wins killed
  uint64_t before = 0;         ///< kills that left the progress from before the win
  uint64_t after = 0;          ///< kills that left the progress from after the win
  uint64_t between = 0;        ///< kills that left anything else (must stay 0)
  uint64_t damaged = 0;        ///< stores the next start found damaged (must stay 0)
  uint64_t failedWorkers = 0;  ///< workers that crashed or ended with a sanitizer's report
  void Add(const Counts& o);
  std::string Text() const;
  static Counts FromText(const std::string& text);
};

struct Settings {
  uint64_t count = 0;  ///< inputs, taps or kills wanted in all
  uint64_t seed = 1;
  int jobs = 2;
  std::string levelsDir;    ///< the shipped levels
  std::string workDir;      ///< scratch files
  int playEvery = 200;      ///< parse: one accepted file in this many is also opened in the game
  int writeDelayUs = 2000;  ///< kill: the pause before each write of the store
};

Counts ParseCampaign(const Settings& settings);
Counts TapCampaign(const Settings& settings);
Counts KillCampaign(const Settings& settings);

}  // namespace lk::fuzz
