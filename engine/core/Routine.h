// Routines: multi-frame behaviour written as C++20 coroutines.
//
//   Routine Blink() { Close(); co_await WaitSeconds(0.12f); Open(); }
//   StartRoutine("BlinkEye", Blink());
//
// A routine runs at once until its first wait. Waits: WaitSeconds (game time), NextFrame,
// EndOfFrame, or another routine (co_await Child()) which runs to its end first.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type* root = this;       // outermost routine of a nested chain
    Handle leaf;                     // innermost routine now running (kept on the root)
    std::coroutine_handle<> parent;  // routine awaiting this one
    WaitKind wait = WaitKind::None;  // what the chain waits for (kept on the root)
    float waitSeconds = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto& p = h.promise();
        if (p.parent && !p.root->error) {
          p.root->leaf = Handle::from_address(p.parent.address());
          return p.parent;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { root->error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  bool Done() const { return !m_handle || m_handle.done(); }

  /// Runs the chain until it waits or ends; returns what it now waits for (None when done).
  WaitKind Resume(float* waitSeconds);

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return Done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parentHandle) noexcept {
    auto& parent = parentHandle.promise();
    auto& child = m_handle.promise();
    child.parent = parentHandle;
    child.root = parent.root;
    parent.root->leaf = m_handle;
    return m_handle;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

/// Waits until at least this many seconds of game time have passed.
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto* root = h.promise().root;
    root->wait = WaitKind::Seconds;
    root->waitSeconds = seconds;
    root->leaf = h;
  }
  void await_resume() const noexcept {}
};

/// Waits for the next frame (resumed in the routine step of that frame).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().root->wait = WaitKind::NextFrame;
    h.promise().root->leaf = h;
  }
  void await_resume() const noexcept {}
};

/// Waits until the current frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().root->wait = WaitKind::EndOfFrame;
    h.promise().root->leaf = h;
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
