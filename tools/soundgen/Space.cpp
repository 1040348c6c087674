#include "tools/soundgen/Space.h"

#include <vector>

namespace soundgen {

namespace {

class Comb {
 public:
  Comb(int length, float feedback, float damp)
      : m_line(static_cast<std::size_t>(length), 0.0f), m_feedback(feedback), m_damp(damp) {}
  float Process(float x) {
    float out = m_line[m_pos];
    m_store = out * (1 - m_damp) + m_store * m_damp;
    m_line[m_pos] = x + m_store * m_feedback;
    m_pos = (m_pos + 1) % m_line.size();
    return out;
  }

 private:
  std::vector<float> m_line;
  std::size_t m_pos = 0;
  float m_feedback, m_damp, m_store = 0;
};

class Allpass {
 public:
  explicit Allpass(int length) : m_line(static_cast<std::size_t>(length), 0.0f) {}
  float Process(float x) {
    float delayed = m_line[m_pos];
    float out = delayed - x;
    m_line[m_pos] = x + delayed * 0.5f;
    m_pos = (m_pos + 1) % m_line.size();
    return out;
  }

 private:
  std::vector<float> m_line;
  std::size_t m_pos = 0;
};

/// Runs a per-sample process over a copy of the track and adds its output at the given gain;
/// on a circular track the first round only fills the process's memory.
template <class Process>
void AddProcessed(Track& track, float gain, Process&& process) {
  std::vector<float> dry = track.Samples();
  if (track.Circular())
    for (float x : dry) process(x);
  for (std::size_t i = 0; i < dry.size(); ++i) track[i] += gain * process(dry[i]);
}

}  // namespace

void AddRoom(Track& track, const Room& room) {
  // Delay lengths of the classic small-room reverb, halved for our sample rate.
  static constexpr int kCombs[] = {558, 594, 638, 678, 711, 745};
  static constexpr int kAllpasses[] = {278, 220, 170};
  std::vector<Comb> combs;
  for (int length : kCombs) combs.emplace_back(length, room.size, room.damp);
  std::vector<Allpass> allpasses;
  for (int length : kAllpasses) allpasses.emplace_back(length);
  AddProcessed(track, room.wet, [&](float x) {
    float sum = 0;
    for (Comb& c : combs) sum += c.Process(x * 0.05f);
    for (Allpass& a : allpasses) sum = a.Process(sum);
    return sum;
  });
}

void AddEcho(Track& track, float delay, float feedback, float wet) {
  std::vector<float> line(static_cast<std::size_t>(ToSamples(delay)), 0.0f);
  if (line.empty()) return;
  std::size_t pos = 0;
  AddProcessed(track, wet, [&](float x) {
    float out = line[pos];
    line[pos] = x + out * feedback;
    pos = (pos + 1) % line.size();
    return out;
  });
}

}  // namespace soundgen
