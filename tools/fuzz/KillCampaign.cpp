// The kill campaign: the game plays a location's last level to a win over the real store file,
// every write of the store slowed down, and is killed with SIGKILL at a random moment of the
// win's writes. The next start must find a sound store holding the progress from exactly before
// the win or exactly after it.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "app/GameStore.h"
#include "board/LevelFile.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"
#include "tools/checker/GameRun.h"
#include "tools/fuzz/Campaign.h"
#include "tools/fuzz/LevelMutator.h"
#include "tools/fuzz/Workers.h"

namespace lk::fuzz {

namespace {

namespace fs = std::filesystem;

const char* const kLevel = "15_1";
const char* const kWinKeys[] = {"levels_unlocked",       "new_level_unlocked",      "level_progress_15",
                                "locations_unlocked",    "new_location_unlocked",   "level_progress_objective_15_1",
                                "total_stars_Collected", "total_trophies_collected"};

/// The real store, each write (and each commit of a batch) after a pause; once armed, the first
/// write also tells the waiting parent that the win has begun.
class SlowStore final : public eng::PreferenceStore {
 public:
  SlowStore(std::unique_ptr<eng::PreferenceStore> inner, int delayUs, int notifyFd)
      : m_inner(std::move(inner)), m_delay(delayUs), m_notify(notifyFd) {}
  void Arm() { m_armed = true; }
  int32_t GetInt(const std::string& k, int32_t f) const override { return m_inner->GetInt(k, f); }
  void SetInt(const std::string& k, int32_t v) override {
    Pause();
    m_inner->SetInt(k, v);
  }
  std::string GetString(const std::string& k, const std::string& f) const override { return m_inner->GetString(k, f); }
  void SetString(const std::string& k, const std::string& v) override {
    Pause();
    m_inner->SetString(k, v);
  }
  bool HasKey(const std::string& k) const override { return m_inner->HasKey(k); }
  void DeleteKey(const std::string& k) override {
    Pause();
    m_inner->DeleteKey(k);
  }
  void DeleteAll() override {
    Pause();
    m_inner->DeleteAll();
  }
  void Save() override { m_inner->Save(); }
  void BeginBatch() override { m_inner->BeginBatch(); }
  void EndBatch() override {
    Pause();
    m_inner->EndBatch();
  }

 private:
  void Pause() {
    if (m_armed && m_notify >= 0) {
      if (write(m_notify, "w", 1) != 1) _exit(5);
      close(m_notify);
      m_notify = -1;
    }
    if (m_armed) std::this_thread::sleep_for(std::chrono::microseconds(m_delay));
  }
  std::unique_ptr<eng::PreferenceStore> m_inner;
  int m_delay;
  int m_notify;
  bool m_armed = false;
};

std::string WinKeys(const eng::PreferenceStore& store) {
  std::string text;
  for (const char* key : kWinKeys) text += std::string(key) + "=" + std::to_string(store.GetInt(key)) + " ";
  return text;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The store as the player has it before the win: level 15 is the highest open level.
void PutBack(const std::string& path, const std::string& pristine) {
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(path + suffix, ec);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << pristine;
}

/// In a child: the level played to its win over the slowed store; never returns.
[[noreturn]] void PlayTheWin(const Settings& s, const std::string& path, int notifyFd) {
  const std::string level = s.levelsDir + "/" + kLevel + ".txt";
  LevelFile file = ParseLevelFile(ReadBytes(level), kLevel);
  auto slow = std::make_unique<SlowStore>(lk::OpenGameStore(path), s.writeDelayUs, notifyFd);
  SlowStore* store = slow.get();
  check::GamePlay play(level, kLevel, 1, false, std::move(slow));
  play.Play({});  // the level's start (it counts the replays) comes before the win
  store->Arm();
  play.Play(HintTokens(file.hints));
  _exit(0);
}

}  // namespace

Counts KillCampaign(const Settings& s) {
  fs::create_directories(s.workDir);
  return RunWorkers(s.jobs, [&](int worker) {
    Counts counts;
    const std::string path = s.workDir + "/kill-" + std::to_string(worker) + ".sqlite3";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix, ec);
    {
      auto store = lk::OpenGameStore(path);
      GameProgress progress(*store, eng::DeviceClock::System());
      progress.CheckFIrstRunOfGame();
      progress.SetLevelsUnlocked(15);
    }
    const std::string pristine = ReadBytes(path);
    const std::string before = WinKeys(*lk::OpenGameStore(path));

    // The win undisturbed, once: the progress after it, and how long the win's writes take in this
    // build (a sanitized one is several times slower), so that the kills cover the whole win and a
    // little past its end.
    PutBack(path, pristine);
    int reference[2];
    if (pipe(reference) != 0) return counts;
    pid_t pid = fork();
    if (pid == 0) {
      close(reference[0]);
      PlayTheWin(s, path, reference[1]);
    }
    close(reference[1]);
    char byte = 0;
    const bool referenceBegan = read(reference[0], &byte, 1) == 1;
    const auto start = std::chrono::steady_clock::now();
    close(reference[0]);
    waitpid(pid, nullptr, 0);
    const auto winUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    const std::string after = WinKeys(*lk::OpenGameStore(path));
    if (!referenceBegan || after == before) ++counts.between;  // the win changed nothing: the campaign tests nothing
    const uint64_t windowUs = static_cast<uint64_t>(std::max<int64_t>(winUs, 1)) * 5 / 4 + 1;

    std::mt19937_64 random(s.seed * 31337 + static_cast<uint64_t>(worker));
    const uint64_t wanted = s.count / static_cast<uint64_t>(s.jobs) +
                            (static_cast<uint64_t>(worker) < s.count % static_cast<uint64_t>(s.jobs));
    for (uint64_t k = 0; k < wanted; ++k) {
      PutBack(path, pristine);
      int began[2];
      if (pipe(began) != 0) break;
      pid_t child = fork();
      if (child == 0) {
        close(began[0]);
        PlayTheWin(s, path, began[1]);
      }
      close(began[1]);
      char byte = 0;
      pollfd wait{began[0], POLLIN, 0};
      bool winBegan = poll(&wait, 1, 60000) == 1 && read(began[0], &byte, 1) == 1;
      close(began[0]);
      if (winBegan) std::this_thread::sleep_for(std::chrono::microseconds(random() % windowUs));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      if (!winBegan) {
        ++counts.between;  // the level never reached its win
        continue;
      }
      ++counts.kills;
      eng::LogCapture log;
      auto store = lk::OpenGameStore(path);
      if (!log.Lines().empty() || fs::exists(path + ".damaged-1")) ++counts.damaged;
      const std::string now = WinKeys(*store);
      if (now == before)
        ++counts.before;
      else if (now == after)
        ++counts.after;
      else
        ++counts.between;
    }
    return counts;
  });
}

}  // namespace lk::fuzz
