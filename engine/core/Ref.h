// A safe handle to a scene object or component: it reads as null once its target is destroyed,
// so every "if it still exists" is one test and a stale handle never reaches freed memory.
#pragma once

#include <cstddef>
#include <memory>

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : m_weak(p), m_raw(p.get()) {}
  template <class U>
  Ref(const Ref<U>& other) : m_weak(other.Weak()), m_raw(other.Raw()) {}

  /// The target, or null when it has been destroyed (or never set).
  T* get() const { return (m_raw && !m_weak.expired() && m_raw->IsAlive()) ? m_raw : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  /// Two handles are equal when they name the same target (both null counts as equal).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  const std::weak_ptr<T>& Weak() const { return m_weak; }
  T* Raw() const { return m_raw; }

 private:
  std::weak_ptr<T> m_weak;
  T* m_raw = nullptr;
};

/// A handle to a component of a more derived type, or null when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  auto strong = from.Weak().lock();
  if (!strong || !from.get()) return {};
  return Ref<To>(std::dynamic_pointer_cast<To>(strong));
}

}  // namespace eng
