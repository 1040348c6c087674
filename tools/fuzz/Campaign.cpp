// The parser and tap campaigns, and the counts every campaign reports.
#include "tools/fuzz/Campaign.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "board/LevelFile.h"
#include "tools/checker/GameRun.h"
#include "tools/fuzz/LevelMutator.h"
#include "tools/fuzz/Workers.h"

namespace lk::fuzz {

namespace {

namespace fs = std::filesystem;

// Add, Text and FromText all walk this one list, so its order is also the order of the numbers on
// the line a worker sends to its parent. A counter missing here would be lost on that way and
// never summed.
constexpr uint64_t Counts::*kFields[] = {&Counts::inputs,  &Counts::accepted,     &Counts::played, &Counts::taps,
                                         &Counts::kills,   &Counts::before,       &Counts::after,  &Counts::between,
                                         &Counts::damaged, &Counts::failedWorkers};

/// This worker's share of a total.
uint64_t Share(uint64_t total, int jobs, int worker) {
  // The comparison adds 1 for the first total % jobs workers, so the shares sum to exactly the
  // total: 10 over 4 jobs gives 3, 3, 2 and 2.
  return total / static_cast<uint64_t>(jobs) + (static_cast<uint64_t>(worker) < total % static_cast<uint64_t>(jobs));
}

/// Random battery taps, with a few waits and charger drags among them, as an impatient player.
std::vector<SimToken> RandomTokens(std::mt19937_64& random, int count) {
  std::vector<SimToken> tokens;
  for (int i = 0; i < count; ++i) {
    // Of 20 equally likely kinds one is a charger drag, one a wait of 0.05 to 1.54 and the other
    // 18 are taps.
    unsigned kind = random() % 20;
    int slot = static_cast<int>(random() % 10);
    if (kind == 0)
      tokens.push_back({SimToken::Kind::Charger, slot, 0});
    else if (kind == 1)
      tokens.push_back({SimToken::Kind::Wait, 0, 0.05f + static_cast<float>(random() % 150) / 100.0f});
    else
      tokens.push_back({SimToken::Kind::Tap, slot, 0});
  }
  return tokens;
}

}  // namespace

void Counts::Add(const Counts& o) {
  for (auto field : kFields) this->*field += o.*field;
}

std::string Counts::Text() const {
  std::ostringstream out;
  for (auto field : kFields) out << this->*field << " ";
  return out.str();
}

// Reads the numbers in the order Text wrote them; where the text runs short, the remaining
// counters stay 0.
Counts Counts::FromText(const std::string& text) {
  Counts c;
  std::istringstream in(text);
  for (auto field : kFields) in >> c.*field;
  return c;
}

Counts ParseCampaign(const Settings& s) {
  const std::vector<std::string> seeds = ReadLevelTexts(s.levelsDir);
  return RunWorkers(s.jobs, [&](int worker) {
    Counts counts;
    // The worker number is part of both seeds, so workers make different files, while a rerun with
    // the same seed and job count repeats them.
    LevelMutator mutator(seeds, s.seed * 1000 + static_cast<uint64_t>(worker));
    std::mt19937_64 random(s.seed * 7919 + static_cast<uint64_t>(worker));
    // One file per worker, since the workers run at the same time and would overwrite each
    // other's.
    const std::string path = s.workDir + "/mutant-" + std::to_string(worker) + ".txt";
    for (uint64_t i = Share(s.count, s.jobs, worker); i > 0; --i) {
      const std::string text = mutator.Next();
      LevelFile file = ParseLevelFile(text, "mutant.txt");
      ++counts.inputs;
      if (!file.error.empty()) continue;
      ++counts.accepted;
      if (counts.accepted % static_cast<uint64_t>(s.playEvery) != 0) continue;
      // What the parser lets through must also be safe to build and play.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
      // The temporary stream above is closed at the end of its statement, so the whole file is
      // written before the game opens it.
      check::GamePlay play(path, "1_1", 1);
      counts.taps += static_cast<uint64_t>(play.Play(RandomTokens(random, 12)).taps);
      ++counts.played;
    }
    return counts;
  });
}

Counts TapCampaign(const Settings& s) {
  std::vector<fs::path> levels;
  for (const auto& entry : fs::directory_iterator(s.levelsDir))
    if (entry.path().extension() == ".txt") levels.push_back(entry.path());
  // A directory is listed in no fixed order; sorted, the same index means the same level in every
  // run.
  std::sort(levels.begin(), levels.end());
  return RunWorkers(s.jobs, [&](int worker) {
    Counts counts;
    std::mt19937_64 random(s.seed * 104729 + static_cast<uint64_t>(worker));
    // The share is counted in taps the game took, not in rounds, so the last round may go past it.
    const uint64_t wanted = Share(s.count, s.jobs, worker);
    // Every level in turn, each worker starting at its own place in the list.
    for (size_t next = static_cast<size_t>(worker); counts.taps < wanted; ++next) {
      const fs::path& level = levels[next % levels.size()];
      const std::string name = level.stem().string();
      // The objective is 0 for a_ and b_ levels and 1 for names ending in _1; the others get 2 or
      // 3 by the parity of next.
      int objective = name.starts_with("a_") || name.starts_with("b_") ? 0 : name.ends_with("_1") ? 1 : 2 + next % 2;
      check::GamePlay play(level.string(), name, objective);
      uint64_t taps = static_cast<uint64_t>(play.Play(RandomTokens(random, 1 + static_cast<int>(random() % 40))).taps);
      counts.taps += taps;
      ++counts.played;
    }
    return counts;
  });
}

}  // namespace lk::fuzz
