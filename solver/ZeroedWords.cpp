#include "solver/ZeroedWords.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lk::solver {

namespace {

/// Runs at least this long are mapped on their own, rounded up to whole huge pages.
constexpr size_t kMappedFrom = size_t{2} << 20;

}  // namespace

ZeroedWords::ZeroedWords(size_t count) : m_count(count) {
  const size_t bytes = count * sizeof(uint64_t);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= kMappedFrom) {
    const size_t mapped = (bytes + kMappedFrom - 1) / kMappedFrom * kMappedFrom;
    void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
      madvise(p, mapped, MADV_HUGEPAGE);  // a hint: without huge pages the words work all the same
      m_words = static_cast<uint64_t*>(p);
      m_mappedBytes = mapped;
      return;
    }
  }
#endif
  m_words = static_cast<uint64_t*>(std::calloc(count ? count : 1, sizeof(uint64_t)));
  if (!m_words) throw std::bad_alloc();
}

ZeroedWords::~ZeroedWords() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (m_mappedBytes) {
    munmap(m_words, m_mappedBytes);
    return;
  }
#endif
  std::free(m_words);
}

void ZeroedWords::Swap(ZeroedWords& other) noexcept {
  std::swap(m_words, other.m_words);
  std::swap(m_count, other.m_count);
  std::swap(m_mappedBytes, other.m_mappedBytes);
}

}  // namespace lk::solver
