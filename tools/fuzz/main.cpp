// lumenknot-fuzz: the reliability campaigns, run outside the test suite (which keeps short runs).
//   lumenknot-fuzz parse COUNT   hostile level files through the parser, some into the game
//   lumenknot-fuzz taps COUNT    random taps over every shipped level
//   lumenknot-fuzz kill COUNT    kills at random moments of wins, writes slowed down
// Prints the counts on one line and exits with 1 when anything went wrong.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/PrintableText.h"
#include "engine/resources/ShippedData.h"
#include "tools/fuzz/Campaign.h"

namespace {

const char kUsage[] =
    "usage: lumenknot-fuzz parse|taps|kill COUNT [--seed S] [--jobs N] [--play-every K] [--delay-us U] [--dir DIR]\n"
    "  parse COUNT   mutated level files through the parser; one accepted file in K (default 200) is played\n"
    "  taps COUNT    random battery taps over every shipped level\n"
    "  kill COUNT    kills at random moments of a win, each store write delayed by U microseconds (default 2000)\n"
    "  --jobs N      worker processes (default 2)   --dir DIR   scratch folder (default: a temporary one)\n";

// The status 2 keeps wrong arguments apart from 1, which means that a campaign went wrong.
int Usage(const std::string& error) {
  std::cerr << "lumenknot-fuzz: " << eng::Printable(error) << "\n" << kUsage;
  return 2;
}

// Accepts the text only if all of it is a number that fits the type of out: "12x", "" and " 5"
// fail, and so does "-1" for an unsigned out.
bool Number(const std::string& text, auto& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage("a campaign and a count are needed");
  const std::string campaign = argv[1];
  lk::fuzz::Settings s;
  s.levelsDir = eng::ProgramData().assetsDir + "/levels";
  if (campaign != "parse" && campaign != "taps" && campaign != "kill") return Usage("no campaign '" + campaign + "'");
  if (!Number(argv[2], s.count) || s.count == 0) return Usage("COUNT must be a positive whole number");
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    // Every option takes a value, so the loop reads the arguments in pairs and a lone last one is
    // an error.
    if (i + 1 >= argc) return Usage(a + " needs a value");
    std::string v = argv[++i];
    // Each branch stores the value first and then tests its range; an unknown option ends in
    // false. The lower bounds matter: the campaigns divide by jobs when they split the count, and
    // ParseCampaign takes a remainder by playEvery.
    bool ok = a == "--seed"         ? Number(v, s.seed)
              : a == "--jobs"       ? Number(v, s.jobs) && s.jobs >= 1 && s.jobs <= 64
              : a == "--play-every" ? Number(v, s.playEvery) && s.playEvery >= 1
              : a == "--delay-us"   ? Number(v, s.writeDelayUs) && s.writeDelayUs >= 1
              : a == "--dir"        ? (s.workDir = v, !v.empty())
                                    : false;
    if (!ok) return Usage("bad argument " + a + " " + v);
  }
  // Noted before workDir is filled in, because afterwards a folder made here looks the same as one
  // given with --dir, and only the former may be removed at the end.
  bool ownDir = s.workDir.empty();
  if (ownDir) {
    // The process id keeps runs at the same time out of each other's folder.
    s.workDir = (std::filesystem::temp_directory_path() / ("lumenknot-fuzz-" + std::to_string(getpid()))).string();
  }
  // The workers write their files straight into this folder, so it must exist before a campaign
  // starts.
  std::filesystem::create_directories(s.workDir);

  auto start = std::chrono::steady_clock::now();
  lk::fuzz::Counts c = campaign == "parse"  ? lk::fuzz::ParseCampaign(s)
                       : campaign == "taps" ? lk::fuzz::TapCampaign(s)
                                            : lk::fuzz::KillCampaign(s);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The campaign has waited for its workers by now, so none of them still uses the folder.
  if (ownDir) std::filesystem::remove_all(s.workDir);

  // The casts are needed because uint64_t is unsigned long on some platforms, while %llu takes
  // unsigned long long.
  std::printf(
      "%s: %llu inputs (%llu accepted), %llu levels played, %llu taps, %llu kills (%llu before the win, %llu after, "
      "%llu between), %llu damaged stores, %llu failed workers; seed %llu, %d jobs, %.1f s\n",
      campaign.c_str(), static_cast<unsigned long long>(c.inputs), static_cast<unsigned long long>(c.accepted),
      static_cast<unsigned long long>(c.played), static_cast<unsigned long long>(c.taps),
      static_cast<unsigned long long>(c.kills), static_cast<unsigned long long>(c.before),
      static_cast<unsigned long long>(c.after), static_cast<unsigned long long>(c.between),
      static_cast<unsigned long long>(c.damaged), static_cast<unsigned long long>(c.failedWorkers),
      static_cast<unsigned long long>(s.seed), s.jobs, seconds);
  bool bad = c.failedWorkers > 0 || c.between > 0 || c.damaged > 0;
  // A kill worker can stop before its share is done, for example when it gets no pipe, and fewer
  // kills than asked for count as a failure. The other campaigns leave kills at 0, hence the check
  // of the name.
  if (campaign == "kill" && c.kills < s.count) bad = true;
  return bad ? 1 : 0;
}
