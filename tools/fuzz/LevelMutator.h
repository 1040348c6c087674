// Hostile level files made from sound ones: bytes flipped, fields replaced by extreme numbers,
// lines cut, doubled, swapped or spliced from another level, records repeated until a file is
// huge. The same seed gives the same files.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lk::fuzz {

class LevelMutator {
 public:
  /// seeds: the texts to start from (the shipped levels).
  LevelMutator(std::vector<std::string> seeds, uint64_t seed);
  /// The next hostile file: one to eight mutations of a seed.
  std::string Next();

 private:
  void Mutate(std::string& text);
  std::string Number();
  std::vector<std::string> m_seeds;
  std::mt19937_64 m_random;
};

/// The text of every .txt file in a folder, in name order.
std::vector<std::string> ReadLevelTexts(const std::string& folder);

}  // namespace lk::fuzz
