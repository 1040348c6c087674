// A real store that lets the process die at a chosen write, for tests of what a kill leaves.
#pragma once

#include <unistd.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace lk::test {

/// Every write, and the commit of each outermost batch, is one step; the process ends with
/// _exit(0), without any clean-up, just before step dieAt. Steps() counts the steps taken.
class DyingStore final : public eng::PreferenceStore {
 public:
  DyingStore(eng::PreferenceStore& inner, int dieAt) : m_inner(inner), m_dieAt(dieAt) {}
  int32_t GetInt(const std::string& k, int32_t f) const override { return m_inner.GetInt(k, f); }
  void SetInt(const std::string& k, int32_t v) override {
    Step();
    m_inner.SetInt(k, v);
  }
  std::string GetString(const std::string& k, const std::string& f) const override { return m_inner.GetString(k, f); }
  void SetString(const std::string& k, const std::string& v) override {
    Step();
    m_inner.SetString(k, v);
  }
  bool HasKey(const std::string& k) const override { return m_inner.HasKey(k); }
  void DeleteKey(const std::string& k) override {
    Step();
    m_inner.DeleteKey(k);
  }
  void DeleteAll() override {
    Step();
    m_inner.DeleteAll();
  }
  void Save() override { m_inner.Save(); }
  void BeginBatch() override {
    ++m_depth;
    m_inner.BeginBatch();
  }
  void EndBatch() override {
    if (--m_depth == 0) Step();
    m_inner.EndBatch();
  }
  int Steps() const { return m_steps; }

 private:
  void Step() {
    if (++m_steps == m_dieAt) _exit(0);
  }
  eng::PreferenceStore& m_inner;
  int m_dieAt;
  int m_steps = 0;
  int m_depth = 0;
};

}  // namespace lk::test
