// A fixed-size run of 64-bit words that starts out all zeros, for the solver's big tables: large
// runs come straight from the system (already zero, no clearing pass) in huge pages where the
// system offers them, so that random look-ups over many megabytes miss the page tables less.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace lk::solver {

class ZeroedWords {
 public:
  ZeroedWords() = default;
  explicit ZeroedWords(size_t count);
  ~ZeroedWords();
  ZeroedWords(ZeroedWords&& other) noexcept { Swap(other); }
  ZeroedWords& operator=(ZeroedWords&& other) noexcept {
    ZeroedWords gone(std::move(other));
    Swap(gone);
    return *this;
  }
  ZeroedWords(const ZeroedWords&) = delete;
  ZeroedWords& operator=(const ZeroedWords&) = delete;

  uint64_t* data() { return m_words; }
  const uint64_t* data() const { return m_words; }
  size_t size() const { return m_count; }
  uint64_t& operator[](size_t i) { return m_words[i]; }
  const uint64_t& operator[](size_t i) const { return m_words[i]; }

 private:
  void Swap(ZeroedWords& other) noexcept;

  uint64_t* m_words = nullptr;
  size_t m_count = 0;
  size_t m_mappedBytes = 0;  ///< nonzero when the words are a mapping of their own
};

}  // namespace lk::solver
