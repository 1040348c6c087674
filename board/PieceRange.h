// A list of the board's pieces as the pieces' view hands it out: it reads like the list (size,
// index, range-for) and gives each piece as a const pointer.
#pragma once

#include <cstddef>
#include <vector>

namespace lk {

template <class Piece, class Holder>
class PieceRange {
 public:
  class Iterator {
   public:
    explicit Iterator(typename std::vector<Holder>::const_iterator at) : m_at(at) {}
    const Piece* operator*() const { return m_at->get(); }
    Iterator& operator++() {
      ++m_at;
      return *this;
    }
    bool operator==(const Iterator& other) const { return m_at == other.m_at; }

   private:
    typename std::vector<Holder>::const_iterator m_at;
  };

  explicit PieceRange(const std::vector<Holder>& list) : m_list(list) {}
  Iterator begin() const { return Iterator(m_list.begin()); }
  Iterator end() const { return Iterator(m_list.end()); }
  std::size_t size() const { return m_list.size(); }
  bool empty() const { return m_list.empty(); }
  const Piece* operator[](std::size_t i) const { return m_list[i].get(); }

 private:
  const std::vector<Holder>& m_list;
};

}  // namespace lk
